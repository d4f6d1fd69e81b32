/*
 * Lays out, fills and draws the owner-drawn trend grids of the more-charts page, and loads the
 * field styles and field matrices they use. setUpChartGrid sets the zones (column ranges, one per
 * position or count), widths, colours and header captions for the chosen view. fillChartRows
 * places the window of draws, marks each draw's cell in every zone through markDraw and links each
 * mark to the mark in the next row. drawChart runs both and draws the grid, then puts the cursor
 * back on its issue. The spare row holds the user's selection row between redraws;
 * toggleChartSelection writes it and clearChartSelection empties it.
 */
#include "core/analysis/more_charts/chart_sheets.h"

#include <algorithm>
#include <sstream>

#include "core/draws/draw_text.h"
#include "core/engine/indicators.h"
#include "core/text/file_io.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

constexpr int kIssueWidth = 60;
constexpr int kNarrowWidth = 20;
constexpr int kWideWidth = 40;
constexpr int kSumBinWidth = 60;
constexpr int kSumValueWidth = 40;
constexpr int kZoneFontSize = 10;
constexpr int kTileCount = 9;
constexpr int kCountValues = 7;  // the value columns 0 … 6 of a count zone
constexpr int kSumBins = 8;
constexpr int kSumFirstColumn = 3;
// Only measured, to size the draw-number column of the extended views.
constexpr const char* kDrawColumnSample = "   01 02 03 04 05 06 | 07   ";
constexpr Colour kBorderColour = rgbColour(163, 204, 207);
constexpr Colour kHeaderTop = rgbColour(29, 108, 103);
constexpr Colour kHeaderRows = rgbColour(2, 122, 185);

struct CountZone {
    const char* caption;
    const char* code;
};
// Each zone's code is read through indicatorValue for the draw at the cursor; zone z of the Counts
// view uses entry z.
constexpr std::array<CountZone, 7> kCountZones = {{{"大数个数", "z_dsgs"},
                                                   {"奇数个数", "z_jsgs"},
                                                   {"质数个数", "z_zsgs"},
                                                   {"重号个数", "z_cmgs"},
                                                   {"连码组数", "z_lmzs"},
                                                   {"尾组个数", "z_wzgs"},
                                                   {"高尾个数", "z_gwgs"}}};
// Captions of the eight sum bins, in the order sumBin numbers them.
constexpr std::array<const char*, kSumBins> kSumCaptions = {"40以下",  "41-60",   "61-80",   "81-100",
                                                            "101-120", "121-140", "141-160", "161以上"};

// Extended views show the draw numbers in column 1 and have zones that are not per-position.
bool isExtended(ChartView v) {
    return v == ChartView::Counts || v == ChartView::ZoneCounts || v == ChartView::Sum;
}

int positions(const Workspace& ws) {
    return ws.params.mainCount + ws.params.specialCount;
}

// The main positions are numbered from 1; a single special number is unnumbered, and several
// specials are numbered from 1 again.
std::string positionCaption(const Workspace& ws, int i) {
    if (i < ws.params.mainCount) return ws.mainLabel() + std::to_string(i + 1);
    if (ws.params.specialCount == 1) return ws.specialLabel();
    return ws.specialLabel() + std::to_string(i - ws.params.mainCount + 1);
}

// Columns per zone (the hidden gap after a zone not counted) of the per-position views.
int positionZoneWidth(const ChartSettings& s) {
    switch (s.view) {
        case ChartView::Tail:
            return 10;
        case ChartView::Field:
            return s.field.cols;
        default:
            return 2;
    }
}

// Adds a zone clipped to the grid's columns; a zone starting beyond them is left out.
void addZone(OwnerDrawnGrid& grid, int first, int last) {
    // At most kGridMaxZones zones are kept; any beyond are dropped silently.
    if (first >= grid.colCount || grid.zoneCount >= kGridMaxZones) return;
    grid.zones[grid.zoneCount++] = {first, std::min(last, grid.colCount - 1)};
}

