// The dual-zone tab of the filter page and the popup of the special result set: matching the main and
// special result sets, random full tickets, the prize check through its dialog, result files, printing,
// editing tickets and groups and the forecast row — each driven through the controls and popup entries.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

#include "app/dialogs/filter/dual_prize_dialog.h"
#include "app/main_window.h"
#include "app/pages/filter/dual_zone_tab.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/special_results.h"
#include "core/combos/combo_filter.h"
#include "core/combos/dual_match.h"
#include "core/combos/special_filter.h"
#include "core/text/gbk.h"
#include "core/types/lottery_type.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using Numbers = std::vector<int>;

// Twelve draws are written for either game, so the five-and-two history holds issues kFirstIssue
// through kFirstIssue + 11; issue 2030001 in the prize test lies outside it.
constexpr int kHistoryDraws = 12;
// Each history row starts with kFirstIssue + r, so the prize test finds the draw of row 3 by
// typing kFirstIssue + 3 into the issue field.
constexpr int kFirstIssue = 2021001;

// The game of slot 0 in a test: five of 1..35 with two of 1..12, or the default six of 1..33 with one of
// 1..16.
enum class Game { FiveAndTwo, SixAndOne };

// The draw of issue kFirstIssue + r in the five-and-two history.
Numbers fiveAndTwoDraw(int r) {
    // Five main numbers, then two special ones; only the fifth main number changes, cycling 29..34
    // every six draws. For r = 3 this gives 01 08 15 22 32 + 03 11, the draw the prize test checks
    // against.
    return {1, 8, 15, 22, 29 + r % 6, 3, 11};
}

// Runs as the start-up hook of StartedProgram, so the files exist before the program reads them.
// SixAndOne keeps the default type table and writes sample draws; FiveAndTwo rewrites slot 0 and
// writes its own rows.
void prepare(const TestHome& home, Game game) {
    QDir().mkpath(home.file("database"));
    if (game == Game::SixAndOne) {
        writeDrawFile(home.file("database/basedata0.rec"), sampleDraws(kHistoryDraws));
        return;
    }
    // Starting from the default table leaves every other slot as it was; only the name, counts and
    // upper bounds of slot 0 change.
    LotteryTypeTable table = defaultLotteryTypeTable();
    LotteryType& five = table.slots[0];
    five.name = "超级大乐透";
    five.mainCount = 5;
    five.mainTo = 35;
    five.specialCount = 2;
    five.specialTo = 12;
    // On failure QVERIFY returns from this function at once, so no draw file is written for that
    // run.
    QVERIFY(saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok());
    DrawRows rows;
    for (int r = 0; r < kHistoryDraws; ++r) {
        Numbers draw = fiveAndTwoDraw(r);
        // The issue goes in front of the numbers, giving rows of issue, five main and two special
        // fields.
        draw.insert(draw.begin(), kFirstIssue + r);
        rows.push_back(draw);
    }
    writeDrawFile(home.file("database/basedata0.rec"), rows);
}

// A started program with a short history of the game, empty result sets, the file dialogs answered by
// the test; `tab` is the page's dual tab.
struct DualFixture {
    // The program is started first; then only the file dialogs are routed to `files`, the start-up
    // messages are dropped, and all three result sets are emptied so every test begins with no
    // tickets or groups. showResults draws the tab's grid from the now empty dual set.
    explicit DualFixture(Game game = Game::FiveAndTwo)
        : program([game](const TestHome& home) { prepare(home, game); }) {
        // The returned platform is kept so the destructor can put its file handler back; the other
        // three slots are left null here.
        previous = installPlatform(Platform{nullptr, &files, nullptr, nullptr});
        program.platform.messages.messages.clear();
        filterPage->filter().results.clear();
        filterPage->specialResults().clear();
        filterPage->dualResults().clear();
        tab = pagePart<DualZoneTab>(filterPage, "ts_sqpp");
        tab->showResults();
    }
    // Only the file slot of the earlier platform is restored; the other slots stay null as they
    // were installed.
    ~DualFixture() { installPlatform(Platform{nullptr, previous.files, nullptr, nullptr}); }

    // Each message box text the program showed since the last clear, in order; tests compare this
    // list with the single refusal they expect.
    QStringList messages() const { return program.platform.messages.texts(); }
    void clearMessages() { program.platform.messages.messages.clear(); }

    StartedProgram program;
    FileAnswers files;
    Platform previous;
    DualZoneTab* tab = nullptr;

    // The tab's result grid, its status line and its prize memo.
    QTableView* resultGrid() const { return control<QTableView>(tab, "sg_sqresult"); }
    QLabel* statusLabel() const { return control<QLabel>(tab, "l_sqstatus"); }
    QPlainTextEdit* prizeSummaryMemo() const { return control<QPlainTextEdit>(tab, "m_djjg"); }
};

// Writes a picture only when QORVEL_ZHDUAL_SHOT names a directory, as <dir>/<name>.png; otherwise
// it does nothing, so the tests never depend on it.
void saveShot(QWidget* w, const char* name) {
    const QString dir = qEnvironmentVariable("QORVEL_ZHDUAL_SHOT");
    if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
}

// The helpers below read the current game from the workspace, so the same tests work for either
// game's counts and labels.
int mainCount() {
    return workspace().params.mainCount;
}
QString mainLabel() {
    return fromUtf8(workspace().mainLabel());
}
QString specialLabel() {
    return fromUtf8(workspace().specialLabel());
}
DualResultSet& dual() {
    return filterPage->dualResults();
}

