/*
 * Reads, writes and applies the field chart's row styles. The row count G is clamped to 2..10
 * before it names the file or sizes a style, so loading and saving with the same G use the same
 * file. Line s·G+j of the file holds row j of style s. fieldRowOf maps a draw's value to the first
 * row that lists it. drawFieldChart plots those rows on ChartAxes, filling the axes' ranges and
 * labels before it draws.
 */
#include "core/analysis/dissection/dissection_field.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/text/file_io.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

// Example: 12 rows become 10 and 1 becomes 2, so the file is named "tyzsd10.txt" or "tyzsd2.txt".
int clampedRows(int rows) {
    return std::clamp(rows, kMinFieldRows, kMaxFieldRows);
}

}  // namespace

std::filesystem::path fieldStyleFile(const std::filesystem::path& programFolder, int rows) {
    return programPath(programFolder, "database\\tyzsd" + std::to_string(clampedRows(rows)) + ".txt");
}

FieldStyles defaultFieldStyles(int rows) {
    FieldStyles out;
    out.rows = clampedRows(rows);
    for (auto& style : out.styles)
        for (int j = 1; j <= out.rows; ++j) style.push_back(twoDigitText(j));
    return out;
}

Result<FieldStyles> loadFieldStyles(const std::filesystem::path& programFolder, int rows) {
    FieldStyles out = defaultFieldStyles(rows);
    const auto bytes = readFileIfPresent(fieldStyleFile(programFolder, rows));
    // A read failure returns the error and leaves the file untouched, without writing defaults
    // over it.
    if (!bytes) return Failure{bytes.error()};
    if (!*bytes) {
        // A missing file is created with the defaults. If that write fails, the load fails too,
        // rather than returning defaults silently.
        if (Status saved = saveFieldStyles(programFolder, out); !saved) return Failure{saved.error()};
        return out;
    }
    const std::vector<std::string> lines = readGbkLines(**bytes);
    const int g = out.rows;
    for (int s = 0; s < kFieldStyles; ++s)
        for (int j = 0; j < g; ++j) {
            const std::size_t line = static_cast<std::size_t>(s * g + j);
            if (line < lines.size()) out.styles[s][j] = lines[line];
        }
    return out;
}

Status saveFieldStyles(const std::filesystem::path& programFolder, const FieldStyles& styles) {
    std::vector<std::string> lines;
    for (const auto& style : styles.styles)
        for (int j = 0; j < styles.rows; ++j)
            lines.push_back(j < static_cast<int>(style.size()) ? style[j] : std::string());
    return writeFileAtomically(fieldStyleFile(programFolder, styles.rows), joinGbkLines(lines));
}

int fieldRowOf(const std::vector<std::string>& rowTexts, int32_t value) {
    for (std::size_t j = 0; j < rowTexts.size(); ++j) {
        std::istringstream words(rowTexts[j]);
        std::string word;
        // Rows are split on whitespace. A word counts only if it parses completely as an integer,
        // so "07" matches 7 but "7a" matches nothing.
        while (words >> word) {
            int32_t v = 0;
            const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (ec == std::errc() && ptr == word.data() + word.size() && v == value)
                return static_cast<int>(j) + 1;
        }
    }
    return 0;
}

}  // namespace qorvel

