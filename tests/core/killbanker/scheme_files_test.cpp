// Scheme editing in a formula set, the formula files of import and save, and the custom kill file.
#include <gtest/gtest.h>

#include "core/killbanker/formula_set_files.h"
#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using testing::TempDir;

// With the "fqtd" kind, an import fills scheme 3 from place 1 up to 10 places, so 2 of the 12
// lines are dropped. The neighbouring schemes keep the default formula.
TEST(SchemeEditing, ImportFillsTheSchemeFromIndexOneUpToItsCapacity) {
    TempDir dir;
    FormulaSet set;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), *findFormulaSetKind("fqtd"), 1, set)));
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back("f_num1+" + std::to_string(i));
    EXPECT_EQ(set.importIntoScheme(3, lines), 10);
    EXPECT_EQ(set.formula(3, 10), "f_num1+10");
    EXPECT_EQ(set.formula(2, 10), "[-1]z_hw");
    EXPECT_EQ(set.formula(4, 1), "[-1]z_hw");
    set.setFormula(3, 2, "z_hz");
    EXPECT_EQ(set.schemeFormulas(3, 3), (std::vector<std::string>{"f_num1+1", "z_hz", "f_num1+3"}));
    // "selfsh" is no known kind, and "lmsh" has index 2.
    EXPECT_EQ(findFormulaSetKind("selfsh"), nullptr);
    EXPECT_EQ(formulaSetKindIndex("lmsh"), 2);
    EXPECT_EQ(formulaSetKindIndex("selfsh"), -1);
    // Indices outside the set change nothing.
    const auto before = set.formulas;
    EXPECT_FALSE(set.setFormula(11, 1, "x"));
    EXPECT_FALSE(set.setFormula(1, 11, "x"));
    EXPECT_FALSE(set.setFormula(0, 1, "x"));
    EXPECT_EQ(set.importIntoScheme(0, lines), 0);
    // An out-of-range scheme gives an empty list.
    EXPECT_TRUE(set.schemeFormulas(11, 3).empty());
    EXPECT_EQ(set.formulas, before);
}

// writeFormulaFile adds ".txt" to a bare name but leaves "a.txt.bak" as given. Lines end in CRLF,
// and a missing file reads as empty.
TEST(FormulaFile, SavedGroupIsReadBackAndGetsItsExtension) {
    TempDir dir;
    const std::vector<std::string> three{"[-1]z_hw", "和值+1", "z_num1"};
    ASSERT_TRUE(testing::succeeded(writeFormulaFile((dir / "group").string(), three)));
    const auto lines = readFormulaFile(dir / "group.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, three);
    EXPECT_EQ(readFileBytes(dir / "group.txt")->substr(0, 10), "[-1]z_hw\r\n");
    ASSERT_TRUE(testing::succeeded(writeFormulaFile((dir / "a.txt.bak").string(), three)));
    EXPECT_TRUE(std::filesystem::exists(dir / "a.txt.bak"));
    EXPECT_FALSE(readFormulaFile(dir / "missing.txt"));
}

// Valid UTF-8 is taken as it is, with a leading BOM dropped; both CRLF and LF split lines. Bytes
// that are not valid UTF-8 are read as GBK.
TEST(FormulaFile, LinesAreUtf8WhenValidElseGbk) {
    const std::string utf8 = "和值\r\nz_hz\nz_hw";
    EXPECT_EQ(formulaLinesFromBytes(utf8), (std::vector<std::string>{"和值", "z_hz", "z_hw"}));
    EXPECT_EQ(formulaLinesFromBytes("\xEF\xBB\xBFz_hz\n"), (std::vector<std::string>{"z_hz"}));
    EXPECT_EQ(formulaLinesFromBytes(utf8ToGbk("和值\r\nz_hz\r\n")),
              (std::vector<std::string>{"和值", "z_hz"}));
}

// The set holds a target, a range and formulas up to scheme 10, place 100. Saving adds ".scs", and
// loading gives back all three.
TEST(CustomKillFile, RoundTripAndTheLastRecordWins) {
    TempDir dir;
    CustomKillSet set;
    set.target = "z_hz%10";
    set.from = 0;
    set.to = 9;
    set.set.setFormula(1, 1, "[-1]z_hw");
    set.set.setFormula(10, 100, "[-2]z_hz%10");
    ASSERT_TRUE(testing::succeeded(saveCustomKillSet((dir / "mine").string(), set)));
    Result<CustomKillSet> loaded = loadCustomKillSet(dir / "mine.scs");
    ASSERT_TRUE(testing::succeeded(loaded));
    EXPECT_EQ(loaded->target, "z_hz%10");
    EXPECT_EQ(loaded->to, 9);
    EXPECT_EQ(loaded->set.formulas, set.set.formulas);

    // Two records, the second cut short: its header and formulas win, the rest are defaults.
    auto lines = readGbkLines(*readFileBytes(dir / "mine.scs"));
    // The second record: target z_num1, a range start " 1 " read as 1, range end 33 and one
    // formula.
    lines.insert(lines.end(), {"z_num1", " 1 ", "33", "z_num2"});
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "two.scs", joinGbkLines(lines))));
    loaded = loadCustomKillSet(dir / "two.scs");
    ASSERT_TRUE(testing::succeeded(loaded));
    EXPECT_EQ(loaded->target, "z_num1");
    EXPECT_EQ(loaded->from, 1);
    EXPECT_EQ(loaded->to, 33);
    EXPECT_EQ(loaded->set.formula(1, 1), "z_num2");
    // The second record has no formula for scheme 10, place 100, so that place falls back to the
    // default.
    EXPECT_EQ(loaded->set.formula(10, 100), "[-1]z_hw");
}

// Only the start of each error message is compared. A cut header and a non-numeric range each have
// their own message, and a missing file fails.
TEST(CustomKillFile, DamagedFilesAreRefused) {
    TempDir dir;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* errorStart;
    } cases[] = {{"header cut", {"z_hz", "0"}, "自定义杀号文件内容不完整"},
                 {"range not numbers", {"z_hz", "low", "9"}, "自定义杀号文件的取值范围有误"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "bad.scs", joinGbkLines(c.lines))));
        const std::string error = loadCustomKillSet(dir / "bad.scs").error();
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.name << ": " << error;
    }
    EXPECT_FALSE(loadCustomKillSet(dir / "none.scs").ok());
}

}  // namespace
}  // namespace qorvel
