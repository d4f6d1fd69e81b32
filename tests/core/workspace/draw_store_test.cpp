/*
 * Tests for DrawStore, a table of draws addressed by a 1-based cursor. It carries begin and end
 * flags, browse, edit and key modes, and capacity that grows and shrinks in steps of 1000. It
 * saves to files of 204-byte little-endian records, which is 51 four-byte fields, with field f at
 * byte 4f. Most tests fill a store through fillStore or makeStore, then walk it, edit it, or save
 * it with sortAndSave and read it back through open.
 */
#include "core/workspace/draw_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using testing::fillStore;
using testing::TempDir;

// A store of n draws with issues 2020001.. and numbers derived from the row.
DrawStore makeStore(int n) {
    DrawStore store;
    std::vector<std::vector<int>> draws;
    // Row r gets issue 2020000 + r, then fields 1 to 6 set to r through r + 5 and field 7 set to
    // 1. Row 3, for example, is {2020003, 3, 4, 5, 6, 7, 8, 1}, so fields 0 and 1 both ascend with
    // the row.
    for (int r = 1; r <= n; ++r) draws.push_back({2020000 + r, r, r + 1, r + 2, r + 3, r + 4, r + 5, 1});
    fillStore(store, draws);
    return store;
}

TEST(DrawStore, NewStoreIsEmptyInBrowseModeWithBothFlags) {
    // An empty store has both flags set, and its cursor and capacity are both 0.
    DrawStore store;
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.cursor(), 0);
    EXPECT_EQ(store.capacity(), 0);
    EXPECT_EQ(store.mode(), DrawStore::BrowseMode);
    EXPECT_TRUE(store.atBeginning());
    EXPECT_TRUE(store.atEnd());
}

TEST(DrawStore, OpenMissingFileCreatesTheDefaultDraw) {
    TempDir dir;
    DrawStore store;
    // The folder database does not exist yet, so open must create both the folder and the file.
    store.setFileName(dir / "database/basedata0.rec");
    ASSERT_TRUE(store.open());
    ASSERT_EQ(store.count(), 1);
    EXPECT_EQ(store.cursor(), 1);
    // The default draw has issue 2008001, numbers 1 to 10 in fields 1 to 10 and zeros after that.
    // open writes it straight away as a single 204-byte record.
    EXPECT_EQ(store.field(0), 2008001);
    for (int f = 1; f <= 10; ++f) EXPECT_EQ(store.field(f), f);
    for (int f = 11; f < kDrawFields; ++f) EXPECT_EQ(store.field(f), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "database/basedata0.rec"), 204u);
}

TEST(DrawStore, FileRoundTripIsLittleEndian204ByteRecords) {
    TempDir dir;
    DrawStore store;
    store.setFileName(dir / "d.rec");
    fillStore(store, {{2020002, 3, 4, 5, 6, 7, 8, 9}, {2020001, 1, 2, 3, 4, 5, 33, -2}});
    // Row 1 holds issue 2020002, which sorts second, so this value should appear in the second
    // record of the file.
    store.mutableRow(1).fields[50] = 0x01020304;
    ASSERT_TRUE(store.sortAndSave());
    auto bytes = readFileBytes(dir / "d.rec");
    ASSERT_TRUE(bytes);
    // Two records of 204 bytes give 408 bytes.
    ASSERT_EQ(bytes->size(), 408u);
    // Sorted: 2020001 first; 2020001 = 0x001ED2A1.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xA1);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0xD2);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[2]), 0x1E);
    // Field 7 of the first record is -2.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[28]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[31]), 0xFF);
    // Field 50 of the second record (the one that was row 1 before sorting).
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[204 + 200]), 0x04);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[204 + 203]), 0x01);

    DrawStore reread;
    reread.setFileName(dir / "d.rec");
    ASSERT_TRUE(reread.open());
    ASSERT_EQ(reread.count(), 2);
    // After open, the cursor sits on the last row loaded.
    EXPECT_EQ(reread.cursor(), 2);
    EXPECT_EQ(reread.row(1).fields[7], -2);
    EXPECT_EQ(reread.row(2).fields[50], 0x01020304);
}