// The first `count` main tickets in lexicographic order ({1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, ...).
void setMainResults(int count) {
    // Steps through the tickets in lexicographic order, one at a time, as odometer-style
    // successors.
    ResultSet& results = filterPage->filter().results;
    results.clear();
    const int n = mainCount(), top = workspace().params.mainTo;
    std::vector<int32_t> t(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) t[static_cast<std::size_t>(i)] = i + 1;
    for (int k = 0; k < count; ++k) {
        results.appendNumbers(t.data(), n);
        // Finds the rightmost number that can still grow; the largest value position i may hold is
        // top - (n - 1 - i). With n = 5 and top = 35, {1, 2, 3, 4, 35} stops at i = 3, which
        // becomes 5 and is followed by 6, giving {1, 2, 3, 5, 6}.
        int i = n - 1;
        while (i >= 0 && t[static_cast<std::size_t>(i)] == top - (n - 1 - i)) --i;
        // Once every position is at its maximum, the last ticket has been appended; a count above
        // the number of tickets that exist yields fewer results, not repeats.
        if (i < 0) break;
        ++t[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < n; ++j)
            t[static_cast<std::size_t>(j)] = t[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// k counts from 1, as the matching test uses it; only the first mainCount bytes of the slot are
// taken, so any further bytes play no part in the comparisons.
Numbers mainTicket(int k) {
    const Combination& c = filterPage->filter().results.slot(k);
    return Numbers(c.bytes.begin(), c.bytes.begin() + mainCount());
}

// Special groups k = {k, k + 1} (one number per entry for a game with one special number).
void setSpecialResults(int count) {
    SpecialResultSet& specials = filterPage->specialResults();
    specials.clear();
    // Each group differs from the others, e.g. count = 3 gives {1, 2}, {2, 3}, {3, 4}, so a
    // distinct pairing shows up as a distinct pair in the matching test.
    for (int k = 1; k <= count; ++k) specials.appendNumbers({k, k + 1});
}

Numbers specialGroup(int k) {
    // Reads group k, counted from 1, with as many numbers as the current game has special numbers.
    const std::vector<int32_t> g = filterPage->specialResults().numbers(k, workspace().params.specialCount);
    return Numbers(g.begin(), g.end());
}

// The defaulted == compares both vectors, so whole lists of tickets can be compared in one
// QVERIFY.
struct FullTicket {
    Numbers main;
    Numbers special;
    bool operator==(const FullTicket&) const = default;
};

FullTicket ticketAt(int k) {
    // Ticket indexes count from 1; allTickets walks 1..count in the set's order.
    const DualTicket& t = dual().at(k);
    return {Numbers(t.main.begin(), t.main.end()), Numbers(t.special.begin(), t.special.end())};
}

std::vector<FullTicket> allTickets() {
    std::vector<FullTicket> out;
    for (int k = 1; k <= dual().count(); ++k) out.push_back(ticketAt(k));
    return out;
}

// Replaces the dual set directly without redrawing; tests that look at the grid call showResults
// afterwards.
void setTickets(const std::vector<FullTicket>& tickets) {
    dual().clear();
    for (const FullTicket& t : tickets)
        dual().append({std::vector<int32_t>(t.main.begin(), t.main.end()),
                       std::vector<int32_t>(t.special.begin(), t.special.end()), 0});
}

// Row and column are 0-based model indexes; column 0 holds the serial label such as 第1条, columns
// 1..5 the main numbers and the rest the special ones.
QString cell(DualZoneTab& tab, int row, int column) {
    return control<QTableView>(&tab, "sg_sqresult")->model()->index(row, column).data().toString();
}

QStringList headers(const QAbstractItemModel* model) {
    QStringList out;
    // Horizontal header texts, left to right, so a whole header row can be compared at once.
    for (int c = 0; c < model->columnCount(); ++c) out << model->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Two digits per number joined by dashes: {3, 11} gives "03-11", the form the prize dialog shows
// after an issue fills it.
QString fieldText(const Numbers& numbers) {
    QStringList parts;
    for (int n : numbers) parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join('-');
}

// Presses a button as a click does. The tab lives on the page in a hidden window, where a mouse event
// would be placed by a layout that was never made.
void click(QWidget* parent, const char* name) {
    control<QPushButton>(parent, name)->click();
}

void typeInto(QLineEdit* field, const QString& text) {
    // The whole text is selected and deleted before typing, so an empty text leaves the field
    // cleared; the editor cases expecting 不能为空 and the prize cases expecting 请输入 depend on that.
    field->selectAll();
    field->del();
    field->setCursorPosition(0);
    // The dashes are removed before the keys are sent, so "05-03" arrives as the digits 0503.
    QTest::keyClicks(field, QString(text).remove('-'));
}

// Types the fields of the open ticket editor (an empty text leaves a field untouched; a missing field is
// skipped), presses OK, and cancels a dialog that stayed open.
struct EditorAnswer {
    QString caption;
    QString mainStart;
    QString specialStart;
    bool stayedOpen = false;
};
// Must be called before the entry that opens the editor is triggered, as every caller does,
// because the dialog runs modally. A field the dialog lacks is neither read nor typed into, which
// the special-group editor relies on.
void answerTicketEditor(const QString& mainText, const QString& specialText, EditorAnswer* out) {
    whenModalShown([=](QDialog* dialog) {
        out->caption = dialog->windowTitle();
        auto* mainField = dialog->findChild<QLineEdit*>("me_zh");
        auto* specialField = dialog->findChild<QLineEdit*>("me_fq");
        // The start texts are read before anything is typed, so they show what the editor was
        // opened with, e.g. the selected ticket when modifying.
        if (mainField) out->mainStart = mainField->text();
        if (specialField) out->specialStart = specialField->text();
        if (mainField) typeInto(mainField, mainText);
        if (specialField) typeInto(specialField, specialText);
        saveShot(dialog, "ticket_editor");
        click(dialog, "b_ok");
        // After OK a refused input leaves the dialog visible; it is then cancelled so the modal
        // call returns and the test can check the message.
        out->stayedOpen = dialog->isVisible();
        if (out->stayedOpen) click(dialog, "b_cancel");
    });
}

// Works the prize dialog: types the issue, records what the number fields then show, types the numbers
// given (empty: keeps what the issue filled in) and presses OK; a dialog still open is cancelled.
struct PrizeAnswer {
    QString caption;
    QString mainAfterIssue;
    QString specialAfterIssue;
    QString mainLabel;
    QString specialLabel;
    bool stayedOpen = false;
};
// A null text (QString()) leaves its field as the issue filled it, while an empty literal clears
// it; the refusal cases use "" to get 请输入 messages.
void answerPrizeDialog(const QString& issue, const QString& mainText, const QString& specialText,
                       PrizeAnswer* out) {
    whenModalShown([=](QDialog* dialog) {
        out->caption = dialog->windowTitle();
        out->mainLabel = control<QLabel>(dialog, "l_zq")->text();
        out->specialLabel = control<QLabel>(dialog, "l_fq")->text();
        auto* issueField = control<QLineEdit>(dialog, "me_djqs");
        auto* mainField = control<QLineEdit>(dialog, "me_zq");
        auto* specialField = control<QLineEdit>(dialog, "me_fq");
        // Focus and a cursor at 0 make the typed issue land at the start of the field.
        issueField->setFocus();
        issueField->setCursorPosition(0);
        QTest::keyClicks(issueField, issue);
        // Read right after the issue is typed, before any numbers, to see what the issue alone
        // filled in.
        out->mainAfterIssue = mainField->text();
        out->specialAfterIssue = specialField->text();
        if (!mainText.isNull()) typeInto(mainField, mainText);
        if (!specialText.isNull()) typeInto(specialField, specialText);
        saveShot(dialog, "prize_dialog");
        click(dialog, "b_ok");
        out->stayedOpen = dialog->isVisible();
        if (out->stayedOpen) click(dialog, "b_cancel");
    });
}

// Separators are skipped, so only the entries' captions are compared.
QStringList popupCaptions(const QMenu* menu) {
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) captions << a->text();
    return captions;
}

void trigger(QAction* action, const char* name) {
    // Aborts the whole run with the entry's name instead of dereferencing a null action.
    if (!action) qFatal("missing popup entry %s", name);
    action->trigger();
}

// The forecast row's fields 1..count, or nothing when there is no forecast row.
std::optional<Numbers> forecastFields(int count) {
    // The forecast row is found by its first field holding kForecastIssue; the count fields after
    // it are returned, with 0 wherever nothing was filled in.
    const DrawStore& store = workspace().mainStore;
    for (int r = 1; r <= store.count(); ++r)
        if (store.row(r).fields[0] == kForecastIssue)
            return Numbers(store.row(r).fields.begin() + 1, store.row(r).fields.begin() + 1 + count);
    return std::nullopt;
}

}  // namespace

// Each slot builds its own DualFixture, so every test starts from a freshly started program with
// empty result sets.
class FilterDualTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs once before all slots and silences the offscreen platform's warnings.
    void initTestCase() { quietOffscreenWarnings(); }
    void matchingPairsMainAndSpecialResults();
    void matchingRefusals();
    void randomTicketsFollowTheCountField();
    void prizeCheckFillsFromIssueAndSortsByLevel();
    void prizeDialogRefusesMalformedNumbers();
    void resultsSurviveSaveAndLoad();
    void printFileListsEveryTicket();
    void ticketsAreAddedModifiedAndDeleted();
    void entriesNeedASelectedRow();
    void forecastRowTakesTheSelectedTicket();
    void specialGroupPopupEditsTheSet();
    void singleSpecialPopupWritesTheForecastRow();
};

void FilterDualTest::matchingPairsMainAndSpecialResults() {
    DualFixture fx;
    // Expected counts: sequential (rb_sxpp) gives one ticket per main result, 5x2 → 5 and 300x200
    // → 300; rb_sjpp gives one per main result with a group picked from the set, 7x3 → 7; rb_qzhpp
    // pairs every main with every group, 3x4 → 12.
    const struct {
        const char* radio;
        int mains;
        int specials;
        int tickets;
    } cases[] = {
        {"rb_sxpp", 5, 2, 5},
        {"rb_sxpp", 300, 200, 300},
        {"rb_sjpp", 7, 3, 7},
        {"rb_qzhpp", 3, 4, 12},
    };
    for (const auto& c : cases) {
        const QString tag = QStringLiteral("%1 %2x%3").arg(c.radio).arg(c.mains).arg(c.specials);
        setMainResults(c.mains);
        setSpecialResults(c.specials);
        control<QRadioButton>(fx.tab, c.radio)->setChecked(true);
        click(fx.tab, "b_startpp");
        QVERIFY2(fx.messages().isEmpty(), qPrintable(tag));
        QCOMPARE(dual().count(), c.tickets);
        std::set<std::pair<Numbers, Numbers>> pairs;
        for (int k = 1; k <= dual().count(); ++k) {
            const FullTicket t = ticketAt(k);
            const QString at = tag + QStringLiteral(" ticket %1").arg(k);
            if (QString(c.radio) == "rb_qzhpp") {
                // The full pairing runs main-major: ticket k uses main (k - 1) / specials + 1 and
                // group (k - 1) % specials + 1; with four groups, ticket 6 is main 2 with group 2.
                QVERIFY2(t.main == mainTicket((k - 1) / c.specials + 1), qPrintable(at));
                QVERIFY2(t.special == specialGroup((k - 1) % c.specials + 1), qPrintable(at));
            } else {
                QVERIFY2(t.main == mainTicket(k), qPrintable(at));
                if (QString(c.radio) == "rb_sxpp")
                    QVERIFY2(t.special == specialGroup((k - 1) % c.specials + 1), qPrintable(at));
                else
                    QVERIFY2(t.special.front() >= 1 && t.special.front() <= c.specials, qPrintable(at));
            }
            pairs.insert({t.main, t.special});
        }
        // Every ticket is a different pairing.
        QCOMPARE(static_cast<int>(pairs.size()), c.tickets);
        const QAbstractItemModel* grid = fx.resultGrid()->model();
        QCOMPARE(grid->rowCount(), c.tickets);
        // A serial column, then five main and two special columns named by the workspace labels
        // with 1-based suffixes.
        QCOMPARE(headers(grid),
                 (QStringList{"序号"} << mainLabel() + "1" << mainLabel() + "2" << mainLabel() + "3"
                                      << mainLabel() + "4" << mainLabel() + "5" << specialLabel() + "1"
                                      << specialLabel() + "2"));
        QCOMPARE(cell(*fx.tab, 0, 0), QStringLiteral("第1条"));
        // Centred cells; the serial column and every number column, the special ones included, coloured.
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QModelIndex index = grid->index(0, column);
            // Checked on every column of the first row.
            QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(),
                     column == 0 ? QColor(251, 232, 210) : QColor(206, 255, 255));
        }
        // Column 6 is the first special number of the last row, padded to two digits like the
        // other number cells.
        QCOMPARE(cell(*fx.tab, c.tickets - 1, 6),
                 QStringLiteral("%1").arg(ticketAt(c.tickets).special[0], 2, 10, QLatin1Char('0')));
        // The same text must appear on the tab's status line and in the main window's status bar.
        const QString status = QStringLiteral("超强组号  已得到双区组合数有%1个").arg(c.tickets);
        QCOMPARE(fx.statusLabel()->text(), status);
        QCOMPARE(mainWindow->statusText(), status);
    }
    // The sequential matching of five main and two special results alternates the groups.
    setMainResults(5);
    setSpecialResults(2);
    control<QRadioButton>(fx.tab, "rb_sxpp")->setChecked(true);
    click(fx.tab, "b_startpp");
    // With two groups the groups alternate: tickets 1, 3, 5 get {1, 2} and tickets 2, 4 get {2,
    // 3}.
    for (int k = 1; k <= 5; ++k) QCOMPARE(ticketAt(k).special, specialGroup(k % 2 == 1 ? 1 : 2));
    saveShot(fx.tab, "tab");
}

