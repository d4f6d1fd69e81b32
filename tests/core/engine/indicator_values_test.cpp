// Values of catalogue codes on small hand-made histories; every expected value is worked out by hand from
// the indicator rules (the history's last draw is the draw under the cursor).
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/engine/indicators.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

using Draws = std::vector<std::vector<int>>;

// Unlike the catalogue test's helper, this also sets hasSpecial from the count, so a specialCount
// of 0 gives a type without special numbers; mainFrom keeps its default.
TypeParams withSpecials(int mainCount, int mainTo, int specialCount, int specialTo) {
    TypeParams p;
    p.mainCount = mainCount;
    p.mainTo = mainTo;
    p.specialCount = specialCount;
    p.specialTo = specialTo;
    p.hasSpecial = specialCount > 0;
    return p;
}

// A previous draw and a draw worked through by hand below (six of 1..33 plus one: B2 16, B31 11, B32 22,
// T 16).
const Draws kPair = {{2009001, 2, 8, 14, 19, 26, 33, 12}, {2009002, 3, 8, 13, 17, 25, 32, 7}};

// label is only printed on failure, and params defaults to TypeParams{}, so a case names a type
// only when it differs from the default.
struct ValueCase {
    const char* label;
    Draws draws;
    const char* code;
    int32_t expected;
    TypeParams params = TypeParams{};
};

class IndicatorValue : public ::testing::TestWithParam<ValueCase> {};

// Each case builds a fresh workspace from its own draws and type, so no case sees another's draws
// or cursor.
TEST_P(IndicatorValue, AtTheLastDraw) {
    auto ws = testing::workspaceWith(GetParam().draws, GetParam().params);
    EXPECT_EQ(indicatorValue(*ws, GetParam().code), GetParam().expected)
        << GetParam().code << " " << GetParam().label;
    // After the value is computed, the cursor must still be on the last draw, at position count().
    EXPECT_EQ(ws->mainStore.cursor(), ws->mainStore.count()) << "cursor moved";
}

// Traces on 4 7 11 19 23 26: the sum is 90 and ends in 0, and the tails 4+7+1+9+3+6 give 30. Three
// numbers exceed 16. The gaps 3 4 8 4 3 give a largest of 8, a smallest of 3 and three distinct
// sizes. 1..6 averages 3.5, which counts as 4.
INSTANTIATE_TEST_SUITE_P(RuleExamples, IndicatorValue,
                         ::testing::Values(
                             // 1 is prime: the primes of 1 2 4 9 15 27 are 1 and 2.
                             ValueCase{"primes", {{1, 1, 2, 4, 9, 15, 27}}, "z_zsgs", 2},
                             ValueCase{"prime pairs", {{1, 1, 2, 4, 9, 15, 27}}, "z_zhlx", 1},
                             ValueCase{"non-prime pairs", {{1, 1, 2, 4, 9, 15, 27}}, "z_hhlx", 3},
                             ValueCase{"AC", {{1, 4, 7, 11, 19, 23, 26}}, "z_ac", 4},
                             ValueCase{"sum", {{1, 4, 7, 11, 19, 23, 26}}, "z_hz", 90},
                             ValueCase{"sum tail", {{1, 4, 7, 11, 19, 23, 26}}, "z_hw", 0},
                             ValueCase{"tail sum", {{1, 4, 7, 11, 19, 23, 26}}, "z_wh", 30},
                             ValueCase{"big count", {{1, 4, 7, 11, 19, 23, 26}}, "z_dsgs", 3},
                             ValueCase{"consecutive", {{1, 4, 7, 11, 19, 23, 26}}, "z_lmzs", 0},
                             ValueCase{"largest gap", {{1, 4, 7, 11, 19, 23, 26}}, "z_zdjj", 8},
                             ValueCase{"smallest gap", {{1, 4, 7, 11, 19, 23, 26}}, "z_zxjj", 3},
                             ValueCase{"gap kinds", {{1, 4, 7, 11, 19, 23, 26}}, "z_jjgs", 3},
                             ValueCase{"spread", {{1, 6, 8, 9, 14, 24, 33}}, "z_sd", 9},
                             ValueCase{
                                 "skew", {{1, 5, 10, 21, 22, 26, 33}, {2, 6, 8, 9, 14, 24, 33}}, "z_pd", 4},
                             ValueCase{"average halves up", {{1, 1, 2, 3, 4, 5, 6}}, "z_aver", 4},
                             ValueCase{"longest run", {{1, 3, 4, 5, 9, 10, 30}}, "z_maxlh", 3}));