TEST(DrawStore, PartialTrailingRecordLoadsWholeRecordsAndWarns) {
    TempDir dir;
    DrawStore store;
    store.setFileName(dir / "d.rec");
    fillStore(store, {{2020001, 1, 2, 3, 4, 5, 6, 7}, {2020002, 2, 3, 4, 5, 6, 7, 8}});
    ASSERT_TRUE(store.sortAndSave());
    {
        std::ofstream out(dir / "d.rec", std::ios::binary | std::ios::app);
        // Three stray bytes make 408 + 3 = 411 bytes: two whole records and a fragment.
        out << "xyz";
    }
    DrawStore reread;
    reread.setFileName(dir / "d.rec");
    ASSERT_TRUE(reread.open());
    EXPECT_EQ(reread.count(), 2);
    EXPECT_FALSE(reread.loadWarning().empty());
    // Opening never rewrites the file: the stray bytes stay until the user saves.
    EXPECT_EQ(std::filesystem::file_size(dir / "d.rec"), 411u);
}

TEST(DrawStore, FailedWriteLeavesTheOldFileAndReportsAnError) {
    TempDir dir;
    DrawStore store;
    store.setFileName(dir / "d.rec");
    fillStore(store, {{2020001, 1, 2, 3, 4, 5, 6, 7}});
    ASSERT_TRUE(store.sortAndSave());
    // A folder in place of the file cannot be replaced by a rename.
    store.setFileName(dir / "sub");
    std::filesystem::create_directories(dir / "sub/inner");
    const Status saved = store.sortAndSave();
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.error().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub/inner"));
}

// first() sets the begin flag. Each next() advances one row, and next() on the last row sets the
// end flag, so the loop reads all five issues in order.
TEST(DrawStore, ForwardWalkVisitsEveryRowOnce) {
    auto store = makeStore(5);
    std::vector<int> seen;
    store.first();
    EXPECT_TRUE(store.atBeginning());
    while (!store.atEnd()) {
        seen.push_back(store.field(0));
        store.next();
    }
    EXPECT_EQ(seen, (std::vector<int>{2020001, 2020002, 2020003, 2020004, 2020005}));
    store.last();
    EXPECT_TRUE(store.atEnd());
    EXPECT_FALSE(store.atBeginning());
    EXPECT_EQ(store.cursor(), 5);
}

