// Saved custom-indicator lines and their file, and the per-draw computation and range of a dissection.
#include "core/engine/custom_indicators.h"

#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "tests/core/engine/evaluator_test_support.h"
#include "tests/core/unreadable.h"

namespace qorvel::testing {
namespace {

struct SplitCase {
    const char* line;
    const char* formula;
    const char* name;
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, GivesFormulaAndTrimmedName) {
    auto ci = splitIndicatorLine(GetParam().line);
    EXPECT_EQ(ci.formula, GetParam().formula);
    EXPECT_EQ(ci.name, GetParam().name);
}

// The formula ends at the first space, and the name is the rest with its outer spaces trimmed but
// inner ones kept ("和 值"); a line with no name, or an empty line, gives an empty name.
INSTANTIATE_TEST_SUITE_P(Lines, SplitLine,
                         ::testing::Values(SplitCase{"z_num1+z_num2        首二和", "z_num1+z_num2",
                                                     "首二和"},
                                           SplitCase{"z_hz", "z_hz", ""}, SplitCase{"z_hz ", "z_hz", ""},
                                           SplitCase{"z_hz 和 值 ", "z_hz", "和 值"}, SplitCase{"", "", ""}));

TEST(IndicatorLine, PutsEightSpacesBetweenFormulaAndName) {
    // Both parts are trimmed before joining, and an empty name gives the formula alone with no
    // padding.
    EXPECT_EQ(indicatorLine(" z_num1+z_num2", "首二和 "), "z_num1+z_num2        首二和");
    EXPECT_EQ(indicatorLine("z_hz", ""), "z_hz");
}

TEST(IndicatorFile, MissingFileIsAnEmptyList) {
    TempDir dir;
    // The fallback is non-empty, so this passes only if loading returns a value and that value is
    // empty; an error would fail it.
    EXPECT_TRUE(loadIndicatorLines(dir.path()).value_or({"unreadable"}).empty());
}

// An unreadable list is not an empty one: the pages say so instead of showing no saved indicators.
TEST(IndicatorFile, AnUnreadableFileIsReportedAndLeftAlone) {
    // For each unreadable kind, the error names the full path of save/selfzb.txt, and the file
    // must still be unreadable afterwards, so loading did not replace it.
    for (testing::Unreadable kind : testing::kUnreadableKinds) {
        TempDir dir;
        const auto path = dir / "save/selfzb.txt";
        testing::makeUnreadable(path, kind);
        EXPECT_EQ(loadIndicatorLines(dir.path()).error(), "无法读取文件 " + path.string());
        EXPECT_TRUE(testing::stillUnreadable(path, kind));
    }
}

TEST(IndicatorFile, RoundTripsInGbkWithCrLf) {
    TempDir dir;
    std::vector<std::string> lines = {indicatorLine("z_num1+z_num2", "首二和"), "z_hz"};
    ASSERT_TRUE(testing::succeeded(saveIndicatorLines(dir.path(), lines)));
    auto bytes = readFileBytes(dir.path() / "save" / "selfzb.txt");
    ASSERT_TRUE(testing::succeeded(bytes));
    // "首" in GBK is CA D7; every line ends in CR LF.
    EXPECT_NE(bytes->find("z_num1+z_num2        \xCA\xD7"), std::string::npos);
    // The last six bytes are "z_hz" with CR LF, so the final line is terminated too.
    EXPECT_EQ(bytes->substr(bytes->size() - 6), "z_hz\r\n");
    // Loading returns exactly the saved lines, so reading undoes both the GBK encoding and the CR
    // LF endings.
    EXPECT_EQ(loadIndicatorLines(dir.path()).value_or({}), lines);
}

// Twelve draws; z_num1 is 5 only on draw 10, and every main sum is 90 except where noted.
std::vector<std::vector<int>> twelveDraws() {
    std::vector<std::vector<int>> draws;
    for (int i = 1; i <= 12; ++i) {
        int first = (i == 10) ? 5 : 4;
        // The numbers 10, 14, 18 and 22 add to 64, so the sixth number 90 − first − 64 makes every
        // main sum 90; on draw 10 it is 21.
        draws.push_back({2020000 + i, first, 10, 14, 18, 22, 90 - first - 64, 1});
    }
    return draws;
}

class Dissection : public ::testing::Test {
  protected:
    void SetUp() override {
        fillStore(ws.mainStore, twelveDraws());
        // Every value starts at −1 so a test can tell which draws a computation wrote.
        for (int r = 1; r <= ws.mainStore.count(); ++r) ws.mainStore.mutableRow(r).value = -1;
    }
    Workspace ws;
};

TEST_F(Dissection, FailureOnTheTenthDrawKeepsTheFirstNineValues) {
    // Draws 1 to 9 evaluate to −100; draw 10 divides by zero, and the computation stops there
    // without writing draws 10 to 12.
    auto s = computeDissectionSeries(ws, "100/(z_num1-5)");
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.failedRow, 10);
    EXPECT_EQ(s.error, formula_error::kDivisionByZero);
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(ws.mainStore.row(r).value, -100) << r;  // 100 / (4 - 5)
    for (int r = 10; r <= 12; ++r) EXPECT_EQ(ws.mainStore.row(r).value, -1) << r;
}

struct RangeCase {
    const char* expression;
    const char* from;
    const char* to;
    bool valid;
    int32_t low;
    int32_t high;
};

class DissectionRangeOf : public Dissection, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DissectionRangeOf, FollowsTheFieldsOrTheValues) {
    const auto& c = GetParam();
    auto s = computeDissectionSeries(ws, c.expression);
    ASSERT_TRUE(s.ok) << s.error;
    // The two text fields are passed as typed, along with the workspace's main count.
    auto range = dissectionRange(s, c.from, c.to, ws.params.mainCount);
    ASSERT_EQ(range.has_value(), c.valid);
    if (!range) return;
    EXPECT_EQ(range->low, c.low);
    EXPECT_EQ(range->high, c.high);
}

