// Every page, sub-page and dialog on the smallest screen the program runs on, 1024 x 768: with a title bar
// and a panel, a window there has about 1024 x 700 for itself. The main window never asks for more and never
// grows past it by itself, whatever pages are open; every control lies inside its window or inside a scroll
// area that does; the controls a user needs after each run are in view without scrolling; on a larger
// screen the pages grow with the window.
//
// Pictures of every sub-page as a 1024 x 768 screen shows it: QORVEL_LAYOUT_SHOTS=/some/folder
// ./build/tests/layout_test
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/dialogs/banker_kill/custom_kill_dialog.h"
#include "app/dialogs/banker_kill/formula_collection_window.h"
#include "app/dialogs/banker_kill/formula_search_window.h"
#include "app/dialogs/banker_kill/scheme_generator_window.h"
#include "app/dialogs/banker_kill/scheme_synthesis_settings.h"
#include "app/dialogs/banker_kill/scheme_synthesis_window.h"
#include "app/dialogs/cold_hot_dialog.h"
#include "app/dialogs/custom_indicator_dialog.h"
#include "app/dialogs/data_transform_dialog.h"
#include "app/dialogs/dissection/component_dialog.h"
#include "app/dialogs/dissection/zone_viewer_dialog.h"
#include "app/dialogs/draw_edit_dialog.h"
#include "app/dialogs/draw_maintenance_window.h"
#include "app/dialogs/filter/batch_filter_dialog.h"
#include "app/dialogs/filter/dual_prize_dialog.h"
#include "app/dialogs/filter/report_choice_dialog.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "app/dialogs/graphical_entry_dialog.h"
#include "app/dialogs/issue_choice_dialog.h"
#include "app/dialogs/lottery_type_dialog.h"
#include "app/dialogs/page_size_dialog.h"
#include "app/handover.h"
#include "app/main_window.h"
#include "app/page_table.h"
#include "core/types/lottery_type.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// The client area of a window on a 1024 x 768 screen, and a larger screen's.
constexpr QSize kSmallScreen(1024, 700);
constexpr QSize kLargeScreen(1600, 1000);

bool fitsSmallScreen(QSize size) {
    return size.width() <= kSmallScreen.width() && size.height() <= kSmallScreen.height();
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString nameOf(const QWidget* w) {
    QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) return name + QStringLiteral(" in ") + p->objectName();
    return name;
}

QAbstractScrollArea* areaOfViewport(const QWidget* w) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

// True when `w` lies inside every one of its ancestors up to its window. With `byScrolling` a widget inside
// a scroll area counts when the scroll area does: the user scrolls to it.
bool reachable(const QWidget* w, bool byScrolling) {
    const QWidget* window = w->window();
    const QRect own(w->mapTo(window, QPoint()), w->size());
    QRect shown(QPoint(), window->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (byScrolling)
            if (const QAbstractScrollArea* area = areaOfViewport(p)) return reachable(area, true);
        shown &= QRect(p->mapTo(window, QPoint()), p->size());
    }
    return own.left() >= shown.left() && own.top() >= shown.top() && own.right() <= shown.right() &&
           own.bottom() <= shown.bottom();
}

// The names of the visible widgets below `root` that the user cannot reach.
QStringList unreachable(const QWidget* root) {
    QStringList names;
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && !reachable(w, true)) names << nameOf(w);
    return names;
}

// Shows each tab of `tabs` in turn and visits its page as forEachSubPage does.
void forEachTab(QTabWidget* tabs, const QString& path, const std::function<void(const QString&)>& visit);

// Calls `visit` once on `root` and once on every sub-page of every tab widget below it, each shown in turn.
void forEachSubPage(QWidget* root, const QString& path, const std::function<void(const QString&)>& visit) {
    visit(path);
    if (auto* tabs = qobject_cast<QTabWidget*>(root)) {
        forEachTab(tabs, path, visit);
        return;
    }
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        // Nested tab widgets are visited from the sub-page that holds them.
        bool nested = false;
        for (QWidget* p = tabs->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<QTabWidget*>(p)) nested = true;
        if (!nested) forEachTab(tabs, path, visit);
    }
}