void FilterDualTest::matchingRefusals() {
    DualFixture fx;
    const QString noSpecials = specialLabel() + "没有过滤结果，请先得出" + specialLabel() + "过滤结果";
    const QString limit = QStringLiteral("双区组合后得到的注数不能超过50000条，请缩小过滤范围");
    // 300 mains x 200 groups fully paired is 60000 tickets, over the limit; kMaxDualTickets + 1
    // sequential mains is over it too. With no main results the main message comes first even when
    // the special set is also empty; rb_sjpp with no groups gets the special-area message.
    const struct {
        const char* radio;
        int mains;
        int specials;
        QString message;
    } cases[] = {
        {"rb_qzhpp", 300, 200, limit},
        {"rb_sxpp", kMaxDualTickets + 1, 2, limit},
        {"rb_sxpp", 0, 2, QStringLiteral("主区没有过滤结果，请先在主区号码中得出过滤结果")},
        {"rb_qzhpp", 0, 0, QStringLiteral("主区没有过滤结果，请先在主区号码中得出过滤结果")},
        {"rb_sjpp", 4, 0, noSpecials},
    };
    // A refused matching keeps the tickets there were.
    const std::vector<FullTicket> before{{{1, 2, 3, 4, 5}, {1, 2}}, {{6, 7, 8, 9, 10}, {3, 4}}};
    // Two known tickets are set first so each refusal can be seen to leave them and the grid
    // untouched.
    setTickets(before);
    fx.tab->showResults();
    for (const auto& c : cases) {
        fx.clearMessages();
        setMainResults(c.mains);
        setSpecialResults(c.specials);
        control<QRadioButton>(fx.tab, c.radio)->setChecked(true);
        click(fx.tab, "b_startpp");
        // Exactly one message per refusal, with nothing shown after it.
        QCOMPARE(fx.messages(), QStringList{c.message});
        QVERIFY(allTickets() == before);
        QCOMPARE(fx.resultGrid()->model()->rowCount(), 2);
    }
}