// Traces at the second draw, 3 8 13 17 25 32 with special 7. The odd sum is 3+13+17+25=58 and the
// even sum 8+32=40. With B2 16 the upper numbers give 17+25+32=74, and with B31 11 and B32 22 the
// three parts give 11, 30 and 57. xh62 is 32+8 and xc53 is 25−13. Amplitudes are distances from
// the first draw: |98−102|=4 for the sum and |7−12|=5 for the special.
INSTANTIATE_TEST_SUITE_P(
    WorkedDraw, IndicatorValue,
    ::testing::Values(ValueCase{"", kPair, "z_hz", 98}, ValueCase{"", kPair, "z_hw", 8},
                      ValueCase{"", kPair, "z_wh", 28}, ValueCase{"", kPair, "z_jshe", 58},
                      ValueCase{"", kPair, "z_oshe", 40}, ValueCase{"", kPair, "z_zshe", 33},
                      ValueCase{"", kPair, "z_hshe", 65}, ValueCase{"", kPair, "z_dxqdshe", 74},
                      ValueCase{"", kPair, "z_dxqxshe", 24}, ValueCase{"", kPair, "z_dzxqxshe", 11},
                      ValueCase{"", kPair, "z_dzxqzshe", 30}, ValueCase{"", kPair, "z_dzxqdshe", 57},
                      ValueCase{"", kPair, "z_c3yshe", 8}, ValueCase{"", kPair, "z_c4yshe", 6},
                      ValueCase{"", kPair, "z_c5yshe", 13}, ValueCase{"", kPair, "z_0lhe", 3},
                      ValueCase{"", kPair, "z_1lhe", 38}, ValueCase{"", kPair, "z_2lhe", 57},
                      ValueCase{"", kPair, "z_gwhe", 20}, ValueCase{"", kPair, "z_xjhe", 16},
                      ValueCase{"", kPair, "z_djhe", 42}, ValueCase{"", kPair, "z_xohe", 8},
                      ValueCase{"", kPair, "z_dohe", 32}, ValueCase{"", kPair, "z_xzhe", 16},
                      ValueCase{"", kPair, "z_dzhe", 17}, ValueCase{"", kPair, "z_xhhe", 8},
                      ValueCase{"", kPair, "z_dhhe", 57}, ValueCase{"", kPair, "z_dsgs", 3},
                      ValueCase{"", kPair, "z_jsgs", 4}, ValueCase{"", kPair, "z_zsgs", 3},
                      ValueCase{"", kPair, "z_wzgs", 5}, ValueCase{"", kPair, "z_lmzs", 0},
                      ValueCase{"", kPair, "z_ac", 9}, ValueCase{"", kPair, "z_zdjj", 8},
                      ValueCase{"", kPair, "z_zxjj", 4}, ValueCase{"", kPair, "z_jjgs", 4},
                      ValueCase{"", kPair, "z_gwgs", 3}, ValueCase{"", kPair, "z_jhlx", 2},
                      ValueCase{"", kPair, "z_ohlx", 0}, ValueCase{"", kPair, "z_zhlx", 1},
                      ValueCase{"", kPair, "z_hhlx", 1}, ValueCase{"", kPair, "z_maxlh", 1},
                      ValueCase{"", kPair, "z_c3y0", 1}, ValueCase{"", kPair, "z_c3y1", 2},
                      ValueCase{"", kPair, "z_c3y2", 3}, ValueCase{"", kPair, "z_c4y0", 2},
                      ValueCase{"", kPair, "z_c4y1", 3}, ValueCase{"", kPair, "z_c4y2", 0},
                      ValueCase{"", kPair, "z_c4y3", 1}, ValueCase{"", kPair, "z_c5y0", 1},
                      ValueCase{"", kPair, "z_c5y2", 2}, ValueCase{"", kPair, "z_c5y3", 3},
                      ValueCase{"", kPair, "z_3fq_1qgs", 2}, ValueCase{"", kPair, "z_3fq_2qgs", 2},
                      ValueCase{"", kPair, "z_3fq_3qgs", 2}, ValueCase{"", kPair, "z_sd", 7},
                      ValueCase{"", kPair, "z_pd", 2}, ValueCase{"", kPair, "z_cmgs", 1},
                      ValueCase{"", kPair, "z_nmzs", 4}, ValueCase{"", kPair, "z_aver", 16},
                      ValueCase{"", kPair, "z_num5", 25}, ValueCase{"", kPair, "z_num5_w", 5},
                      ValueCase{"", kPair, "xh62", 40}, ValueCase{"", kPair, "xc53", 12},
                      // The seventh position of a six-number type reads the slot after the main numbers.
                      ValueCase{"", kPair, "z_num7", 7}, ValueCase{"", kPair, "xh76", 39},
                      ValueCase{"", kPair, "xc71", 4}, ValueCase{"", kPair, "f_num1", 7},
                      ValueCase{"", kPair, "f_hz", 7}, ValueCase{"", kPair, "f_num2", 0},
                      ValueCase{"", kPair, "f_cz", -7}, ValueCase{"", kPair, "f_aver", 7},
                      ValueCase{"", kPair, "f_pd", 5}, ValueCase{"one special number", kPair, "f_sd", 255},
                      ValueCase{"", kPair, "z_hzzf", 4}, ValueCase{"", kPair, "z_num1zf", 1},
                      ValueCase{"", kPair, "f_num1zf", 5}, ValueCase{"", kPair, "z_num2yl", 0},
                      ValueCase{"", kPair, "z_num1yl", 1}, ValueCase{"", kPair, "z_num2yl_toall", 0},
                      ValueCase{"", kPair, "z_num1yl_toall", 1}, ValueCase{"", kPair, "z_ylhz", 5}));

