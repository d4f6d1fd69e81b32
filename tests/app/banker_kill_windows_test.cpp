// The windows of the banker and kill page: the formula search run to acceptance with a fixed seed, the
// formula collection, the scheme generator applied to a scheme, and the scheme synthesis with its
// settings dialog and hand-over.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "app/dialogs/banker_kill/formula_collection_window.h"
#include "app/dialogs/banker_kill/formula_search_window.h"
#include "app/dialogs/banker_kill/scheme_generator_window.h"
#include "app/dialogs/banker_kill/scheme_synthesis_window.h"
#include "app/pages/filter/filter_page.h"
#include "core/combos/combo_filter.h"
#include "core/workspace/draw_store.h"
#include "tests/app/banker_kill_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

// Each test slot builds its own BankerKillFixture, so every window starts from the same
// thirty-draw history, default sets and empty message list. Dialogs are driven through
// whenDialogShown handlers. Their captured results are checked after the button press that opened
// the dialog returns.
class BankerKillWindowsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void searchRunsToAcceptanceAndApplies();
    void searchStopsAtAFailingIndicator();
    void collectionGathersEditsAndSaves();
    void generatorFillsTheScheme();
    void synthesisCombinesComparesAndHandsOver();
};

namespace {

// Saves a picture of a window when QORVEL_GRAB_DIR names a folder.
void grabWindow(QWidget* w, const QString& name) {
    // The picture is optional: without QORVEL_GRAB_DIR the function returns before touching the
    // window, so normal runs only do the checks.
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) return;
    // Pending layout and paint events are handled first so the grab shows the window as it
    // currently stands rather than a half-laid-out frame.
    QApplication::processEvents();
    w->grab().save(shots + "/tdsh_" + name + ".png");
}

// Builds an anchored regular expression for the shape a generated candidate takes: depth weighted
// terms over past issues plus a constant, taken modulo the size of lo..hi and shifted by lo.
QRegularExpression candidateShape(int depth, const QString& indicator, int lo, int hi) {
    // Example: depth 2, indicator z_hw, range 1..10 gives
    // ^\((\d+\*\[-1\]z_hw\)\+\(\d+\*\[-2\]z_hw\)\+\d+\)%10\+1$, which matches
    // "((3*[-1]z_hw)+(5*[-2]z_hw)+4)%10+1". The indicator goes into the pattern unescaped, so it
    // must not contain regular-expression metacharacters.
    QString pattern = "^\\(";
    for (int i = 1; i <= depth; ++i)
        pattern += QStringLiteral("\\(\\d+\\*\\[-%1\\]%2\\)\\+").arg(i).arg(indicator);
    // In "%%1" the first % is left alone because a % follows it; the second % takes the modulus,
    // so the text keeps a literal % before the number. The modulus is hi - lo + 1, the count of
    // values in lo..hi.
    pattern += QStringLiteral("\\d+\\)%%1\\+%2$").arg(hi - lo + 1).arg(lo);
    return QRegularExpression(pattern);
}

}  // namespace