void FilterDualTest::randomTicketsFollowTheCountField() {
    DualFixture fx;
    // The count field starts as "  10", with two leading spaces.
    QCOMPARE(control<QLineEdit>(fx.tab, "me_jxzh2")->text(), QStringLiteral("  10"));
    const struct {
        const char* text;
        int tickets;  // -1: refused
    } cases[] = {{"  10", 10}, {"", 10}, {" 3 ", 3}, {"0", -1}, {"50001", -1}};
    const TypeParams& p = workspace().params;
    for (const auto& c : cases) {
        fx.clearMessages();
        // One ticket is set before each case: a refusal must leave it, and a success replaces it,
        // so the count equals the case's tickets, not one more.
        setTickets({{{1, 2, 3, 4, 5}, {1, 2}}});
        control<QLineEdit>(fx.tab, "me_jxzh2")->setText(QString::fromLatin1(c.text));
        click(fx.tab, "b_jxzh2");
        if (c.tickets < 0) {
            QCOMPARE(fx.messages(), QStringList{QStringLiteral("机选注数必须在1到50000之间")});
            // The refused count leaves the single ticket set before the case.
            QCOMPARE(dual().count(), 1);
            continue;
        }
        QVERIFY2(fx.messages().isEmpty(), c.text);
        QCOMPARE(dual().count(), c.tickets);
        for (const FullTicket& t : allTickets()) {
            QCOMPARE(static_cast<int>(t.main.size()), p.mainCount);
            QCOMPARE(static_cast<int>(t.special.size()), p.specialCount);
            // adjacent_find with greater_equal finds the first pair where a >= b; finding none
            // means the numbers rise strictly, so they are sorted and never repeat.
            QVERIFY(std::adjacent_find(t.main.begin(), t.main.end(), std::greater_equal<>()) == t.main.end());
            QVERIFY(std::adjacent_find(t.special.begin(), t.special.end(), std::greater_equal<>()) ==
                    t.special.end());
            // Because the numbers are sorted, checking the first and last against the game's range
            // covers every number.
            QVERIFY(t.main.front() >= p.mainFrom && t.main.back() <= p.mainTo);
            QVERIFY(t.special.front() >= p.specialFrom && t.special.back() <= p.specialTo);
        }
        QCOMPARE(fx.statusLabel()->text(), QStringLiteral("超强组号  已得到双区组合数有%1个").arg(c.tickets));
    }
}