// Offset 0 is odd or prime and offset 1 even or composite, matching how markDraw picks the offset;
// other views without labels get empty text.
std::string markText(const ChartSettings& s, int offset) {
    switch (s.view) {
        case ChartView::Tail:
            return std::to_string(offset);
        case ChartView::OddEven:
            return offset == 0 ? "奇" : "偶";
        case ChartView::PrimeComposite:
            return offset == 0 ? "质" : "合";
        case ChartView::Counts:
        case ChartView::ZoneCounts:
            return std::to_string(offset);
        default:
            return {};
    }
}

// tag 1 marks the cell for firstTagged, which finds the ends of the trend links.
void setMark(GridCell& c, int tile, const std::string& text) {
    c.mark.kind = kMarkPicture;
    c.mark.transparent = 1;
    c.mark.tile = static_cast<std::uint8_t>(tile);
    c.text = text;
    c.tag = 1;
}

void clearMark(GridCell& c) {
    c.tag = 0;
    c.text.clear();
    c.mark.kind = kMarkNone;
}

// The marks of the draw at the cursor in grid row `row`.
void markDraw(OwnerDrawnGrid& grid, Workspace& ws, const ChartSettings& s, int row) {
    // Extended views write the cursor draw's numbers into column 1, with "- " before the specials.
    const DrawStore& store = ws.mainStore;
    if (isExtended(s.view)) {
        const DrawFields& fields = store.row(store.cursor()).fields;
        grid.setCellText(
            1, row,
            drawNumbersText(fields, ws.params.mainCount, ws.params.specialCount, {.beforeSpecials = "- "}));
    }
    for (int z = 0; z < grid.zoneCount; ++z) {
        const GridZone zone = grid.zones[z];
        int offset = -1;
        std::string text;
        // Marks cycle through nine tiles by zone; the Sum view instead takes the tile of its bin.
        int tile = z % kTileCount;
        // In per-position views, zone z shows field z + 1.
        const int v = store.field(z + 1);
        switch (s.view) {
            case ChartView::Tail:
                offset = v % 10;
                text = std::to_string(offset);
                break;
            case ChartView::OddEven:
                offset = v % 2 != 0 ? 0 : 1;
                text = markText(s, offset);
                break;
            case ChartView::PrimeComposite:
                offset = isPrime(v) ? 0 : 1;
                text = markText(s, offset);
                break;
            case ChartView::Counts:
            case ChartView::ZoneCounts: {
                const std::string code =
                    s.view == ChartView::Counts
                        ? std::string(kCountZones[z].code)
                        : "c_fq_0_" + std::to_string(s.zoneCount) + "_" + std::to_string(z + 1);
                const int value = indicatorValue(ws, code);
                // A negative value leaves the row unmarked in this zone.
                if (value < 0) break;
                // A count beyond the value columns (7 of seven main numbers) goes to the last one.
                offset = std::min(value, kCountValues - 1);
                text = std::to_string(value);
                break;
            }
            case ChartView::Sum: {
                // The Sum view has one zone; the sum itself goes into column 2 of the row.
                const int sum = indicatorValue(ws, "z_hz");
                grid.setCellText(2, row, std::to_string(sum));
                offset = sumBin(sum);
                tile = offset;
                break;
            }
            case ChartView::Field: {
                const int value = s.fieldTail ? v % 10 : v;
                // A value found in no matrix column falls into the last column.
                offset = fieldColumn(s.field, value);
                text = std::to_string(value);
                break;
            }
        }
        const int col = zone.first + offset;
        // An offset past the zone's last column leaves no mark.
        if (offset >= 0 && col <= zone.last) setMark(grid.cell(col, row), tile, text);
    }
}

