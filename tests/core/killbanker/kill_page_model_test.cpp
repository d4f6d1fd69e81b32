// The sub-page state and its buttons: editing rewrites the set file and runs, importing sets the count,
// saving a group writes the whole scheme or the formulas in use, and the custom page's set files.
#include "core/killbanker/kill_page_model.h"

#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

// Every test in this file works on this fixture: a workspace whose program folder is a temporary
// folder and whose current slot is 2, holding two draws. The "hmtd" formula set of slot 2 is
// loaded from that same folder, so anything a model saves can be checked by loading the set again
// from the temporary files.
class PageModel : public ::testing::Test {
  protected:
    void SetUp() override {
        ws.programFolder = dir.path();
        ws.currentSlot = 2;
        testing::fillStore(ws.mainStore, {{2020001, 1, 2, 3, 4, 5, 6, 7}, {2020002, 2, 4, 6, 8, 10, 12, 3}});
        ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), *findFormulaSetKind("hmtd"), 2, set)));
    }
    testing::TempDir dir;
    Workspace ws;
    FormulaSet set;
};

// confirmEdit puts the edited formula at the model's scheme and index, writes the set file and
// then runs the page. The test checks every effect: the grid, lastRun, the progress calls, the
// file on disk and the start issues.
TEST_F(PageModel, ConfirmEditRewritesTheSetFileAndRuns) {
    KillPageModel model(ws, KillPage::MainBanker, &set);
    std::vector<int> progressRows;
    // The callback's first argument is the row just reached; returning true lets the run go on.
    model.setProgress([&](int row, int) {
        progressRows.push_back(row);
        return true;
    });
    EXPECT_EQ(model.formulaCount(), 5);
    model.setScheme(3);
    model.setIndex(2);
    // Before the edit, place 2 of scheme 3 still holds the default formula.
    EXPECT_EQ(model.currentFormula(), "[-1]z_hw");
    const KillRunResult r = model.confirmEdit("z_num1");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.grid.formulaCount, 5);
    // Column 4 is formula 2, now z_num1. On the first draw it gives 1, shown as "01" with the
    // right mark because a banker value that was drawn is right.
    EXPECT_EQ(r.grid.at(1, 4).text, "01    正确");
    EXPECT_EQ(model.lastRun().rows, r.grid.rows);
    EXPECT_EQ(progressRows, (std::vector<int>{1, 2, 3}));  // two draws and the forecast row
    FormulaSet again;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), *findFormulaSetKind("hmtd"), 2, again)));
    EXPECT_EQ(again.formula(3, 2), "z_num1");
    EXPECT_EQ(model.startIssues(), (std::vector<int>{2020001, 2020002}));
    // Choosing the count resets the index.
    model.setFormulaCount(3);
    // Choosing a new count sends the index back to 1.
    EXPECT_EQ(model.index(), 1);
    // An index above the count is clamped to the count, so 7 becomes 3.
    model.setIndex(7);
    EXPECT_EQ(model.index(), 3);
}

// Importing three lines sets the count to 3 and runs. saveGroup adds ".txt" to the name. With
// false it writes only the formulas in use (3 lines); with true it writes the whole scheme (15
// lines).
TEST_F(PageModel, ImportSetsTheCountAndSaveGroupWritesWholeOrInUse) {
    KillPageModel model(ws, KillPage::MainBanker, &set);
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "in.txt", joinGbkLines({"1", "2", "3"}))));
    const KillRunResult r = model.importFormulas(dir / "in.txt");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(model.formulaCount(), 3);
    EXPECT_EQ(r.grid.formulaCount, 3);
    ASSERT_TRUE(testing::succeeded(model.saveGroup((dir / "few").string(), false)));
    EXPECT_EQ(readGbkLines(*readFileBytes(dir / "few.txt")), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(testing::succeeded(model.saveGroup((dir / "all").string(), true)));
    EXPECT_EQ(readGbkLines(*readFileBytes(dir / "all.txt")).size(), 15u);
    // A failed import reports an error and keeps the count from the import before it.
    EXPECT_NE(model.importFormulas(dir / "missing.txt").error, "");
    EXPECT_EQ(model.formulaCount(), 3);
}