namespace qorvel {

namespace {

// Row r is plotted at y = 10·r, which leaves room between rows for the dotted separators at the
// half-steps.
constexpr int kTenths = 10;
constexpr int kFieldMarkerRadius = 1;
constexpr int kFieldIssueStep = 3;
constexpr int kFieldAxisMargin = 60;
constexpr int kFieldOriginGap = 10;
constexpr int kFieldBottomMargin = 40;
constexpr std::size_t kMaxRowLabelBytes = 24;

}  // namespace

// Clears the area first, so a chart with no rows or no points is left blank. Otherwise it
// overwrites the axes' ranges, label counts, origin and size before drawing.
void drawFieldChart(DrawSurface& surface, int width, int height, ChartAxes& axes,
                    const FieldChartOptions& options) {
    const std::vector<std::string>& rowTexts = options.rowTexts;
    const std::vector<FieldPoint>& points = options.points;
    const int firstIndex = options.firstIndex;
    surface.fill({0, 0, width, height}, kWhite);
    const int g = static_cast<int>(rowTexts.size());
    if (g == 0 || points.empty()) return;
    axes.xMinor = 1;
    axes.xMajor = kFieldIssueStep;
    axes.xFrom = firstIndex;
    axes.xTo = firstIndex + static_cast<int>(points.size());
    axes.yMinor = axes.yMajor = kTenths;
    axes.yFrom = 0;
    // The y range runs one row past G, so row G is not drawn on the top edge and row 1 sits above
    // the x axis at 0.
    axes.yTo = kTenths * (g + 1);
    for (auto& label : axes.labels) label.clear();
    int labelWidth = 0;
    axes.yLabelCount = static_cast<std::uint16_t>(std::min(g, kCoordinateMaxYLabels));
    for (int k = 1; k <= axes.yLabelCount; ++k) {
        std::string text = rowTexts[static_cast<std::size_t>(k - 1)];
        // Long row texts are cut to 24 bytes plus an ellipsis, and the widest label sets the left
        // margin.
        if (text.size() > kMaxRowLabelBytes) text = text.substr(0, kMaxRowLabelBytes) + "…";
        labelWidth = std::max(labelWidth, surface.measureText(text, Font{}).width);
        axes.labels[kCoordinateYLabelBase + k] = text;
    }
    int xLabels = 0;
    // X label k shows the issue of points[3k], and only indices inside the window get a label.
    // Example: 7 points give labels at points 3 and 6.
    for (int k = 1; k <= kCoordinateMaxXLabels && k * kFieldIssueStep < static_cast<int>(points.size());
         ++k) {
        axes.labels[k] = std::to_string(points[static_cast<std::size_t>(k * kFieldIssueStep)].issue);
        xLabels = k;
    }
    axes.xLabelCount = static_cast<std::uint16_t>(xLabels);
    // The plot starts 10 pixels right of the widest y label. Width and height are held to at least
    // 1 pixel for tiny areas.
    axes.originX = labelWidth + kFieldOriginGap;
    axes.originY = height - kFieldBottomMargin;
    axes.height = static_cast<float>(std::max(height - kFieldAxisMargin, 1));
    axes.width = static_cast<float>(std::max(width - kFieldAxisMargin - labelWidth, 1));
    axes.drawAxes(surface, options.title);
    const Pen separator{rgbColour(160, 160, 160), 1, PenStyle::Dot};
    for (int k = 1; k < g; ++k) {
        // The separator between rows k and k+1 is placed at 10k+5, halfway between their marks.
        const int y = axes.pointPixel(axes.xFrom, kTenths * k + kTenths / 2).y;
        surface.line({axes.originX, y}, {axes.originX + static_cast<int>(axes.width), y}, separator);
    }
    const Pen linePen{kBlack, 1, PenStyle::Solid};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A segment is drawn only when both neighbouring draws fall in some row, so a draw with
        // row 0 breaks the line on both sides.
        if (points[i - 1].row == 0 || points[i].row == 0) continue;
        const int index = firstIndex + static_cast<int>(i);
        surface.line(axes.pointPixel(index - 1, kTenths * points[i - 1].row),
                     axes.pointPixel(index, kTenths * points[i].row), linePen);
    }
    // Marks are drawn after the lines so that they sit on top of them.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].row == 0) continue;
        // Only the last point can be shown as the forecast, and only when its issue is
        // kForecastIssue.
        const bool forecast = i + 1 == points.size() && points[i].issue == kForecastIssue;
        axes.plotPoint(surface, firstIndex + static_cast<int>(i), kTenths * points[i].row, kFieldMarkerRadius,
                       forecast);
    }
}

}  // namespace qorvel

namespace qorvel {

// An empty series gives false.
bool anyFieldRowMatches(const std::vector<std::string>& rowTexts, const std::vector<int32_t>& series) {
    return std::any_of(series.begin(), series.end(),
                       [&rowTexts](int32_t value) { return fieldRowOf(rowTexts, value) != 0; });
}

}  // namespace qorvel
