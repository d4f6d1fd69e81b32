/*
 * Tests keyboard and graphical entry, editing, deletion and the maintenance grid for the draw
 * history held in a HistoryFixture workspace. Editor texts are parsed by the shared number-list
 * rules and checked against the type's ranges and the existing issues. On success the draw is
 * sorted into the main store and the file is rewritten at once. Refusals are checked to leave both
 * memory and file bytes unchanged, and graphical entry fills cells in ascending order before
 * adding through the same checks.
 */
#include "core/draws/draw_entry.h"

#include <gtest/gtest.h>

#include "core/draws/graphical_entry.h"
#include "core/draws/history_edit.h"
#include "tests/core/draws/history_fixture.h"

namespace qorvel {
namespace {

using testing::HistoryFixture;

// The issues jump from 2020002 to 2020005, so a new 2020003 must be sorted in between rather than
// appended.
const std::vector<std::vector<int>> kThreeDraws = {
    {2020001, 1, 2, 3, 4, 5, 6, 7},
    {2020002, 8, 9, 10, 11, 12, 13, 14},
    {2020005, 20, 21, 22, 23, 24, 25, 16},
};

struct MaskCase {
    int count;
    const char* mask;
};

// One dash-joined place per number: the masks for 6, 1 and 2 numbers differ only in how many
// places they have.
TEST(NumberMask, TwoDigitPlacesPerNumberSeparatedByDashes) {
    const MaskCase cases[] = {
        {6, "!99-99-99-99-99-99;1;_"},
        {1, "!99;1;_"},
        {2, "!99-99;1;_"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberMask(c.count), c.mask) << c.count;
}

struct ParseCase {
    const char* text;
    int count;
    std::vector<int> numbers;
    const char* error;
};

TEST(NumberList, ReadsPiecesBeforeEachDashAndTheTrimmedRest) {
    // The first count - 1 pieces are read up to each dash and the rest is taken whole after
    // trimming. A bad piece is named in quotes in the error, and numbers is empty on any error.
    const ParseCase cases[] = {
        {"01-02-03", 3, {1, 2, 3}, ""},
        {" 1- 2 -3 ", 3, {1, 2, 3}, ""},
        {"07", 1, {7}, ""},
        {" 16 ", 1, {16}, ""},
        {"01-  -03", 3, {}, "'' 不是有效的整数"},  // an untyped place reads as blanks
        {"01-0x-03", 3, {}, "'0x' 不是有效的整数"},
        {"01-02", 3, {}, "'' 不是有效的整数"},
        {"1-2-3-4", 3, {}, "'3-4' 不是有效的整数"},
        {"", 1, {}, "'' 不是有效的整数"},
    };
    for (const auto& c : cases) {
        NumberListResult r = parseNumberList(c.text, c.count);
        EXPECT_EQ(r.numbers, c.numbers) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

struct RefusedAddCase {
    DrawEditorTexts texts;
    const char* message;
    bool clearsEditors;
};

TEST(KeyboardEntry, RefusedDrawsLeaveHistoryAndFileUnchanged) {
    // Only the duplicate issue sets clearsEditors. Every other refusal keeps the typed texts so
    // they can be corrected.
    const RefusedAddCase cases[] = {
        {{"202001", "01-02-03-04-05-06", "07"}, "期数必须是七位比如2009001", false},
        {{"20200011", "01-02-03-04-05-06", "07"}, "期数必须是七位比如2009001", false},
        {{" 2020010 ", "01-02-03-04-05-06", "  "}, "请输入蓝号", false},
        {{"2020010", "01-02-03-04-05-x6", "07"}, "'x6' 不是有效的整数", false},
        {{"2020 10", "01-02-03-04-05-06", "07"}, "'2020 10' 不是有效的整数", false},
        {{"2020010", "01-02-03-04-05-06", "1a"}, "'1a' 不是有效的整数", false},
        {{"2020010", "01-02-03-04-05-34", "07"}, "红号必须在1到33之间", false},
        {{"2020010", "00-02-03-04-05-06", "07"}, "红号必须在1到33之间", false},
        {{"2020010", "01-02-03-04-05-06", "17"}, "蓝号必须在1到16之间", false},
        {{"2020002", "01-02-03-04-05-06", "07"}, "数据库中已经存在此期的记录", true},
        {{"2020010", "01-01-02-03-04-05", "07"}, "同一组号中的号码不能重复", false},
        {{"9999999", "01-02-03-04-05-06", "07"}, "期号必须在1到9999997之间", false},
        {{"9999998", "01-02-03-04-05-06", "07"}, "期号必须在1到9999997之间", false},
    };
    for (const auto& c : cases) {
        // A fresh fixture per case, so one refusal cannot hide another's effect.
        HistoryFixture h(kThreeDraws);
        const std::string before = h.fileBytes();
        EntryOutcome outcome = addDrawFromEditors(h.ws, c.texts);
        EXPECT_EQ(outcome.message, c.message) << c.texts.issue << " " << c.texts.mains;
        EXPECT_EQ(outcome.clearEditors, c.clearsEditors) << c.message;
        EXPECT_FALSE(outcome.stored);
        EXPECT_EQ(h.draws(7), kThreeDraws) << c.message;
        EXPECT_EQ(h.fileBytes(), before) << c.message;
    }
}

TEST(KeyboardEntry, NewDrawIsSortedInAndWrittenAtOnce) {
    HistoryFixture h(kThreeDraws);
    // The special text " 9" is trimmed before parsing. 2020003 lands at index 2, between 2020002
    // and 2020005.
    EntryOutcome outcome = addDrawFromEditors(h.ws, {"2020003", "03-09-15-21-27-33", " 9"});
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(outcome.clearEditors);
    EXPECT_EQ(outcome.message, "");
    const std::vector<int> added{2020003, 3, 9, 15, 21, 27, 33, 9};
    // The file already holds four rows when the call returns, without any separate save.
    ASSERT_EQ(h.fileDraws(7).size(), 4u);
    EXPECT_EQ(h.fileDraws(7)[2], added);
    EXPECT_EQ(h.draws(7)[2], added);
}

TEST(KeyboardEntry, TwoSpecialNumbersAreSplitAndNoneAreReadWithoutASpecialZone) {
    TypeParams twoSpecials;
    twoSpecials.mainCount = 5;
    twoSpecials.mainTo = 35;
    twoSpecials.specialCount = 2;
    twoSpecials.specialTo = 12;
    HistoryFixture dlt({{2020001, 1, 2, 3, 4, 5, 1, 2}}, twoSpecials);
    // The special text is split at its dash into two special numbers, 3 and 11.
    ASSERT_TRUE(addDrawFromEditors(dlt.ws, {"2020002", "31-32-33-34-35", "03-11"}).stored);
    EXPECT_EQ(dlt.fileDraws(7)[1], (std::vector<int>{2020002, 31, 32, 33, 34, 35, 3, 11}));

    HistoryFixture plain({{2020001, 1, 2, 3, 4, 5}}, testing::fiveOf22());
    // With no special zone an empty special text is accepted, and the stored draw has only the
    // issue and five numbers.
    ASSERT_TRUE(addDrawFromEditors(plain.ws, {"2020002", "18-19-20-21-22", ""}).stored);
    EXPECT_EQ(plain.fileDraws(5)[1], (std::vector<int>{2020002, 18, 19, 20, 21, 22}));
}

TEST(KeyboardEntry, FailedWriteKeepsMemoryMatchingTheFile) {
    HistoryFixture h(kThreeDraws);
    // A folder in place of the draw file makes the rename of the written file fail.
    std::filesystem::create_directories(h.folder() / "occupied");
    h.ws.mainStore.setFileName(h.folder() / "occupied");
    EntryOutcome outcome = addDrawFromEditors(h.ws, {"2020009", "01-02-03-04-05-06", "07"});
    EXPECT_FALSE(outcome.stored);
    EXPECT_FALSE(outcome.clearEditors);
    EXPECT_NE(outcome.message, "");
    // The refused draw is not left in memory, so the store still matches the unchanged file.
    EXPECT_EQ(h.draws(7), kThreeDraws);
}

TEST(KeyboardEntry, NothingIsWrittenWhileTheDataIsTransformed) {
    HistoryFixture h(kThreeDraws);
    // Set directly. While it is set, adding, deleting and clearing all return the same refusal
    // message.
    h.ws.dataTransformed = true;
    const std::string before = h.fileBytes();
    EXPECT_EQ(addDrawFromEditors(h.ws, {"2020009", "01-02-03-04-05-06", "07"}).message,
              kTransformedHistoryMessage);
    EXPECT_EQ(deleteDrawAtRow(h.ws, 1).error(), kTransformedHistoryMessage);
    EXPECT_EQ(clearHistory(h.ws).error(), kTransformedHistoryMessage);
    EXPECT_EQ(h.fileBytes(), before);
    EXPECT_EQ(h.draws(7), kThreeDraws);
}

TEST(ModifyDraw, DialogStartsFromTheSelectedDrawAsTwoDigitTexts) {
    HistoryFixture h(kThreeDraws);
    auto texts = editorTextsForRow(h.ws, 1);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->issue, "2020001");
    EXPECT_EQ(texts->mains, "01-02-03-04-05-06");
    EXPECT_EQ(texts->specials, "07");
    // Rows outside 1..count, here 0 and 4, give no texts.
    EXPECT_FALSE(editorTextsForRow(h.ws, 0));
    EXPECT_FALSE(editorTextsForRow(h.ws, 4));
}

TEST(ModifyDraw, ALaterIssueMovesTheDrawToItsSortedPlace) {
    HistoryFixture h(kThreeDraws);
    // Row 1 is given issue 2020006, later than all others, so after re-sorting it becomes the last
    // row.
    EntryOutcome outcome = modifyDrawFromEditors(h.ws, 1, {"2020006", "02-04-06-08-10-12", "05"});
    ASSERT_TRUE(outcome.stored) << outcome.message;
    const std::vector<std::vector<int>> expected = {
        kThreeDraws[1], kThreeDraws[2], {2020006, 2, 4, 6, 8, 10, 12, 5}};
    EXPECT_EQ(h.draws(7), expected);
    EXPECT_EQ(h.fileDraws(7), expected);
    // Grid cells show every number as two digits.
    EXPECT_EQ(maintenanceGridRow(h.ws, 3),
              (std::vector<std::string>{"2020006", "02", "04", "06", "08", "10", "12", "05"}));
}

TEST(ModifyDraw, RefusalsChangeNothing) {
    struct Case {
        int row;
        DrawEditorTexts texts;
        const char* message;
    };
    const Case cases[] = {
        {0, {"2020001", "01-02-03-04-05-06", "07"}, "请先在上边的列表中选择一期需要修改的号码"},
        {2, {"2020005", "01-02-03-04-05-06", "07"}, "数据库中已经存在此期的记录"},
        {2, {"202000", "01-02-03-04-05-06", "07"}, "期数必须是七位比如2009001"},
        {2, {"2020002", "01-02-03-04-05", "07"}, "'' 不是有效的整数"},
        {2, {"2020002", "01-02-03-04-06-06", "07"}, "同一组号中的号码不能重复"},
    };
    for (const auto& c : cases) {
        HistoryFixture h(kThreeDraws);
        const std::string before = h.fileBytes();
        EntryOutcome outcome = modifyDrawFromEditors(h.ws, c.row, c.texts);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.stored);
        EXPECT_EQ(h.draws(7), kThreeDraws) << c.message;
        EXPECT_EQ(h.fileBytes(), before) << c.message;
    }
}

TEST(DeleteAndClear, DeletingTheOnlyDrawLeavesAnEmptyHistoryAndFile) {
    HistoryFixture h({{2020001, 1, 2, 3, 4, 5, 6, 7}});
    // Row 2 does not exist in a one-draw history, so the delete is refused and the count stays 1.
    EXPECT_EQ(deleteDrawAtRow(h.ws, 2).error(), kSelectDrawToDeleteMessage);
    EXPECT_EQ(h.ws.mainStore.count(), 1);
    EXPECT_TRUE(testing::succeeded(deleteDrawAtRow(h.ws, 1)));
    EXPECT_EQ(h.ws.mainStore.count(), 0);
    // The emptied history leaves a zero-byte file, not a missing one.
    EXPECT_EQ(h.fileBytes(), "");
    // A row that no longer exists gives an empty grid row.
    EXPECT_TRUE(maintenanceGridRow(h.ws, 1).empty());
}

TEST(DeleteAndClear, DeleteRemovesTheSelectedDrawAndClearEmptiesTheFile) {
    HistoryFixture h(kThreeDraws);
    EXPECT_TRUE(testing::succeeded(deleteDrawAtRow(h.ws, 2)));
    EXPECT_EQ(h.fileDraws(7), (std::vector<std::vector<int>>{kThreeDraws[0], kThreeDraws[2]}));
    EXPECT_TRUE(testing::succeeded(clearHistory(h.ws)));
    EXPECT_EQ(h.ws.mainStore.count(), 0);
    EXPECT_EQ(h.fileBytes(), "");
}

TEST(MaintenanceGrid, HeaderNamesZonesAndForecastRowReadsAsForecastArea) {
    HistoryFixture h(kThreeDraws);
    EXPECT_EQ(maintenanceGridHeader(h.ws), (std::vector<std::string>{"期数", "红号1", "红号2", "红号3",
                                                                     "红号4", "红号5", "红号6", "蓝号"}));
    // A second special column numbers the header's last label. It is reset to 1 so the forecast
    // row below is read with one special column.
    h.ws.params.specialCount = 2;
    EXPECT_EQ(maintenanceGridHeader(h.ws).back(), "蓝号2");
    h.ws.params.specialCount = 1;

    // The forecast row is built by hand with fields 2 to 8.
    h.ws.mainStore.append();
    h.ws.mainStore.setField(0, kForecastIssue);
    for (int f = 1; f <= 7; ++f) h.ws.mainStore.setField(f, f + 1);
    // The issue cell of the forecast row shows a label in place of the number.
    EXPECT_EQ(maintenanceGridRow(h.ws, 4),
              (std::vector<std::string>{"预测区", "02", "03", "04", "05", "06", "07", "08"}));
    // issueChoices lists every row's issue, the forecast row's marker included.
    EXPECT_EQ(issueChoices(h.ws.mainStore),
              (std::vector<std::string>{"2020001", "2020002", "2020005", "9999999"}));
}

TEST(GraphicalEntry, PicksFillCellsInAscendingOrderWithinTheRange) {
    GraphicalEntry entry(testing::fiveOf22());
    // 30 lies outside 1..22, so the click is refused, no cell fills and no button is selected.
    EXPECT_FALSE(entry.click(30));
    EXPECT_EQ(entry.cell(1), 0);
    EXPECT_FALSE(entry.buttonSelected(30));
    // Clicks arrive out of order, yet the cells are kept ascending.
    for (int n : {7, 3, 15, 1, 22}) EXPECT_TRUE(entry.click(n)) << n;
    const int expected[] = {1, 3, 7, 15, 22};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(entry.cell(i), expected[i - 1]);
    // nextCell is one past the last filled cell: five main cells and no special, so 6.
    EXPECT_EQ(entry.nextCell(), 6);
    EXPECT_FALSE(entry.click(9));  // every cell filled
    EXPECT_FALSE(entry.buttonSelected(9));
    // reset empties every cell and clears every button selection.
    entry.reset();
    EXPECT_EQ(entry.nextCell(), 1);
    EXPECT_EQ(entry.cell(1), 0);
    EXPECT_FALSE(entry.buttonSelected(7));
}

TEST(GraphicalEntry, AfterTheMainNumbersAClickPicksASpecialNumber) {
    GraphicalEntry entry(testing::sixOf33());
    // The second 7 is ignored, so 33, 7, 2, 19, 25 and 11 fill the six main cells and nextCell is
    // 7.
    for (int n : {33, 7, 2, 7, 19, 25, 11}) entry.click(n);  // 7 twice: still one main pick
    EXPECT_EQ(entry.nextCell(), 7);
    EXPECT_FALSE(entry.click(17));  // beyond the special range
    EXPECT_TRUE(entry.click(7));    // the same number may be the special one
    const int expected[] = {2, 7, 11, 19, 25, 33, 7};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(entry.cell(i), expected[i - 1]);
    EXPECT_EQ(entry.nextCell(), 8);
}

TEST(GraphicalEntry, AddChecksIssueCountAndDuplicates) {
    HistoryFixture h(kThreeDraws);
    GraphicalEntry entry(h.ws.params);
    for (int n : {1, 2, 3, 4, 5, 6}) entry.click(n);
    // Six picks fall short of the seven numbers this type needs: six main and one special.
    EXPECT_EQ(entry.add(h.ws, "2020009").message, "本彩票中，添加的开奖数据不能少于7个");
    entry.click(16);
    struct Case {
        const char* issue;
        const char* message;
    };
    const Case refused[] = {
        {"202009", "期数必须是七位比如2009001"},
        {"2020002", "数据库中已经存在此期的记录"},
    };
    for (const auto& c : refused) {
        EntryOutcome outcome = entry.add(h.ws, c.issue);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.stored);
        EXPECT_EQ(h.draws(7), kThreeDraws);
    }
    // The issue is trimmed and the draw is sorted in at index 2, between 2020002 and 2020005.
    EntryOutcome outcome = entry.add(h.ws, " 2020003 ");
    EXPECT_TRUE(outcome.stored) << outcome.message;
    EXPECT_EQ(h.fileDraws(7)[2], (std::vector<int>{2020003, 1, 2, 3, 4, 5, 6, 16}));
}

}  // namespace
}  // namespace qorvel