// Returns the leftmost tagged cell of the zone in that row, or −1 when there is none.
int firstTagged(OwnerDrawnGrid& grid, const GridZone& zone, int row) {
    for (int col = zone.first; col <= zone.last; ++col)
        if (grid.cell(col, row).tag) return col;
    return -1;
}

}  // namespace

std::vector<std::string> defaultFieldStyles() {
    std::vector<std::string> lines;
    for (int n = 1; n <= kFieldStyleCount; ++n) lines.push_back("田野走势图" + std::to_string(n));
    return lines;
}

// A read failure is returned as a failure. A missing file is created with the default style names,
// and a failure to write it is returned too.
Result<std::vector<std::string>> loadFieldStyles(const Workspace& ws) {
    const auto path = ws.file(kFieldStyleFile);
    auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{bytes.error()};
    if (*bytes) return readGbkLines(**bytes);
    std::vector<std::string> lines = defaultFieldStyles();
    if (Status written = writeFileAtomically(path, joinGbkLines(lines)); !written)
        return Failure{written.error()};
    return lines;
}

std::string fieldMatrixFile(int index) {
    return "save\\mb_tyd" + std::to_string(index) + ".jz";
}

// Writes the name, the size twice and then D rows, where row r, column c holds r·D + c + 1 for the
// default size D. The values therefore run from 1 to D² row by row.
std::vector<std::string> defaultFieldMatrixLines(const std::string& name) {
    std::vector<std::string> lines = {name, std::to_string(kFieldMatrixDefault),
                                      std::to_string(kFieldMatrixDefault)};
    for (int r = 0; r < kFieldMatrixDefault; ++r) {
        std::string line;
        for (int c = 0; c < kFieldMatrixDefault; ++c)
            line += twoDigitText(r * kFieldMatrixDefault + c + 1) + " ";
        lines.push_back(line);
    }
    return lines;
}

// The first line is the name; all later lines are read as one stream of numbers: columns, rows,
// then the cells row by row.
FieldMatrix parseFieldMatrix(const std::vector<std::string>& lines) {
    FieldMatrix m;
    for (auto& column : m.cells) column.fill(kFieldEmpty);
    if (!lines.empty()) m.name = lines[0];
    std::string rest;
    for (std::size_t k = 1; k < lines.size(); ++k) rest += lines[k] + " ";
    std::istringstream in(rest);
    // A missing or unreadable column or row count falls back to kFieldMatrixDefault.
    int c = kFieldMatrixDefault, r = kFieldMatrixDefault;
    if (!(in >> c)) c = kFieldMatrixDefault;
    if (!(in >> r)) r = kFieldMatrixDefault;
    m.cols = std::clamp(c, 1, kFieldMatrixMax);
    m.rows = std::clamp(r, 1, kFieldMatrixMax);
    // Values are read in the file's own row length, so a C beyond 10 still keeps the rows aligned.
    const int fileCols = std::max(c, 1);
    const int fileRows = std::max(r, 1);
    for (int row = 0; row < fileRows; ++row)
        for (int col = 0; col < fileCols; ++col) {
            int v = 0;
            // A missing value ends the read, keeping the cells read so far; the rest stay
            // kFieldEmpty.
            if (!(in >> v)) return m;
            // Cells are stored column first; values outside 0..255 and cells beyond the clamped
            // size are skipped.
            if (row < m.rows && col < m.cols && v >= 0 && v <= 255)
                m.cells[col][row] = static_cast<std::uint8_t>(v);
        }
    return m;
}

Result<FieldMatrix> loadFieldMatrix(const Workspace& ws, int index, const std::string& styleName) {
    const auto path = ws.file(fieldMatrixFile(index));
    auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{bytes.error()};
    if (*bytes) return parseFieldMatrix(readGbkLines(**bytes));
    const std::vector<std::string> lines = defaultFieldMatrixLines(styleName);
    if (Status written = writeFileAtomically(path, joinGbkLines(lines)); !written)
        return Failure{written.error()};
    return parseFieldMatrix(lines);
}

