#include "core/views/view_text.h"

#include <algorithm>

#include "core/draws/draw_entry.h"
#include "core/text/number_text.h"
#include "core/workspace/draw_store.h"

namespace qorvel {

std::string issueCaption(int32_t issue) {
    return issue == kForecastIssue ? std::string(kForecastIssueText) : std::to_string(issue);
}

namespace {

constexpr int kMostDecimals = 4;

// Wide enough for a 64-bit magnitude times 2 × 10^4 × 100, so no quotient below can wrap.
__extension__ using WideUnsigned = unsigned __int128;

WideUnsigned magnitudeOf(int64_t v) {
    // Through unsigned arithmetic so the most negative value has a magnitude too.
    const auto bits = static_cast<uint64_t>(v);
    return v < 0 ? uint64_t{0} - bits : bits;
}

std::string digitsOf(WideUnsigned v) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return digits;
}

// (num × factor) / den with `decimals` decimals, rounded half away from zero so a negative quotient
// reads as the mirror of its positive counterpart ("-5.05" for −101/20).
std::string scaledQuotient(int64_t num, int64_t factor, int64_t den, int decimals) {
    WideUnsigned scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    WideUnsigned scaled = 0;
    if (den != 0) {
        const WideUnsigned n = magnitudeOf(num) * magnitudeOf(factor) * scale;
        const WideUnsigned d = magnitudeOf(den);
        scaled = (2 * n + d) / (2 * d);
    }
    // A quotient that rounds to zero is written without a sign.
    const bool negative = scaled != 0 && ((num < 0) != (den < 0)) != (factor < 0);
    std::string text = (negative ? "-" : "") + digitsOf(scaled / scale);
    if (decimals > 0) {
        const std::string fraction = digitsOf(scaled % scale);
        text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

}  // namespace

std::string fixedQuotient(int64_t num, int64_t den, int decimals) {
    return scaledQuotient(num, 1, den, std::clamp(decimals, 0, kMostDecimals));
}

std::string percentText(int64_t num, int64_t den) {
    return scaledQuotient(num, 100, den, 1) + "%";
}

std::string numbersFollowedBy(const std::vector<int>& numbers, const std::string& after) {
    std::string text;
    for (int n : numbers) text += twoDigitText(n) + after;
    return text;
}

std::string numbersJoined(const std::vector<int>& numbers, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += separator;
        text += twoDigitText(numbers[i]);
    }
    return text;
}

std::string ratioText(const std::vector<int>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += ':';
        text += std::to_string(counts[i]);
    }
    return text;
}

}  // namespace qorvel
