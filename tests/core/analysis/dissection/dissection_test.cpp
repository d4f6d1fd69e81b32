// The dissection page's computations: shown series, signals and their columns, moving averages, the values
// an export allows and the field chart's style files.
#include <gtest/gtest.h>

#include "core/analysis/dissection/dissection_average_chart.h"
#include "core/analysis/dissection/dissection_export.h"
#include "core/analysis/dissection/dissection_field.h"
#include "core/analysis/dissection/dissection_series.h"
#include "core/analysis/dissection/dissection_signal_grid.h"
#include "core/engine/derived_series.h"
#include "core/text/file_io.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"
#include "tests/core/views/recording_surface.h"

namespace qorvel {
namespace {

using Values = std::vector<int32_t>;

// Every case gives max(1, drawCount − length + 1). The window ends on the newest draw whatever the
// cursor, and falls back to draw 1 when there are fewer draws than the window or none at all.
TEST(DissectionWindow, TheOpeningWindowEndsOnTheNewestDraw) {
    struct Case {
        int cursorRow, drawCount, length, first;
    };
    const Case cases[] = {
        {964, 1000, 36, 965},  // the cursor 36 draws before the end: draws 965 … 1000
        {964, 1000, 66, 935},  // a longer window still ends on draw 1000
        {1, 30, 36, 1},        // fewer draws than the window
        {1, 37, 36, 2},       {0, 0, 36, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openingFirstDraw(c.cursorRow, c.drawCount, c.length), c.first)
            << c.cursorRow << " " << c.drawCount << " " << c.length;
}

// Tail keeps the last digit with its sign, so -3 stays -3. Remainder uses the clamped divisor, so
// 99 becomes 20 and 28 shows 8. Amplitude is the distance from the previous value, with the first
// value kept as is: |−3 − 17| = 20. Omission counts draws since the value last appeared: the final
// 5 last came at draw 1, so draws 2–5 give 4. OmissionAmplitude is the amplitude of that omission
// series.
TEST(DissectionShownSeries, EachChartKindTransformsTheSeries) {
    const Values series{5, 17, 17, -3, 28, 5};
    struct Case {
        ChartKind kind;
        int divisor;
        Values shown;
    };
    const Case cases[] = {
        {ChartKind::Regular, 2, series},
        {ChartKind::Tail, 2, {5, 7, 7, -3, 8, 5}},
        {ChartKind::Remainder, 3, {2, 2, 2, 0, 1, 2}},
        {ChartKind::Remainder, 99, {5, 17, 17, -3, 8, 5}},  // the divisor is kept within 2…20
        {ChartKind::Amplitude, 2, {5, 12, 0, 20, 31, 23}},
        {ChartKind::Omission, 2, {0, 1, 0, 3, 4, 4}},
        {ChartKind::OmissionAmplitude, 2, {0, 1, 1, 3, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownSeries(series, c.kind, c.divisor), c.shown)
            << static_cast<int>(c.kind) << " k=" << c.divisor;
}

// The one-pass derived series agree with the rules the formula functions use, so an exported condition
// filters by exactly what the chart showed.
TEST(DissectionShownSeries, DerivedSeriesAgreeWithTheFormulaRules) {
    // (i*7919)%13 − 4 gives values from −4…8 that repeat often, so 200 rows exercise both repeats
    // and negative values.
    Values series;
    for (int i = 0; i < 200; ++i) series.push_back((i * 7919) % 13 - 4);
    // at reads the series by 1-based row, the indexing the row formulas take.
    const auto at = [&](int r) { return series[r - 1]; };
    const Values amp = amplitudeSeries(series), om = omissionSeries(series),
                 omAmp = omissionAmplitudeSeries(series);
    for (int r = 1; r <= 200; ++r) {
        // ASSERT stops at the first row where the two rules disagree.
        ASSERT_EQ(amp[r - 1], amplitudeAtRow(r, at)) << r;
        ASSERT_EQ(om[r - 1], omissionAtRow(r, at)) << r;
        ASSERT_EQ(omAmp[r - 1], omissionAmplitudeAtRow(r, at)) << r;
    }
}

// Unequal extremes pass through unchanged. Equal ones widen upward by the main count less one, so
// 3…3 with 6 becomes 3…8. An empty series starts from 0, giving 0…4 for a main count of 5.
TEST(DissectionShownSeries, EqualExtremesWidenByTheMainCount) {
    EXPECT_EQ(seriesExtremes({4, 9, -2}, 6), (SeriesRange{-2, 9}));
    EXPECT_EQ(seriesExtremes({3, 3, 3}, 6), (SeriesRange{3, 8}));
    EXPECT_EQ(seriesExtremes({}, 5), (SeriesRange{0, 4}));
    EXPECT_EQ(widenedSeriesRange(7, 7, 6), (SeriesRange{7, 12}));
    EXPECT_EQ(widenedSeriesRange(1, 33, 6), (SeriesRange{1, 33}));
}

// Unlike the amplitude, the change series starts at 0 rather than at the first value. The features
// mark with 1 odd values (−3 included), primes, and, with threshold 7, values of at least 7.
// featureMiddle rounds the midpoint up: 0…9 gives 5 and −5…−2 gives −3.
TEST(DissectionShownSeries, ChangeAndFeatureSeries) {
    const Values series{7, 2, 2, 11, -3};
    EXPECT_EQ(changeSeries(series), (Values{0, 5, 0, 9, 14}));
    EXPECT_EQ(featureSeries(series, FeatureKind::OddEven, 0), (Values{1, 0, 0, 1, 1}));
    EXPECT_EQ(featureSeries(series, FeatureKind::PrimeComposite, 0), (Values{1, 1, 1, 1, 0}));
    EXPECT_EQ(featureSeries(series, FeatureKind::BigSmall, 7), (Values{1, 0, 0, 1, 0}));
    EXPECT_EQ(featureMiddle({1, 33}), 17);
    EXPECT_EQ(featureMiddle({0, 9}), 5);
    EXPECT_EQ(featureMiddle({-5, -2}), -3);
    EXPECT_TRUE(changeSeries({}).empty());
}

// Up/down compares each value with the previous one, and both a repeat and the first draw give 0.
// Odd is 0 and even is 1, with 0 even. Prime is 0 and composite is 1, with 0 composite. Big is 0
// for values at or above the threshold, so 17 against 17 is big.
TEST(DissectionSignals, SignalsPerKind) {
    struct Case {
        SignalKind kind;
        Values shown;
        int threshold;
        std::vector<int> signals;
    };
    const Case cases[] = {
        {SignalKind::UpDown, {5, 7, 7, 3, 8}, 0, {0, 1, 0, 0, 1}},
        {SignalKind::OddEven, {1, 2, -3, -4, 0}, 0, {0, 1, 0, 1, 1}},
        {SignalKind::PrimeComposite, {1, 2, 4, 9, 11, 0}, 0, {0, 0, 1, 1, 0, 1}},  // 1 counts as prime
        {SignalKind::BigSmall, {16, 17, 3, 40}, 17, {1, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(signalSeries(c.shown, c.kind, c.threshold), c.signals) << static_cast<int>(c.kind);
    EXPECT_EQ(signalWord(SignalKind::UpDown, 1), "升");
    EXPECT_EQ(signalWord(SignalKind::BigSmall, 0), "大");
}

// Each column starts at the index of its first signal and holds a run of equal signals at most
// five long. Seven 0s split into five at index 0 and two at index 5, and any change of signal
// opens a new column.
TEST(DissectionSignals, ColumnLayout) {
    struct Case {
        const char* what;
        std::vector<int> signals;
        std::vector<SignalColumn> columns;
    };
    const Case cases[] = {
        {"5, 7, 7, 3, 8 up/down", {0, 1, 0, 0, 1}, {{0, {0}}, {1, {1}}, {2, {0, 0}}, {4, {1}}}},
        {"seven odd values", {0, 0, 0, 0, 0, 0, 0}, {{0, {0, 0, 0, 0, 0}}, {5, {0, 0}}}},
        {"a first 1 starts the first column", {1, 1, 0}, {{0, {1, 1}}, {2, {0}}}},
        {"ten equal", std::vector<int>(10, 1), {{0, {1, 1, 1, 1, 1}}, {5, {1, 1, 1, 1, 1}}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(layoutSignals(c.signals), c.columns) << c.what;
}

// A mean exists only once span draws are available, and it is stored as ten times the mean. For
// example, (1+2+4)/3 = 2.33 gives 23 and (1+2)/2 = 1.5 gives 15. A span longer than the series
// yields no mean at all.
TEST(DissectionAverages, MeanOfTheLastSpanDrawsInTenths) {
    struct Case {
        Values series;
        int span;
        std::vector<bool> present;
        std::vector<int64_t> tenths;  // 0 where absent
    };
    const Case cases[] = {
        {{1, 2, 4, 7}, 2, {false, true, true, true}, {0, 15, 30, 55}},
        {{1, 2, 4, 7}, 3, {false, false, true, true}, {0, 0, 23, 43}},
        {{-1, -2, -4}, 2, {false, true, true}, {0, -15, -30}},
        {{3, 4}, 1, {true, true}, {30, 40}},
        {{3, 4}, 5, {false, false}, {0, 0}},
        // Ten times a mean of 32-bit values leaves 32 bits.
        {{2147483647, 2147483647, -2147483647 - 1}, 2, {false, true, true}, {0, 21474836470, -5}},
    };
    // The last case needs 64-bit sums: two INT32_MAX values add past 32 bits, and INT32_MAX with
    // INT32_MIN averages −0.5, which is −5 tenths.
    for (const Case& c : cases) {
        const AverageSeries a = movingAverage(c.series, c.span);
        EXPECT_EQ(a.present, c.present) << c.span;
        EXPECT_EQ(a.tenths, c.tenths) << c.span;
    }
}

// The formula is trimmed, and an empty one falls back to the trimmed caption. Wrapping then
// depends on the chart kind, with the divisor 7 appearing only for Remainder.
TEST(DissectionExport, FormulaWrappedByChartKind) {
    EXPECT_EQ(exportBaseFormula("  z_hz ", "和值"), "z_hz");
    EXPECT_EQ(exportBaseFormula("", " 和值"), "和值");
    EXPECT_EQ(exportBaseFormula(" ", ""), "");
    const std::pair<ChartKind, const char*> cases[] = {
        {ChartKind::Regular, "z_hz"},          {ChartKind::Tail, "z_hz%10"},
        {ChartKind::Remainder, "z_hz%7"},      {ChartKind::Amplitude, "getzf(z_hz)"},
        {ChartKind::Omission, "getylz(z_hz)"}, {ChartKind::OmissionAmplitude, "getylzzf(z_hz)"},
    };
    for (const auto& [kind, wrapped] : cases) EXPECT_EQ(wrapFormula("z_hz", kind, 7), wrapped);
}

// Emptiness after trimming is checked for both bounds before either is parsed, and numbers are
// checked before order. So "3a" with "15" reports not-numbers, and 16…15 reports reversed. Equal
// bounds form a valid range.
TEST(DissectionExport, BoundsAreCheckedBeforeValues) {
    struct Case {
        const char *lo, *hi;
        std::variant<SeriesRange, std::string> result;
    };
    const Case cases[] = {
        {" 10 ", "15", SeriesRange{10, 15}},        {"", "15", std::string(kBoundsEmpty)},
        {"3", "  ", std::string(kBoundsEmpty)},     {"3a", "15", std::string(kBoundsNotNumbers)},
        {"16", "15", std::string(kBoundsReversed)}, {"-5", "-5", SeriesRange{-5, -5}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseExportBounds(c.lo, c.hi), c.result) << c.lo << ".." << c.hi;
}

// Up keeps values above the last value, and Down keeps those at or below it. So after 12, up
// leaves 13…15 and down keeps 12 itself. The parity and prime options filter the same range, with
// 1 counted as prime and 0 as composite.
TEST(DissectionExport, AllowedValuesPassEveryChosenOption) {
    struct Case {
        const char* what;
        SeriesRange range;
        ExportOptions options;
        int32_t last;
        Values values;
    };
    const Case cases[] = {
        {"odd and up after 12",
         {10, 15},
         {ParityOption::Odd, PrimeOption::Any, TrendOption::Up},
         12,
         {13, 15}},
        {"down keeps the last value",
         {10, 15},
         {ParityOption::Any, PrimeOption::Any, TrendOption::Down},
         12,
         {10, 11, 12}},
        {"even", {-3, 3}, {ParityOption::Even, PrimeOption::Any, TrendOption::Any}, 0, {-2, 0, 2}},
        {"prime (1 is prime)",
         {0, 10},
         {ParityOption::Any, PrimeOption::Prime, TrendOption::Any},
         0,
         {1, 2, 3, 5, 7}},
        {"composite",
         {0, 10},
         {ParityOption::Any, PrimeOption::Composite, TrendOption::Any},
         0,
         {0, 4, 6, 8, 9, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowedExportValues(c.range, c.options, c.last),
                  (std::variant<Values, std::string>(c.values)))
            << c.what;
    using Result = std::variant<Values, std::string>;
    // With default options, a range of two million and one values returns the too-many message
    // instead of a list. When no value passes, as with up after 12 within 10…12, the result is the
    // no-value message.
    EXPECT_EQ(allowedExportValues({0, 2000000}, {}, 0), Result(std::string(kTooManyValues)));
    EXPECT_EQ(allowedExportValues({10, 12}, {ParityOption::Any, PrimeOption::Any, TrendOption::Up}, 12),
              Result(std::string(kNoAllowedValue)));
}

// Each value is followed by two spaces, and 容错 is inserted before 取值 only when the flag is set.
TEST(DissectionExport, ListLineAndConfirmations) {
    EXPECT_EQ(exportListLine("z_hz%10", false, {1, 3}), "z_hz%10  取值: 1  3  ");
    EXPECT_EQ(exportListLine("z_hz", true, {7}), "z_hz  容错  取值: 7  ");
    // The main confirmation splices the given caption into both places in the sentence.
    EXPECT_EQ(mainExportConfirmation("红球"),
              "过滤设置成功。该项过滤设置是在超强组号的红球过滤自定义指标中实现的，可在超强组号的红球过滤自定"
              "义指标的列表框中查看。");
    EXPECT_EQ(specialExportConfirmation(2),
              "过滤设置成功。该项过滤设置是在超强组号的副区过滤自定义指标中实现的，可在超强组号的副区过滤自定"
              "义指标的列表框中查看。");
}

// With no style file, loading writes database/tyzsd3.txt holding every style as the numbered rows
// 01…03, one row per line, and returns those defaults.
TEST(DissectionField, MissingFileIsCreatedWithNumberedRows) {
    testing::TempDir dir;
    const Result<FieldStyles> load = loadFieldStyles(dir.path(), 3);
    ASSERT_TRUE(testing::succeeded(load));
    const auto bytes = readFileBytes(dir / "database/tyzsd3.txt");
    ASSERT_TRUE(testing::succeeded(bytes));
    std::vector<std::string> expected;
    for (int s = 0; s < kFieldStyles; ++s) expected.insert(expected.end(), {"01", "02", "03"});
    EXPECT_EQ(readGbkLines(*bytes), expected);
    // styles[9] being filled shows that there are at least ten styles.
    EXPECT_EQ(load->styles[9], (std::vector<std::string>{"01", "02", "03"}));
}

// Each unreadable kind must yield the error naming the full path, and loading must neither
// recreate nor overwrite the file.
TEST(DissectionField, AnUnreadableFileIsReportedAndLeftAlone) {
    for (testing::Unreadable kind : testing::kUnreadableKinds) {
        testing::TempDir dir;
        const auto path = dir / "database/tyzsd4.txt";
        testing::makeUnreadable(path, kind);
        EXPECT_EQ(loadFieldStyles(dir.path(), 4).error(), "无法读取文件 " + path.string());
        EXPECT_TRUE(testing::stillUnreadable(path, kind));
    }
}

// Saving writes the whole set: the edited style comes back intact and the others keep their
// defaults. The file still has twenty lines, ten styles of two rows.
TEST(DissectionField, EditedStyleIsRewrittenAndReadBack) {
    testing::TempDir dir;
    FieldStyles styles = loadFieldStyles(dir.path(), 2).value();
    styles.styles[1] = {"01 03 05", "02 04 06"};
    ASSERT_TRUE(testing::succeeded(saveFieldStyles(dir.path(), styles)));
    const FieldStyles again = loadFieldStyles(dir.path(), 2).value();
    EXPECT_EQ(again.styles[1], styles.styles[1]);
    EXPECT_EQ(again.styles[0], (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(readGbkLines(*readFileBytes(dir / "database/tyzsd2.txt")).size(), 20u);
}

// A file with fewer lines than the set needs fills styles from its start, so both lines become
// style 0 and style 1 keeps its defaults.
TEST(DissectionField, ShortFileKeepsItsLinesAndDefaultsTheRest) {
    testing::TempDir dir;
    ASSERT_TRUE(
        testing::succeeded(writeFileAtomically(dir / "database/tyzsd2.txt", joinGbkLines({"05 06", "07"}))));
    const FieldStyles styles = loadFieldStyles(dir.path(), 2).value();
    EXPECT_EQ(styles.styles[0], (std::vector<std::string>{"05 06", "07"}));
    EXPECT_EQ(styles.styles[1], (std::vector<std::string>{"01", "02"}));
}

// Rows are numbered from 1 and scanned in order, with tokens compared as numbers. So "01" matches
// 1, and value 1 goes to row 1 even though row 2 also lists it. A token like "x" matches nothing,
// and an unlisted value gives 0.
TEST(DissectionField, DrawBelongsToTheFirstRowListingItsValue) {
    const std::vector<std::string> rows{"01 10 11", "03 01", "5 x 105"};
    const std::pair<int32_t, int> cases[] = {{1, 1}, {10, 1}, {3, 2}, {5, 3}, {105, 3}, {0, 0}, {2, 0}};
    for (const auto& [value, row] : cases) EXPECT_EQ(fieldRowOf(rows, value), row) << value;
}

// The texts of the grid, in drawing order, without positions and fonts.
std::vector<std::string> gridTexts(const SignalGridView& view, int width) {
    // The surface writes each drawn text as a quoted string on a "text " line; the part between
    // the first two quotes is kept.
    testing::RecordingSurface surface(width, 200);
    drawSignalGrid(surface, width, 200, view);
    std::vector<std::string> out;
    for (const std::string& line : surface.linesStartingWith("text ")) {
        const auto open = line.find('"');
        out.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return out;
}

// Each point pairs an issue with its row, and row 0 means no row, so four of the five points get a
// marker. Points are placed from index firstIndex onward at ten units per row. So the line from
// the first to the second draw joins (11, 10) and (12, 30).
TEST(DissectionField, ChartLabelsRowsAndSkipsDrawsInNoRow) {
    const std::vector<std::string> rows{"01 02", "03", "04 05 06"};
    const std::vector<FieldPoint> points{
        {2020001, 1}, {2020002, 3}, {2020003, 0}, {2020004, 2}, {2020005, 2}};
    testing::RecordingSurface surface(700, 400);
    ChartAxes axes;
    drawFieldChart(surface, 700, 400, axes,
                   {.rowTexts = rows, .points = points, .firstIndex = 11, .title = "田野走势图"});
    EXPECT_EQ(surface.linesStartingWith("ellipse ").size(), 4u);
    const std::string log = surface.logText();
    for (const char* label : {"\"01 02\"", "\"03\"", "\"04 05 06\"", "\"2020004\"", "\"田野走势图\""})
        EXPECT_NE(log.find(label), std::string::npos) << label;
    // Row 3 of the second draw sits two rows above row 1 of the first.
    const Point first = axes.pointPixel(11, 10), second = axes.pointPixel(12, 30);
    EXPECT_NE(log.find("line " + std::to_string(first.x) + "," + std::to_string(first.y) + " " +
                       std::to_string(second.x) + "," + std::to_string(second.y)),
              std::string::npos);
}

// Each column draws the issue of its first draw, then one mark per signal: O for 0 and X for 1
// under up/down. So the four columns of 0, 1, 0, 0, 1 produce nine texts. The issue 2020004, a
// later draw within a column, is not drawn.
TEST(DissectionSignalGrid, IssueOnTopAndSignalsBelowFromTheFirstShownColumn) {
    const std::vector<SignalColumn> columns = layoutSignals({0, 1, 0, 0, 1});
    const Values issues{2020001, 2020002, 2020003, 2020004, 2020005};
    SignalGridView view{&columns, &issues, SignalKind::UpDown, false, 0};
    EXPECT_EQ(gridTexts(view, 1000), (std::vector<std::string>{"2020001", "O", "2020002", "X", "2020003", "O",
                                                               "O", "2020005", "X"}));
    // With words on, the marks become 降 and 升, and starting at column 2 skips the first two
    // columns.
    view.words = true;
    view.firstColumn = 2;
    EXPECT_EQ(gridTexts(view, 1000), (std::vector<std::string>{"2020003", "降", "降", "2020005", "升"}));
    // Only whole columns that fit are drawn; the newest window ends at the last column.
    view.firstColumn = 0;
    EXPECT_EQ(gridTexts(view, 2 * kSignalCellWidth + 10).size(), 4u);
    // Two cell widths plus ten pixels hold two columns, so with four columns the newest window
    // starts at column 2. A single column starts at 0.
    EXPECT_EQ(lastSignalWindow(4, 2 * kSignalCellWidth + 10), 2);
    EXPECT_EQ(lastSignalWindow(1, 1000), 0);
}

// The only set entry in spans draws a five-draw mean, present from draw 5. So its single segment
// joins (10+…+50)/5 = 30 and (20+…+60)/5 = 40, given to the axes as 300 and 400 tenths.
TEST(DissectionAverageChart, AverageLinesStartAtTheSpanthDrawInTheirColour) {
    const Values series{10, 20, 30, 40, 50, 60};
    const Values issues{1, 2, 3, 4, 5, 6};
    AverageChartInput in;
    in.series = &series;
    in.issues = &issues;
    in.first = 1;
    in.draws = 6;
    in.yMin = 10;
    in.yMax = 61;
    in.regular = false;
    in.spans = {false, false, false, true, false};  // five draws: one segment, draws 5 to 6
    testing::RecordingSurface surface(600, 400);
    ChartAxes axes;
    drawAverageChart(surface, 600, 400, axes, in);
    // Means 30 and 40, in tenths: the only average segment.
    const Point from = axes.pointPixel(5, 300), to = axes.pointPixel(6, 400);
    const std::string wanted = "line " + std::to_string(from.x) + "," + std::to_string(from.y) + " " +
                               std::to_string(to.x) + "," + std::to_string(to.y);
    int found = 0;
    // rfind(wanted, 0) == 0 tests that the line starts with the wanted segment, allowing anything
    // logged after the coordinates. Exactly one line must match.
    for (const std::string& line : surface.linesStartingWith("line "))
        found += line.rfind(wanted, 0) == 0 ? 1 : 0;
    EXPECT_EQ(found, 1) << surface.logText();
    // Without 常规线 the picture itself holds no point of the series (the scratch bitmap placed the
    // axes).
    for (const std::string& line : surface.log()) EXPECT_NE(line.rfind("ellipse ", 0), 0u) << line;
}

// Each line joins an issue and its value with one space, in input order.
TEST(DissectionExport, IndicatorValueLines) {
    EXPECT_EQ(indicatorValueLines({2020001, 2020002}, {87, -3}),
              (std::vector<std::string>{"2020001 87", "2020002 -3"}));
}

}  // namespace
}  // namespace qorvel