// Bins of twenty from 41, with sums up to 40 in bin 0 and above 160 in bin 7. For example, 100
// gives (59) / 20 + 1 = 3, the bin "81-100", and 160 gives 6.
int sumBin(int sum) {
    if (sum <= 40) return 0;
    if (sum > 160) return kSumBins - 1;
    return (sum - 41) / 20 + 1;
}

// Scans column by column, then row by row, and returns the first column holding v.
int fieldColumn(const FieldMatrix& m, int v) {
    for (int j = 0; j < m.cols; ++j)
        for (int k = 0; k < m.rows; ++k)
            if (m.cells[j][k] == v) return j;
    return m.cols - 1;
}

void setUpChartGrid(OwnerDrawnGrid& grid, Workspace& ws, const ChartSettings& s, DrawSurface& surface,
                    int width, int height) {
    // Zones are rebuilt from nothing on every call.
    grid.clearContents();
    grid.zoneCount = 0;
    const int z = positions(ws);
    std::vector<std::string> captions;
    int columnWidth = kNarrowWidth, penWidth = 2, drawn = 0;
    if (isExtended(s.view)) {
        grid.fixedRows = 2;
        grid.frozenCols = 2;
        if (s.view == ChartView::Sum) {
            // The Sum zone spans columns 3..10, leaving column 2 for the sum value.
            addZone(grid, kSumFirstColumn, kSumFirstColumn + kSumBins - 1);
            captions.push_back("红球和值分布");
            columnWidth = kSumBinWidth;
            drawn = kSumFirstColumn + kSumBins;
        } else {
            const int k = s.view == ChartView::Counts ? static_cast<int>(kCountZones.size()) : s.zoneCount;
            for (int i = 0; i < k; ++i) {
                // Zone i spans 7i + 2..7i + 8, so zone 0 is columns 2..8 and zone 1 is columns
                // 9..15.
                addZone(grid, kCountValues * i + 2, kCountValues * i + 8);
                captions.push_back(s.view == ChartView::Counts
                                       ? std::string(kCountZones[i].caption)
                                       : std::to_string(k) + "-" + std::to_string(i + 1) + "分区个数");
            }
            drawn = kCountValues * k + 2;
        }
    } else {
        const int w = positionZoneWidth(s);
        grid.fixedRows = s.view == ChartView::Field ? s.field.rows + 1 : 2;
        grid.frozenCols = 1;
        columnWidth =
            s.view == ChartView::OddEven || s.view == ChartView::PrimeComposite ? kWideWidth : kNarrowWidth;
        penWidth = s.view == ChartView::Tail ? 1 : 2;
        for (int i = 0; i < z; ++i) {
            // Zone i spans (w + 1)i + 1..(w + 1)i + w, one hidden gap column apart. With w 10,
            // zone 0 is columns 1..10, column 11 is the gap, and zone 1 is columns 12..21.
            addZone(grid, (w + 1) * i + 1, (w + 1) * i + w);
            captions.push_back(positionCaption(ws, i) +
                               (s.view == ChartView::Field && s.fieldTail ? "尾" : ""));
        }
        // This ends just after the last zone, without a trailing gap.
        drawn = (w + 1) * z;
    }
    // At least one column is drawn, and never more than the grid has.
    grid.drawnCols = std::clamp(drawn, 1, grid.colCount);

    for (int col = 0; col < grid.drawnCols; ++col) {
        const int zone = chartZoneOf(grid, col);
        int w = columnWidth;
        if (col == 0)
            w = kIssueWidth;
        else if (isExtended(s.view) && col == 1)
            w = surface.measureText(kDrawColumnSample, Font{}).width;
        else if (s.view == ChartView::Sum && col == 2)
            w = kSumValueWidth;
        grid.setColumnWidth(col, w);
        grid.setColumnPen(col, Pen{kBorderColour, penWidth, PenStyle::Solid});
        Colour background = kWhite;
        // Zone columns cycle through the grid palette; the Sum view keeps white apart from the
        // value column.
        if (zone >= 0 && s.view != ChartView::Sum)
            background = grid.palette[zone % std::max(grid.paletteCount, 1)];
        if (s.view == ChartView::Sum && col == 2) background = kHeaderRows;
        grid.setColumnColor(col, background);
        for (int row = 0; row < grid.rowCount; ++row) {
            GridCell& c = grid.cell(col, row);
            c.fontColor = kBlack;
            if (zone >= 0 || (s.view == ChartView::Sum && col == 2)) {
                c.fontColor = kWhite;
                c.fontSize = kZoneFontSize;
            } else if (isExtended(s.view) && col == 1) {
                c.fontColor = kRed;
            }
        }
        // The issue column keeps the colours set above even in its header rows.
        if (col == 0) continue;
        grid.cell(col, 0).background = kHeaderTop;
        grid.cell(col, 0).fontColor = kWhite;
        for (int row = 1; row < grid.fixedRows; ++row) {
            grid.cell(col, row).background = kHeaderRows;
            grid.cell(col, row).fontColor = kWhite;
        }
    }
    grid.setColumnBorders(0, false);
    // The gap after every per-position zone but the last.
    if (!isExtended(s.view))
        for (int i = 0; i + 1 < grid.zoneCount; ++i) {
            const int gap = grid.zones[i].last + 1;
            grid.setColumnWidth(gap, kNarrowWidth);
            grid.setColumnVisible(gap, false);
        }
    // Row 0 carries the zone caption merged across the zone. Row 1 carries one caption per value
    // column, except in the Field view, whose header rows 1..rows show the matrix.
    for (int i = 0; i < grid.zoneCount; ++i) {
        const GridZone zone = grid.zones[i];
        grid.setCellText(zone.first, 0, captions[i]);
        grid.mergeAcross(0, zone.first, zone.last);
        for (int col = zone.first; col <= zone.last; ++col) {
            const int offset = col - zone.first;
            std::string caption;
            switch (s.view) {
                case ChartView::Tail:
                    caption = std::to_string(offset);
                    break;
                case ChartView::OddEven:
                    caption = markText(s, offset);
                    break;
                case ChartView::PrimeComposite:
                    caption = markText(s, offset);
                    break;
                case ChartView::Counts:
                case ChartView::ZoneCounts:
                    caption = std::to_string(offset);
                    break;
                case ChartView::Sum:
                    caption = kSumCaptions[offset];
                    break;
                case ChartView::Field:
                    break;
            }
            if (s.view != ChartView::Field) {
                grid.setCellText(col, 1, caption);
                continue;
            }
            for (int k = 0; k < s.field.rows; ++k) {
                const std::uint8_t v = s.field.cells[offset][k];
                grid.setCellText(col, k + 1, v == kFieldEmpty ? std::string() : twoDigitText(v));
            }
        }
    }
    if (isExtended(s.view)) grid.setCellText(1, 0, "开奖号");
    // dataRowCount is read by clearChartSelection to find the selection row.
    grid.dataRowCount = ws.mainStore.count();
    grid.setBounds({kChartInset, kChartInset, width - kChartInset, height - kChartInset});
}