void FilterDualTest::prizeCheckFillsFromIssueAndSortsByLevel() {
    DualFixture fx;
    // Issue kFirstIssue + 3 drew 01 08 15 22 32 + 03 11.
    const int issue = kFirstIssue + 3;
    const Numbers drawn = fiveAndTwoDraw(3);
    // Levels follow from the count of main plus special numbers matched against 01 08 15 22 32 +
    // 03 11.
    const std::vector<FullTicket> tickets{
        {{1, 8, 30, 33, 34}, {5, 6}},   // 2 + 0: no prize
        {{1, 8, 15, 22, 24}, {3, 12}},  // 4 + 1: fifth prize
        {{2, 4, 6, 9, 10}, {3, 11}},    // 0 + 2: eighth prize
        {{1, 8, 15, 22, 32}, {3, 11}},  // 5 + 2: first prize
    };
    setTickets(tickets);
    fx.tab->showResults();
    QCOMPARE(headers(fx.resultGrid()->model()).last(), specialLabel() + "2");

    PrizeAnswer answer;
    // Null number texts keep what the issue fills in, so the check uses the drawn numbers of that
    // issue.
    answerPrizeDialog(QString::number(issue), QString(), QString(), &answer);
    click(fx.tab, "b_dj");
    QVERIFY(!answer.stayedOpen);
    QVERIFY(fx.messages().isEmpty());
    QCOMPARE(answer.caption, QStringLiteral("对奖"));
    QCOMPARE(answer.mainLabel, mainLabel());
    QCOMPARE(answer.specialLabel, specialLabel());
    // The issue fills both fields with the drawn numbers: "01-08-15-22-32" and "03-11".
    QCOMPARE(answer.mainAfterIssue, fieldText(Numbers(drawn.begin(), drawn.begin() + 5)));
    QCOMPARE(answer.specialAfterIssue, fieldText(Numbers(drawn.begin() + 5, drawn.end())));

    // The tickets are reordered by level, best first: the first prize (index 3), fifth (1), eighth
    // (2), then no prize (0).
    QVERIFY(allTickets() == (std::vector<FullTicket>{tickets[3], tickets[1], tickets[2], tickets[0]}));
    const QAbstractItemModel* grid = fx.resultGrid()->model();
    // A level column is added after the two special columns, so the last header changes from the
    // second special label to 中奖情况.
    QCOMPARE(headers(grid).last(), QStringLiteral("中奖情况"));
    const int levelColumn = grid->columnCount() - 1;
    QStringList levels;
    for (int r = 0; r < grid->rowCount(); ++r) levels << cell(*fx.tab, r, levelColumn);
    QCOMPARE(levels, (QStringList{"一等奖", "五等奖", "八等奖", "未中奖"}));
    // The summary counts every level from first to eighth plus no prize, with zeros for levels
    // nobody reached.
    QCOMPARE(fx.prizeSummaryMemo()->toPlainText(),
             QStringLiteral("一等奖:1个;二等奖:0个;三等奖:0个;四等奖:0个;五等奖:1个;六等奖:0个;七等奖:0个;"
                            "八等奖:1个;未中奖:1个"));

    saveShot(fx.tab, "tab_levels");
    // A ticket added while the levels are shown gets its level against the same winning numbers.
    EditorAnswer added;
    // Typed unsorted; 01 08 15 22 32 all match and of 03 05 only 03 does, 5 + 1, which the level
    // column shows as second prize for the fifth row.
    answerTicketEditor(QStringLiteral("32-22-15-08-01"), QStringLiteral("05-03"), &added);
    trigger(fx.tab->entry("mi_tjzh"), "mi_tjzh");
    QVERIFY(!added.stayedOpen);
    QCOMPARE(cell(*fx.tab, 4, levelColumn), QStringLiteral("二等奖"));

    // A new matching drops the level column and the summary.
    setMainResults(2);
    setSpecialResults(1);
    click(fx.tab, "b_startpp");
    QVERIFY(!headers(fx.resultGrid()->model()).contains(QStringLiteral("中奖情况")));
    QVERIFY(fx.prizeSummaryMemo()->toPlainText().isEmpty());

    // An issue that was not drawn fills nothing; typed numbers are checked instead.
    setTickets({{{2, 4, 6, 9, 10}, {3, 11}}});
    answerPrizeDialog(QStringLiteral("2030001"), QStringLiteral("02-04-06-09-10"), QStringLiteral("01-05"),
                      &answer);
    click(fx.tab, "b_dj");
    QVERIFY(!answer.stayedOpen);
    QVERIFY(!answer.mainAfterIssue.contains(QRegularExpression("[0-9]")));
    QCOMPARE(cell(*fx.tab, 0, fx.resultGrid()->model()->columnCount() - 1), QStringLiteral("三等奖"));
}