// prior() on row 1 keeps the cursor at 1 but sets the begin flag, which is what ends the backward
// loop.
TEST(DrawStore, BackwardWalkAndPriorAtFirstRow) {
    auto store = makeStore(3);
    std::vector<int> seen;
    store.last();
    while (!store.atBeginning()) {
        seen.push_back(store.cursor());
        store.prior();
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(store.cursor(), 1);
    store.prior();
    EXPECT_TRUE(store.atBeginning());
    EXPECT_FALSE(store.atEnd());
    EXPECT_EQ(store.cursor(), 1);
}

struct MoveCase {
    int rows, start, delta, expectedRow, expectedResult;
    bool bof, eof;
};

class DrawStoreMoveBy : public ::testing::TestWithParam<MoveCase> {};

// moveBy clamps the cursor to 1..count and returns the rows actually moved. From row 5 of 5, -12
// stops at row 1 and returns -4 with the begin flag set. From row 2, +10 stops at row 5 and
// returns 3 with the end flag set. From row 20 of 20, -12 reaches row 8 with both flags clear, as
// does a move of 0.
TEST_P(DrawStoreMoveBy, MovesClampsAndReportsRowsMoved) {
    const auto& c = GetParam();
    auto store = makeStore(c.rows);
    store.setCursor(c.start);
    EXPECT_EQ(store.moveBy(c.delta), c.expectedResult);
    EXPECT_EQ(store.cursor(), c.expectedRow);
    EXPECT_EQ(store.atBeginning(), c.bof);
    EXPECT_EQ(store.atEnd(), c.eof);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawStoreMoveBy,
                         ::testing::Values(MoveCase{5, 5, -12, 1, -4, true, false},
                                           MoveCase{5, 2, 2, 4, 2, false, false},
                                           MoveCase{5, 2, 10, 5, 3, false, true},
                                           MoveCase{5, 3, 0, 3, 0, false, false},
                                           MoveCase{20, 20, -12, 8, -12, false, false}));

// Targets outside 1..count, here 0, -1 and 5 of 4 rows, are ignored rather than clamped.
TEST(DrawStore, SetRecNoOutsideTheRowsChangesNothing) {
    auto store = makeStore(4);
    store.setCursor(2);
    for (int n : {0, -1, 5}) {
        store.setCursor(n);
        EXPECT_EQ(store.cursor(), 2);
    }
}

TEST(DrawStore, GotoKeyFindsAnyFieldAndLeavesCursorWhenAbsent) {
    auto store = makeStore(9);
    store.setCursor(3);
    // In key mode, setField fills in the search value instead of editing the row, and gotoKey
    // looks for a row whose field matches it.
    store.setKeyMode();
    store.setField(0, 2020007);
    EXPECT_TRUE(store.gotoKey());
    EXPECT_EQ(store.cursor(), 7);
    EXPECT_EQ(store.mode(), DrawStore::KeyMode);

    store.setField(0, 2020099);
    // A key that is not present returns false, leaves the cursor on row 7 and keeps key mode.
    EXPECT_FALSE(store.gotoKey());
    EXPECT_EQ(store.cursor(), 7);

    // Field 0 still holds the absent issue 2020099, so the search now follows field 1, whose value
    // 4 is found on row 4.
    store.setField(1, 4);  // field 1 ascends too
    EXPECT_TRUE(store.gotoKey());
    EXPECT_EQ(store.cursor(), 4);
}

// The save first puts the store back in browse mode, so the next setField must be refused: the
// message handler is called exactly once and the field keeps its value.
TEST(DrawStore, SetFieldInBrowseModeReportsAndWritesNothing) {
    TempDir dir;
    auto store = makeStore(2);
    store.setFileName(dir / "d.rec");
    std::vector<std::string> messages;
    store.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    ASSERT_TRUE(store.sortAndSave());
    store.setField(1, 99);
    EXPECT_NE(store.field(1), 99);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "现在不是修改状态，不能修改字段值");
    store.setEditMode();
    store.setField(1, 99);
    EXPECT_EQ(store.field(1), 99);
}

// Each case deletes row at from rows rows and checks the count, the cursor and the issue under the
// cursor. Deleting row 10 of 10 leaves the cursor on row 8, which holds 2020008. Deleting a middle
// or first row leaves the cursor on the same number, now holding the next issue. Deleting the only
// row leaves count 0 and cursor 0.
struct DeleteCase {
    int rows, at, expectedCount, expectedRow, expectedIssueAtCursor;
};

class DrawStoreDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DrawStoreDelete, LeavesCursorOnTheExpectedRow) {
    const auto& c = GetParam();
    auto store = makeStore(c.rows);
    store.setCursor(c.at);
    (void)store.deleteCurrent(false);
    EXPECT_EQ(store.count(), c.expectedCount);
    EXPECT_EQ(store.cursor(), c.expectedRow);
    // An empty store has no row to read, so the issue is checked only when rows remain.
    if (c.expectedCount > 0) {
        EXPECT_EQ(store.field(0), c.expectedIssueAtCursor);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawStoreDelete,
                         ::testing::Values(DeleteCase{10, 10, 9, 8, 2020008},  // last row
                                           DeleteCase{10, 4, 9, 4, 2020005},   // middle row
                                           DeleteCase{10, 1, 9, 1, 2020002},   // first row
                                           DeleteCase{2, 2, 1, 1, 2020001},    // last of two
                                           DeleteCase{1, 1, 0, 0, 0}));        // only row

TEST(DrawStore, DeletingTheOnlyRowSetsBothFlags) {
    auto store = makeStore(1);
    (void)store.deleteCurrent(false);
    EXPECT_TRUE(store.isEmpty());
    EXPECT_TRUE(store.atBeginning());
    EXPECT_TRUE(store.atEnd());
}

// Deleting row 3 and appending reuses its slot. The new row in edit mode still shows the deleted
// row's issue 2020003 and field 1 value 3.
TEST(DrawStore, AppendAfterDeleteShowsTheOldSlotValues) {
    auto store = makeStore(3);
    store.last();
    (void)store.deleteCurrent(false);
    store.append();
    EXPECT_EQ(store.cursor(), 3);
    EXPECT_EQ(store.mode(), DrawStore::EditMode);
    EXPECT_EQ(store.field(0), 2020003);
    EXPECT_EQ(store.field(1), 3);
}

// Rows are sorted by issue. Rows with equal issues keep their earlier order, shown by field 1: 2
// before 5, and 1 before 3. The cursor keeps its number, 2, not its row, and the store returns to
// browse mode.
TEST(DrawStore, SortAndSaveIsStableByIssueAndKeepsTheRowNumber) {
    TempDir dir;
    DrawStore store;
    store.setFileName(dir / "d.rec");
    fillStore(store, {{2020003, 1}, {2020001, 2}, {2020003, 3}, {2020002, 4}, {2020001, 5}});
    store.setCursor(2);
    ASSERT_TRUE(store.sortAndSave());
    EXPECT_EQ(store.mode(), DrawStore::BrowseMode);
    EXPECT_EQ(store.cursor(), 2);
    std::vector<std::pair<int, int>> order;
    for (int r = 1; r <= store.count(); ++r)
        order.push_back({store.row(r).fields[0], store.row(r).fields[1]});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                         {2020001, 2}, {2020001, 5}, {2020002, 4}, {2020003, 1}, {2020003, 3}}));
}

