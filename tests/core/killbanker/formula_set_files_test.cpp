/*
 * Tests loading and saving the formula set files kept under a save folder, with one file per kind
 * and scheme number. A missing file is created with the default formula on each of 10 ×
 * lines-per-scheme lines. An existing file is decoded from GBK and read scheme by scheme, and a
 * file of the wrong length is padded with the default or cut to capacity in memory while its bytes
 * on disk stay untouched. Saving rewrites the whole file, and loading every kind at once reports a
 * failure when the folder cannot be created.
 */
#include "core/killbanker/formula_set_files.h"

#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using testing::TempDir;

// Compares raw bytes; a missing file reads as <missing>, which no expected text equals.
std::string fileText(const std::filesystem::path& path) {
    return readFileBytes(path).value_or("<missing>");
}

struct KindCase {
    std::string_view prefix;
    int linesPerScheme;
};

class FormulaSetCreation : public ::testing::TestWithParam<KindCase> {};

TEST_P(FormulaSetCreation, MissingFileIsCreatedWithTheDefaultOnEveryLine) {
    TempDir dir;
    // Finds the catalogue kind by prefix; every prefix instantiated below must be listed in
    // kFormulaSetKinds.
    const auto& kind = *std::find_if(kFormulaSetKinds.begin(), kFormulaSetKinds.end(),
                                     [&](const FormulaSetKind& k) { return k.prefix == GetParam().prefix; });
    FormulaSet set;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), kind, 3, set)));

    // The file lives in the save folder and is named from the prefix, the scheme number and .txt,
    // for example hmsh3.txt.
    const auto path = dir.path() / "save" / (std::string(GetParam().prefix) + "3.txt");
    std::string expected;
    // The default line ends in CRLF and repeats 10 × lines per scheme times: 300 lines for hmsw.
    for (int i = 0; i < 10 * GetParam().linesPerScheme; ++i) expected += "[-1]z_hw\r\n";
    EXPECT_EQ(fileText(path), expected);
    EXPECT_EQ(set.formulas.size(), static_cast<std::size_t>(10 * GetParam().linesPerScheme));
    // formula(scheme, line) is 1-based, so this reads the very last line.
    EXPECT_EQ(set.formula(10, GetParam().linesPerScheme), "[-1]z_hw");
}

INSTANTIATE_TEST_SUITE_P(AllFiveFiles, FormulaSetCreation,
                         ::testing::Values(KindCase{"hmsh", 60}, KindCase{"hmsw", 30}, KindCase{"lmsh", 60},
                                           KindCase{"hmtd", 15}, KindCase{"fqtd", 10}),
                         [](const auto& info) { return std::string(info.param.prefix); });

// Ten lines per scheme gives a capacity of 100 formulas.
const FormulaSetKind kBanker{"fqtd", 10};

TEST(FormulaSetFile, ExistingFileIsReadSchemeBySchemeAndLeftUntouched) {
    TempDir dir;
    std::vector<std::string> lines;
    // In scheme-major order, scheme s, line i lands at position (s - 1) × 10 + i - 1, which
    // formula(s, i) reads back, as in formula(4, 9) = [-9]f_num4.
    for (int scheme = 1; scheme <= 10; ++scheme)
        for (int i = 1; i <= 10; ++i)
            lines.push_back("[-" + std::to_string(i) + "]f_num" + std::to_string(scheme));
    lines[0] = "和值公式+1";  // GBK text must come back as the same UTF-8
    const auto path = dir.path() / "save" / "fqtd7.txt";
    const std::string bytes = joinGbkLines(lines);
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(path, bytes)));

    FormulaSet set;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), kBanker, 7, set)));
    EXPECT_EQ(set.formula(1, 1), "和值公式+1");
    EXPECT_EQ(set.formula(1, 2), "[-2]f_num1");
    EXPECT_EQ(set.formula(4, 9), "[-9]f_num4");
    EXPECT_EQ(set.formula(10, 10), "[-10]f_num10");
    // Loading an existing file leaves its bytes as they were.
    EXPECT_EQ(fileText(path), bytes);
}

TEST(FormulaSetFile, ShortAndLongFilesAreFittedToTheCapacityWithoutRewriting) {
    struct Case {
        const char* name;
        int lines;
        int firstDefault;  // 1-based position of the first padded formula, 0 = none
    } cases[] = {{"empty", 0, 1}, {"short", 13, 14}, {"exact", 100, 0}, {"long", 130, 0}};
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> lines;
        for (int i = 1; i <= c.lines; ++i) lines.push_back("x" + std::to_string(i));
        const auto path = dir.path() / "save" / "fqtd0.txt";
        const std::string bytes = joinGbkLines(lines);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(path, bytes)));

        FormulaSet set;
        ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), kBanker, 0, set))) << c.name;
        ASSERT_EQ(set.formulas.size(), 100u) << c.name;
        for (int i = 1; i <= 100; ++i) {
            const bool padded = c.firstDefault != 0 && i >= c.firstDefault;
            EXPECT_EQ(set.formulas[i - 1], padded ? "[-1]z_hw" : "x" + std::to_string(i))
                << c.name << " line " << i;
        }
        EXPECT_EQ(fileText(path), bytes) << c.name;
    }
}

TEST(FormulaSetFile, SaveRewritesTheWholeFile) {
    TempDir dir;
    FormulaSet set;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), kBanker, 2, set)));
    set.formulas[10] = "[-2]z_hw+1";
    ASSERT_TRUE(testing::succeeded(saveFormulaSet(dir.path(), 2, set)));
    FormulaSet again;
    // Loading again reads what save wrote, so the change persists.
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), kBanker, 2, again)));
    EXPECT_EQ(again.formulas, set.formulas);
    EXPECT_EQ(again.formula(2, 1), "[-2]z_hw+1");
}

TEST(FormulaSetFile, AllFiveSetsOfATypeAreLoadedAndAFailureIsReported) {
    TempDir dir;
    std::array<FormulaSet, kFormulaSetKinds.size()> sets;
    ASSERT_TRUE(testing::succeeded(loadFormulaSets(dir.path(), 4, sets)));
    for (std::size_t k = 0; k < sets.size(); ++k) {
        EXPECT_EQ(sets[k].kind.prefix, kFormulaSetKinds[k].prefix);
        // The load creates each kind's file for scheme 4.
        EXPECT_TRUE(std::filesystem::exists(formulaSetPath(dir.path(), kFormulaSetKinds[k], 4)));
    }

    // A plain file where the "save" folder should be: nothing can be created, the sets keep the defaults.
    TempDir blocked;
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(blocked.path() / "save", "x")));
    EXPECT_FALSE(loadFormulaSets(blocked.path(), 0, sets).ok());
    EXPECT_EQ(sets[0].formula(1, 1), "[-1]z_hw");
    // 600 = 10 schemes × 60 lines per scheme for the first kind.
    EXPECT_EQ(sets[0].formulas.size(), 600u);
}

}  // namespace
}  // namespace qorvel