void FilterDualTest::prizeDialogRefusesMalformedNumbers() {
    DualFixture fx;
    const std::vector<FullTicket> tickets{{{1, 2, 3, 4, 5}, {1, 2}}, {{6, 7, 8, 9, 10}, {3, 4}}};
    const QString mains = QStringLiteral("01-02-03-04-05");
    const QString specials = QStringLiteral("01-02");
    const struct {
        QString main;
        QString special;
        QString message;
    } cases[] = {
        {QStringLiteral("01-02-03-04"), specials, QStringLiteral("'' 不是有效的整数")},
        {QStringLiteral("01-02-03-04-36"), specials, mainLabel() + "必须在1到35之间"},
        {QStringLiteral("01-02-02-04-05"), specials, QStringLiteral("同一组号中的号码不能重复")},
        {mains, QStringLiteral("13-01"), specialLabel() + "必须在1到12之间"},
        {mains, QStringLiteral("04-04"), QStringLiteral("同一组号中的号码不能重复")},
        {mains, QStringLiteral(""), QStringLiteral("请输入") + specialLabel()},
        {QStringLiteral(""), specials, QStringLiteral("请输入") + mainLabel()},
    };
    for (const auto& c : cases) {
        fx.clearMessages();
        setTickets(tickets);
        fx.tab->showResults();
        PrizeAnswer answer;
        // A null issue types nothing, so only the typed numbers are checked.
        answerPrizeDialog(QString(), c.main, c.special, &answer);
        click(fx.tab, "b_dj");
        // Every refusal keeps the dialog open, shows one message, and leaves the tickets, the
        // columns and the summary as they were.
        QVERIFY2(answer.stayedOpen, qPrintable(c.message));
        QCOMPARE(fx.messages(), QStringList{c.message});
        QVERIFY(allTickets() == tickets);
        QVERIFY(!headers(fx.resultGrid()->model()).contains(QStringLiteral("中奖情况")));
        QVERIFY(fx.prizeSummaryMemo()->toPlainText().isEmpty());
    }
    // With no tickets there is nothing to check and no dialog.
    fx.clearMessages();
    dual().clear();
    // With an empty set the refusal comes before any dialog opens, so no answer is prepared.
    click(fx.tab, "b_dj");
    QCOMPARE(fx.messages(), QStringList{QStringLiteral("没有双区组号，请先匹配或机选组号")});
}

void FilterDualTest::resultsSurviveSaveAndLoad() {
    DualFixture fx;
    const std::vector<FullTicket> tickets{{{3, 9, 17, 25, 33}, {2, 12}}, {{1, 2, 3, 4, 35}, {1, 7}}};
    setTickets(tickets);
    fx.tab->showResults();
    const QString file = fx.program.home.file("dual");
    // Each file dialog takes the next queued answer; the name is given without an extension and
    // the save adds ".txt".
    fx.files.answers << file;
    trigger(fx.tab->entry("mi_bczh"), "mi_bczh");
    QVERIFY(fx.messages().isEmpty());
    // One line per ticket: every number as two digits followed by a space, main then special,
    // ending in CRLF.
    QCOMPARE(fileBytes(file + ".txt"), QByteArray("03 09 17 25 33 02 12 \r\n01 02 03 04 35 01 07 \r\n"));

    setTickets({});
    // The load dialog is answered with the full name, extension included.
    fx.files.answers << file + ".txt";
    trigger(fx.tab->entry("mi_zrzh"), "mi_zrzh");
    QVERIFY(fx.messages().isEmpty());
    QVERIFY(allTickets() == tickets);
    QCOMPARE(fx.resultGrid()->model()->rowCount(), 2);
    QCOMPARE(fx.statusLabel()->text(), QStringLiteral("超强组号  已得到双区组合数有2个"));
    // Titles and filters are recorded in the order the dialogs were shown; the open title keeps
    // its leading space.
    QCOMPARE(fx.files.titles, (QStringList{"保存双区组号结果", " 打开双区组号结果存储文件"}));
    QCOMPARE(fx.files.filters, (QStringList{"双区组号结果文件(*.txt)", "双区组号结果文件(*.txt)"}));

    // A missing file leaves the tickets as they are.
    fx.files.answers << fx.program.home.file("missing.txt");
    trigger(fx.tab->entry("mi_zrzh"), "mi_zrzh");
    QCOMPARE(fx.messages().size(), 1);
    QVERIFY(allTickets() == tickets);
}

void FilterDualTest::printFileListsEveryTicket() {
    DualFixture fx;
    setTickets({{{3, 9, 17, 25, 33}, {2, 12}}, {{1, 2, 3, 4, 35}, {1, 7}}});
    click(fx.tab, "b_dy");
    const QString file = fx.program.home.file("temppadnote.txt");
    // The print entry writes temppadnote.txt into the test home and hands that one path to the
    // shell to open.
    QCOMPARE(fx.program.platform.shell.requested, QStringList{file});
    // The file is GBK-encoded, so it is converted to UTF-8 before splitting into lines.
    QStringList lines = fromUtf8(gbkToUtf8(fileBytes(file).toStdString())).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.last(), QString());
    // Every line ends in CRLF, so the split leaves an empty last piece, dropped here. In the lines
    // below, 第1条 takes 2 + 1 + 2 = 5 columns, and seven spaces pad it to twelve.
    lines.removeLast();
    // No header: one line per ticket, the label in twelve columns (a Chinese character takes two), then
    // each number after six spaces.
    QCOMPARE(
        lines,
        (QStringList{
            QStringLiteral("第1条       ") + "      03      09      17      25      33      02      12",
            QStringLiteral("第2条       ") + "      01      02      03      04      35      01      07"}));
}

