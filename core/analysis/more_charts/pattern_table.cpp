/*
 * Builds the "综合形态" table as rows of strings, one per draw of ws.mainStore, and renders it as a
 * coloured grid. For each record, buildPatternTable writes the issue, the drawn numbers and a
 * class digit per number, then the gap text and a class digit per gap. patternClass picks its rule
 * from the options and the indicator thresholds. patternCellTable keeps a reference to the table
 * and colours only cells holding a single class digit.
 */
#include "core/analysis/more_charts/pattern_table.h"

#include <algorithm>
#include <cstdlib>

#include "core/analysis/trend/data_tables.h"
#include "core/engine/indicators.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

constexpr int kTailSmallTo = 2;  // tails 0 … 2 small, 3 … 5 middle, 6 … 9 big
constexpr int kTailMiddleTo = 5;

// The truncating remainder: a value below zero (a damaged draw) gets a negative class, shown as its number
// and left without a class colour, rather than passing for a real class.
int remainderOf(int64_t v, int d) {
    // C++ % truncates toward zero, so −7 % 10 gives −7 and −13 % 3 gives −1.
    return static_cast<int>(v % d);
}

// A gap of a damaged draw can exceed 32 bits, so primality is tested on the 64-bit value.
bool isPrimeValue(int64_t x) {
    // 1 passes as prime because the loop body never runs for it. The test d <= x / d bounds d by
    // √x without computing d × d, which could overflow.
    if (x < 1) return false;
    for (int64_t d = 2; d <= x / d; ++d)
        if (x % d == 0) return false;
    return true;
}

// A number with at least two digits, as twoDigitText writes it, for a 64-bit gap.
std::string twoDigitGapText(int64_t gap) {
    std::string text = std::to_string(gap);
    // Only 0 … 9 get padding: 7 becomes "07", 12 stays "12", and a negative gap keeps its bare
    // sign.
    if (gap >= 0 && gap < 10) text.insert(text.begin(), '0');
    return text;
}

int divisorOf(const PatternTableOptions& options) {
    switch (options.kind) {
        case PatternClassKind::Remainder3:
            return 3;
        case PatternClassKind::Remainder4:
            return 4;
        case PatternClassKind::Remainder5:
            return 5;
        default:
            // RemainderBy uses the chosen divisor, clamped so that it is never 0 and never exceeds
            // kTailBase.
            return std::clamp(options.divisor, 1, kTailBase);
    }
}

std::vector<std::string> headerOf(const Workspace& ws, const PatternTableOptions& options, int classNumbers,
                                  int mainCount) {
    const char* tail = options.tails ? "尾" : "";
    std::vector<std::string> header{"期号", "开奖号码"};
    std::vector<std::string> captions = numberCaptions(ws);
    // resize trims the captions to the P class columns, or pads them with empty captions when
    // fewer come back.
    captions.resize(static_cast<std::size_t>(classNumbers));
    for (const std::string& caption : captions) header.push_back(caption + tail);
    header.push_back(options.tails ? "间隔数的尾" : "间隔数");
    // One caption per gap, mainCount in all, matching the mainCount gaps that patternGaps returns.
    for (int g = 1; g <= mainCount; ++g) header.push_back(ws.mainLabel() + "间" + std::to_string(g) + tail);
    return header;
}

std::string drawnNumbersText(const DrawFields& f, int mainCount, int specialCount) {
    std::string text;
    for (int i = 1; i <= mainCount; ++i) text += twoDigitText(f[static_cast<std::size_t>(i)]) + " ";
    // Special numbers follow the main ones in the record and are shown after a "-".
    if (specialCount > 0) {
        text += "-";
        for (int j = 1; j <= specialCount; ++j)
            text += twoDigitText(f[static_cast<std::size_t>(mainCount + j)]) + " ";
    }
    return text;
}

std::string gapsText(const std::vector<int64_t>& gaps, bool tails) {
    std::string text;
    for (int64_t gap : gaps)
        text += tails ? std::to_string(remainderOf(gap, kTailBase)) + "  " : twoDigitGapText(gap) + " ";
    return text;
}

}  // namespace

