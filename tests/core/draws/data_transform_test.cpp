/*
 * Tests the number transformation of the draw history and the forecast row kept at the end of the
 * store. Each test builds a HistoryFixture, whose workspace holds the sorted main store and its
 * file, and then calls DataTransform::apply with a level. The mapping store built for that level
 * reorders the numbers for each row. A transformed draw replaces each main number by that number's
 * position in the mapping row of the draw before it. Tests check the draws and selection in
 * memory, and compare against the file's bytes to confirm the file is left alone.
 */
#include "core/draws/data_transform.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/draws/forecast_row.h"
#include "tests/core/draws/history_fixture.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"

namespace qorvel {
namespace {

using testing::HistoryFixture;
using Draws = std::vector<std::vector<int>>;

// Keeps the first eight fields of each sample draw: the issue, six main numbers and one special
// number. The tests below read the main numbers from indices 1 to 6 and the special number from
// index 7.
Draws sampleHistory() {
    Draws draws;
    for (const auto& f : testing::sampleSsqDraws()) draws.emplace_back(f.begin(), f.begin() + 8);
    return draws;
}

// Skips field 0 of the mapping row and returns the next `length` numbers. Rows are numbered from
// 1.
std::vector<int> mappingRow(const DrawStore& mapping, int row, int length) {
    const auto& f = mapping.row(row).fields;
    return std::vector<int>(f.begin() + 1, f.begin() + 1 + length);
}

struct ShuffleCase {
    std::vector<int> in;
    int selector;
    std::vector<int> out;
};

TEST(Shuffle, SwapsTheFirstWithTheSelectedThenWalksByValue) {
    // Each case gives an input array, a selector and the array that shuffleS must leave behind.
    // The empty and one-element inputs must come back unchanged.
    const ShuffleCase cases[] = {
        {{1, 2, 3, 4, 5}, 3, {3, 2, 5, 4, 1}},
        {{6, 7, 8, 9, 10}, 3, {8, 10, 9, 6, 7}},
        {{1, 2, 3}, 1, {1, 2, 3}},
        {{5, 9, 1, 7}, 2, {9, 1, 7, 5}},
        {{4, 8}, 3, {4, 8}},  // selector beyond the array: the first swap is left out
        {{4}, 3, {4}},
        {{}, 2, {}},
    };
    for (const auto& c : cases) {
        // shuffleS works in place, so the case's input is copied first.
        std::vector<int> a = c.in;
        shuffleS(a, c.selector);
        EXPECT_EQ(a, c.out) << c.in.size() << " S(" << c.selector << ")";
    }
}

// The ordering of row r taken literally: walk back from draw r - 1 to draw 1, each draw's numbers in their
// S(3) order, listing every number the first time it is met; the numbers never met follow ascending.
std::vector<int> walkBackOrdering(const Draws& draws, int r, int mainTo) {
    std::vector<int> order;
    // Indexed by the number itself, so slot 0 is never used and mainTo + 1 slots are needed.
    std::vector<bool> met(static_cast<std::size_t>(mainTo) + 1, false);
    // Draw r lives at index r - 1, so draw `back` is draws[back - 1]. For r = 1 the loop never
    // runs and the ordering is simply 1..mainTo ascending.
    for (int back = r - 1; back >= 1; --back) {
        std::vector<int> numbers(draws[static_cast<std::size_t>(back - 1)].begin() + 1,
                                 draws[static_cast<std::size_t>(back - 1)].begin() + 7);
        // Sorting first gives S(3) the same input whatever order the draw's numbers were stored
        // in.
        std::sort(numbers.begin(), numbers.end());
        shuffleS(numbers, 3);
        // The first meeting wins, so numbers from the most recent earlier draws take the front
        // places.
        for (int x : numbers)
            if (!met[static_cast<std::size_t>(x)]) {
                met[static_cast<std::size_t>(x)] = true;
                order.push_back(x);
            }
    }
    for (int x = 1; x <= mainTo; ++x)
        if (!met[static_cast<std::size_t>(x)]) order.push_back(x);
    return order;
}

TEST(MappingStore, EveryRowOrdersTheNumbersByTheirLastAppearanceBeforeTheDraw) {
    const Draws history = sampleHistory();
    HistoryFixture h(history);
    // Level 1 writes one mapping row per draw into the workspace's transform store.
    buildMappingStore(h.ws.mainStore, h.ws.params, 1, h.ws.transformStore);
    ASSERT_EQ(h.ws.transformStore.count(), static_cast<int>(history.size()));
    // The rows checked include the first row, which has no earlier draws, and the last row. 33 is
    // mainTo for the default type.
    for (int r : {1, 2, 3, 50, 1000, static_cast<int>(history.size())})
        EXPECT_EQ(mappingRow(h.ws.transformStore, r, 33), walkBackOrdering(history, r, 33)) << "row " << r;

    // Higher levels reshuffle every row with S(level - 1).
    for (int level = 2; level <= kTransformLevels; ++level) {
        DrawStore shuffled;
        // Each level is built into its own store from the same main store, so the levels never
        // stack on each other.
        buildMappingStore(h.ws.mainStore, h.ws.params, level, shuffled);
        for (int r : {1, 700, 3000}) {
            std::vector<int> expected = walkBackOrdering(history, r, 33);
            shuffleS(expected, level - 1);
            EXPECT_EQ(mappingRow(shuffled, r, 33), expected) << "level " << level << " row " << r;
        }
    }
}

// Worked trace: draw 3 is 1 2 3 9 20 and maps through row 2, which reads 3 2 5 4 1 6 7 ... 22.
// Each number is replaced by its position in that row, so 3 becomes 1, 2 stays 2 and 1 becomes 5.
// Positions 6 to 22 hold their own numbers, so 9 and 20 stay, and the result is sorted to 1 2 5 9
// 20.
TEST(Transform, FirstDrawsOfTheWorkedExample) {
    // Five of 1..22: draw 2 maps through row 1 (ascending) and stays; draw 3 maps through row 2, which
    // starts with draw 1's numbers in their S(3) order 3 2 5 4 1.
    HistoryFixture h({{2020001, 1, 2, 3, 4, 5},
                      {2020002, 6, 7, 8, 9, 10},
                      {2020003, 1, 2, 3, 9, 20},
                      {2020004, 6, 8, 10, 11, 22}},
                     testing::fiveOf22());
    DataTransform transform;
    SelectionFlags selection{};
    ASSERT_TRUE(testing::succeeded(transform.apply(h.ws, 1, selection)));
    std::vector<int> row2 = {3, 2, 5, 4, 1};
    for (int x = 6; x <= 22; ++x) row2.push_back(x);
    // Only draw 1 lies behind row 2, so the numbers 6 to 22 it never met follow in ascending
    // order.
    EXPECT_EQ(mappingRow(h.ws.transformStore, 2, 22), row2);
    // Row 3 puts draw 2's numbers first in their S(3) order 8 10 9 6 7.
    EXPECT_EQ(mappingRow(h.ws.transformStore, 3, 5), (std::vector<int>{8, 10, 9, 6, 7}));
    const Draws expected = {
        {2020001, 1, 2, 3, 4, 5},
        {2020002, 6, 7, 8, 9, 10},
        {2020003, 1, 2, 5, 9, 20},   // 3 -> 1, 2 -> 2, 1 -> 5
        {2020004, 1, 2, 4, 11, 22},  // 8 -> 1, 10 -> 2, 6 -> 4
    };
    // h.draws(5) reads the issue plus five main numbers, which is the whole draw for this type.
    EXPECT_EQ(h.draws(5), expected);
}

// Levels 1 to the last are applied one after another on the same workspace. Each result is mapped
// back and compared with the untransformed history. This shows that every apply starts from the
// original draws rather than from the previous level's output.
TEST(Transform, EveryLevelMapsBackToTheFileAndOriginalDataRestoresIt) {
    const Draws history = sampleHistory();
    HistoryFixture h(history);
    const std::string file = h.fileBytes();
    DataTransform transform;
    SelectionFlags selection{};
    for (int k = 1; k <= kTransformLevels; ++k) {
        Result<TransformOutcome> outcome = transform.apply(h.ws, k, selection);
        ASSERT_TRUE(testing::succeeded(outcome));
        EXPECT_EQ(outcome->caption, "双色球(变换数据" + std::to_string(k) + ")");
        EXPECT_FALSE(outcome->dataUpdateEnabled);
        EXPECT_EQ(transform.level(h.ws), k);
        const Draws now = h.draws(7);
        // Draw 1 maps through row 1, which is plain ascending, so each number maps to itself.
        EXPECT_EQ(now[0], history[0]) << "the first draw keeps its numbers";
        EXPECT_NE(now, history);
        for (std::size_t i = 1; i < now.size(); ++i) {
            EXPECT_TRUE(std::is_sorted(now[i].begin() + 1, now[i].begin() + 7)) << i;
            EXPECT_EQ(now[i][7], history[i][7]) << "special numbers are not transformed";
            std::vector<int> back;
            // Draw i + 1 sits at index i and maps through mapping row i, the row of the draw
            // before it.
            for (int j = 1; j <= 6; ++j)
                back.push_back(
                    originalNumber(h.ws.transformStore, static_cast<int>(i), now[i][j], h.ws.params));
            // Transformed numbers are stored sorted, so positions are lost and both sides are
            // compared as sorted sets.
            std::sort(back.begin(), back.end());
            ASSERT_EQ(back, std::vector<int>(history[i].begin() + 1, history[i].begin() + 7))
                << "level " << k << " draw " << i;
        }
        EXPECT_EQ(h.fileBytes(), file) << "the draw file is never written";
    }
    // Level 0 restores the original draws, turns data updates back on and clears dataTransformed.
    Result<TransformOutcome> outcome = transform.apply(h.ws, 0, selection);
    ASSERT_TRUE(testing::succeeded(outcome));
    EXPECT_EQ(outcome->caption, "双色球(原始数据)");
    EXPECT_TRUE(outcome->dataUpdateEnabled);
    EXPECT_FALSE(h.ws.dataTransformed);
    EXPECT_EQ(h.draws(7), history);
    EXPECT_EQ(h.fileBytes(), file);
}

// A forecast row and a set of selected numbers must follow every change of level. They must also
// come back exactly as they were at level 0.
TEST(Transform, ForecastRowAndSelectionSurviveEveryChange) {
    HistoryFixture h(sampleHistory());
    const std::string file = h.fileBytes();
    const std::vector<int> forecast{2, 9, 14, 21, 27, 30};
    // The forecast row is appended after the last draw with kForecastIssue as its issue.
    ASSERT_TRUE(testing::succeeded(writeForecastRow(h.ws.mainStore, h.ws.params, forecast)));
    SelectionFlags selection{};
    const std::vector<int> chosen{3, 7, 12, 20, 28, 33};
    // SelectionFlags is indexed by number, so flag x marks number x as chosen.
    for (int x : chosen) selection[static_cast<std::size_t>(x)] = true;

    DataTransform transform;
    // The order jumps between levels without passing through 0 before finally returning to it.
    for (int k : {1, 3, 2, 4, 0}) {
        ASSERT_TRUE(testing::succeeded(transform.apply(h.ws, k, selection))) << k;
        const DrawStore& store = h.ws.mainStore;
        ASSERT_EQ(store.row(store.count()).fields[0], kForecastIssue) << k;
        // Repeated applies must not add a second forecast row.
        ASSERT_NE(store.row(store.count() - 1).fields[0], kForecastIssue) << "one forecast row only";
        std::vector<int> mains(store.row(store.count()).fields.begin() + 1,
                               store.row(store.count()).fields.begin() + 7);
        // Transformed like every other draw: through the mapping row of the draw before it.
        std::vector<int> expected;
        // The forecast row sits at row count(), so it maps through mapping row count() - 1, just
        // as each draw maps through the row of the draw before it.
        for (int x : forecast)
            expected.push_back(k ? transformedNumber(h.ws.transformStore, store.count() - 1, x, h.ws.params)
                                 : x);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(mains, expected) << k;
        EXPECT_EQ(store.field(7), 1);
        EXPECT_EQ(store.field(8), 2);
        // forecast is already ascending, so originalCombination's sorted result can equal it
        // directly.
        EXPECT_EQ(transform.originalCombination(h.ws, mains), forecast) << k;
        // The selection row stands for the draw after the last row, so it maps through the last mapping row.
        std::vector<int> selected;
        for (int x : chosen)
            selected.push_back(
                k ? transformedNumber(h.ws.transformStore, h.ws.transformStore.count(), x, h.ws.params) : x);
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(selectedNumbers(selection), selected) << k;
    }
    // After level 0 the flags are back on the numbers chosen at the start.
    EXPECT_EQ(selectedNumbers(selection), chosen);
    EXPECT_EQ(h.fileBytes(), file);
}

TEST(Transform, TypeChangeEndsTheTransformationAndShortDrawsAreSafe) {
    TypeParams two = testing::fiveOf22();
    // Only two main numbers per draw, so the draws have far fewer fields than the six-main layout.
    two.mainCount = 2;
    const Draws history = {{2020001, 3, 9}, {2020002, 1, 22}, {2020003, 9, 17}, {2020004, 2, 3}};
    HistoryFixture h(history, two);
    DataTransform transform;
    SelectionFlags selection{};
    // Level 4 must build its mapping rows and transform these two-number draws without reading
    // past their fields.
    ASSERT_TRUE(testing::succeeded(transform.apply(h.ws, 4, selection)));
    const Draws now = h.draws(2);
    for (std::size_t i = 1; i < now.size(); ++i) {
        // Draw i + 1 again maps back through mapping row i, one number at a time.
        std::vector<int> back{originalNumber(h.ws.transformStore, static_cast<int>(i), now[i][1], two),
                              originalNumber(h.ws.transformStore, static_cast<int>(i), now[i][2], two)};
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, std::vector<int>(history[i].begin() + 1, history[i].end())) << i;
    }
    h.ws.dataTransformed = false;  // what a type change does
    EXPECT_EQ(transform.level(h.ws), 0);
    // With no transformation in force, originalCombination only sorts: {7, 4} gives {4, 7}.
    EXPECT_EQ(transform.originalCombination(h.ws, {7, 4}), (std::vector<int>{4, 7}));
    // A level above the supported ones is refused with an error result.
    EXPECT_EQ(transform.apply(h.ws, 5, selection).error(), "没有这种数据变换");
}

// A draw file that can no longer be read stops a change before anything moves: the failure names the file,
// the draws, the selection and the transformation stay, and current() still describes the one in force.
TEST(Transform, AnUnreadableDrawFileChangesNothing) {
    struct Case {
        // Each case records the level in force when the file goes, plus the caption and update
        // flag that current() must still report.
        int before;  // the transformation in force when the file goes
        const char* caption;
        bool dataUpdateEnabled;
    };
    // One case starts from the original data and one from level 2.
    const Case cases[] = {{0, "双色球(原始数据)", true}, {2, "双色球(变换数据2)", false}};
    for (const Case& c : cases) {
        HistoryFixture h(sampleHistory());
        DataTransform transform;
        SelectionFlags selection{};
        selection[7] = true;
        ASSERT_TRUE(testing::succeeded(transform.apply(h.ws, c.before, selection)));
        const Draws draws = h.draws(7);
        const SelectionFlags selected = selection;
        const std::filesystem::path file = h.ws.mainStore.fileName();
        // The draw file is removed and its path made unreadable, so the next change cannot read
        // the draws back.
        std::filesystem::remove(file);
        testing::makeUnreadable(file, testing::Unreadable::Folder);

        // The error message carries the file's path.
        EXPECT_EQ(transform.apply(h.ws, 3, selection).error(), "无法读取文件 " + file.string()) << c.before;
        EXPECT_EQ(transform.level(h.ws), c.before);
        EXPECT_EQ(h.draws(7), draws) << c.before;
        EXPECT_EQ(selection, selected) << c.before;
        // current() describes the level still in force, not the one that was refused.
        const TransformOutcome shown = transform.current(h.ws);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.dataUpdateEnabled, c.dataUpdateEnabled) << c.before;
    }
}