// Without a loaded custom set, both run and confirmEdit are refused with the same message.
// createCustomSet writes "new.scs" with target z_hw and range 0..9, and makes it the model's set.
TEST_F(PageModel, CustomPageNeedsItsSetAndWritesNewOnes) {
    KillPageModel model(ws, KillPage::CustomKill);
    EXPECT_EQ(model.run().error, "请先载入自定义杀号");
    EXPECT_EQ(model.confirmEdit("1").error, "请先载入自定义杀号");
    ASSERT_TRUE(testing::succeeded(model.createCustomSet((dir / "new").string(), "z_hw", 0, 9)));
    EXPECT_EQ(model.customSetPath(), (dir / "new.scs").string());
    const KillRunResult edited = model.confirmEdit("7");
    ASSERT_EQ(edited.error, "");
    // On the custom page, column 3 holds the target and its header carries the target's name.
    EXPECT_EQ(edited.grid.at(0, 3).text, "指标z_hw");
    // Custom page values are not padded to two digits; the constant 7 is marked right on the first
    // draw.
    EXPECT_EQ(edited.grid.at(1, 4).text, "7    正确");

    // A second model reads the file written above and sees the edited formula and the range end 9,
    // so confirmEdit saved the custom file.
    KillPageModel other(ws, KillPage::CustomKill);
    const KillRunResult loaded = other.loadCustomSet(dir / "new.scs");
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(other.currentFormula(), "7");
    EXPECT_EQ(other.customSet().to, 9);
    // A failed load leaves the set loaded before it in place.
    EXPECT_NE(other.loadCustomSet(dir / "none.scs").error, "");
    EXPECT_TRUE(other.hasCustomSet());
}

// replaceFormulas writes the given formulas into the leading places of the current scheme and
// leaves the later places alone. It then saves and runs with the model's current count.
TEST_F(PageModel, ReplaceFormulasTakesTheLeadingPlacesRewritesAndRuns) {
    KillPageModel model(ws, KillPage::MainBanker, &set);
    model.setScheme(2);
    model.setFormulaCount(3);
    const KillRunResult r = model.replaceFormulas({"z_num1", "z_num2"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.grid.formulaCount, 3);
    EXPECT_EQ(r.grid.at(1, 3).text, "01    正确");
    EXPECT_EQ(r.grid.at(1, 4).text, "02    正确");
    FormulaSet again;
    ASSERT_TRUE(testing::succeeded(loadFormulaSet(dir.path(), *findFormulaSetKind("hmtd"), 2, again)));
    // The third place was not replaced, so it keeps the default.
    EXPECT_EQ(again.schemeFormulas(2, 3), (std::vector<std::string>{"z_num1", "z_num2", "[-1]z_hw"}));
    // Other schemes are not touched.
    EXPECT_EQ(again.formula(1, 1), "[-1]z_hw");
    // More formulas than the scheme holds: only its capacity is taken; none at all is refused.
    const std::vector<std::string> many(20, "z_num3");
    ASSERT_EQ(model.replaceFormulas(many).error, "");
    // Scheme 2 holds 15 formulas, so only 15 of the 20 given are taken.
    EXPECT_EQ(set.schemeFormulas(2, 15), std::vector<std::string>(15, "z_num3"));
    EXPECT_NE(model.replaceFormulas({}).error, "");
}

// With a plain file where the "save" folder should be, the write fails. The error is returned and
// no run takes place, so both the result grid and lastRun stay empty.
TEST_F(PageModel, FailedWriteIsReportedAndNothingRuns) {
    // A plain file where the "save" folder should be.
    std::filesystem::remove_all(dir / "save");
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "save", "x")));
    KillPageModel model(ws, KillPage::MainBanker, &set);
    const KillRunResult r = model.confirmEdit("z_num1");
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.grid.rows, 0);
    EXPECT_EQ(model.lastRun().rows, 0);
}

}  // namespace
}  // namespace qorvel