// The big-count threshold depends on the lowest number, unlike the small/big boundary of the sums.
TypeParams from5To33() {
    // Only mainFrom changes from its default.
    TypeParams p;
    p.mainFrom = 5;
    return p;
}

// With mainFrom 5, T is 14, so 15 16 17 count as big and z_dsgs is 3, while B2 stays 16 and only
// 17 enters the upper sum. In the five-plus-two draws, specials 4 and 12 give a sum of 16, a
// difference of 8 and a mean of 8, and 2 and 9 average 5.5, which becomes 6. xh65 is 2+35 because
// the sixth position of five is the first special. 44 through 49 sum to 279, which wraps to 23.
INSTANTIATE_TEST_SUITE_P(
    OtherTypes, IndicatorValue,
    ::testing::Values(
        ValueCase{"T follows MIN", {{1, 1, 2, 3, 15, 16, 17}}, "z_dsgs", 3, from5To33()},
        ValueCase{"B2 ignores MIN", {{1, 1, 2, 3, 15, 16, 17}}, "z_dxqdshe", 17, from5To33()},
        // Five of 1..35 plus two of 1..12.
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_num2",
                  12,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_hz",
                  16,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_cz",
                  8,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_pd",
                  3,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_sd",
                  8,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"",
                  {{1, 3, 11, 19, 27, 35, 2, 9}, {2, 1, 2, 3, 4, 5, 4, 12}},
                  "f_aver",
                  8,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{"special mean halves up",
                  {{1, 3, 11, 19, 27, 35, 2, 9}},
                  "f_aver",
                  6,
                  withSpecials(5, 35, 2, 12)},
        ValueCase{
            "sixth position of five", {{1, 3, 11, 19, 27, 35, 2, 9}}, "xh65", 37, withSpecials(5, 35, 2, 12)},
        ValueCase{
            "c_ys sums mod 256", {{1, 44, 45, 46, 47, 48, 49}}, "c_ys_1_1_0", 23, withSpecials(6, 49, 1, 16)},
        // Without special numbers.
        ValueCase{
            "", {{1, 1, 2, 3, 4, 5, 6}, {2, 1, 2, 3, 4, 5, 7}}, "f_aver", 0, withSpecials(6, 33, 0, 16)},
        ValueCase{"", {{1, 1, 2, 3, 4, 5, 6}, {2, 1, 2, 3, 4, 5, 7}}, "f_sd", 0, withSpecials(6, 33, 0, 16)},
        ValueCase{"", {{1, 1, 2, 3, 4, 5, 6}, {2, 1, 2, 3, 4, 5, 7}}, "f_pd", 0, withSpecials(6, 33, 0, 16)},
        ValueCase{"", {{1, 1, 2, 3, 4, 5, 6}, {2, 1, 2, 3, 4, 5, 7}}, "f_hz", 0, withSpecials(6, 33, 0, 16)},
        ValueCase{"unknown name", kPair, "xyz", kUnknownIndicator},
        ValueCase{"codes are case-sensitive", kPair, "Z_HZ", kUnknownIndicator},
        ValueCase{"no trimming", kPair, " z_hz", kUnknownIndicator},
        ValueCase{"empty name", kPair, "", kUnknownIndicator}));