void FilterDualTest::ticketsAreAddedModifiedAndDeleted() {
    DualFixture fx;
    const std::vector<FullTicket> before{{{1, 2, 3, 4, 5}, {1, 2}}, {{6, 7, 8, 9, 10}, {3, 4}}};
    setTickets(before);
    fx.tab->showResults();

    EditorAnswer answer;
    // The typed numbers are unsorted; the added ticket is stored sorted as {5, 9, 14, 21, 33} {3,
    // 12}, appended as ticket 3 and selected at grid row 2.
    answerTicketEditor(QStringLiteral("33-05-21-09-14"), QStringLiteral("12-03"), &answer);
    trigger(fx.tab->entry("mi_tjzh"), "mi_tjzh");
    QVERIFY(!answer.stayedOpen);
    QCOMPARE(answer.caption, QStringLiteral("添加组号"));
    QCOMPARE(dual().count(), 3);
    QVERIFY(ticketAt(3) == (FullTicket{{5, 9, 14, 21, 33}, {3, 12}}));
    QCOMPARE(fx.resultGrid()->selectionModel()->selectedRows().first().row(), 2);
    QCOMPARE(fx.statusLabel()->text(), QStringLiteral("超强组号  已得到双区组合数有3个"));

    // Grid row 1 is ticket 2, so the modify editor opens with its numbers 06-07-08-09-10 and
    // 03-04.
    fx.resultGrid()->selectRow(1);
    answerTicketEditor(QStringLiteral("11-12-13-14-15"), QStringLiteral("05-06"), &answer);
    trigger(fx.tab->entry("mi_xgzh"), "mi_xgzh");
    QVERIFY(!answer.stayedOpen);
    QCOMPARE(answer.caption, QStringLiteral("修改组号"));
    QCOMPARE(answer.mainStart, QStringLiteral("06-07-08-09-10"));
    QCOMPARE(answer.specialStart, QStringLiteral("03-04"));
    QVERIFY(ticketAt(2) == (FullTicket{{11, 12, 13, 14, 15}, {5, 6}}));
    // Row 1, column 1 is the modified ticket's first main number, so the grid is redrawn after the
    // edit.
    QCOMPARE(cell(*fx.tab, 1, 1), QStringLiteral("11"));

    // Empty or wrong fields keep the editor open and the ticket as it was.
    const struct {
        QString main;
        QString special;
        QString message;
    } bad[] = {
        {QStringLiteral(""), QStringLiteral("01-02"), QStringLiteral("不能为空")},
        {QStringLiteral("01-02-03-04-05"), QStringLiteral(""), QStringLiteral("不能为空")},
        {QStringLiteral("01-02-03-04-05"), QStringLiteral("00-02"), specialLabel() + "必须在1到12之间"},
    };
    for (const auto& c : bad) {
        fx.clearMessages();
        // The row is selected again before every try, and each refusal leaves ticket 2 as last
        // modified.
        fx.resultGrid()->selectRow(1);
        answerTicketEditor(c.main, c.special, &answer);
        trigger(fx.tab->entry("mi_xgzh"), "mi_xgzh");
        QVERIFY2(answer.stayedOpen, qPrintable(c.message));
        QCOMPARE(fx.messages(), QStringList{c.message});
        QVERIFY(ticketAt(2) == (FullTicket{{11, 12, 13, 14, 15}, {5, 6}}));
    }

    fx.resultGrid()->selectRow(0);
    // Deleting row 0 removes the first ticket; the serials are renumbered, so the new first row
    // reads 第1条.
    trigger(fx.tab->entry("mi_sczh"), "mi_sczh");
    QVERIFY(allTickets() ==
            (std::vector<FullTicket>{{{11, 12, 13, 14, 15}, {5, 6}}, {{5, 9, 14, 21, 33}, {3, 12}}}));
    QCOMPARE(fx.resultGrid()->model()->rowCount(), 2);
    QCOMPARE(cell(*fx.tab, 0, 0), QStringLiteral("第1条"));
    QCOMPARE(fx.statusLabel()->text(), QStringLiteral("超强组号  已得到双区组合数有2个"));
}

void FilterDualTest::entriesNeedASelectedRow() {
    DualFixture fx;
    const std::vector<FullTicket> before{{{1, 2, 3, 4, 5}, {1, 2}}};
    setTickets(before);
    fx.tab->showResults();
    fx.resultGrid()->clearSelection();
    // The seven captions in order; separators between them are not counted.
    QCOMPARE(popupCaptions(control<QMenu>(fx.tab, "pm_sqresult")),
             (QStringList{"加到预测区", "清除预测区", "保存组号", "载入组号", "添加组号", "删除组号",
                          "修改组号"}));
    const struct {
        const char* entry;
        const char* message;
    } cases[] = {{"mi_jdycq", "请先在上边的列表中选择一组号码"},
                 {"mi_sczh", "请先在上边的列表中选择一组需要删除的号码"},
                 {"mi_xgzh", "请先在上边的列表中选择一组需要修改的号码"}};
    // The draw count is kept so the forecast entry can be seen to add no row when nothing is
    // selected.
    const int draws = workspace().mainStore.count();
    for (const auto& c : cases) {
        fx.clearMessages();
        trigger(fx.tab->entry(c.entry), c.entry);
        QCOMPARE(fx.messages(), QStringList{QString::fromUtf8(c.message)});
        QVERIFY(allTickets() == before);
        QCOMPARE(workspace().mainStore.count(), draws);
    }
}

void FilterDualTest::forecastRowTakesTheSelectedTicket() {
    DualFixture fx;
    setTickets({{{1, 2, 3, 4, 5}, {1, 2}}, {{3, 9, 17, 25, 33}, {2, 12}}});
    fx.tab->showResults();
    DrawStore& store = workspace().mainStore;
    const int draws = store.count();
    // The store's cursor is set to 4 so the test can see it back at 4 after the forecast row is
    // added and cleared.
    store.setCursor(4);
    fx.resultGrid()->selectRow(1);
    trigger(fx.tab->entry("mi_jdycq"), "mi_jdycq");
    QVERIFY(fx.messages().isEmpty());
    // Adding puts exactly one row into the store, holding the selected ticket's five main and two
    // special numbers.
    QCOMPARE(store.count(), draws + 1);
    QCOMPARE(forecastFields(7).value_or(Numbers{}), (Numbers{3, 9, 17, 25, 33, 2, 12}));
    trigger(fx.tab->entry("mi_qcycq"), "mi_qcycq");
    // Clearing removes that row, leaving the count and the cursor as they were.
    QCOMPARE(store.count(), draws);
    QVERIFY(!forecastFields(7));
    QCOMPARE(store.cursor(), 4);
}

