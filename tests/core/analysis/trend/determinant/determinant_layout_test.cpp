// Hits and empty lines of a determinant, the page of matrices along the cursor, its geometry, clicks in
// the selection area, and the picture drawn from it.
#include "core/analysis/trend/determinant/determinant_layout.h"

#include <gtest/gtest.h>

#include "core/analysis/trend/determinant/determinant_drawing.h"
#include "core/engine/composite_codes.h"
#include "tests/core/test_support.h"
#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

Determinant regular(int columns, int rows) {
    Determinant d;
    d.columns = columns;
    d.rows = rows;
    return d;
}

TEST(DeterminantHitsTest, EmptyLinesAndPatterns) {
    struct Case {
        int columns, rows;
        std::vector<int32_t> numbers;
        std::vector<int> emptyRows, emptyColumns;
        int32_t rowPattern, columnPattern;
    };
    const Case cases[] = {
        // Rows 1 and 3, columns 2 and 5 of the regular 5 × 5.
        {5, 5, {2, 15}, {2, 4, 5}, {1, 3, 4}, 5, 18},
        // Every number above 25: nothing of the matrix is hit.
        {5, 5, {26, 27, 28, 29, 30, 33}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 0, 0},
        {3, 5, {1, 5, 9, 11, 13, 14}, {}, {}, 31, 7},
        {3, 5, {16, 17}, {1, 2, 3, 4, 5}, {1, 2, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        const Determinant d = regular(c.columns, c.rows);
        const DeterminantHits hits = drawHits(d, c.numbers);
        EXPECT_EQ(hits.emptyRows, c.emptyRows);
        EXPECT_EQ(hits.emptyColumns, c.emptyColumns);
        EXPECT_EQ(linePattern(0, c.columns, c.rows, c.numbers, d.order), c.rowPattern);
        EXPECT_EQ(linePattern(1, c.columns, c.rows, c.numbers, d.order), c.columnPattern);
        EXPECT_EQ(emptyLineCount(2, c.columns, c.rows, c.numbers, d.order),
                  static_cast<int32_t>(c.emptyRows.size() + c.emptyColumns.size()));
    }
}

TEST(DeterminantHitsTest, EmptyCellsAndHundred) {
    Determinant d = regular(2, 1);
    d.order[0] = kEmptyCell;
    d.order[1] = kUnselectableCell;
    const std::vector<int32_t> numbers = {99, 100};
    EXPECT_EQ(drawHits(d, numbers).cells, (std::vector<bool>{false, false}));
    DeterminantSelection selection{};
    selection[99] = true;
    EXPECT_EQ(selectionHits(d, selection).cells, (std::vector<bool>{true, false}));
    EXPECT_EQ(selectionHits(d, selection).emptyColumns, (std::vector<int>{2}));
}

class DeterminantPage : public ::testing::Test {
  protected:
    void fill(int draws) {
        std::vector<std::vector<int>> rows;
        for (int i = 1; i <= draws; ++i) rows.push_back({2020000 + i, i, i + 1, i + 2, i + 3, i + 4, i + 5});
        testing::fillStore(store, rows);
    }
    std::vector<std::string> captions(int perPage) {
        std::vector<std::string> out;
        for (const auto& e : determinantPage(store, perPage, 6)) out.push_back(determinantCaption(e));
        return out;
    }
    DrawStore store;
};

TEST_F(DeterminantPage, ShowingEndsWithTheSelectionArea) {
    fill(20);
    positionForShow(store, 14);
    const auto page = captions(14);
    ASSERT_EQ(page.size(), 14u);
    EXPECT_EQ(page.front(), "2020008期");
    EXPECT_EQ(page[12], "2020020期");
    EXPECT_EQ(page.back(), "选号区");
    EXPECT_EQ(store.field(0), 2020008);  // the cursor came back
}

TEST_F(DeterminantPage, MovesAlongTheHistory) {
    fill(20);
    positionForShow(store, 4);
    EXPECT_EQ(captions(4), (std::vector<std::string>{"2020018期", "2020019期", "2020020期", "选号区"}));
    pageBack(store, 4);
    EXPECT_EQ(captions(4).front(), "2020014期");
    drawForward(store);
    EXPECT_EQ(captions(4).front(), "2020015期");
    drawBack(store);
    drawBack(store);
    EXPECT_EQ(captions(4).front(), "2020013期");
    // Past the end the page starts at the draw before the last.
    pageForward(store, 4);
    pageForward(store, 4);
    EXPECT_EQ(captions(4), (std::vector<std::string>{"2020019期", "2020020期", "选号区"}));
    store.last();
    drawForward(store);
    EXPECT_EQ(store.field(0), 2020020);
    jumpToIssue(store, 2020003);
    EXPECT_EQ(captions(4).front(), "2020003期");
    jumpToIssue(store, 1999001);
    EXPECT_EQ(captions(4).front(), "2020003期");
}

TEST_F(DeterminantPage, ShortAndEmptyHistoriesAndTheForecastRow) {
    fill(3);
    positionForShow(store, 14);
    EXPECT_EQ(captions(14), (std::vector<std::string>{"2020001期", "2020002期", "2020003期", "选号区"}));
    testing::fillStore(store, {{2020001, 1, 2, 3, 4, 5, 6}, {kForecastIssue, 1, 2, 3, 4, 5, 6}});
    positionForShow(store, 14);
    EXPECT_EQ(captions(14), (std::vector<std::string>{"2020001期", "预测区", "选号区"}));
    DrawStore empty;
    positionForShow(empty, 14);
    const auto page = determinantPage(empty, 14, 6);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_TRUE(page[0].selection);
}

TEST(DeterminantGeometryTest, RowsOfMatrices) {
    struct Case {
        int width, height, perPage, perRow, columns, rows;
        int matrixRows, perRowUsed, cell, matrixWidth, matrixHeight;
    };
    const Case cases[] = {
        {1000, 500, 14, 7, 5, 5, 2, 7, 25, 128, 125},  // width decides: (1000 − 100) / 7 = 128
        {2000, 500, 14, 7, 5, 5, 2, 7, 39, 195, 195},  // height decides: (500 − 110) / 2 = 195
        {1000, 500, 15, 7, 5, 5, 2, 7, 25, 128, 125},  // sized for two rows; the fifteenth goes below
        {1000, 500, 2, 7, 5, 5, 1, 2, 78, 390, 390},   // a page smaller than a row: one row of P
        {1000, 500, 14, 7, 3, 5, 2, 7, 42, 128, 210},
    };
    for (const Case& c : cases) {
        const DeterminantGeometry g =
            determinantGeometry(c.width, c.height, c.perPage, c.perRow, c.columns, c.rows);
        EXPECT_EQ(g.matrixRows, c.matrixRows);
        EXPECT_EQ(g.perRow, c.perRowUsed);
        EXPECT_EQ(g.cell, c.cell);
        EXPECT_EQ(g.width, c.matrixWidth);
        EXPECT_EQ(g.height, c.matrixHeight);
    }
    const DeterminantGeometry g = determinantGeometry(1000, 500, 15, 7, 5, 5);
    EXPECT_EQ(matrixOrigin(g, 14).y, 2 * (g.height + g.gapY));
    EXPECT_EQ(matrixOrigin(g, 14).x, 0);
    EXPECT_EQ(matrixOrigin(g, 8).x, g.width + g.gapX);
}

TEST(DeterminantGeometryTest, ClicksInTheSelectionArea) {
    const Determinant d = regular(3, 5);
    // A matrix wider than its three cells leaves a strip right of the last column.
    DeterminantGeometry g;
    g.cell = 30;
    g.width = 100;  // ten pixels right of the third column
    g.height = 150;
    const Point origin{200, 50};
    struct Case {
        Point at;
        int position;  // 0: nothing
    };
    const Case cases[] = {{{200, 50}, 1}, {{289, 50}, 3}, {{200, 80}, 4}, {{289, 199}, 15},
                          {{295, 60}, 0}, {{199, 60}, 0}, {{210, 200}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(selectionPosition(g, origin, d, c.at).value_or(0), c.position) << c.at.x << "," << c.at.y;
}

TEST(DeterminantDrawingTest, DiscsTilesAndCaptions) {
    Determinant d = regular(3, 2);
    d.order[5] = kEmptyCell;
    const std::vector<DeterminantEntry> page = {
        {false, 2020001, {2, 4}}, {false, kForecastIssue, {}}, {true, 0, {}}};
    DeterminantSelection selection{};
    selection[1] = true;
    testing::RecordingSurface s(800, 400);
    const auto area = drawDeterminants(s, {&d, &page, &selection, 3, 3});
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->origin.x, matrixOrigin(area->geometry, 2).x);
    EXPECT_EQ(s.log().front().rfind("fill 0,0,800,400", 0), 0u) << s.log().front();
    // Draw one hits 2 and 4: no empty row, column 3 empty; the forecast row hits nothing; the selection 1.
    EXPECT_EQ(s.linesStartingWith("ellipse").size(), 3u);
    const auto texts = s.linesStartingWith("text");
    const auto has = [&](const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("2020001期"));
    EXPECT_TRUE(has("预测区"));
    EXPECT_TRUE(has("选号区"));
    EXPECT_FALSE(has("99"));
    // Every cell is drawn once: on tile 0 in an empty row or column (draw one's third column, all of the
    // forecast matrix, the selection's second row and its second and third columns), else on tile 4.
    EXPECT_EQ(s.linesStartingWith("ball").size(), 18u);
    EXPECT_EQ(s.linesStartingWith("ball 3:0").size(), 2u + 6u + 5u);
    EXPECT_EQ(s.linesStartingWith("ball 3:4").size(), 4u + 1u);
}

}  // namespace
}  // namespace qorvel