// period is how many draws before the current one are counted; code picks which of the three
// counts is read.
struct TemperatureCase {
    int period;
    const char* code;
    int32_t expected;
};

class Temperature : public ::testing::TestWithParam<TemperatureCase> {};

// Frequencies among the draws before the current one (cold ≤ 0, hot ≥ 2): with a period of 3 the numbers
// 1 2 3 4 7 20 were drawn 3, 3, 2, 1, 1 and 0 times; with a period of 2, 2, 2, 1, 0, 1 and 0 times.
TEST_P(Temperature, CountsTheDrawsBeforeTheCurrentOne) {
    auto ws = testing::workspaceWith(
        {{1, 1, 2, 3, 4, 5, 6}, {2, 1, 2, 3, 7, 8, 9}, {3, 1, 2, 10, 11, 12, 13}, {4, 1, 2, 3, 4, 7, 20}});
    ws->coldHot.mainPeriod = GetParam().period;
    ws->coldHot.mainColdLimit = 0;
    ws->coldHot.mainHotLimit = 2;
    EXPECT_EQ(indicatorValue(*ws, GetParam().code), GetParam().expected);
}

// With period 3 the counts 3 3 2 1 1 0 give one cold number, two in between and three hot. Period
// 2 gives 2 2 1 0 1 0, two of each. Period 0 counts no draws, so all six counts are 0 and all six
// numbers are cold.
INSTANTIATE_TEST_SUITE_P(
    Periods, Temperature,
    ::testing::Values(TemperatureCase{3, "z_lwr_lmgs", 1}, TemperatureCase{3, "z_lwr_wmgs", 2},
                      TemperatureCase{3, "z_lwr_rmgs", 3}, TemperatureCase{2, "z_lwr_lmgs", 2},
                      TemperatureCase{2, "z_lwr_wmgs", 2}, TemperatureCase{2, "z_lwr_rmgs", 2},
                      TemperatureCase{0, "z_lwr_lmgs", 6}));

TEST(IndicatorValue, TestReadsTheValueColumnNotField10) {
    // The row carries ten numbers after the issue, so 77 lands in the eleventh field; the expected
    // 5 shows that the test code reads the value set by setValue instead.
    auto ws = testing::workspaceWith({{2009001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 77}});
    ws->mainStore.setValue(5);
    EXPECT_EQ(indicatorValue(*ws, "test"), 5);
}

// 1 counts as prime, while 0 and negative numbers do not; the largest int value is a prime the
// check must still recognise.
TEST(IndicatorValue, PrimeRule) {
    const struct {
        int x;
        bool prime;
    } cases[] = {{0, false},  {1, true},   {2, true},  {3, true},   {4, false},        {9, false},
                 {25, false}, {49, false}, {97, true}, {-3, false}, {2147483647, true}};
    for (const auto& c : cases) EXPECT_EQ(isPrime(c.x), c.prime) << c.x;
}