void FilterDualTest::specialGroupPopupEditsTheSet() {
    DualFixture fx;
    // A grid the way the group tab shows the set, redrawn whenever the popup changes it.
    QTableWidget grid(0, 3);
    int redraws = 0;
    const auto redraw = [&] {
        ++redraws;
        const SpecialResultGrid g = specialResultGrid(filterPage->specialResults(), 2);
        grid.setRowCount(static_cast<int>(g.rows.size()));
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < 3; ++c) grid.setItem(r, c, new QTableWidgetItem(fromUtf8(g.rows[r][c])));
    };
    // With true the popup carries all seven entries; the list test passes false and gets only the
    // two forecast entries. redraw is called after each change the popup makes.
    SpecialResults popup(*filterPage, &grid, true, redraw);
    setSpecialResults(2);
    redraw();
    // The count is reset after the test's own first draw, so only popup-caused redraws are
    // counted.
    redraws = 0;
    QCOMPARE(popupCaptions(control<QMenu>(&grid, "pm_fqresult")),
             (QStringList{"加到预测区", "清除预测区", "保存组号", "载入组号", "添加组号", "删除组号",
                          "修改组号"}));

    // Nothing selected: each entry that needs a row says so and changes nothing.
    grid.clearSelection();
    const struct {
        const char* entry;
        const char* message;
    } unselected[] = {{"mi_jdycq", "请先在上边的列表中选择一组号码"},
                      {"mi_sczh", "请先在上边的列表中选择一组需要删除的号码"},
                      {"mi_xgzh", "请先在上边的列表中选择一组需要修改的号码"}};
    for (const auto& c : unselected) {
        fx.clearMessages();
        trigger(popup.entry(c.entry), c.entry);
        QCOMPARE(fx.messages(), QStringList{QString::fromUtf8(c.message)});
    }
    // The refused entries call no redraw and write no forecast row.
    QCOMPARE(redraws, 0);
    QVERIFY(!forecastFields(7));

    EditorAnswer answer;
    // The group editor has no main field, so the null main text is skipped; "09-04" is stored
    // sorted as group 3, {4, 9}.
    answerTicketEditor(QString(), QStringLiteral("09-04"), &answer);
    trigger(popup.entry("mi_tjzh"), "mi_tjzh");
    QVERIFY(!answer.stayedOpen);
    QCOMPARE(specialGroup(3), (Numbers{4, 9}));
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.item(2, 1)->text(), QStringLiteral("04"));

    grid.selectRow(0);
    // Row 0 is group 1, so the editor starts from 01-02 and the group becomes {7, 11}.
    answerTicketEditor(QString(), QStringLiteral("07-11"), &answer);
    trigger(popup.entry("mi_xgzh"), "mi_xgzh");
    QCOMPARE(answer.caption, QStringLiteral("修改副区组号"));
    QCOMPARE(answer.specialStart, QStringLiteral("01-02"));
    QCOMPARE(specialGroup(1), (Numbers{7, 11}));

    // The group of the selected row goes into the forecast row's special fields.
    grid.selectRow(2);
    trigger(popup.entry("mi_jdycq"), "mi_jdycq");
    // A group alone fills only the special fields; the five main fields stay 0.
    QCOMPARE(forecastFields(7).value_or(Numbers{}), (Numbers{0, 0, 0, 0, 0, 4, 9}));
    trigger(popup.entry("mi_qcycq"), "mi_qcycq");
    QVERIFY(!forecastFields(7));

    grid.selectRow(1);
    // Deleting row 1 removes {2, 3}, moving {4, 9} from group 3 to group 2.
    trigger(popup.entry("mi_sczh"), "mi_sczh");
    QCOMPARE(filterPage->specialResults().count(), 2);
    QCOMPARE(specialGroup(2), (Numbers{4, 9}));
    QCOMPARE(grid.rowCount(), 2);
    // Three redraws: add, modify and delete; the forecast entries and refusals redraw nothing.
    QCOMPARE(redraws, 3);

    // Saved and loaded again the groups come back in order.
    const QString file = fx.program.home.file("groups.txt");
    // Two queued answers with the same name, one for the save and one for the load.
    fx.files.answers << file << file;
    trigger(popup.entry("mi_bczh"), "mi_bczh");
    filterPage->specialResults().clear();
    trigger(popup.entry("mi_zrzh"), "mi_zrzh");
    QCOMPARE(specialGroup(1), (Numbers{7, 11}));
    QCOMPARE(specialGroup(2), (Numbers{4, 9}));
    QCOMPARE(fx.files.titles, (QStringList{"保存副区组号结果", " 打开副区组号结果存储文件"}));
}

void FilterDualTest::singleSpecialPopupWritesTheForecastRow() {
    DualFixture fx(Game::SixAndOne);
    QListWidget list;
    SpecialResults popup(*filterPage, &list, false, [] {});
    // The set and the list are filled in the same order, so list row r names group r + 1.
    for (int n : {3, 8, 15}) {
        filterPage->specialResults().appendNumbers({n});
        list.addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    // The single-number popup has only the two forecast entries, and asking for any other entry
    // gives null.
    QCOMPARE(popupCaptions(control<QMenu>(&list, "pm_lhresult")), (QStringList{"加到预测区", "清除预测区"}));
    QVERIFY(!popup.entry("mi_tjzh"));

    // Row 1 is the number 8.
    list.setCurrentRow(1);
    trigger(popup.entry("mi_jdycq"), "mi_jdycq");
    QVERIFY(fx.messages().isEmpty());
    // Six main fields of the six-and-one game stay 0; the seventh field, the special one, holds 8.
    QCOMPARE(forecastFields(7).value_or(Numbers{}), (Numbers{0, 0, 0, 0, 0, 0, 8}));
    // A second number replaces the first in the same row.
    list.setCurrentRow(2);
    trigger(popup.entry("mi_jdycq"), "mi_jdycq");
    QCOMPARE(forecastFields(7).value_or(Numbers{}), (Numbers{0, 0, 0, 0, 0, 0, 15}));
    trigger(popup.entry("mi_qcycq"), "mi_qcycq");
    QVERIFY(!forecastFields(7));
}

// Creates the application and runs every private slot of the class in order.
QTEST_MAIN(FilterDualTest)
#include "filter_dual_test.moc"