void fillChartRows(OwnerDrawnGrid& grid, Workspace& ws, const ChartSettings& s) {
    DrawStore& store = ws.mainStore;
    const int count = store.count();
    // A history that shrank (another type, deleted draws) leaves the window to be placed again.
    if (grid.topRow > count) grid.topRow = 0;
    if (grid.topRow == 0) {
        if (count < grid.visibleRows) {
            store.first();
            grid.topRow = 1;
        } else {
            store.last();
            // The cursor ends visibleRows − 2 draws before the last. For example, with 100 draws
            // and 20 visible rows it starts at draw 82, shows draws 82..100 and leaves the last
            // row for the selection.
            store.moveBy(2 - grid.visibleRows);
            grid.topRow = store.cursor();
        }
    } else {
        store.setCursor(grid.topRow);
    }
    const int end = grid.fixedRows + grid.visibleRows;
    for (int r = grid.fixedRows; r < end; ++r) {
        // An empty history reports no end after First; it has only the selection row.
        if (store.atEnd() || count == 0) {
            grid.copySpareToRow(r);
            grid.setCellText(0, r, kChartSelectionCaption);
            break;
        }
        const int issue = store.field(0);
        grid.setCellText(0, r, issue == kForecastIssue ? "预测区" : std::to_string(issue));
        markDraw(grid, ws, s, r);
        store.next();
    }
    // Links the leftmost mark of each zone to the one in the next row, the selection row included,
    // so the grid draws the trend line.
    for (int r = grid.fixedRows; r + 1 < end; ++r)
        for (int z = 0; z < grid.zoneCount; ++z) {
            const int from = firstTagged(grid, grid.zones[z], r);
            const int to = firstTagged(grid, grid.zones[z], r + 1);
            if (from < 0 || to < 0) continue;
            grid.cell(from, r).linkOn = 1;
            grid.cell(from, r).linkTarget = &grid.cell(to, r + 1);
        }
}