// Every expected row fits B2 = to/2, B31 = to/3, B32 = 2·to/3, B33 = to and T = (to − from)/2 in
// integer division. So 1..35 gives 17, 11, 23, 35 and 17, and raising from to 5 on 1..33 moves
// only T, from 16 to 14.
TEST(IndicatorValue, ThresholdsFollowTheZoneRule) {
    const struct {
        int from, to;
        Thresholds expected;
    } cases[] = {{1, 33, {16, 11, 22, 33, 16}},
                 {5, 33, {16, 11, 22, 33, 14}},
                 {1, 35, {17, 11, 23, 35, 17}},
                 {1, 49, {24, 16, 32, 49, 24}}};
    for (const auto& c : cases) {
        TypeParams p;
        p.mainFrom = c.from;
        p.mainTo = c.to;
        // Built and missing zone tables give the same thresholds.
        for (const ZoneBounds& zones : {buildZoneBounds(c.to), ZoneBounds{}}) {
            const Thresholds t = indicatorThresholds(p, zones);
            EXPECT_EQ(t.B2, c.expected.B2) << c.to;
            EXPECT_EQ(t.B31, c.expected.B31) << c.to;
            EXPECT_EQ(t.B32, c.expected.B32) << c.to;
            EXPECT_EQ(t.B33, c.expected.B33) << c.to;
            EXPECT_EQ(t.T, c.expected.T) << c.to;
        }
    }
}

// The first draw has no previous draw: skew and repeats 0, every omission 0, amplitudes the value itself.
TEST(IndicatorValue, FirstDrawOfAHistory) {
    auto ws = testing::sampleWorkspace(5);
    // Moves the cursor back to the first of the five draws; the test ends by checking that it is
    // still there after every code has been read.
    ws->mainStore.setCursor(1);
    EXPECT_EQ(indicatorValue(*ws, "z_pd"), 0);
    EXPECT_EQ(indicatorValue(*ws, "z_cmgs"), 0);
    EXPECT_EQ(indicatorValue(*ws, "f_pd"), 0);
    for (const CatalogueEntry& entry : indicatorCatalogue()) {
        SCOPED_TRACE(entry.code);
        if (entry.series == DerivedSeries::Omission || entry.series == DerivedSeries::OmissionAmplitude ||
            entry.kernel == IndicatorKernel::GlobalOmission ||
            entry.kernel == IndicatorKernel::GlobalOmissionSum) {
            EXPECT_EQ(indicatorValue(*ws, entry.code), 0);
        }
        if (entry.series == DerivedSeries::Amplitude) {
            // Amplitude codes are taken to be their base code plus two characters, so z_hzzf is
            // checked against z_hz. abs is needed because a base such as f_cz can be negative, as
            // the worked draw's −7 shows.
            const std::string base(entry.code.substr(0, entry.code.size() - 2));
            EXPECT_EQ(indicatorValue(*ws, entry.code), std::abs(indicatorValue(*ws, base)));
        }
    }
    EXPECT_EQ(ws->mainStore.cursor(), 1);
}

// Counts from a damaged type record are held to the record, so nothing reads past it.
TEST(IndicatorValue, OversizedCountsStayInsideTheRecord) {
    TypeParams p;
    p.mainCount = 200;
    p.specialCount = 100;
    auto ws =
        testing::workspaceWith({{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, p);
    EXPECT_EQ(indicatorValue(*ws, "z_hz"), 55);   // the fifty number fields, ten of them set
    EXPECT_EQ(indicatorValue(*ws, "f_num1"), 0);  // past the record
    // Every code is evaluated and the results are discarded; the loop only has to run through all
    // of them, and the cursor check after it shows that none moved it.
    for (const CatalogueEntry& entry : indicatorCatalogue()) indicatorValue(*ws, entry.code);
    EXPECT_EQ(ws->mainStore.cursor(), 2);
}

TEST(IndicatorValue, EmptyStoreReadsZeros) {
    // With no draws at all, the cursor is 0, and both a plain code and an omission code read 0.
    auto ws = testing::workspaceWith({});
    EXPECT_EQ(indicatorValue(*ws, "z_hz"), 0);
    EXPECT_EQ(indicatorValue(*ws, "z_hzyl"), 0);
    EXPECT_EQ(ws->mainStore.cursor(), 0);
}

}  // namespace
}  // namespace qorvel
