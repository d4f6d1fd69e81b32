// The main result set's popup on the filter page: editing tickets through the dialogs, the removal list,
// the prize check, result files, the print file, the forecast row and restoring transformed numbers —
// each driven by the popup entries and the dialogs' controls after a small run.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>

#include "app/dialogs/filter/result_dialogs.h"
#include "app/dialogs/issue_choice_dialog.h"
#include "app/main_window.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/main_results.h"
#include "core/combos/combo_filter.h"
#include "core/draws/data_transform.h"
#include "core/text/gbk.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using Numbers = std::vector<int>;

// Length of the history written to basedata0.rec before start; the prize check and forecast tests
// read their draws from this history.
constexpr int kHistoryDraws = 30;

// A started program with a short history and the file dialogs answered by the test.
struct ResultsFixture {
    // The start-up callback writes the draw file into the test home before the program reads it,
    // so every test begins with the same history.
    ResultsFixture()
        : program([](const TestHome& home) {
              QDir().mkpath(home.file("database"));
              writeDrawFile(home.file("database/basedata0.rec"), sampleDraws(kHistoryDraws));
          }) {
        // Only the file slot carries anything: it points at this fixture's FileAnswers so file
        // dialogs return the queued paths. The returned platform is kept so the destructor can put
        // its file slot back.
        previous = installPlatform(Platform{nullptr, &files, nullptr, nullptr});
        // Start-up notices (such as the screen-size note) are not the popup's.
        program.platform.messages.messages.clear();
    }
    // The destructor body runs before the members are destroyed, so the platform stops pointing at
    // `files` while that member still exists.
    ~ResultsFixture() { installPlatform(Platform{nullptr, previous.files, nullptr, nullptr}); }

    // Texts of the messages shown since the constructor emptied the list.
    QStringList messages() const { return program.platform.messages.texts(); }

    // The program under test; its constructor runs the home-preparation callback.
    StartedProgram program;
    // Paths handed to file dialogs in order, plus the titles and filters those dialogs were opened
    // with.
    FileAnswers files;
    // Platform as it was before this fixture, restored on destruction.
    Platform previous;
};

// Does nothing unless QORVEL_ZHRESULTS_SHOT names a folder; then it writes `name`.png there.
void saveShot(QWidget* w, const char* name) {
    const QString dir = qEnvironmentVariable("QORVEL_ZHRESULTS_SHOT");
    if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
}

// Dereferences the page's results object without a check, so it needs a started program.
MainResults& results() {
    return *filterPage->results();
}
ResultSet& resultSet() {
    return filterPage->filter().results;
}
// Numbers per ticket; it sizes the slice of a combination's bytes and the grid's number columns.
int mainCount() {
    return workspace().params.mainCount;
}
// Column 0 of this grid is skipped by the helpers; columns 1..mainCount hold the numbers, and the
// hit column follows them when shown.
QTableWidget* grid() {
    return control<QTableWidget>(filterPage, "sg_zqresult");
}
QString status() {
    return control<QLabel>(filterPage, "l_zh_status")->text();
}

// A run that keeps every ticket of the numbers 1..last.
void runOver(int last) {
    // Resetting first keeps conditions left by an earlier run in the same test from dropping
    // tickets; the two boxes are also unticked so that no condition removes anything.
    filterPage->resetConditions();
    control<QCheckBox>(filterPage, "cb_notequaldist")->setChecked(false);
    control<QCheckBox>(filterPage, "cb_specnext")->setChecked(false);
    std::vector<int> candidates;
    // With six numbers a ticket, 1..8 gives C(8,6) = 28 tickets, and 1..17 gives 12376.
    for (int n = 1; n <= last; ++n) candidates.push_back(n);
    filterPage->setCandidates(candidates);
    QTest::mouseClick(control<QPushButton>(filterPage, "b_filter"), Qt::LeftButton);
    // The run is asynchronous; the test waits up to two minutes for it to end.
    QVERIFY(QTest::qWaitFor([] { return !filterPage->running(); }, 120000));
}