void BankerKillWindowsTest::searchRunsToAcceptanceAndApplies() {
    BankerKillFixture fx;
    // A forecast row left in the history is removed when the search opens.
    DrawStore& store = workspace().mainStore;
    // Rows are numbered from 1, so after growing the count the new last row is
    // mutableRow(count()). Its first field is set to the forecast issue so the search window has
    // such a row to drop.
    store.setCount(store.count() + 1);
    store.mutableRow(store.count()) = DrawRecord{};
    store.mutableRow(store.count()).fields[0] = kForecastIssue;
    BankerKillSubPage* p = fx.sub(KillPage::MainKill);
    QString caption, rate, tested;
    int drawsLeft = 0;
    // The handler runs while the modal search window is open. A failed QCOMPARE inside it only
    // leaves the lambda, but the test is still marked failed.
    whenDialogShown("f_searchgs", [&](QDialog* d) {
        auto* w = static_cast<FormulaSearchWindow*>(d);
        // Read before the search starts. Comparing it to kBankerKillHistoryDraws shows the
        // appended forecast row was removed when the window opened.
        drawsLeft = workspace().mainStore.count();
        QCOMPARE(named<QComboBox>(d, "cb_ssfw_from")->currentText(),
                 QString("2020001"));  // 50 before the last, or the first
        QCOMPARE(named<QComboBox>(d, "cb_ssfw_to")->currentText(), QString("2020030"));
        QCOMPARE(named<QLineEdit>(d, "e_hsqs")->text(), QString("6"));
        QVERIFY(!named<QPushButton>(d, "b_apply")->isEnabled());
        // A fixed seed makes the candidate sequence repeatable from run to run.
        w->fixedSeed = 7;
        // Two past issues give the depth-2 shape checked below. A target rate of 0 lets the first
        // candidate pass, which is why exactly one formula is reported as tested.
        named<QLineEdit>(d, "e_hsqs")->setText("2");
        named<QLineEdit>(d, "e_mbzql")->setText("0");
        press(d, "b_beginss");
        // The search runs in the background, so the test polls for acceptance for up to five
        // seconds instead of checking right away.
        QTRY_VERIFY_WITH_TIMEOUT(w->search().accepted(), 5000);
        caption = d->windowTitle();
        rate = named<QLineEdit>(d, "e_xdzql")->text();
        tested = named<QLabel>(d, "l_tested")->text();
        grabWindow(d, "search");
        QVERIFY(!w->searching());
        QVERIFY(named<QComboBox>(d, "cb_gszb")->isEnabled());
        press(d, "b_apply");
    });
    press(p, "b_hmsh_gsss");
    QCOMPARE(drawsLeft, kBankerKillHistoryDraws);
    QCOMPARE(caption, QString("搜索完毕"));
    QVERIFY(!rate.isEmpty());
    QCOMPARE(tested, QString("已测试公式：1"));  // the rate range 0..100 accepts the first candidate
    const QString formula = named<QLineEdit>(p, "e_hmsh")->text();
    QVERIFY2(candidateShape(2, "z_hw", 1, 10).match(formula).hasMatch(), qPrintable(formula));
    // The edit box holds it; the set changes only on 确认修改.
    QCOMPARE(fx.lines("save/hmsh0.txt").front(), QString("[-1]z_hw"));
    // Applying only fills the edit box; the set file changes after 确认修改 is pressed.
    press(p, "b_hmsh_save");
    QCOMPARE(fx.lines("save/hmsh0.txt").front(), formula);

    // Every candidate of the range 1..1 kills 01, which the sample draws now and then: a rate of 100 is
    // never reached and the search goes on until stopped, saying so while it works.
    whenDialogShown("f_searchgs", [&](QDialog* d) {
        auto* w = static_cast<FormulaSearchWindow*>(d);
        // With the range 1..1 every candidate yields 1 (anything mod 1 is 0, plus 1). A target of
        // 100 is therefore never met, and only the second b_beginss press ends the search.
        named<QLineEdit>(d, "e_mbzql")->setText("100");
        named<QLineEdit>(d, "e_qzto")->setText("1");
        press(d, "b_beginss");
        // Waiting until more than ten candidates are tested makes sure the caption and the
        // disabled cancel button are read mid-search.
        QTRY_VERIFY(w->search().candidatesTested() > 10);
        caption = d->windowTitle();
        QVERIFY(!named<QPushButton>(d, "b_cancel")->isEnabled());
        press(d, "b_beginss");
        QVERIFY(!w->searching());
        QCOMPARE(named<QPushButton>(d, "b_beginss")->text(), QString("开始搜索"));
        press(d, "b_cancel");
    });
    press(p, "b_hmsh_gsss");
    QCOMPARE(caption, QString("正在搜索中，请稍候"));
    // Cancelling the window applies nothing, so the edit box keeps the formula applied in the
    // first half of the test.
    QCOMPARE(named<QLineEdit>(p, "e_hmsh")->text(), formula);
    QVERIFY(fx.messages().isEmpty());
}