void forEachTab(QTabWidget* tabs, const QString& path, const std::function<void(const QString&)>& visit) {
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        tabs->setCurrentIndex(i);
        QTest::qWait(5);
        QWidget* page = tabs->widget(i);
        const QString name =
            page->objectName().isEmpty() ? QStringLiteral("tab%1").arg(i) : page->objectName();
        forEachSubPage(page, path + QLatin1Char('_') + name, visit);
    }
    tabs->setCurrentIndex(shown);
}

void grabIfAsked(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("QORVEL_LAYOUT_SHOTS");
    if (dir.isEmpty()) return;
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The row labelled "正确率" of a kill or banker grid: in view, or missing (nullopt) when the sheet has not
// run.
std::optional<bool> rateRowInView(const QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == QStringLiteral("正确率"))
            return grid->viewport()->rect().contains(grid->visualRect(model->index(row, 1)));
    return std::nullopt;
}

// The bundled history of a game, as {issue, numbers...} rows.
DrawRows bundledHistory(const char* file) {
    DrawRows rows;
    QFile text(QString(QORVEL_SAMPLE_DIR) + "/" + file);
    if (!text.open(QIODevice::ReadOnly)) qFatal("sample history %s missing", file);
    while (!text.atEnd()) {
        std::vector<int> row;
        for (const QString& token :
             QString::fromLatin1(text.readLine()).simplified().split(' ', Qt::SkipEmptyParts))
            row.push_back(token.toInt());
        if (row.size() > 1) rows.push_back(row);
    }
    return rows;
}

// Slot 0 as a five-of-35 game with two special numbers of 1..12, called "超级大乐透" so the pages use its
// words, over the bundled history of that game: the pages show their tabs for the second special zone.
void withTwoSpecials(const TestHome& home) {
    QDir().mkpath(home.file("database"));
    LotteryTypeTable table = defaultLotteryTypeTable();
    LotteryType& slot = table.slots[0];
    slot.name = "超级大乐透";
    slot.mainCount = 5;
    slot.mainTo = 35;
    slot.specialCount = 2;
    slot.specialTo = 12;
    if (!saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok()) qFatal("cps.typ");
    writeDrawFile(home.file("database/basedata0.rec"), bundledHistory("dlt.txt"));
}

// Slot 0 as the widest game the type dialog allows, seven of 1..49 with one special of 1..49, over a made-up
// history: the grids, charts and pickers that have a column or tile per number are at their widest.
void withWidestGame(const TestHome& home) {
    QDir().mkpath(home.file("database"));
    LotteryTypeTable table = defaultLotteryTypeTable();
    LotteryType& slot = table.slots[0];
    slot.mainCount = 7;
    slot.mainTo = 49;
    slot.specialTo = 49;
    if (!saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok()) qFatal("cps.typ");
    DrawRows rows;
    for (int r = 0; r < 300; ++r) {
        std::vector<int> row{2020001 + r};
        for (int k = 0; k < 7; ++k) row.push_back(1 + k * 7 + (r * (k + 3)) % 7);
        row.push_back(1 + (r * 11) % 49);
        rows.push_back(row);
    }
    writeDrawFile(home.file("database/basedata0.rec"), rows);
}

// The game shapes the pages lay out differently.
enum class Game { OneSpecial, TwoSpecials, Widest };
constexpr std::pair<Game, const char*> kGames[] = {
    {Game::OneSpecial, "ssq"}, {Game::TwoSpecials, "dlt"}, {Game::Widest, "wide"}};

struct PageCase {
    PageId id;
    const char* name;
    // Controls a user needs after every run, in view without scrolling whenever their sub-page is shown.
    QStringList inView;
};

const PageCase kPageCases[] = {
    {PageId::trend, "fxd", {}},
    {PageId::filter,
     "zh",
     {"b_filter", "b_contfilter", "cb_glqh", "sg_zqresult", "l_zhgl_tzresult", "l_zh_pageinfo",
      "b_zh_firstpage", "b_zh_priorpage", "b_zh_nextpage", "b_zh_lastpage", "b_jgcl", "l_zh_status"}},
    {PageId::moreCharts, "moredb", {}},
    {PageId::indicators, "zbpx", {"b_ok", "b_cancel", "e_selfzb", "b_add", "b_delete", "b_mod"}},
    {PageId::dissection, "zbpxz", {"pc_zbpxz", "l_status"}},
    {PageId::bankerKill, "tdsh", {}},
    {PageId::statistics, "tjq", {"b_kstj", "pc_tjq"}},
    {PageId::settings, "set", {}},
};

