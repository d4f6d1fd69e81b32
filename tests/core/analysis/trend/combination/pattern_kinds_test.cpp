// The combination views' labels, memo, codes and captions: the labels agree with the engine's numbering
// of pattern values for every classifying kind with two and three indicators.
#include "core/analysis/trend/combination/pattern_kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/engine/composite_codes.h"

namespace qorvel {
namespace {

// Kind 0 orders its classes with even as class 0 and odd as class 1. 7 then 4 reads (1, 0), which
// is 1·2 + 0 = 2. Kind 9 is unordered, and {2, 0, 2} is the multiset {0, 2, 2}. Multisets are
// numbered in sorted lexicographic order (000, 001, 002, 011, 012, 022, …), so it is the sixth,
// value 5.
TEST(PatternKinds, EdgeCasesOfTheViews) {
    const std::vector<int32_t> sevenFour = {7, 4};
    EXPECT_EQ(patternValue(0, sevenFour, {}, {}), 2);
    EXPECT_EQ(patternLabel(0, 2, 2), "奇偶");
    const std::vector<int32_t> remainders = {5, 3, 8};  // 2, 0, 2 after dividing by 3
    EXPECT_EQ(patternValue(9, remainders, {}, {}), 5);
    EXPECT_EQ(patternLabel(9, 3, 5), "一0路两2路");
}

// Even kinds number ordered tuples, giving classes^n values (2 classes: 4 and 8; 3 classes: 9 and
// 27). Odd kinds number multisets (3 and 4; 6 and 10). Kinds 0–5 have two classes, 6–13 have
// three, and 14 and 30 have no listed values.
TEST(PatternKinds, ValueCountsOfEveryKind) {
    struct Case {
        int kind, two, three;
    } cases[] = {{0, 4, 8},   {1, 3, 4},   {2, 4, 8},  {3, 3, 4},  {4, 4, 8},   {5, 3, 4},
                 {6, 9, 27},  {7, 6, 10},  {8, 9, 27}, {9, 6, 10}, {10, 9, 27}, {11, 6, 10},
                 {12, 9, 27}, {13, 6, 10}, {14, 0, 0}, {30, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(patternValueCount(c.kind, 2), c.two) << c.kind;
        EXPECT_EQ(patternValueCount(c.kind, 3), c.three) << c.kind;
    }
}

// One value of each class of a kind, with the previous and two-back values the repeat and neighbour
// kinds compare with (previous draw 10, the one before 20).
struct ClassSample {
    // Each representative is a value the engine puts in class c, so a tuple of classes can be
    // turned back into indicator values.
    std::vector<int32_t> representatives;  // class c is representatives[c]
    // ordered holds the per-indicator words concatenated for even kinds; unordered holds the class
    // words that odd kinds prefix with a count.
    std::vector<std::string> ordered, unordered;
};
// Indexed by kind / 2, so kinds 2k and 2k + 1 share a sample. In the last two samples, 10 and 20
// equal the previous and two-back values, 11 is one away from the previous value, and 30 matches
// neither.
const std::array<ClassSample, 7> kSamples = {{
    {{2, 7}, {"偶", "奇"}, {"偶", "奇"}},
    {{4, 7}, {"合", "质"}, {"合", "质"}},
    {{3, 8}, {"小", "大"}, {"小", "大"}},
    {{1, 4, 9}, {"小", "中", "大"}, {"小", "中", "大"}},
    {{3, 4, 5}, {"零", "壹", "贰"}, {"0路", "1路", "2路"}},
    {{10, 20, 30}, {"复", "隔", "中"}, {"复", "隔", "中"}},
    {{11, 30, 10}, {"邻", "孤", "传"}, {"邻", "孤", "传"}},
}};

// Builds the label the engine should give. Ordered kinds spell one word per position. Unordered
// kinds go through the classes in class order, skipping absent ones, so classes {2, 0, 2} of the
// remainder sample give "一" + "0路" then "两" + "2路".
std::string spelled(const std::vector<int>& classes, const ClassSample& s, bool unordered) {
    std::string text;
    if (!unordered) {
        for (int c : classes) text += s.ordered[static_cast<std::size_t>(c)];
        return text;
    }
    // Indexed by how many indicators fall in a class; index 0 is never used because absent classes
    // are skipped.
    const char* words[] = {"", "一", "两", "三"};
    for (std::size_t c = 0; c < s.unordered.size(); ++c) {
        const auto n = std::count(classes.begin(), classes.end(), static_cast<int>(c));
        if (n) text += words[n] + s.unordered[c];
    }
    return text;
}

// For every classifying kind and both indicator counts, every class tuple is tried. Its value must
// lie inside the kind's range, and its label must match the spelled classes. Afterwards every
// value in the range must have been produced at least once.
TEST(PatternKinds, EveryLabelSpellsTheClassesOfItsValue) {
    for (int kind = 0; kind < kClassifyingKinds; ++kind) {
        const ClassSample& s = kSamples[static_cast<std::size_t>(kind / 2)];
        const int classes = static_cast<int>(s.representatives.size());
        for (int n = 2; n <= 3; ++n) {
            // Every indicator gets the same previous value 10 and two-back value 20, which the
            // repeat and neighbour samples rely on.
            const std::vector<int32_t> previous(static_cast<std::size_t>(n), 10),
                twoBack(static_cast<std::size_t>(n), 20);
            std::vector<bool> seen(static_cast<std::size_t>(patternValueCount(kind, n)), false);
            std::vector<int> tuple(static_cast<std::size_t>(n), 0);
            // The loop covers classes^n codes, one for each ordered tuple, even for unordered
            // kinds, so each multiset is reached several times.
            for (int code = 0; code < (n == 2 ? classes * classes : classes * classes * classes); ++code) {
                // Base-`classes` decoding with position 0 most significant; with three classes,
                // code 5 = 0·9 + 1·3 + 2 gives the tuple (0, 1, 2).
                for (int i = n - 1, rest = code; i >= 0; --i, rest /= classes)
                    tuple[static_cast<std::size_t>(i)] = rest % classes;
                std::vector<int32_t> values;
                for (int c : tuple) values.push_back(s.representatives[static_cast<std::size_t>(c)]);
                const int32_t value = patternValue(kind, values, previous, twoBack);
                ASSERT_GE(value, 0);
                ASSERT_LT(value, static_cast<int32_t>(seen.size())) << kind << "/" << n;
                seen[static_cast<std::size_t>(value)] = true;
                EXPECT_EQ(patternLabel(kind, n, value), spelled(tuple, s, kind % 2 == 1))
                    << "kind " << kind << ", " << n << " indicators, value " << value;
            }
            // Any value never produced would be a label no draw could show.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0)
                << "kind " << kind << " leaves a label unused";
        }
    }
}

// patternLabels lists labels in value order. A value outside the list, including a negative one or
// one of a kind without labels, is shown as its decimal number.
TEST(PatternKinds, ListedLabelsOfThePatternTable) {
    EXPECT_EQ(patternLabels(0, 2), (std::vector<std::string>{"偶偶", "偶奇", "奇偶", "奇奇"}));
    EXPECT_EQ(patternLabels(7, 2),
              (std::vector<std::string>{"两小", "一小一中", "一小一大", "两中", "一中一大", "两大"}));
    EXPECT_EQ(patternLabels(1, 3), (std::vector<std::string>{"三偶", "两偶一奇", "一偶两奇", "三奇"}));
    EXPECT_EQ(patternLabels(11, 3)[1], "两复一隔");
    EXPECT_EQ(patternLabels(6, 3).back(), "大大大");
    EXPECT_EQ(patternLabel(0, 2, -1), "-1");  // outside the list: the number itself
    EXPECT_EQ(patternLabel(20, 3, 17), "17");
}

// Each memo entry is six spaces, the value, "=", two spaces and the label, with entries run
// together. Kinds with no labels give an empty memo. A single choice text has no leading spaces.
TEST(PatternKinds, MemoHoldsEveryValueInOneText) {
    EXPECT_EQ(patternMemo(0, 2), "      0=  偶偶      1=  偶奇      2=  奇偶      3=  奇奇");
    EXPECT_EQ(patternMemo(3, 3), "      0=  三合      1=  两合一质      2=  一合两质      3=  三质");
    EXPECT_EQ(patternMemo(14, 3), "");
    EXPECT_EQ(patternMemo(20, 2), "");
    EXPECT_EQ(patternChoiceText(9, 3, 5), "5=  一0路两2路");
}

// A text is taken either as an index (kinds 0–30, features 0–29) or as a caption. So "30" names
// only a kind, "31" and "-1" name neither, and a caption such as "平均值" can name a kind and a
// feature with different numbers.
TEST(PatternKinds, KindsAndFeaturesByIndexOrCaption) {
    struct Case {
        const char* text;
        std::optional<int> kind, feature;
    } cases[] = {{"0", 0, 0},
                 {"30", 30, std::nullopt},
                 {"29", 29, 29},
                 {"组选012路", 9, std::nullopt},
                 {"码距值", 18, std::nullopt},
                 {"除4除2个数", std::nullopt, 20},
                 {"平均值", 20, 2},
                 {"31", std::nullopt, std::nullopt},
                 {"-1", std::nullopt, std::nullopt},
                 {"奇", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(patternKindOf(c.text), c.kind) << c.text;
        EXPECT_EQ(groupFeatureOf(c.text), c.feature) << c.text;
    }
    EXPECT_EQ(kPatternKindCaptions[14], std::string("ID值"));
    EXPECT_EQ(kGroupFeatureCaptions[29], std::string("尾和"));
}

// The prefix carries the indicator count. groupCode stops at the first empty name, so "c" after
// the empty entry is dropped, while seven nonempty names are all kept.
TEST(PatternKinds, CodesAndFormulas) {
    EXPECT_EQ(patternCode({"z_num1_w", "z_num2_w"}, 0), "c_2zbzh:z_num1_w|z_num2_w:0");
    EXPECT_EQ(patternCode({"a", "b", "c"}, 30), "c_3zbzh:a|b|c:30");
    EXPECT_EQ(groupCode({"a", "b", "", "c"}, 3), "c_zhfx:a|b:3");
    EXPECT_EQ(groupCode({"a", "b", "c", "d", "e", "f", "g"}, 27), "c_zhfx:a|b|c|d|e|f|g:27");
    EXPECT_EQ(lookupFormula("c_zhfx:a:0"), "getzb(c_zhfx:a:0)");
}

}  // namespace
}  // namespace qorvel
