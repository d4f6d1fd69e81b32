// Whole drawings on the recording surface compared line by line with golden files. After a deliberate
// change of a drawing, rewrite them with
//     QORVEL_UPDATE_GOLDEN=1 ./build/tests/core_tests --gtest_filter='ViewsGolden*'
// and review the diff of tests/data/golden/ before committing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/views/chart_axes.h"
#include "core/views/owner_drawn_grid.h"
#include "core/views/trend_chart.h"
#include "tests/core/views/recording_surface.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// A small distribution chart: a frozen issue column, a merged zone caption, picture and shape marks,
// links between drawn numbers, a highlighted row and a horizontal scroll.
void buildGrid(OwnerDrawnGrid& grid) {
    constexpr int kCols = 8;
    // Eight columns and six rows; the first two rows are fixed headers, the caption row and the
    // column number row.
    grid.create(kCols, 6);
    grid.fixedRows = 2;
    grid.zoneCount = 1;
    // One zone covers columns 1 to 7, every column but the issue column.
    grid.zones[0] = {1, kCols - 1};
    grid.setColumnWidth(0, 50);
    grid.setColumnBorders(0, false);
    for (int col = 1; col < kCols; ++col) {
        grid.setColumnWidth(col, 20);
        grid.setColumnPen(col, Pen{rgbColour(163, 204, 207), 2, PenStyle::Solid});
        grid.setColumnColor(col, grid.palette[0]);
        grid.cell(col, 0).background = rgbColour(29, 108, 103);
        grid.cell(col, 1).background = rgbColour(2, 122, 185);
        grid.cell(col, 1).fontColor = kWhite;
        grid.cell(col, 1).fontSize = 10;
        grid.setCellText(col, 1, std::to_string(col));
    }
    // Row 0 is merged across columns 1 to kCols - 1, so the caption set at column 1 spans the
    // whole zone.
    grid.mergeAcross(0, 1, kCols - 1);
    grid.setCellText(1, 0, "开奖红球");
    grid.cell(1, 0).fontColor = kWhite;
    // Rows 2 to 5 get issues 2009002 to 2009005, then the text of row 5 is replaced by the
    // forecast label.
    for (int row = 2; row < 6; ++row) grid.setCellText(0, row, std::to_string(2009000 + row));
    grid.setCellText(0, 5, "预测区");

    GridCell& ball = grid.cell(2, 2);
    ball.mark.kind = kMarkPicture;
    ball.mark.transparent = 1;
    ball.mark.tile = 0;
    ball.text = "02";
    GridCell& square = grid.cell(3, 3);
    square.mark.kind = kMarkPicture;
    square.mark.tile = 1;
    square.text = "03";
    GridCell& ring = grid.cell(4, 4);
    ring.mark = {kWhite, 14, 14, kRed, 1, 0, kMarkEllipse, 0, 0};
    GridCell& box = grid.cell(5, 5);
    box.mark = {kWhite, 12, 12, kBlue, 1, static_cast<std::uint8_t>(PenStyle::Dot), kMarkRectangle, 0, 0};
    // The links chain the cell at column 2 to column 3 and on to column 4, one row down each time;
    // only the first link sets its colour.
    ball.linkOn = 1;
    ball.linkTarget = &square;
    ball.linkColor = kRed;
    square.linkOn = 1;
    square.linkTarget = &ring;

    grid.scrollX = 10;
    grid.topRow = 1;
    grid.selectedRow = 2;
    grid.setBounds({5, 5, 185, 125});
}

}  // namespace

TEST(ViewsGolden, GridWithMergesMarksAndLinks) {
    OwnerDrawnGrid grid;
    buildGrid(grid);
    // visibleRows comes out of the calls above; the golden log depends on four rows fitting.
    ASSERT_EQ(grid.visibleRows, 4);
    RecordingSurface target(200, 140);
    grid.draw(target);
    EXPECT_EQ(compareWithGolden("grid_merges_marks_links.txt", target.log()), "");
}

TEST(ViewsGolden, TrendChartWithForecastBoxAndTextLabels) {
    TrendChart chart;
    // The values are ones and twos, the two categories; the issues run from 2009041 to 2009052,
    // and the twelfth becomes the forecast row.
    const int values[] = {1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2};
    chart.resize(12);
    for (int i = 1; i <= 12; ++i) chart.series[i] = {2009040 + i, values[i - 1]};
    chart.series[12].issue = kForecastIssue;
    chart.setCategoryLabels({"小", "大"});
    chart.title = "和值的大小";
    chart.markerStyle = kMarkerFilledCircle;
    chart.markerColor = kRed;
    chart.lineColor = kRed;
    chart.pointCount = 12;
    // With 12 points over 12 rows, the newest window starts at row 1.
    chart.positionNewest();
    chart.outerRect = {10, 10, 410, 190};
    chart.plotRect = {30, 22, 390, 158};
    // The scales depend on plotRect, so rescale comes after the rectangles are set.
    chart.rescale();
    RecordingSurface target(420, 200);
    chart.draw(target);
    EXPECT_EQ(compareWithGolden("trend_forecast_labels.txt", target.log()), "");
}

TEST(ViewsGolden, CoordinateChartPair) {
    std::vector<SeriesPoint> values, changes;
    const int series[] = {12, 15, 9, 20, 18, 7, 11, 16, 14};
    for (int i = 0; i < 9; ++i) {
        values.push_back({2009101 + i, series[i]});
        // The change series starts with the first value itself, then the absolute step, e.g. |9 -
        // 15| = 6; its largest step, |7 - 20| = 13, is the lower chart's yMax.
        changes.push_back({2009101 + i, i == 0 ? series[0] : std::abs(series[i] - series[i - 1])});
    }
    values.back().issue = changes.back().issue = kForecastIssue;
    ChartAxes axes;
    RecordingSurface target(360, 400);
    // Both charts draw on one target, upper half then lower half, so one log and one golden file
    // hold the pair.
    axes.chartPair(target, {.imageWidth = 360,
                            .imageHeight = 400,
                            .yMin = 5,
                            .yMax = 20,
                            .title = "遗漏走势",
                            .layout = PairLayout::UpperHalf,
                            .points = values,
                            .firstIndex = 30});
    axes.chartPair(target, {.imageWidth = 360,
                            .imageHeight = 400,
                            .yMin = 0,
                            .yMax = 13,
                            .title = "遗漏振幅走势",
                            .layout = PairLayout::LowerHalf,
                            .points = changes,
                            .firstIndex = 30});
    EXPECT_EQ(compareWithGolden("coordinate_pair.txt", target.log()), "");
}