// Opens a page as the user does; the dissection page opens through a dissection of the sum.
bool openForTest(PageId id) {
    bool opened = true;
    if (id == PageId::dissection)
        opened = handover::dissectIndicator(QStringLiteral("z_hz"), QStringLiteral("和值"));
    else
        mainWindow->openPage(id);
    QTest::qWait(20);
    return opened;
}

// What is wrong with `window` at the small screen while one sub-page of `root` is shown: it asks for more
// than the screen, has grown past it, or holds a control the user cannot reach.
QStringList smallScreenFaults(const QWidget* window, const QWidget* root, const QString& where) {
    QStringList faults;
    if (!fitsSmallScreen(window->minimumSizeHint()))
        faults << where + QStringLiteral(" asks for ") + sizeText(window->minimumSizeHint());
    if (!fitsSmallScreen(window->minimumSize()))
        faults << where + QStringLiteral(" has the minimum ") + sizeText(window->minimumSize());
    if (!fitsSmallScreen(window->size()))
        faults << where + QStringLiteral(" grew to ") + sizeText(window->size());
    if (const QStringList lost = unreachable(root); !lost.isEmpty())
        faults << where + QStringLiteral(": out of reach: ") + lost.join(", ");
    return faults;
}

// The named controls below `root` that are shown but not in view without scrolling.
QStringList notInView(const QWidget* root, const QStringList& names, const QString& where) {
    QStringList faults;
    for (const QString& name : names)
        for (const QWidget* w : root->findChildren<QWidget*>(name))
            if (w->isVisible() && (w->height() == 0 || !reachable(w, false)))
                faults << where + QStringLiteral(": not in view: ") + nameOf(w);
    return faults;
}

// A text far wider than any screen, as a long message or file name is.
QString longText() {
    return QString(200, QChar(0x6CE8));
}

// The named labels below `root` that are shown: the ones whose texts the program sets as it runs. The
// position captions of 关联分析 (the number names of the type) and its hint keep short texts of their own.
QList<QLabel*> textLabels(const QWidget* root) {
    static const QRegularExpression fixedTexts("^l_glfx_pos_\\d$|^l_glfx_hint$");
    QList<QLabel*> labels;
    for (QLabel* label : root->findChildren<QLabel*>(QRegularExpression("^l_|^statusPanel$")))
        if (label->isVisible() && !fixedTexts.match(label->objectName()).hasMatch()) labels << label;
    return labels;
}