void BankerKillWindowsTest::searchStopsAtAFailingIndicator() {
    BankerKillFixture fx;
    bool stopped = false;
    whenDialogShown("f_searchgs", [&](QDialog* d) {
        auto* w = static_cast<FormulaSearchWindow*>(d);
        auto* indicator = named<QComboBox>(d, "cb_gszb");
        // The indicator combo is made editable so it can take text that is not in its list. The
        // unbalanced "z_hw)" cannot be evaluated.
        indicator->setEditable(true);
        indicator->setEditText("z_hw)");
        named<QCheckBox>(d, "cb_quick")->setChecked(false);
        // A target of 0 would accept the first valid candidate, as in the test above. Ending
        // without acceptance therefore comes from the failing indicator, which is reported once as
        // 公式有误.
        named<QLineEdit>(d, "e_mbzql")->setText("0");
        press(d, "b_beginss");
        QTRY_VERIFY(!w->searching());
        stopped = !w->search().accepted();
        press(d, "b_cancel");
    });
    press(fx.sub(KillPage::MainBanker), "b_hmtd_gsss");
    QVERIFY(stopped);
    QCOMPARE(fx.messages().size(), 1);
    QVERIFY2(fx.messages().front().startsWith("公式有误:"), qPrintable(fx.messages().front()));
}

void BankerKillWindowsTest::collectionGathersEditsAndSaves() {
    BankerKillFixture fx;
    BankerKillSubPage* p = fx.sub(KillPage::MainKill);
    // The first press collects the default formula. The second collects the edited one with its
    // surrounding spaces removed, as item 1 shows.
    press(p, "b_hmsh_collectgs");
    formulaBox(p)->setText("  z_num2 ");
    press(p, "b_hmsh_collectgs");
    FormulaCollectionWindow& c = formulaCollection();
    QVERIFY(c.isVisible());
    QVERIFY(!c.isModal());
    QCOMPARE(c.windowTitle(), QString("已收集公式2条"));
    auto* list = named<QListWidget>(&c, "l_gs");
    auto* edit = named<QLineEdit>(&c, "e_add");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString("z_num2"));
    QVERIFY(edit->text().isEmpty());

    // "修改" needs a selected line.
    edit->setText("z_num3");
    press(&c, "b_modify");
    QCOMPARE(fx.messages(), QStringList{"请先选中上面列表要修改的公式项"});
    list->setCurrentRow(0);
    press(&c, "b_modify");
    QCOMPARE(list->item(0)->text(), QString("z_num3"));
    list->setCurrentRow(1);
    press(&c, "b_delete");
    QCOMPARE(c.windowTitle(), QString("已收集公式1条"));

    // The queue answers the save dialog with a name without an extension and the load dialog with
    // the .txt file the save produced.
    fx.files.answers = {fx.file("kept"), fx.file("kept.txt")};
    press(&c, "b_save");
    QCOMPARE(fx.lines("kept.txt"), QStringList{"z_num3"});
    press(&c, "b_clear");
    QCOMPARE(c.windowTitle(), QString("已收集公式0条"));
    press(&c, "b_load");
    QCOMPARE(list->count(), 1);
    grabWindow(&c, "collection");
    QCOMPARE(fx.files.titles, (QStringList{"保存公式集", " 打开公式集文件"}));
    c.hide();
}

