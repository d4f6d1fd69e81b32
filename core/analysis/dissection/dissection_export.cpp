/*
 * Builds the parts of a custom-indicator filter condition from the signal chart. The formula comes
 * from exportBaseFormula and then wrapFormula. The typed bounds pass through parseExportBounds,
 * and allowedExportValues then filters the range by the chosen options. exportListLine joins these
 * into the list text. Each failing step returns its message text in the variant instead of a
 * result, so the caller stops at the first refusal.
 */
#include "core/analysis/dissection/dissection_export.h"

#include <algorithm>

#include "core/engine/indicators.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

// A value is kept only if it clears every chosen option; an option left at Any skips its test.
// With lastShown 5, "Up" keeps 6 but not 5, while "Down" keeps 5.
bool passes(int32_t v, const ExportOptions& o, int32_t lastShown) {
    if (o.trend == TrendOption::Up && !(v > lastShown)) return false;
    if (o.trend == TrendOption::Down && !(v <= lastShown)) return false;
    if (o.parity == ParityOption::Odd && v % 2 == 0) return false;
    if (o.parity == ParityOption::Even && v % 2 != 0) return false;
    if (o.prime == PrimeOption::Prime && !isPrime(v)) return false;
    if (o.prime == PrimeOption::Composite && isPrime(v)) return false;
    return true;
}

}  // namespace

// Surrounding blanks are trimmed from both texts, so a formula of only spaces falls back to the
// name.
std::string exportBaseFormula(std::string_view formula, std::string_view name) {
    const std::string_view f = trimBlanks(formula);
    return std::string(f.empty() ? trimBlanks(name) : f);
}

// Example: base "a" with Remainder and divisor 7 gives "a%7", and with Amplitude gives "getzf(a)".
std::string wrapFormula(const std::string& base, ChartKind kind, int divisor) {
    switch (kind) {
        case ChartKind::Regular:
            return base;
        case ChartKind::Tail:
            return base + "%10";
        case ChartKind::Remainder:
            return base + "%" + std::to_string(divisor);
        case ChartKind::Amplitude:
            return "getzf(" + base + ")";
        case ChartKind::Omission:
            return "getylz(" + base + ")";
        case ChartKind::OmissionAmplitude:
            return "getylzzf(" + base + ")";
    }
    // Reached only for a kind outside the listed cases, which then exports the bare formula.
    return base;
}

// The checks run in a fixed order. Blank fields are reported first, then non-numbers, then a
// reversed pair, so "" and "x" report the empty message.
std::variant<SeriesRange, std::string> parseExportBounds(std::string_view minText, std::string_view maxText) {
    const std::string_view lo = trimBlanks(minText), hi = trimBlanks(maxText);
    if (lo.empty() || hi.empty()) return std::string(kBoundsEmpty);
    const auto min = parseWholeNumber(lo), max = parseWholeNumber(hi);
    if (!min || !max) return std::string(kBoundsNotNumbers);
    if (*min > *max) return std::string(kBoundsReversed);
    return SeriesRange{*min, *max};
}

std::variant<std::vector<int32_t>, std::string> allowedExportValues(SeriesRange range,
                                                                    const ExportOptions& options,
                                                                    int32_t lastShown) {
    // The count is taken in 64 bits so that a range near the int32 limits cannot overflow. Min 1
    // and max 10000 give 10000 values and pass, while max 10001 is refused.
    if (static_cast<int64_t>(range.max) - range.min + 1 > kMaxExportValues)
        return std::string(kTooManyValues);
    std::vector<int32_t> values;
    // The loop variable is 64-bit, so the step past a max of INT32_MAX ends the loop instead of
    // wrapping.
    for (int64_t v = range.min; v <= range.max; ++v)
        if (passes(static_cast<int32_t>(v), options, lastShown)) values.push_back(static_cast<int32_t>(v));
    if (values.empty()) return std::string(kNoAllowedValue);
    return values;
}

// Example: "a", tolerant, values {3, 5} give "a  容错  取值: 3  5  ".
std::string exportListLine(const std::string& formula, bool tolerant, const std::vector<int32_t>& values) {
    std::string line = formula + (tolerant ? "  容错" : "") + "  " + "取值: ";
    for (int32_t v : values) line += std::to_string(v) + "  ";
    return line;
}

std::string mainExportConfirmation(const std::string& mainLabel) {
    return "过滤设置成功。该项过滤设置是在超强组号的" + mainLabel + "过滤自定义指标中实现的，可在超强组号的" +
           mainLabel + "过滤自定义指标的列表框中查看。";
}

std::string specialExportConfirmation(int specialCount) {
    // A count of exactly 1 names the blue-ball list, and any other count names the secondary-zone
    // list.
    const std::string tab = specialCount == 1 ? "蓝号过滤" : "副区过滤";
    return "过滤设置成功。该项过滤设置是在超强组号的" + tab + "自定义指标中实现的，可在超强组号的" + tab +
           "自定义指标的列表框中查看。";
}

}  // namespace qorvel

namespace qorvel {

// Pairs issue i with value i only up to the shorter vector, so the extra entries of the longer one
// are dropped.
std::vector<std::string> indicatorValueLines(const std::vector<int32_t>& issues,
                                             const std::vector<int32_t>& series) {
    std::vector<std::string> lines;
    const std::size_t n = std::min(issues.size(), series.size());
    for (std::size_t i = 0; i < n; ++i)
        lines.push_back(std::to_string(issues[i]) + " " + std::to_string(series[i]));
    return lines;
}

}  // namespace qorvel