// Lets every layout take in a changed size hint: each level of widgets asks its parent in a posted event.
void settleLayouts() {
    for (int level = 0; level < 30; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The text labels of the sub-page shown that make `window` ask for more than the screen when they hold a
// long text.
QStringList longTextFaults(QWidget* window, const QWidget* root, const QString& where) {
    QStringList faults;
    const QSize size = window->size();
    for (QLabel* label : textLabels(root)) {
        const QString text = label->text();
        label->setText(longText());
        settleLayouts();
        if (!fitsSmallScreen(window->minimumSizeHint()))
            faults << where + QStringLiteral(": a long text in ") + nameOf(label) +
                          QStringLiteral(" asks for ") + sizeText(window->minimumSizeHint());
        label->setText(text);
        settleLayouts();
        window->resize(size);
    }
    return faults;
}

// Lists the faults one per line (a test message would be cut short) and says how many there were.
QByteArray report(const QStringList& faults) {
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    return QByteArray::number(faults.size()) + " faults, listed above";
}

struct DialogCase {
    const char* name;
    QDialog* (*make)();
};

const DialogCase kDialogCases[] = {
    {"f_gxsjq", []() -> QDialog* { return new DrawMaintenanceWindow(mainWindow); }},
    {"f_addsj", []() -> QDialog* { return new GraphicalEntryDialog(mainWindow); }},
    {"f_bh", []() -> QDialog* { return new DataTransformDialog(mainWindow); }},
    {"f_cpstyle", []() -> QDialog* { return new LotteryTypeDialog(mainWindow); }},
    {"f_coldhotset", []() -> QDialog* { return new ColdHotDialog(mainWindow); }},
    {"f_qh", []() -> QDialog* { return new IssueChoiceDialog(mainWindow); }},
    {"f_xgzh", []() -> QDialog* { return new DrawEditDialog(mainWindow); }},
    {"f_fzsr", []() -> QDialog* { return new FormulaAssistDialog(mainWindow); }},
    {"f_addselfzb", []() -> QDialog* { return new CustomIndicatorDialog(mainWindow); }},
    {"f_largerset", []() -> QDialog* { return new PageSizeDialog(mainWindow); }},
    {"f_condchoice", []() -> QDialog* { return new ReportChoiceDialog(mainWindow); }},
    {"f_groupfilter", []() -> QDialog* { return new BatchFilterDialog(mainWindow); }},
    {"f_zq_lczh", []() -> QDialog* { return new RemovalListDialog(mainWindow); }},
    {"dual_prize", []() -> QDialog* { return new DualPrizeDialog(workspace(), mainWindow); }},
    {"f_searchgs", []() -> QDialog* { return new FormulaSearchWindow(mainWindow); }},
    {"f_selfsh_set", []() -> QDialog* { return new CustomKillDialog(mainWindow); }},
    {"f_fazh", []() -> QDialog* { return new SchemeSynthesisWindow(mainWindow); }},
    {"f_fazh_set", []() -> QDialog* { return new SchemeSynthesisSettings(mainWindow); }},
    {"f_collectgs", []() -> QDialog* { return new FormulaCollectionWindow(mainWindow); }},
    {"f_scfa", []() -> QDialog* { return new SchemeGeneratorWindow(mainWindow); }},
    {"components", []() -> QDialog* { return new ComponentDialog(mainWindow); }},
    {"zones", []() -> QDialog* { return new ZoneViewerDialog(1, 33, mainWindow); }},
};

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { program_.reset(); }
    void everyPageFitsTheSmallScreen_data();
    void everyPageFitsTheSmallScreen();
    void everyKillSheetShowsItsRateRow_data();
    void everyKillSheetShowsItsRateRow();
    void pagesGrowWithALargerWindow_data();
    void pagesGrowWithALargerWindow();
    void everyDialogFitsTheSmallScreen_data();
    void everyDialogFitsTheSmallScreen();
    void theModalDissectionFitsTheSmallScreen();

  private:
    void startGame(Game game);

    std::unique_ptr<StartedProgram> program_;
    Game game_ = Game::OneSpecial;
};

void LayoutTest::initTestCase() {
    quietOffscreenWarnings();
    startGame(Game::OneSpecial);
}

// Starts the program on the game unless it already runs on it, with the window at the small screen's size.
void LayoutTest::startGame(Game game) {
    if (program_ && game_ == game) return;
    program_.reset();
    game_ = game;
    switch (game) {
        case Game::OneSpecial:
            program_ = std::make_unique<StartedProgram>(withHistory(sampleHistory()));
            break;
        case Game::TwoSpecials:
            program_ = std::make_unique<StartedProgram>(withTwoSpecials);
            break;
        case Game::Widest:
            program_ = std::make_unique<StartedProgram>(withWidestGame);
            break;
    }
    mainWindow->setWindowState(Qt::WindowNoState);
    mainWindow->resize(kSmallScreen);
    QTest::qWait(20);
}

void LayoutTest::everyPageFitsTheSmallScreen_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("page");
    for (const auto& [game, gameName] : kGames)
        for (std::size_t i = 0; i < std::size(kPageCases); ++i)
            QTest::addRow("%s/%s", gameName, kPageCases[i].name)
                << static_cast<int>(game) << static_cast<int>(i);
}