Numbers ticketAt(int slot) {
    // Slots are 1-based, and only the first mainCount bytes are numbers; any later bytes are
    // ignored here.
    const Combination& c = resultSet().slot(slot);
    return Numbers(c.bytes.begin(), c.bytes.begin() + mainCount());
}

std::vector<Numbers> allTickets() {
    std::vector<Numbers> out;
    // Counts from 1 to count inclusive, matching the 1-based slots.
    for (int k = 1; k <= resultSet().count(); ++k) out.push_back(ticketAt(k));
    return out;
}

// The ticket a grid row shows.
Numbers gridTicket(int row) {
    Numbers t;
    // Starts at column 1 because column 0 is not a number.
    for (int c = 1; c <= mainCount(); ++c) t.push_back(grid()->item(row, c)->text().toInt());
    return t;
}

// Two-digit, zero-padded numbers joined by dashes, as the ticket dialog shows them: {1, 4, 18}
// becomes "01-04-18".
QString maskedText(const Numbers& t) {
    QStringList parts;
    for (int n : t) parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join('-');
}

// qFatal stops the whole test binary, so a renamed entry fails loudly instead of dereferencing
// null.
void trigger(const char* entry) {
    QAction* action = results().entry(entry);
    if (!action) qFatal("missing popup entry %s", entry);
    action->trigger();
}

void selectSlot(int slot) {
    // Moves to the page that holds the slot, then selects its row on that page. With P rows a
    // page, slot P+1 is page 2, row 0.
    filterPage->filter().currentPage = (slot - 1) / kResultsPerPage + 1;
    filterPage->showResultPage();
    grid()->selectRow((slot - 1) % kResultsPerPage);
}

// Types `text` into the open ticket dialog and presses OK; a dialog still open afterwards is cancelled
// and reported through `stayedOpen`.
void answerTicketDialog(const QString& text, bool* stayedOpen, QString* caption = nullptr,
                        QString* startText = nullptr) {
    // Registered before the popup entry is triggered, because the dialog's modal loop blocks until
    // it is answered.
    whenModalShown([=](QDialog* dialog) {
        if (caption) *caption = dialog->windowTitle();
        auto* field = control<QLineEdit>(dialog, "me_zh");
        if (startText) *startText = field->text();
        // Empties the masked field and puts the cursor at its start, so the typed digits fill the
        // mask from the left.
        field->selectAll();
        field->del();
        field->setCursorPosition(0);
        // Dashes are dropped because the mask supplies its own separators: "27-02-33-11-20-09" is
        // typed as "270233112009".
        QTest::keyClicks(field, QString(text).remove('-'));
        saveShot(dialog, "ticket");
        QTest::mouseClick(control<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
        *stayedOpen = dialog->isVisible();
        if (*stayedOpen) QTest::mouseClick(control<QPushButton>(dialog, "b_cancel"), Qt::LeftButton);
    });
}

// Chooses `issue` in the issue dialog (nothing: cancels it).
void answerIssueDialog(std::optional<int> issue) {
    // Rejecting acts as the user cancelling the issue choice.
    whenModalShown([issue](QDialog* dialog) {
        QCOMPARE(dialog, static_cast<QDialog*>(issueChoiceDialog));
        if (!issue) {
            dialog->reject();
            return;
        }
        auto* list = control<QComboBox>(dialog, "cb_qh");
        // Picks the combo entry whose text is the issue number.
        list->setCurrentIndex(list->findText(QString::number(*issue)));
        QTest::mouseClick(control<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
    });
}

// Scans every row for the issue in field 0; the next mainCount fields are the main numbers. An
// unknown issue gives an empty vector.
Numbers drawNumbers(int issue) {
    const DrawStore& store = workspace().mainStore;
    for (int r = 1; r <= store.count(); ++r)
        if (store.row(r).fields[0] == issue)
            return Numbers(store.row(r).fields.begin() + 1, store.row(r).fields.begin() + 1 + mainCount());
    return {};
}

// Counts ticket numbers present in the draw: {1, 2, 3} against {2, 3, 9} gives 2.
int hitsOf(const Numbers& t, const Numbers& draw) {
    return static_cast<int>(std::count_if(
        t.begin(), t.end(), [&](int n) { return std::find(draw.begin(), draw.end(), n) != draw.end(); }));
}

// Texts of all column headers; the tests look for the hit-count header here.
QStringList headers() {
    QStringList out;
    for (int c = 0; c < grid()->columnCount(); ++c) out << grid()->horizontalHeaderItem(c)->text();
    return out;
}

}  // namespace

// Each slot builds its own fixture, so no state carries from one test to the next.
class FilterResultsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void popupOpensFromGridAndButton();
    void ticketsAreAddedModifiedAndDeleted();
    void badTicketsKeepTheDialogOpen();
    void entriesNeedASelectedRow();
    void removalListRemovesListedTickets();
    void removalListLineErrors();
    void removalListSaveLoadAndHint();
    void prizeCheckSortsByHits();
    void resultsSurviveSaveAndLoad();
    void printFileListsEveryTicket();
    void forecastRowIsWrittenAndCleared();
    void restoreMapsTransformedTicketsBack();
};