void drawChart(OwnerDrawnGrid& grid, Workspace& ws, const ChartSettings& s, DrawSurface& surface, int width,
               int height) {
    DrawStore& store = ws.mainStore;
    // The issue at the cursor is kept so that gotoIssue can return there after fillChartRows has
    // moved the cursor; an empty history skips both.
    const bool placed = store.count() > 0;
    const int issue = placed ? store.field(0) : 0;
    setUpChartGrid(grid, ws, s, surface, width, height);
    fillChartRows(grid, ws, s);
    grid.draw(surface);
    if (placed) store.gotoIssue(issue);
}

// Returns the zone containing the column, or −1 for an issue, number, value or gap column.
int chartZoneOf(const OwnerDrawnGrid& grid, int col) {
    for (int z = 0; z < grid.zoneCount; ++z)
        if (col >= grid.zones[z].first && col <= grid.zones[z].last) return z;
    return -1;
}

// Returns false for a click outside the zones. Clicking a marked cell clears it; otherwise the
// other marks of that zone row are cleared first, so each zone keeps at most one selected value.
bool toggleChartSelection(OwnerDrawnGrid& grid, const ChartSettings& s, int col, int row) {
    const int z = chartZoneOf(grid, col);
    if (z < 0 || !grid.hasCell(col, row)) return false;
    GridCell& clicked = grid.cell(col, row);
    if (clicked.mark.kind != kMarkNone) {
        clearMark(clicked);
    } else {
        const GridZone zone = grid.zones[z];
        for (int c = zone.first; c <= zone.last; ++c) clearMark(grid.cell(c, row));
        setMark(clicked, z % kTileCount,
                s.view == ChartView::Field ? std::string() : markText(s, col - zone.first));
    }
    // Copying the row to the spare keeps the selection when the rows are filled again.
    grid.copyRowToSpare(row);
    return true;
}

void clearChartSelection(OwnerDrawnGrid& grid) {
    // Out of view the row index lies beyond the drawn rows; the spare row is what survives, so it is
    // cleared directly as well.
    const int row = grid.dataRowCount + grid.fixedRows - grid.topRow + 1;
    // The selection row sits at fixedRows + (dataRowCount − topRow + 1); with 2 fixed rows, 100
    // draws and topRow 82 that is row 21.
    const bool inView = row >= grid.fixedRows && row < grid.drawnRows && row < grid.rowCount;
    // Columns before frozenCols, the issue caption among them, are left as they are.
    for (int col = grid.frozenCols; col < grid.drawnCols; ++col) {
        if (inView) grid.cell(col, row).clearContents();
        grid.spare(col).clearContents();
    }
}

}  // namespace qorvel
