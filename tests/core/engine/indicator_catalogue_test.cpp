/*
 * Checks the indicator catalogue lookup. For a code, a type's TypeParams and a special-number
 * label, lookupIndicator fills an IndicatorInfo with the code, display name and inclusive minimum
 * and maximum, and returns whether it found the code. Parameterised cases pin the bounds under two
 * lottery types, and the names for a sample of codes and labels. Plain tests cover what an unknown
 * code leaves in the record, the workspace overload that writes the shared record, and whether
 * findCatalogueEntry reaches every catalogue entry.
 */
#include "core/engine/indicator_catalogue.h"

#include <gtest/gtest.h>

#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

// Default-constructed TypeParams are the type the first group of range cases is written against,
// so f_num1 reaching 16 there depends on those defaults.
TypeParams sixOf33() {
    return TypeParams{};
}

// Only the counts and upper bounds are set; mainFrom and every other field keep their defaults, so
// only bounds built from these four fields can differ from the default type.
TypeParams fiveOf35PlusTwoOf12() {
    TypeParams p;
    p.mainCount = 5;
    p.mainTo = 35;
    p.specialCount = 2;
    p.specialTo = 12;
    return p;
}

// One expected inclusive range: the code is looked up under params and must come back with exactly
// these bounds.
struct RangeCase {
    const char* code;
    TypeParams params;
    int32_t minimum;
    int32_t maximum;
};

class CatalogueRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CatalogueRange, FollowsTheLotteryType) {
    IndicatorInfo info;
    // ASSERT ends the case if lookupIndicator reports the code missing, so the bound checks only
    // run on a record it filled.
    ASSERT_TRUE(lookupIndicator(info, GetParam().code, GetParam().params, "蓝号"));
    EXPECT_EQ(info.minimum, GetParam().minimum);
    EXPECT_EQ(info.maximum, GetParam().maximum);
}

// Codes in both groups show how the type moves the bounds: z_aver tops out at 30 with six of 33
// and at 32 with five of 35, z_xjhe at 198 and 175, and f_num1 follows the special range, 16
// against 12.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CatalogueRange,
    ::testing::Values(
        // Six of 1..33 plus one of 1..16.
        RangeCase{"z_aver", sixOf33(), 3, 30}, RangeCase{"z_zdjj", sixOf33(), 1, 32},
        RangeCase{"z_dsgs", sixOf33(), 0, 6}, RangeCase{"z_lmzs", sixOf33(), 0, 5},
        RangeCase{"z_xjhe", sixOf33(), 0, 198}, RangeCase{"f_num1", sixOf33(), 1, 16},
        RangeCase{"z_wzgs", sixOf33(), 2, 6}, RangeCase{"z_maxlh", sixOf33(), 1, 6},
        RangeCase{"z_num4zf", sixOf33(), 0, 33}, RangeCase{"f_num1zf", sixOf33(), 0, 16},
        RangeCase{"xh76", sixOf33(), 3, 65}, RangeCase{"xc71", sixOf33(), 1, 32},
        // Five of 1..35 plus two of 1..12: only the N/MAX/SMAX forms move.
        RangeCase{"z_aver", fiveOf35PlusTwoOf12(), 3, 32}, RangeCase{"z_xjhe", fiveOf35PlusTwoOf12(), 0, 175},
        RangeCase{"z_jjgs", fiveOf35PlusTwoOf12(), 1, 4}, RangeCase{"z_lmzszf", fiveOf35PlusTwoOf12(), 0, 4},
        RangeCase{"f_num1", fiveOf35PlusTwoOf12(), 1, 12}, RangeCase{"xh75", fiveOf35PlusTwoOf12(), 3, 69},
        RangeCase{"xc72", fiveOf35PlusTwoOf12(), 1, 34}, RangeCase{"z_num1", fiveOf35PlusTwoOf12(), 1, 35},
        RangeCase{"z_hz", fiveOf35PlusTwoOf12(), 30, 180}, RangeCase{"xh21", fiveOf35PlusTwoOf12(), 3, 65},
        RangeCase{"z_hzylzf", fiveOf35PlusTwoOf12(), 0, 500},
        RangeCase{"z_averzf", fiveOf35PlusTwoOf12(), 0, 33},
        RangeCase{"f_num2", fiveOf35PlusTwoOf12(), 2, 12}, RangeCase{"z_aczf", fiveOf35PlusTwoOf12(), 0, 6}));

struct NameCase {
    const char* code;
    const char* name;
};

class CatalogueName : public ::testing::TestWithParam<NameCase> {};

