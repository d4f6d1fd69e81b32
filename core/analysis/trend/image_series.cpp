/*
 * Computes the per-draw series behind the image trend views from a DrawStore whose rows keep the
 * issue in field 0 and the main numbers from field 1 on, as many as the type's main count clamped
 * to the row width. Remainders, gap rows and spread points only read rows. The omission history is
 * built oldest first, and its amplitudes are filled in a second pass. Those entries can be turned
 * into hand-over records. codeSeries instead moves the store's cursor row by row to evaluate a
 * code, with a CursorReturn held for the store over the whole loop.
 */
#include "core/analysis/trend/image_series.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/engine/derived_series.h"
#include "core/engine/indicators.h"

namespace qorvel {
namespace {

// Field 0 holds the issue, so at most kDrawFields − 1 fields can be main numbers; a negative count
// becomes 0.
int clampedMainCount(const TypeParams& p) {
    return std::clamp(p.mainCount, 0, kDrawFields - 1);
}

// The row is not range-checked here, so each caller passes a valid 1-based row; with a main count
// of 0 the result is empty.
std::vector<int> mainNumbers(const DrawStore& store, const TypeParams& p, int row) {
    const auto& f = store.row(row).fields;
    return {f.begin() + 1, f.begin() + 1 + clampedMainCount(p)};
}

std::string oneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

int roundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

std::vector<std::vector<int>> positionRemainders(const DrawStore& store, const TypeParams& p, int modulus) {
    std::vector<std::vector<int>> values(static_cast<std::size_t>(clampedMainCount(p)));
    // A zero modulus returns one empty vector per position, since % 0 is undefined; a negative
    // field gives a negative remainder because % truncates toward zero.
    if (modulus == 0) return values;
    for (int k = 0; k < clampedMainCount(p); ++k)
        for (int r = 1; r <= store.count(); ++r) values[k].push_back(store.row(r).fields[k + 1] % modulus);
    return values;
}

GapRow gapRow(const DrawStore& store, const TypeParams& p, int row) {
    GapRow g;
    // An out-of-range row gives empty numbers and gaps.
    if (row < 1 || row > store.count()) return g;
    g.numbers = mainNumbers(store, p, row);
    std::sort(g.numbers.begin(), g.numbers.end());
    for (std::size_t k = 1; k < g.numbers.size(); ++k)
        g.gaps.push_back(int64_t{g.numbers[k]} - g.numbers[k - 1]);
    return g;
}

const std::vector<std::pair<int, int>>& gapPairItems() {
    // Each pair is (higher position, lower position), grouped by distance: the five neighbouring
    // pairs first, then distance 2, and so on up to {6, 1}.
    static const std::vector<std::pair<int, int>> items = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5},
                                                           {3, 1}, {4, 2}, {5, 3}, {6, 4}, {4, 1},
                                                           {5, 2}, {6, 3}, {5, 1}, {6, 2}, {6, 1}};
    return items;
}

std::vector<OmissionEntry> numberOmissionHistory(const DrawStore& store, const TypeParams& p, int number) {
    std::vector<OmissionEntry> entries;
    const int count = store.count();
    int previous = 0;  // row of the previous occurrence, 0 before the first
    for (int r = 1; r <= count; ++r) {
        const auto numbers = mainNumbers(store, p, r);
        // A row lacking the number adds nothing; a row holding it twice still adds one entry.
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) continue;
        // The omission counts the rows strictly between two occurrences, and r − 1 for the first:
        // occurrences at rows 3 and 7 give 2 and then 3.
        entries.push_back({store.row(r).fields[0], r - previous - 1, 0});
        previous = r;
    }
    // With 10 rows and the last occurrence at row 7, a trailing entry for the newest issue gets 10
    // − 7 = 3; a number never drawn gets one entry of 10, and an empty store gets no entries.
    if (count >= 1 && previous != count) entries.push_back({store.row(count).fields[0], count - previous, 0});
    // Continuing the example, the omissions 2, 3, 3 get amplitudes 2, 1, 0.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].amplitude =
            i == 0 ? entries[i].omission : std::abs(entries[i].omission - entries[i - 1].omission);
    return entries;
}

std::vector<DrawFields> omissionHandOverRecords(const std::vector<OmissionEntry>& entries) {
    std::vector<DrawFields> records;
    for (const auto& e : entries) {
        // Value-initialised, so every field except the issue and the omission is zero.
        DrawFields f{};
        f[0] = e.issue;
        f[1] = e.omission;
        records.push_back(f);
    }
    // The result is never empty: no entries still gives one all-zero record.
    if (records.empty()) records.push_back(DrawFields{});
    return records;
}

std::string omissionTrendTitle(int n) {
    return "主区号码" + std::to_string(n) + "的遗漏走势";
}
std::string omissionAmplitudeTitle(int n) {
    return "主区号码" + std::to_string(n) + "的遗漏振幅走势";
}
std::string omissionDissectionCaption(int n) {
    return "主区号码" + std::to_string(n) + "的遗漏";
}