// The pages stay open from one row to the next, so the last row of a game has every page open at once.
void LayoutTest::everyPageFitsTheSmallScreen() {
    QFETCH(int, game);
    QFETCH(int, page);
    startGame(static_cast<Game>(game));
    const PageCase& c = kPageCases[page];
    mainWindow->resize(kSmallScreen);
    QVERIFY(openForTest(c.id));
    QWidget* pageWidget = mainWindow->pageWidget(c.id);
    QStringList faults;
    const QString prefix =
        game == 0 ? QString() : QString::fromLatin1(kGames[game].second) + QLatin1Char('_');
    forEachSubPage(pageWidget, prefix + QString::fromLatin1(c.name), [&](const QString& where) {
        faults << smallScreenFaults(mainWindow, mainWindow, where) << notInView(pageWidget, c.inView, where)
               << longTextFaults(mainWindow, mainWindow, where);
        grabIfAsked(mainWindow, where);
    });
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void LayoutTest::everyKillSheetShowsItsRateRow_data() {
    QTest::addColumn<int>("game");
    for (const auto& [game, gameName] : kGames) QTest::newRow(gameName) << static_cast<int>(game);
}

// After "开始分析" the grid shows its newest rows down to the rate row, on every sheet that can run.
void LayoutTest::everyKillSheetShowsItsRateRow() {
    QFETCH(int, game);
    startGame(static_cast<Game>(game));
    mainWindow->resize(kSmallScreen);
    mainWindow->openPage(PageId::bankerKill);
    auto* tabs = control<QTabWidget>(mainWindow->pageWidget(PageId::bankerKill), "pc_tdsh");
    int sheetsRun = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        tabs->setCurrentIndex(i);
        QTest::qWait(10);
        QWidget* sheet = tabs->widget(i);
        for (QPushButton* start : sheet->findChildren<QPushButton*>(QRegularExpression("^b_.*_start$")))
            if (start->isVisible()) QTest::mouseClick(start, Qt::LeftButton);
        QTest::qWait(20);
        for (const QTableView* grid : sheet->findChildren<QTableView*>(QRegularExpression("^sg_"))) {
            if (!grid->isVisible()) continue;
            const std::optional<bool> inView = rateRowInView(grid);
            if (!inView) continue;
            ++sheetsRun;
            QVERIFY2(*inView, qPrintable(grid->objectName()));
        }
        grabIfAsked(mainWindow,
                    QStringLiteral("%1_run_tdsh_%2").arg(QTest::currentDataTag(), sheet->objectName()));
    }
    QVERIFY(sheetsRun >= 4);
}

void LayoutTest::pagesGrowWithALargerWindow_data() {
    QTest::addColumn<int>("page");
    for (std::size_t i = 0; i < std::size(kPageCases); ++i)
        QTest::newRow(kPageCases[i].name) << static_cast<int>(i);
}

void LayoutTest::pagesGrowWithALargerWindow() {
    QFETCH(int, page);
    startGame(Game::OneSpecial);
    const PageCase& c = kPageCases[page];
    QVERIFY(openForTest(c.id));
    mainWindow->resize(kLargeScreen);
    QTest::qWait(20);
    const QWidget* pageWidget = mainWindow->pageWidget(c.id);
    QVERIFY2(pageWidget->width() > kSmallScreen.width() + 400, qPrintable(sizeText(pageWidget->size())));
    QVERIFY2(pageWidget->height() > kSmallScreen.height() + 200, qPrintable(sizeText(pageWidget->size())));
    mainWindow->resize(kSmallScreen);
    QTest::qWait(20);
}

void LayoutTest::everyDialogFitsTheSmallScreen_data() {
    QTest::addColumn<int>("dialog");
    for (std::size_t i = 0; i < std::size(kDialogCases); ++i)
        QTest::newRow(kDialogCases[i].name) << static_cast<int>(i);
}

void LayoutTest::everyDialogFitsTheSmallScreen() {
    QFETCH(int, dialog);
    const DialogCase& c = kDialogCases[dialog];
    startGame(Game::OneSpecial);
    std::unique_ptr<QDialog> window(c.make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList faults;
    forEachSubPage(window.get(), QString::fromLatin1(c.name), [&](const QString& where) {
        faults << smallScreenFaults(window.get(), window.get(), where);
    });
    window->hide();
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void LayoutTest::theModalDissectionFitsTheSmallScreen() {
    startGame(Game::OneSpecial);
    DissectionInput input;
    for (int i = 0; i < workspace().mainStore.count(); ++i) input.series.push_back(60 + (i * 37) % 90);
    input.seriesMin = 60;
    input.seriesMax = 149;
    input.title = "和值";
    input.name = "和值";
    input.cursorRow = std::max(1, static_cast<int>(input.series.size()) - kDissectionLeadDraws);
    bool shown = false;
    QStringList faults;
    whenModalShown([&](QDialog* dialog) {
        shown = true;
        forEachSubPage(dialog, QStringLiteral("modal"),
                       [&](const QString& where) { faults << smallScreenFaults(dialog, dialog, where); });
        grabIfAsked(dialog, QStringLiteral("zbpxz_modal"));
        dialog->reject();
    });
    handover::openDissection(input, handover::DissectionWindow::Modal, mainWindow);
    QVERIFY(shown);
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