void BankerKillWindowsTest::generatorFillsTheScheme() {
    BankerKillFixture fx;
    BankerKillSubPage* p = fx.sub(KillPage::MainBanker);
    // Three formulas in use give the progress bar its maximum of 3 and limit the rewrite to the
    // first three lines of the scheme.
    choose(p, "cb_hmtd_gsgs", "3");
    int progressMax = 0;
    QString caption, runningCaption;
    whenDialogShown("f_scfa", [&](QDialog* d) {
        auto* w = static_cast<SchemeGeneratorWindow*>(d);
        QCOMPARE(d->windowTitle(), QString("优化方案"));
        QVERIFY(named<QCheckBox>(d, "cb_wronggs_per_qs")->isVisibleTo(d));
        QVERIFY(!named<QPushButton>(d, "b_apply")->isEnabled());
        w->fixedSeed = 11;
        named<QLineEdit>(d, "e_mbzqlfrom")->setText("0");
        named<QCheckBox>(d, "cb_contwrong")->setChecked(true);
        press(d, "b_begin");
        // Read right after pressing 开始 while generation is still running. The finished caption is
        // read after the wait below.
        runningCaption = d->windowTitle();
        QTRY_VERIFY_WITH_TIMEOUT(w->generator().finished(), 5000);
        progressMax = named<QProgressBar>(d, "pb1")->maximum();
        grabWindow(d, "generator");
        caption = d->windowTitle();
        QVERIFY(named<QPushButton>(d, "b_apply")->isEnabled());
        QVERIFY(named<QLineEdit>(d, "e_contwrong")->text().startsWith("实际最大连错："));
        press(d, "b_apply");
    });
    press(p, "b_hmtd_rebuildfa");
    QCOMPARE(progressMax, 3);
    QCOMPARE(runningCaption, QString("正在生成中，请稍候"));
    QCOMPARE(caption, QString("搜索完毕"));
    const QStringList lines = fx.lines("save/hmtd0.txt");
    for (int j = 0; j < 3; ++j)
        QVERIFY2(candidateShape(6, "z_hw", 1, 10).match(lines[j]).hasMatch(), qPrintable(lines[j]));
    // The fourth line lies outside the three formulas in use and keeps its default.
    QCOMPARE(lines[3], QString("[-1]z_hw"));
    QCOMPARE(formulaBox(p)->text(), lines[0]);
    // Applying reruns the page, giving the draws plus four extra rows.
    QCOMPARE(resultGrid(p)->model()->rowCount(), kBankerKillHistoryDraws + 4);

    // "随机生成" stores T candidates without testing them; cancelling changes nothing.
    whenDialogShown("f_scfa", [&](QDialog* d) {
        auto* w = static_cast<SchemeGeneratorWindow*>(d);
        // In random mode the target field is disabled. Candidates are stored without testing, so
        // the three accepted arrive without any rate check.
        named<QRadioButton>(d, "rb_randsc")->setChecked(true);
        QVERIFY(!named<QLineEdit>(d, "e_mbzqlfrom")->isEnabled());
        press(d, "b_begin");
        QTRY_VERIFY(w->generator().finished());
        QCOMPARE(w->generator().acceptedCount(), 3);
        press(d, "b_cancel");
    });
    press(p, "b_hmtd_rebuildfa");
    // The window was cancelled, so the file still holds the three lines from the first generation.
    QCOMPARE(fx.lines("save/hmtd0.txt").mid(0, 3), lines.mid(0, 3));
    QVERIFY(fx.messages().isEmpty());
}