SpreadPoint spreadPoint(const DrawStore& store, const TypeParams& p, int row, SpreadMode mode) {
    SpreadPoint point;
    // A bad row or a zero main count returns zero mean and deviation, plot 0 and an empty label;
    // this also keeps n from being zero below.
    if (row < 1 || row > store.count() || clampedMainCount(p) == 0) return point;
    const auto numbers = mainNumbers(store, p, row);
    const float n = static_cast<float>(numbers.size());
    float sum = 0, squares = 0;
    for (int x : numbers) sum += static_cast<float>(x);
    point.mean = sum / n;
    for (int x : numbers)
        squares += (static_cast<float>(x) - point.mean) * (static_cast<float>(x) - point.mean);
    // This divides by n, not n − 1. For {1,2,3,4,5,6}: mean 3.5, squares 17.5, deviation ≈ 1.708.
    // Mean mode then plots 4 with the label "3.5", SD mode plots 17 with "1.7", and variation ≈
    // 48.8 plots 49 with "48.8%".
    point.deviation = std::sqrt(squares / n);
    constexpr float kDeviationScale = 10, kPercent = 100;
    switch (mode) {
        case SpreadMode::Mean:
            point.plotted = roundEven(point.mean);
            point.label = oneDecimal(point.mean);
            break;
        case SpreadMode::StandardDeviation:
            point.plotted = roundEven(kDeviationScale * point.deviation);
            point.label = oneDecimal(point.deviation);
            break;
        case SpreadMode::Variation: {
            // A zero mean gives a variation of 0 rather than a division by zero.
            const float variation = point.mean != 0 ? kPercent * point.deviation / point.mean : 0;
            point.plotted = roundEven(variation);
            point.label = oneDecimal(variation) + "%";
            break;
        }
    }
    return point;
}

SpreadAxis spreadAxis(SpreadMode mode) {
    // Labelled values as the axis writes them: every major tick from the first above the axis.
    auto labels = [](int from, int to, int step) {
        std::vector<std::string> out;
        for (int v = from; v <= to; v += step) out.push_back(std::to_string(v));
        return out;
    };
    constexpr double kMeanReference = 13.5, kVariationReference = 50;
    // The fields are {yFrom, yTo, minorStep, majorStep, labels, referenceAbove}. The SD axis is in
    // plotted tenths, so its first major tick above 10, at 30, carries the label "3". The mean
    // labels start at 8, the first major tick above 4.
    switch (mode) {
        case SpreadMode::Mean:
            return {4, 32, 1, 4, labels(8, 32, 4), kMeanReference};
        case SpreadMode::StandardDeviation:
            return {10, 210, 5, 20, labels(3, 21, 2), -1};
        case SpreadMode::Variation:
            return {0, 100, 2, 10, labels(10, 100, 10), kVariationReference};
    }
    // Reached only for a value outside the enum; it gives the default axis.
    return {};
}

GapColour gapPositionColour(int position) {
    static constexpr GapColour kColours[] = {{255, 255, 255}, {255, 0, 0}, {51, 138, 140},
                                             {128, 0, 128},   {0, 128, 0}, {0, 0, 255}};
    // A position outside 1…6 gets black.
    return (position >= 1 && position <= 6) ? kColours[position - 1] : GapColour{0, 0, 0};
}

// Each choice is {kind, select, first, second}, with select 0 for every kind.
ExtensionChoice defaultExtensionChoice(ExtensionKind kind) {
    switch (kind) {
        case ExtensionKind::OmissionRange:
            return {kind, 0, 1, 1};
        case ExtensionKind::Zone:
            return {kind, 0, 4, 1};
        case ExtensionKind::Remainder:
            return {kind, 0, 6, 0};
        case ExtensionKind::Difference:
        case ExtensionKind::PreviousDifference:
            return {kind, 0, 2, 0};
        case ExtensionKind::Sum:
        case ExtensionKind::PreviousSum:
            return {kind, 0, 34, 0};
    }
    return {};
}

std::string extensionCode(const ExtensionChoice& c) {
    // The difference and sum kinds use only `first`; the others join select, first and second, so
    // the Zone default gives "c_fq_0_4_1".
    const std::string s = std::to_string(c.select), a = std::to_string(c.first), b = std::to_string(c.second);
    switch (c.kind) {
        case ExtensionKind::OmissionRange:
            return "c_ylz_" + s + "_" + a + "_" + b;
        case ExtensionKind::Zone:
            return "c_fq_" + s + "_" + a + "_" + b;
        case ExtensionKind::Remainder:
            return "c_ys_" + s + "_" + a + "_" + b;
        case ExtensionKind::Difference:
            return "c_cz_" + a;
        case ExtensionKind::Sum:
            return "c_hz_" + a;
        case ExtensionKind::PreviousDifference:
            return "c_xw_cz_" + a;
        case ExtensionKind::PreviousSum:
            return "c_xw_hz_" + a;
    }
    return {};
}

std::string extensionFormula(const ExtensionChoice& choice) {
    return "getzb(" + extensionCode(choice) + ")";
}

ValueSeries codeSeries(Workspace& ws, const std::string& code) {
    ValueSeries series;
    DrawStore& store = ws.mainStore;
    CursorReturn back(store);
    // Field 0 and indicatorValue are read only after setCursor(r), so both are taken with row r as
    // the cursor.
    for (int r = 1; r <= store.count(); ++r) {
        store.setCursor(r);
        series.issues.push_back(store.field(0));
        series.values.push_back(indicatorValue(ws, code));
    }
    // The first amplitude is the value itself; each later one comes from absoluteDifference of the
    // value and its predecessor.
    for (std::size_t i = 0; i < series.values.size(); ++i)
        series.amplitudes.push_back(i == 0 ? series.values[0]
                                           : absoluteDifference(series.values[i], series.values[i - 1]));
    return series;
}

}  // namespace qorvel