// Checks the popup's entry list and both ways of opening it: the button and the grid's
// context-menu request.
void FilterResultsTest::popupOpensFromGridAndButton() {
    ResultsFixture fx;
    runOver(8);
    QMenu* menu = control<QMenu>(filterPage, "pm_zqresult");
    QStringList captions;
    // Separators are skipped so only the entry captions are compared, in menu order.
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) captions << a->text();
    QCOMPARE(captions,
             (QStringList{"保存组号", "载入组号", "加到预测区", "清除预测区", "添加组号", "删除组号",
                          "修改组号", "滤除组号", "打印投注结果", "恢复到原始投注结果", "对奖"}));
    auto* button = control<QPushButton>(filterPage, "b_jgcl");
    QCOMPARE(button->text(), QStringLiteral("结果处理"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    saveShot(menu, "popup");
    // Untransformed tickets have nothing to map back.
    QVERIFY(!results().entry("mi_hfys")->isEnabled());
    // The menu is hidden so the next opening can be seen becoming visible.
    menu->hide();
    const QRect cell = grid()->visualItemRect(grid()->item(2, 1));
    // Emits the grid's context-menu signal at a cell centre, the same path a right click takes.
    Q_EMIT grid()->customContextMenuRequested(cell.center());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
    // Only with the screenshot variable set: the page is detached and shown alone at a fixed size
    // for a picture.
    if (!qEnvironmentVariableIsEmpty("QORVEL_ZHRESULTS_SHOT")) {
        filterPage->setParent(nullptr);
        filterPage->resize(1024, 700);
        filterPage->show();
        saveShot(filterPage, "page");
    }
}

void FilterResultsTest::ticketsAreAddedModifiedAndDeleted() {
    ResultsFixture fx;
    // More than one page, so adding shows the page the new ticket lands on.
    runOver(17);
    // Size of the full run; the added ticket must land after it.
    const int before = resultSet().count();
    QVERIFY(before > kResultsPerPage);
    const Numbers added{2, 9, 11, 20, 27, 33};

    bool open = true;
    QString caption;
    // Typed out of order; the stored ticket is expected sorted ascending.
    answerTicketDialog(QStringLiteral("27-02-33-11-20-09"), &open, &caption);
    trigger("mi_tjzh");
    QVERIFY(!open);
    QCOMPARE(caption, QStringLiteral("添加组号"));
    QCOMPARE(resultSet().count(), before + 1);
    QCOMPARE(ticketAt(before + 1), added);
    // Ceiling division: the page count needed for before+1 tickets. The new ticket is on the last
    // page, so the current and total page numbers agree.
    const int pages = (before + 1 + kResultsPerPage - 1) / kResultsPerPage;
    QCOMPARE(control<QLabel>(filterPage, "l_zh_pageinfo")->text(),
             QStringLiteral("第%1页/ %2页").arg(pages).arg(pages));
    QCOMPARE(control<QLabel>(filterPage, "l_zhgl_tzresult")->text(),
             QStringLiteral("投注结果：共%1注").arg(before + 1));
    QCOMPARE(status(), QStringLiteral("超强组号  已得到符合条件的主号组有%1个").arg(before + 1));
    // After adding, the new ticket's row is the selected one.
    const int row = grid()->selectionModel()->selectedRows().first().row();
    QCOMPARE(gridTicket(row), added);

    // Modify starts from the selected ticket and stores the new one ascending.
    const int slot = 5;
    // Kept to check that the dialog starts from the selected ticket.
    const Numbers old = ticketAt(slot);
    // The ticket that must move into the slot once the modified one is deleted.
    const Numbers next = ticketAt(slot + 1);
    selectSlot(slot);
    QString start;
    answerTicketDialog(QStringLiteral("33-32-01-04-19-18"), &open, &caption, &start);
    trigger("mi_xgzh");
    QVERIFY(!open);
    QCOMPARE(caption, QStringLiteral("修改组号"));
    // The dialog opens pre-filled with the selected ticket in masked form.
    QCOMPARE(start, maskedText(old));
    QCOMPARE(ticketAt(slot), (Numbers{1, 4, 18, 19, 32, 33}));
    // Slot 5 lies on the first page, so its grid row is slot - 1.
    QCOMPARE(gridTicket(slot - 1), (Numbers{1, 4, 18, 19, 32, 33}));
    QCOMPARE(resultSet().count(), before + 1);

    // Delete moves the later tickets up and keeps the grid on the same page.
    const std::vector<Numbers> all = allTickets();
    selectSlot(slot);
    trigger("mi_sczh");
    QCOMPARE(resultSet().count(), before);
    QCOMPARE(ticketAt(slot), next);
    std::vector<Numbers> expected = all;
    // Slot is 1-based and the vector is 0-based, hence slot - 1.
    expected.erase(expected.begin() + (slot - 1));
    QVERIFY(allTickets() == expected);
    QCOMPARE(gridTicket(slot - 1), next);
    QCOMPARE(control<QLabel>(filterPage, "l_zhgl_tzresult")->text(),
             QStringLiteral("投注结果：共%1注").arg(before));
    // No message may appear anywhere in the add, modify and delete steps.
    QVERIFY2(fx.messages().isEmpty(), qPrintable(fx.messages().join('|')));
}

void FilterResultsTest::badTicketsKeepTheDialogOpen() {
    ResultsFixture fx;
    runOver(8);
    const std::vector<Numbers> before = allTickets();
    // Out-of-range high and low numbers, a repeated number, and a short ticket; each must keep the
    // dialog open and leave the set as it was.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"01-02-03-04-05-34", "必须在1到33之间"},
        {"00-02-03-04-05-06", "必须在1到33之间"},
        {"01-02-02-04-05-06", "同一组号中的号码不能重复"},
        {"01-02-03-04-05", "'' 不是有效的整数"},
    };
    for (const auto& c : cases) {
        fx.program.platform.messages.messages.clear();
        bool open = false;
        answerTicketDialog(QString::fromUtf8(c.typed), &open);
        trigger("mi_tjzh");
        QVERIFY2(open, c.typed);
        // Range messages start with the main-zone label of the type.
        const QString message = QString::fromUtf8(c.message);
        // Range refusals are prefixed with the type's main-zone label; the other refusals have no
        // prefix.
        const QString label =
            message.startsWith(QStringLiteral("必须")) ? fromUtf8(workspace().mainLabel()) : QString();
        // Exactly one message for each refused entry.
        QCOMPARE(fx.messages(), QStringList{label + message});
        // A refused entry leaves the set unchanged.
        QVERIFY(allTickets() == before);
    }
}