// A blank field, or just one filled field, leaves the range to the values: all 90 gives 90 to 95,
// the constant 5 gives 5 to 10, and 4 and 5 give 4 to 5. Two numbers are trimmed and used as
// given, and a non-number field gives no range.
INSTANTIATE_TEST_SUITE_P(
    Cases, DissectionRangeOf,
    ::testing::Values(RangeCase{"z_hz", "", "", true, 90, 95},    // all sums equal: widened by six numbers
                      RangeCase{"5", "", "", true, 5, 10},        // a constant
                      RangeCase{"z_num1", "", "", true, 4, 5},    // spread values
                      RangeCase{"z_hz", "80", "", true, 90, 95},  // one field only counts as none
                      RangeCase{"z_hz", "  ", "99", true, 90, 95},
                      RangeCase{"z_hz", " 80", "99 ", true, 80, 99},  // both fields given
                      RangeCase{"z_hz", "8a", "99", false, 0, 0},     // not a number
                      RangeCase{"z_hz", "80", "--", false, 0, 0}));

TEST_F(Dissection, StoresEveryDrawAndMovesTheCursorBack) {
    auto s = computeDissectionSeries(ws, "z_num1");
    ASSERT_TRUE(s.ok);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(ws.mainStore.row(r).value, r == 10 ? 5 : 4) << r;
    EXPECT_EQ(ws.mainStore.cursor(), 1);  // twelve draws: 36 back stops at the first
}

TEST(DissectionCursor, EndsThirtySixDrawsBeforeTheLast) {
    Workspace ws;
    std::vector<std::vector<int>> draws;
    for (int i = 1; i <= 50; ++i) draws.push_back({2020000 + i, 1, 2, 3, 4, 5, 6, 7});
    fillStore(ws.mainStore, draws);
    ASSERT_TRUE(computeDissectionSeries(ws, "z_hz").ok);
    // With fifty draws the cursor ends at 50 − 36 = 14.
    EXPECT_EQ(ws.mainStore.cursor(), 14);
}

}  // namespace
}  // namespace qorvel::testing