std::string PatternTable::cell(int row, int column) const {
    // Every row holds exactly columnCount() cells: 2 + P + 1 + mainCount. So only the row and
    // column bounds need checking.
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= columnCount()) return {};
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int patternClass(int64_t v, const PatternTableOptions& options, const Thresholds& thresholds) {
    const bool tails = options.tails;
    const int t = remainderOf(v, kTailBase);
    const int64_t x = tails ? t : v;
    switch (options.kind) {
        case PatternClassKind::BigSmall:
            // Class 1 is big and 0 is small: by tail against kHighTail, or by value against B2.
            return tails ? (t >= kHighTail ? 1 : 0) : (v > thresholds.B2 ? 1 : 0);
        case PatternClassKind::ThreeZones:
            if (tails) return t <= kTailSmallTo ? 0 : t <= kTailMiddleTo ? 1 : 2;
            return v <= thresholds.B31 ? 0 : v <= thresholds.B32 ? 1 : 2;
        case PatternClassKind::OddEven:
            // An odd value below zero has the remainder −1 and is odd all the same.
            return remainderOf(x, 2) != 0 ? 0 : 1;
        case PatternClassKind::PrimeComposite:
            return isPrimeValue(x) ? 0 : 1;
        default:
            return remainderOf(x, divisorOf(options));
    }
}

std::vector<int64_t> patternGaps(std::vector<int> mainNumbers, int mainFrom, int mainTo) {
    std::vector<int64_t> gaps;
    if (mainNumbers.empty()) return gaps;
    std::sort(mainNumbers.begin(), mainNumbers.end());
    // Numbers of a damaged record lie anywhere in 32 bits, and their differences need 33.
    for (std::size_t g = 0; g + 1 < mainNumbers.size(); ++g)
        gaps.push_back(static_cast<int64_t>(mainNumbers[g + 1]) - mainNumbers[g] - 1);
    // Wrap-around example: numbers 3, 8, 20 in 1 … 33 give 8 − 3 − 1 = 4, 20 − 8 − 1 = 11, and 33
    // + 3 − 20 − 1 = 15. These are the numbers 21 … 33 and 1 … 2, and the three gaps sum to 30.
    gaps.push_back(static_cast<int64_t>(mainTo) + mainNumbers.front() - mainNumbers.back() - mainFrom);
    return gaps;
}

PatternTable buildPatternTable(const Workspace& ws, const PatternTableOptions& options) {
    PatternTable table;
    const int mainCount = std::clamp(ws.params.mainCount, 0, kMaxRecordNumbers);
    // Special numbers get only the fields left after the main ones, so both counts together fit
    // the record.
    const int specialCount = std::clamp(ws.params.specialCount, 0, kMaxRecordNumbers - mainCount);
    table.mainCount = mainCount;
    table.classNumbers = mainCount + (options.tails ? specialCount : 0);
    table.header = headerOf(ws, options, table.classNumbers, mainCount);
    const Thresholds thresholds = indicatorThresholds(ws.params, ws.zones);
    const auto classText = [&](int64_t v) { return std::to_string(patternClass(v, options, thresholds)); };

    const DrawStore& store = ws.mainStore;
    for (int r = 1; r <= store.count(); ++r) {
        const DrawFields& f = store.row(r).fields;
        std::vector<std::string> cells{std::to_string(f[0]), drawnNumbersText(f, mainCount, specialCount)};
        for (int k = 1; k <= table.classNumbers; ++k)
            cells.push_back(classText(f[static_cast<std::size_t>(k)]));
        const std::vector<int64_t> gaps = patternGaps(
            std::vector<int>(f.begin() + 1, f.begin() + 1 + mainCount), ws.params.mainFrom, ws.params.mainTo);
        // hideGaps empties only the text column; the class digits of the gaps are still written
        // after it.
        cells.push_back(options.hideGaps ? std::string() : gapsText(gaps, options.tails));
        for (int64_t gap : gaps) cells.push_back(classText(gap));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

CellTable patternCellTable(const PatternTable& table) {
    CellTable cells;
    cells.rows = static_cast<int>(table.rows.size());
    cells.columns = table.columnCount();
    cells.columnCaptions = table.header;
    cells.centred = true;
    cells.cell = [&table](int row, int c) {
        std::string text = table.cell(row, c);
        Colour background = kWhite;
        // Only one character '0' … '9' earns a fill. A negative class such as "-1" and any other
        // text stay white.
        if (table.isClassColumn(c) && text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
            const RgbColour& fill = ClassColours[static_cast<std::size_t>(text[0] - '0')];
            background = rgbColour(fill.r, fill.g, fill.b);
        }
        // Column 0, the issue, is written in blue.
        return TableCell{std::move(text), background, c == 0 ? kBlue : kBlack};
    };
    return cells;
}

}  // namespace qorvel