void FilterResultsTest::entriesNeedASelectedRow() {
    ResultsFixture fx;
    runOver(8);
    const std::vector<Numbers> before = allTickets();
    // Kept so the forecast entry can be shown to add no row without a selection.
    const int draws = workspace().mainStore.count();
    // With no row selected, every listed entry refuses with its own message.
    grid()->clearSelection();
    const struct {
        const char* entry;
        const char* message;
    } cases[] = {{"mi_jdycq", "请先在上边的列表中选择一组号码"},
                 {"mi_sczh", "请先在上边的列表中选择一组需要删除的号码"},
                 {"mi_xgzh", "请先在上边的列表中选择一组需要修改的号码"}};
    for (const auto& c : cases) {
        fx.program.platform.messages.messages.clear();
        trigger(c.entry);
        QCOMPARE(fx.messages(), QStringList{QString::fromUtf8(c.message)});
    }
    QVERIFY(allTickets() == before);
    QCOMPARE(workspace().mainStore.count(), draws);
}

// Opens the removal dialog on `list`, presses OK and reports whether it stayed open (it is cancelled then).
bool removeThrough(const QString& list) {
    // Set by the dialog handler; it reports whether the dialog stayed open after OK.
    bool stayedOpen = false;
    whenModalShown([&](QDialog* dialog) {
        // The open dialog must be the global removal-list dialog, not some other modal.
        QCOMPARE(dialog, static_cast<QDialog*>(removalListDialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("滤除组号"));
        control<QPlainTextEdit>(dialog, "m_lczh")->setPlainText(list);
        QTest::mouseClick(control<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        if (stayedOpen) QTest::mouseClick(control<QPushButton>(dialog, "b_cancel"), Qt::LeftButton);
    });
    trigger("mi_lczh");
    return stayedOpen;
}

void FilterResultsTest::removalListRemovesListedTickets() {
    ResultsFixture fx;
    runOver(9);
    // The prize check runs first, so the test can show that removal hides the hit column again.
    answerIssueDialog(2020001);
    trigger("mi_dj");
    QVERIFY(headers().contains("中奖号个数"));
    std::vector<Numbers> expected = allTickets();
    // With 1..9 there are C(9,6) = 84 tickets; the fourth and eleventh are listed for removal.
    const Numbers first = expected[3];
    const Numbers second = expected[10];
    // std::erase drops every element equal to the value.
    std::erase(expected, first);
    std::erase(expected, second);
    // A listed ticket that is not in the set removes nothing; the list may end with blank lines.
    const QString list = maskedText(first).replace('-', ' ') + "\n" + maskedText(second).replace('-', ' ') +
                         "\n01 02 03 04 05 33\n\n";
    // False means OK closed the dialog, so the list was accepted.
    QVERIFY(!removeThrough(list));
    QVERIFY(fx.messages().isEmpty());
    QVERIFY(allTickets() == expected);
    QVERIFY(!headers().contains("中奖号个数"));
    // After removal the grid goes back to page 1 and shows every remaining ticket.
    QCOMPARE(control<QLabel>(filterPage, "l_zh_pageinfo")->text(), QStringLiteral("第1页/ 1页"));
    QCOMPARE(grid()->rowCount(), static_cast<int>(expected.size()));
    QCOMPARE(status(), QStringLiteral("超强组号  已得到符合条件的主号组有%1个").arg(expected.size()));
}

void FilterResultsTest::removalListLineErrors() {
    ResultsFixture fx;
    runOver(9);
    const std::vector<Numbers> before = allTickets();
    // A line that is valid, so only the second part of each case can fail.
    const QString good = maskedText(before[0]).replace('-', ' ');
    const struct {
        QString list;
        int badLine;
    } cases[] = {
        {good + "\n01  02 03 04 05 06", 2},  // a double space shifts the later groups
        {good + "\n\n" + good, 2},           // a blank line inside the list
        {"01 02 03 04 05\n" + good, 1},      // a group missing
        {good + "\n01 02 0x 04 05 06", 2},   // not a number
    };
    for (const auto& c : cases) {
        fx.program.platform.messages.messages.clear();
        QVERIFY2(removeThrough(c.list), qPrintable(c.list));
        // Each bad list gives one message naming the 1-based line that failed.
        QCOMPARE(fx.messages(), QStringList{QStringLiteral("第%1行号码组有误，请正确填入").arg(c.badLine)});
        QVERIFY(allTickets() == before);
    }
}

void FilterResultsTest::removalListSaveLoadAndHint() {
    ResultsFixture fx;
    // The folder and its files are removed when the test ends.
    QTemporaryDir dir;
    const QString list = QStringLiteral("01 03 04 08 09 12\n02 05 07 11 20 30");
    whenModalShown([&](QDialog* dialog) {
        auto* memo = control<QPlainTextEdit>(dialog, "m_lczh");
        memo->setPlainText(list);
        // Answers are consumed in order: save gets "remove" with no extension, load gets the
        // ".txt" file that save wrote.
        fx.files.answers = {dir.filePath("remove"), dir.filePath("remove.txt")};
        QTest::mouseClick(control<QPushButton>(dialog, "b_save"), Qt::LeftButton);
        // Clearing the memo before loading proves the loaded text comes from the file.
        QTest::mouseClick(control<QPushButton>(dialog, "b_clear"), Qt::LeftButton);
        QVERIFY(memo->toPlainText().isEmpty());
        QTest::mouseClick(control<QPushButton>(dialog, "b_load"), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), list);
        QTest::mouseClick(control<QPushButton>(dialog, "b_hint"), Qt::LeftButton);
        saveShot(dialog, "removal");
        QTest::mouseClick(control<QPushButton>(dialog, "b_cancel"), Qt::LeftButton);
    });
    trigger("mi_lczh");
    QCOMPARE(fx.files.titles, (QStringList{"保存要滤除的组号", " 打开要滤除的组号存储文件"}));
    QCOMPARE(fx.files.filters, (QStringList{"要滤除的组号文件(*.txt)", "组号文件(*.txt)"}));
    // Every line, the last included, ends in CRLF.
    QCOMPARE(fileBytes(dir.filePath("remove.txt")), QByteArray("01 03 04 08 09 12\r\n02 05 07 11 20 30\r\n"));
    const auto& shown = fx.program.platform.messages.messages;
    // Save, clear and load show nothing; the only message is the hint.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("滤除组号输入提示"));
    QCOMPARE(shown[0].text,
             QStringLiteral("号码组格式如：01 03 04 08 09 12，当输完一条组号，可按回车键换行输入下一条"
                            "组号（不能留空行,号码间只能一个空格）"));
    // The hint's example changes with the count of numbers a ticket has.
    const struct {
        int count;
        const char* example;
    } examples[] = {{5, "01 03 06 07 09"}, {7, "01 02 05 07 09 13 14"}};
    for (const auto& e : examples)
        QVERIFY(RemovalListDialog::hintText(e.count).contains(QString::fromUtf8(e.example)));
}

void FilterResultsTest::prizeCheckSortsByHits() {
    ResultsFixture fx;
    // 1..10 gives C(10,6) = 210 tickets.
    runOver(10);
    QVERIFY(!headers().contains("中奖号个数"));
    // Cancelling the issue choice changes nothing.
    const std::vector<Numbers> start = allTickets();
    // A cancelled issue choice must neither reorder the tickets nor show hits.
    answerIssueDialog(std::nullopt);
    trigger("mi_dj");
    QVERIFY(allTickets() == start);
    QVERIFY(!filterPage->filter().hitsShown);

    std::vector<Numbers> order = start;
    // The second check sorts the order the first check left, so equal counts keep that order.
    for (const int issue : {2020004, 2020009}) {
        const Numbers draw = drawNumbers(issue);
        QVERIFY(!draw.empty());
        // Highest first; tickets with equal counts keep the order they had before the check.
        std::stable_sort(order.begin(), order.end(), [&](const Numbers& a, const Numbers& b) {
            return hitsOf(a, draw) > hitsOf(b, draw);
        });
        answerIssueDialog(issue);
        trigger("mi_dj");
        QVERIFY(allTickets() == order);
        const QStringList h = headers();
        QCOMPARE(h.last(), QStringLiteral("中奖号个数"));
        // The label column, mainCount number columns and the hit column.
        QCOMPARE(h.size(), mainCount() + 2);
        for (int r = 0; r < grid()->rowCount(); ++r) {
            QCOMPARE(gridTicket(r), order[static_cast<std::size_t>(r)]);
            QCOMPARE(grid()->item(r, mainCount() + 1)->text().toInt(),
                     hitsOf(order[static_cast<std::size_t>(r)], draw));
        }
        // The draw must separate the tickets, otherwise the sort would prove nothing.
        QVERIFY(hitsOf(order.front(), draw) > hitsOf(order.back(), draw));
        QCOMPARE(control<QLabel>(filterPage, "l_zh_pageinfo")->text(), QStringLiteral("第1页/ 1页"));
    }
    // A ticket added while hits are shown gets its count against the same draw.
    bool open = true;
    answerTicketDialog(QStringLiteral("01-02-03-04-05-06"), &open);
    trigger("mi_tjzh");
    const int last = resultSet().count();
    // Counted against 2020009, the last issue checked.
    QCOMPARE(int(resultSet().slot(last).hits(mainCount())), hitsOf({1, 2, 3, 4, 5, 6}, drawNumbers(2020009)));
    // A new run hides the column again.
    runOver(8);
    QVERIFY(!headers().contains("中奖号个数"));
}

void FilterResultsTest::resultsSurviveSaveAndLoad() {
    ResultsFixture fx;
    QTemporaryDir dir;
    runOver(9);
    // An order no run produces, so the file must keep it.
    answerIssueDialog(2020003);
    trigger("mi_dj");
    const std::vector<Numbers> saved = allTickets();
    // Given without an extension; the file is written as mine.txt.
    fx.files.answers = {dir.filePath("mine")};
    trigger("mi_bczh");
    QCOMPARE(fx.files.titles.last(), QStringLiteral("保存组号结果"));
    QCOMPARE(fx.files.filters.last(), QStringLiteral("组号结果文件(*.txt)"));
    const QList<QByteArray> lines = fileBytes(dir.filePath("mine.txt")).split('\n');
    // A saved line holds space-separated numbers, a trailing space and CR; the split on LF leaves
    // the CR.
    QCOMPARE(lines.first(), (maskedText(saved.front()).replace('-', ' ') + " \r").toLatin1());
    QCOMPARE(mainWindow->statusText(),
             QStringLiteral("已保存%1注到 %2").arg(saved.size()).arg(dir.filePath("mine.txt")));

    // 1..7 gives 7 tickets, so the set now differs from the saved one.
    runOver(7);
    QVERIFY(allTickets() != saved);
    // The loaded file must restore both the tickets and their post-check order.
    fx.files.answers = {dir.filePath("mine.txt")};
    trigger("mi_zrzh");
    QCOMPARE(fx.files.titles.last(), QStringLiteral(" 打开组号结果存储文件"));
    QVERIFY(allTickets() == saved);
    QVERIFY(!headers().contains("中奖号个数"));
    QCOMPARE(status(), QStringLiteral("超强组号  已得到符合条件的红号组有%1个").arg(saved.size()));
    QCOMPARE(control<QLabel>(filterPage, "l_zh_pageinfo")->text(), QStringLiteral("第1页/ 1页"));
    QCOMPARE(grid()->rowCount(), static_cast<int>(saved.size()));
    // Loaded tickets can be filtered further, so the continue button is enabled.
    QVERIFY(control<QPushButton>(filterPage, "b_contfilter")->isEnabled());

    // A file that cannot be read says so and keeps the tickets.
    fx.files.answers = {dir.filePath("missing.txt")};
    trigger("mi_zrzh");
    // A single message names the missing file.
    QCOMPARE(fx.messages().size(), 1);
    QVERIFY(fx.messages().first().contains("missing.txt"));
    QVERIFY(allTickets() == saved);
}

void FilterResultsTest::printFileListsEveryTicket() {
    ResultsFixture fx;
    runOver(8);
    trigger("mi_dytzjg");
    // The print file is written into the program's home, then handed to the shell to open.
    const QString file = fx.program.home.file("temppadnote.txt");
    QCOMPARE(fx.program.platform.shell.requested, QStringList{file});
    const std::string bytes = fileBytes(file).toStdString();
    // The file is GBK-encoded; it is turned into UTF-8 before comparing text.
    QStringList lines = fromUtf8(gbkToUtf8(bytes)).split("\r\n");
    // Each line ends in CRLF, so the split leaves an empty last piece.
    QCOMPARE(lines.last(), QString());
    lines.removeLast();
    // One header line plus one line per ticket.
    QCOMPARE(lines.size(), resultSet().count() + 1);
    QCOMPARE(lines[0],
             QStringLiteral("记录号          红号一  红号二  红号三  红号四  红号五  红号六  红号七"));
    for (int k = 1; k <= resultSet().count(); ++k) {
        QString expected = QStringLiteral("第%1条").arg(k);
        // The label takes twelve columns; each Chinese character takes two of them.
        expected += QString(12 - (expected.size() + 2), ' ');
        // Each number is six spaces followed by two zero-padded digits.
        for (int n : ticketAt(k)) expected += QStringLiteral("      %1").arg(n, 2, 10, QLatin1Char('0'));
        QCOMPARE(lines[k], expected);
    }
}

void FilterResultsTest::forecastRowIsWrittenAndCleared() {
    ResultsFixture fx;
    runOver(8);
    DrawStore& store = workspace().mainStore;
    const int draws = store.count();
    // A cursor is set so the test can show the forecast row does not move it.
    store.setCursor(7);
    const Numbers chosen = ticketAt(4);
    selectSlot(4);
    for (int round = 0; round < 2; ++round) {  // the second time the existing row is rewritten
        trigger("mi_jdycq");
        QCOMPARE(store.count(), draws + 1);
        const DrawFields& row = store.row(store.count()).fields;
        // The forecast row carries the fixed forecast issue number.
        QCOMPARE(row[0], kForecastIssue);
        QCOMPARE(Numbers(row.begin() + 1, row.begin() + 1 + mainCount()), chosen);
        // The two fields after the main numbers must hold 1 and 2.
        QCOMPARE(row[mainCount() + 1], 1);
        QCOMPARE(row[mainCount() + 2], 2);
        QCOMPARE(store.cursor(), 7);
    }
    // Clearing removes the forecast row and leaves the cursor alone.
    trigger("mi_qcycq");
    QCOMPARE(store.count(), draws);
    QCOMPARE(store.cursor(), 7);
    // A second clear with no forecast row changes nothing and shows no message.
    trigger("mi_qcycq");
    QCOMPARE(store.count(), draws);
    QVERIFY2(fx.messages().isEmpty(), qPrintable(fx.messages().join('|')));
}

void FilterResultsTest::restoreMapsTransformedTicketsBack() {
    ResultsFixture fx;
    Workspace& ws = workspace();
    // Transforms the workspace in mode 1 with no selection flags, so the run produces transformed
    // numbers.
    DataTransform transform;
    SelectionFlags selection{};
    QVERIFY(transform.apply(ws, 1, selection).ok());
    QVERIFY(ws.dataTransformed);
    runOver(9);
    const std::vector<Numbers> transformed = allTickets();
    std::vector<Numbers> expected;
    // Each ticket is mapped back through the same transform object that made it.
    for (const Numbers& t : transformed) expected.push_back(transform.originalCombination(ws, t));
    // Guards against a transform that changes nothing, which would make the restore check empty.
    QVERIFY(expected != transformed);

    // Opening the popup refreshes the entries' enabled state; it is hidden at once.
    results().popupAt(QPoint(0, 0));
    control<QMenu>(filterPage, "pm_zqresult")->hide();
    QVERIFY(results().entry("mi_hfys")->isEnabled());
    trigger("mi_hfys");
    // Restoring replaces every ticket with its original numbers, in place.
    QVERIFY(allTickets() == expected);
    for (int r = 0; r < grid()->rowCount(); ++r)
        QCOMPARE(gridTicket(r), expected[static_cast<std::size_t>(r)]);
    // The same tickets are never mapped twice.
    results().popupAt(QPoint(0, 0));
    control<QMenu>(filterPage, "pm_zqresult")->hide();
    QVERIFY(!results().entry("mi_hfys")->isEnabled());
    // QAction::trigger does nothing on a disabled action, so the tickets stay as they were.
    trigger("mi_hfys");
    QVERIFY(allTickets() == expected);
}

// QTEST_MAIN builds the application and runs the private slots in declaration order.
QTEST_MAIN(FilterResultsTest)
#include "filter_results_test.moc"