void BankerKillWindowsTest::synthesisCombinesComparesAndHandsOver() {
    BankerKillFixture fx;
    BankerKillSubPage* p = fx.sub(KillPage::MainKill);
    // Scheme 1 kills 03 and 07, scheme 2 kills 07 and 12 (two formulas each).
    FormulaSet& set = bankerKillPage->formulaSets[formulaSetKindIndex("hmsh")];
    // Constant formulas make each scheme's kills fixed: 3 and 7 for scheme 1, and 7 and 12 for
    // scheme 2.
    set.importIntoScheme(1, {"3", "7"});
    set.importIntoScheme(2, {"7", "12"});
    named<QMenu>(p, "pm_hmsh_more")->actions().at(0)->trigger();
    SchemeSynthesisWindow& w = schemeSynthesis();
    QVERIFY(w.isVisible());
    choose(&w, "cb_fazh_gsgs", "2");
    // With the last drawn issue chosen, row 1 holds that draw and row 2 the forecast.
    choose(&w, "cb_fazh_qsq", "2020030");
    auto* g = named<QTableWidget>(&w, "sg_fazh");
    // The columns are the three leading ones, the ten schemes and the combination.
    QCOMPARE(g->columnCount(), 3 + 10 + 1);
    QCOMPARE(g->item(0, 3)->text(), QString("方案1"));
    QCOMPARE(g->item(0, 13)->text(), QString("方案组合"));
    // The captions stand in the table's header, which stays in view however far the rows scroll.
    QVERIFY(g->horizontalHeader()->isVisible());
    QVERIFY(g->isRowHidden(0));
    QCOMPARE(g->horizontalHeaderItem(3)->text(), QString("方案1"));
    QCOMPARE(g->horizontalHeaderItem(13)->text(), QString("方案组合"));
    QCOMPARE(g->item(2, 1)->text(), QString("预测期"));
    QCOMPARE(g->item(2, 3)->text(), QString(" 03 07"));

    // Only schemes 1 and 2 in use: the settings dialog moves the others out; the last cannot go.
    whenDialogShown("f_fazh_set", [&](QDialog* d) {
        auto* inUse = named<QListWidget>(d, "lb_inuse");
        // Removing row 2 repeatedly leaves only schemes 1 and 2 in use, so the grid shrinks to 3 +
        // 2 + 1 columns.
        while (inUse->count() > 2) {
            inUse->setCurrentRow(2);
            press(d, "b_out");
        }
        press(d, "b_close");
    });
    press(&w, "b_fazh_set");
    QCOMPARE(g->columnCount(), 3 + 2 + 1);
    QCOMPARE(g->item(2, 5)->text(), QString(" 03 07 12"));
    choose(&w, "cb_fazh_lbxs", "按频率从高到低");
    // 07 comes first because both schemes kill it; 03 and 12 come from one scheme each.
    QCOMPARE(g->item(2, 5)->text(), QString("07 03 12 "));
    grabWindow(&w, "synthesis");

    // The comparison at the forecast and at a drawn issue.
    named<QTabWidget>(&w, "pc_fazh")->setCurrentIndex(1);
    choose(&w, "cb_fabj_gsgs", "2");
    choose(&w, "cb_fabj_ycq", "预测期");
    auto* drawn = named<QLineEdit>(&w, "e_fabj_kjh");
    auto* compared = named<QTableWidget>(&w, "sg_fabj");
    QCOMPARE(drawn->text(), QString("尚未开奖"));
    QCOMPARE(compared->item(3, 0)->text(), QString("方案组合"));
    QCOMPARE(compared->item(3, 3)->text(), QString("未知"));
    // The draw holds none of 03, 07 or 12, so the combined list has no errors on that issue.
    choose(&w, "cb_fabj_ycq", "2020001");  // 01 06 11 16 21 26: nothing killed was drawn
    QCOMPARE(drawn->text(), QString("01 06 11 16 21 26 -01 "));
    QCOMPARE(compared->item(3, 3)->text(), QString("0"));

    // The combined list goes to the filter page's self-set dialog with its numbers ticked.
    QList<int> ticked;
    whenDialogShown("f_selfcond", [&](QDialog* d) {
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            if (box->objectName().startsWith("cb_selfnum") && box->isChecked())
                ticked << box->objectName().mid(10).toInt();
        // The dialog is rejected after it has been read, so the hand-over is checked only through
        // the boxes it ticked.
        d->reject();
    });
    press(&w, "b_fabj_selfcond");
    QCOMPARE(ticked, (QList<int>{3, 7, 12}));
    // The indicator hand-over needs the custom type and a loaded custom set.
    press(&w, "b_fabj_selfzb");
    choose(&w, "cb_fabj_style", "自定义杀号");
    press(&w, "b_fabj_selfzb");
    QCOMPARE(fx.messages().mid(fx.messages().size() - 3),
             (QStringList{"请先在方案类型中选择自定义杀号",
                          "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。",
                          "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。"}));
    w.hide();
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(BankerKillWindowsTest)
#include "banker_kill_windows_test.moc"
