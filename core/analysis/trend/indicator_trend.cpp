/*
 * Builds the data of the indicator trend view. It evaluates a formula at every draw, keeps each
 * draw's issue and value, and maps each value to a feature category such as odd/even, road, tail
 * or omission. It also assembles the selectable indicator tree from the menu pages, the "f_"
 * catalogue entries and the saved custom lines. TrendWindow keeps the visible run of points as a
 * 1-based start and a count; a start of 0 means unplaced, which place resolves to the newest
 * points. The y range, the statistics range and the memo text are all derived from that window.
 */
#include "core/analysis/trend/indicator_trend.h"

#include <algorithm>
#include <cstdlib>

#include "core/engine/custom_indicators.h"
#include "core/engine/derived_series.h"
#include "core/engine/formula.h"
#include "core/engine/formula_evaluator.h"
#include "core/engine/formula_history.h"
#include "core/engine/indicator_catalogue.h"
#include "core/engine/indicator_menu.h"
#include "core/engine/indicators.h"

namespace qorvel {
namespace {

constexpr int kTails = 10;
constexpr int kRoads = 3;

struct FeatureName {
    const char* name;
    TrendFeature feature;
};

// parseTrendFeature matches these exact names. For Remainder, trendFeatureName uses "除" only as a
// prefix and adds the divisor and "余数".
constexpr FeatureName kFeatureNames[] = {
    {"奇偶", TrendFeature::OddEven},
    {"质合", TrendFeature::PrimeComposite},
    {"012路", TrendFeature::Road},
    {"尾数", TrendFeature::Tail},
    {"振幅", TrendFeature::Amplitude},
    {"遗漏", TrendFeature::Omission},
    {"遗漏振幅", TrendFeature::OmissionAmplitude},
    {"大小", TrendFeature::Size},
    {"除", TrendFeature::Remainder},
};

// An empty label sits at index 0, so category c (1-based) reads labels[c] and categoryCount
// excludes the blank; odd/even gives {"", "偶", "奇"} with a count of 2.
void setLabels(TrendSeries& s, std::initializer_list<const char*> labels) {
    s.categoryCount = static_cast<int>(labels.size());
    s.labels = {""};
    for (const char* l : labels) s.labels.emplace_back(l);
}

int32_t featureAt(const TrendSeries& s, const TrendFeatureChoice& c, int i) {
    const int32_t v = s.values[i];
    // The derived features read the indicator series with 1-based indices.
    auto valueAt = [&](int r) { return s.values[r - 1]; };
    switch (c.feature) {
        case TrendFeature::OddEven:
            // An even value gives 1 (偶) and an odd value 2 (奇), matching the label order.
            return v % 2 + 1;
        case TrendFeature::PrimeComposite:
            return isPrime(v) ? 2 : 1;
        case TrendFeature::Road:
            // Adds 1 to the remainder so that 7 gives category 2, labelled "1".
            return v % kRoads + 1;
        case TrendFeature::Tail:
            // Tails stay 0…9 with no offset, unlike the labelled features.
            return v % kTails;
        case TrendFeature::Amplitude:
            return amplitudeAtRow(i + 1, valueAt);
        case TrendFeature::Omission:
            return omissionAtRow(i + 1, valueAt);
        case TrendFeature::OmissionAmplitude:
            return omissionAmplitudeAtRow(i + 1, valueAt);
        case TrendFeature::Size:
            // Values below `middle` are 小 (1); all others, `middle` included, are 大 (2).
            return v < c.middle ? 1 : 2;
        case TrendFeature::Remainder:
            // A zero divisor yields 0 instead of dividing by zero.
            return c.divisor != 0 ? v % c.divisor : 0;
    }
    return 0;
}

}  // namespace

std::optional<TrendFeature> parseTrendFeature(std::string_view name) {
    for (const auto& f : kFeatureNames)
        if (name == f.name) return f.feature;
    return std::nullopt;
}

std::string trendFeatureName(const TrendFeatureChoice& c) {
    if (c.feature == TrendFeature::Remainder) return "除" + std::to_string(c.divisor) + "余数";
    for (const auto& f : kFeatureNames)
        if (f.feature == c.feature) return f.name;
    return {};
}

TrendSeries computeTrendSeries(Workspace& ws, std::string_view formula, const std::string& title,
                               const TrendFeatureChoice& choice, const PassProgress& progress) {
    TrendSeries s;
    // Only these four features have fixed categories; all other features leave labels empty and
    // categoryCount at its default.
    switch (choice.feature) {
        case TrendFeature::OddEven:
            setLabels(s, {"偶", "奇"});
            break;
        case TrendFeature::PrimeComposite:
            setLabels(s, {"合", "质"});
            break;
        case TrendFeature::Road:
            setLabels(s, {"0", "1", "2"});
            break;
        case TrendFeature::Size:
            setLabels(s, {"小", "大"});
            break;
        default:
            break;
    }
    s.indicatorTitle = title;
    s.featureTitle = title + "的" + trendFeatureName(choice);

    const DrawStore& store = ws.mainStore;
    HistoryValues pass = evaluateAtEveryDraw(ws, formula, progress, true);
    // A stopped pass or any failure returns with no issues, values or features; only the first
    // failure's error is reported.
    if (pass.stopped) {
        s.stopped = true;
        return s;
    }
    if (!pass.failures.empty()) {
        s.error = kFormulaFaultPrefix + pass.failures.front().error;
        return s;
    }
    for (int r = 1; r <= store.count(); ++r) {
        s.issues.push_back(store.row(r).fields[0]);
        // pass.values[r − 1] belongs to store row r.
        s.values.push_back(absoluteDifference(pass.values[static_cast<std::size_t>(r - 1)], 0));
    }
    // Features are computed only after every value is stored, because the amplitude and omission
    // features read other rows.
    for (int i = 0; i < static_cast<int>(s.values.size()); ++i) s.features.push_back(featureAt(s, choice, i));
    return s;
}

std::vector<TrendTreeCategory> trendTree(std::string_view specialLabel,
                                         const std::vector<std::string>& savedLines) {
    std::vector<TrendTreeCategory> tree;
    for (const IndicatorMenuPage& page : indicatorMenuPages()) {
        TrendTreeCategory category{page.title, {}};
        for (const IndicatorMenuItem& item : page.items)
            category.items.push_back({item.name, item.expression});
        tree.push_back(std::move(category));
    }
    // This category follows the menu pages and holds only catalogue codes starting with "f_";
    // saved lines with an empty formula are skipped below.
    TrendTreeCategory special{std::string(specialLabel) + "系列", {}};
    for (const CatalogueEntry& entry : indicatorCatalogue())
        if (entry.code.starts_with("f_"))
            special.items.push_back({displayName(entry, specialLabel), std::string(entry.code)});
    tree.push_back(std::move(special));
    TrendTreeCategory saved{"保存的自定义指标", {}};
    for (const std::string& line : savedLines) {
        const CustomIndicator indicator = splitIndicatorLine(line);
        if (!indicator.formula.empty()) saved.items.push_back({indicator.name, indicator.formula});
    }
    tree.push_back(std::move(saved));
    return tree;
}

void TrendWindow::place(int lastIndex) {
    // Acts only while unplaced, so a scrolled window stays put; 100 points shown 30 at a time
    // start at 71.
    if (startIndex == 0) startIndex = std::max(lastIndex - pointCount + 1, 1);
}

bool TrendWindow::zoomIn(int lastIndex) {
    // Drops points from the left and keeps the last visible index; it refuses when the start would
    // pass lastIndex or the count would fall to 1 or below.
    if (lastIndex < startIndex + kTrendZoomStep || pointCount - kTrendZoomStep <= 1) return false;
    pointCount -= kTrendZoomStep;
    startIndex += kTrendZoomStep;
    return true;
}

bool TrendWindow::zoomOut() {
    // Adds points on the left and keeps the last visible index; it refuses when the new start
    // would be 1 or less.
    if (startIndex - kTrendZoomStep <= 1) return false;
    pointCount += kTrendZoomStep;
    startIndex -= kTrendZoomStep;
    return true;
}

bool TrendWindow::extendTo(int n, int lastIndex) {
    if (n <= 1 || lastIndex < n) return false;
    // Keeps the last visible index fixed: a start of 71 with 30 points extended to 50 gives a
    // start of 51.
    startIndex += pointCount - n;
    pointCount = n;
    return true;
}

int TrendWindow::lastVisible(int lastIndex) const {
    return std::min(lastIndex, startIndex + pointCount - 1);
}

TrendYRange trendYRange(const std::vector<int32_t>& values, int displayMode, const TrendWindow& window,
                        int mainCount, int32_t yMaxLimit) {
    const int last = static_cast<int>(values.size());
    const bool visibleOnly = displayMode == 1;
    // Mode 1 scans only the visible window, and every other mode scans the whole series; mode 2
    // then replaces the maximum with yMaxLimit.
    const int from = visibleOnly ? std::max(window.startIndex, 1) : 1;
    const int to = visibleOnly ? window.lastVisible(last) : last;
    TrendYRange range;
    if (from > to) return range;
    // begin() + from − 1 through begin() + to covers the 1-based rows from…to inclusive.
    const auto [low, high] = std::minmax_element(values.begin() + from - 1, values.begin() + to);
    range.yMin = *low;
    range.yMax = *high;
    if (displayMode == 2) range.yMax = yMaxLimit;
    if (range.yMin == kInaccessibleValue && range.yMax == kInaccessibleValue) {
        range.inaccessible = true;
        range.yMin = 0;
    }
    // A flat series (or a limit at or below the minimum) would leave no span to scale by.
    if (range.yMax <= range.yMin) range.yMax = range.yMin + std::max(mainCount - 1, 1);
    return range;
}

IndexRange trendStatisticsRange(int statMode, const TrendWindow& window, int lastIndex, int statFrom,
                                int statTo) {
    // Mode 2 clips the user's range to 1…lastIndex, and any mode other than 1 or 2 covers every
    // draw; from may exceed to.
    if (statMode == 1) return {std::max(window.startIndex, 1), window.lastVisible(lastIndex)};
    if (statMode == 2) return {std::max(statFrom, 1), std::min(statTo, lastIndex)};
    return {1, lastIndex};
}

std::string trendMemoLine(const std::string& title, int32_t minimum, int32_t maximum,
                          const RunLengths& repeats, const RunLengths& rises, const RunLengths& falls) {
    auto text = [](int64_t v) { return std::to_string(v); };
    auto runs = [&](const char* kind, const RunLengths& r) {
        return std::string("（最小") + kind + "：" + text(r.min) + "；最大" + kind + "：" + text(r.max) +
               "；当前" + kind + "：" + text(r.current) + "）；";
    };
    // The sum is taken in 64 bits so two int32 extremes cannot overflow; division truncates, so a
    // minimum of 3 and a maximum of 8 give 5.
    const int64_t middle = (static_cast<int64_t>(minimum) + maximum) / 2;
    return title + "统计结果：" + "（最小值：" + text(minimum) + "；最大值：" + text(maximum) + "；中间值：" +
           text(middle) + "）；" + runs("遗传", repeats) + runs("升序", rises) + runs("降序", falls);
}

std::string trendMemoRangeLine(int32_t fromIssue, int32_t toIssue) {
    return "（统计范围：从" + std::to_string(fromIssue) + "至" + std::to_string(toIssue) + "）";
}

}  // namespace qorvel