// writeForecastRow needs exactly mainCount numbers. A wrong count leaves the store unchanged.
TEST(ForecastRow, SelectionMustHoldExactlyTheMainCount) {
    HistoryFixture h({{2020001, 1, 2, 3, 4, 5}, {2020002, 6, 7, 8, 9, 10}}, testing::fiveOf22());
    EXPECT_EQ(writeForecastRow(h.ws.mainStore, h.ws.params, {1, 2, 3, 4}).error(), "选号区红号个数应为5个");
    EXPECT_EQ(h.ws.mainStore.count(), 2);
    ASSERT_TRUE(testing::succeeded(writeForecastRow(h.ws.mainStore, h.ws.params, {2, 4, 6, 8, 10})));
    // A second write replaces the existing forecast row instead of adding another, so the count
    // stays at 3.
    ASSERT_TRUE(testing::succeeded(writeForecastRow(h.ws.mainStore, h.ws.params, {1, 3, 5, 7, 9})));
    ASSERT_EQ(h.ws.mainStore.count(), 3);
    // The row holds the issue marker, the five numbers written second, and then the fields 1 and
    // 2.
    EXPECT_EQ(testing::storeDraws(h.ws.mainStore, 7)[2],
              (std::vector<int>{kForecastIssue, 1, 3, 5, 7, 9, 1, 2}));
    // clearForecastRow reports true when it removed a forecast row and false when there was none.
    EXPECT_TRUE(clearForecastRow(h.ws.mainStore));
    EXPECT_FALSE(clearForecastRow(h.ws.mainStore));
    EXPECT_EQ(h.ws.mainStore.count(), 2);
}