// The row appended with kForecastIssue must come back as the last of the four rows after the save
// and a fresh open.
TEST(DrawStore, ForecastRowIsWrittenLastBySortAndSave) {
    TempDir dir;
    auto store = makeStore(3);
    store.setFileName(dir / "d.rec");
    store.append();
    store.setField(0, kForecastIssue);
    ASSERT_TRUE(store.sortAndSave());
    DrawStore reread;
    reread.setFileName(dir / "d.rec");
    ASSERT_TRUE(reread.open());
    ASSERT_EQ(reread.count(), 4);
    EXPECT_EQ(reread.row(4).fields[0], kForecastIssue);
}

// Capacity must stay above count, in steps of 1000. A count of 1 or 999 needs 1000, while a count
// of 1000 needs 2000. Shrinking drops only one step per call, so going from 5500 rows to 10 leaves
// big - 1000.
TEST(DrawStore, CapacityGrowsAndShrinksInSteps) {
    DrawStore store;
    store.setCount(1);
    EXPECT_EQ(store.capacity(), 1000);
    store.setCount(999);
    EXPECT_EQ(store.capacity(), 1000);
    store.setCount(1000);
    EXPECT_EQ(store.capacity(), 2000);
    store.setCount(5500);
    EXPECT_GT(store.capacity(), 5500);
    const int big = store.capacity();
    store.setCount(10);
    EXPECT_EQ(store.capacity(), big - 1000);  // one shrink step per call
    EXPECT_EQ(store.count(), 10);
}

// Cutting the count to 3 while the cursor is on row 7 moves the cursor to row 3. A count of 0
// empties the store.
TEST(DrawStore, SetCountBelowTheCursorMovesItToTheNewLastRow) {
    auto store = makeStore(8);
    store.setCursor(7);
    store.setCount(3);
    EXPECT_EQ(store.cursor(), 3);
    store.setCount(0);
    EXPECT_TRUE(store.isEmpty());
}

// clear(true) also saves, so the file shrinks to 0 bytes.
TEST(DrawStore, ClearWithSaveWritesAnEmptyFile) {
    TempDir dir;
    auto store = makeStore(4);
    store.setFileName(dir / "d.rec");
    ASSERT_TRUE(testing::succeeded(store.clear(true)));
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "d.rec"), 0u);
}

// The value 77 is set on row 1, issue 2020002. Sorting moves that row to position 2, and the value
// moves with it.
TEST(DrawStore, ValueColumnTravelsWithItsRowButIsNotStored) {
    TempDir dir;
    DrawStore store;
    store.setFileName(dir / "d.rec");
    fillStore(store, {{2020002, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2020001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}});
    store.setCursor(1);
    store.setValue(77);
    EXPECT_EQ(store.field(10), 10);  // the number slot is untouched
    ASSERT_TRUE(store.sortAndSave());
    EXPECT_EQ(store.row(2).value, 77);
}

}  // namespace
}  // namespace qorvel