// The record's code field must echo the requested code as well as carrying the display name.
TEST_P(CatalogueName, IsTheDisplayNameOfTheCode) {
    IndicatorInfo info;
    ASSERT_TRUE(lookupIndicator(info, GetParam().code, TypeParams{}, "蓝号"));
    EXPECT_EQ(info.name, GetParam().name);
    EXPECT_EQ(info.code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CatalogueName,
    ::testing::Values(NameCase{"xh21", "线和2_1"}, NameCase{"xc64", "线差6_4"}, NameCase{"xh73", "线和7_3"},
                      NameCase{"xh61zf", "线和6_1(极和)振幅"}, NameCase{"xc61zf", "线差6_1(极差)振幅"},
                      NameCase{"xc52zf", "线差5_2振幅"}, NameCase{"z_num7", "红号七"},
                      NameCase{"z_num3_w", "红号三尾数"}, NameCase{"z_c5y4", "除5余4个数"},
                      NameCase{"z_num1yl_toall", "红号一全局遗漏"}, NameCase{"z_ylhzzf", "遗漏和值振幅"},
                      NameCase{"z_dzxqzshezf", "主区大中小区中数和振幅"}, NameCase{"f_num1zf", "蓝号振幅"},
                      NameCase{"f_num2", "副号二"}, NameCase{"z_3fq_2qgs", "三分区的二区个数"},
                      NameCase{"z_averylzf", "主区均值遗漏振幅"}, NameCase{"z_gwhe", "高尾和"}));

struct LabelCase {
    const char* specialLabel;
    const char* name;
};

class SpecialNumberName : public ::testing::TestWithParam<LabelCase> {};

// Only the label varies here and the same code f_num1 is named from it: with the first label the
// name gains a trailing character, while the other two labels come back unchanged as the name.
TEST_P(SpecialNumberName, FollowsTheSpecialLabel) {
    IndicatorInfo info;
    ASSERT_TRUE(lookupIndicator(info, "f_num1", TypeParams{}, GetParam().specialLabel));
    EXPECT_EQ(info.name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Labels, SpecialNumberName,
                         ::testing::Values(LabelCase{"副号", "副号一"}, LabelCase{"蓝号", "蓝号"},
                                           LabelCase{"特别号", "特别号"}));

TEST(CatalogueLookup, UnknownCodeKeepsThePreviousNameAndRange) {
    IndicatorInfo info;
    ASSERT_TRUE(lookupIndicator(info, "z_hz", TypeParams{}, "蓝号"));
    // A failed lookup still stores the requested code but keeps the name and bounds of the last
    // found code, here z_hz with 30 and 180. The padded and upper-cased spellings show that
    // matching is exact, and "test", which indicatorValue accepts, is not a catalogue code.
    for (const char* unknown : {"nope", " z_hz", "z_hz ", "Z_HZ", "", "test", "c_cz_1"}) {
        EXPECT_FALSE(lookupIndicator(info, unknown, TypeParams{}, "蓝号")) << unknown;
        EXPECT_EQ(info.code, unknown);
        EXPECT_EQ(info.name, "主区和值");
        EXPECT_EQ(info.minimum, 30);
        EXPECT_EQ(info.maximum, 180);
    }
}

TEST(CatalogueLookup, WorkspaceLookupWritesTheSharedRecord) {
    // The workspace overload takes its TypeParams and label from the first type slot and writes
    // ws->indicatorInfo, so the label set on the slot decides the name, and a failure keeps the
    // previous name just as the plain overload does.
    auto ws = testing::workspaceWith({{2009001, 1, 2, 3, 4, 5, 6, 7}});
    ws->types.slots[0].specialLabel = "副号";
    ASSERT_TRUE(lookupIndicator(*ws, "f_num1"));
    EXPECT_EQ(ws->indicatorInfo.name, "副号一");
    EXPECT_EQ(ws->indicatorInfo.maximum, 16);
    EXPECT_FALSE(lookupIndicator(*ws, "xyz"));
    EXPECT_EQ(ws->indicatorInfo.code, "xyz");
    EXPECT_EQ(ws->indicatorInfo.name, "副号一");
}

// Every code is found again as its own entry: codes are unique and the index reaches all of them.
TEST(CatalogueLookup, EveryCodeFindsItsOwnEntry) {
    for (const CatalogueEntry& entry : indicatorCatalogue()) {
        // Compares pointers, not contents: if two entries shared a code, the index could return
        // only one of them and the other would fail here.
        EXPECT_EQ(findCatalogueEntry(entry.code), &entry) << entry.code;
        EXPECT_FALSE(entry.name.empty()) << entry.code;
    }
}

}  // namespace
}  // namespace qorvel