TEST(ForecastRow, WritingAndClearingKeepTheCursor) {
    HistoryFixture h({{2020001, 1, 2, 3, 4, 5}, {2020002, 6, 7, 8, 9, 10}}, testing::fiveOf22());
    DrawStore& store = h.ws.mainStore;
    // The cursor is placed on draw 1, away from the end of the store where the forecast row is
    // written and cleared.
    store.setCursor(1);
    ASSERT_TRUE(testing::succeeded(writeForecastRow(store, h.ws.params, {2, 4, 6, 8, 10})));
    EXPECT_EQ(store.cursor(), 1);
    writeForecastFields(store, 5, {}, {3, 4});
    EXPECT_EQ(store.cursor(), 1);
    EXPECT_TRUE(clearForecastRow(store));
    EXPECT_EQ(store.cursor(), 1);
    EXPECT_FALSE(clearForecastRow(store));
    EXPECT_EQ(store.cursor(), 1);
    // A cursor on the forecast row itself ends on the last draw.
    ASSERT_TRUE(testing::succeeded(writeForecastRow(store, h.ws.params, {2, 4, 6, 8, 10})));
    // With the cursor on the forecast row, removing that row moves the cursor to the last draw,
    // row 2.
    store.last();
    EXPECT_TRUE(clearForecastRow(store));
    EXPECT_EQ(store.cursor(), 2);
}

}  // namespace
}  // namespace qorvel
