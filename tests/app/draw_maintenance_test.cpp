// The data maintenance window: the draw list, keyboard entry, modify, delete and clear, import and export
// through the file dialogs, and the online update button. Driven by object names on a running program.
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>

#include "app/app_state.h"
#include "app/dialogs/draw_edit_dialog.h"
#include "app/dialogs/draw_maintenance_window.h"
#include "app/main_window.h"
#include "app/wait_notice.h"
#include "core/draws/history_edit.h"
#include "core/draws/online_update.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Size of the sample history most tests open; with issues 2020001 upward, the last draw sits at
// grid row kHistoryDraws - 1, and a new later draw lands at row kHistoryDraws.
constexpr int kHistoryDraws = 30;

// Slot 0 is named "双色球" so the zone labels are 红号 and 蓝号.
void prepareHistory(const TestHome& home, const DrawRows& draws) {
    // Starts from the default type table and changes only slot 0's name; QVERIFY returns from this
    // helper when the save fails, so the draw file is then never written.
    LotteryTypeTable table = defaultLotteryTypeTable();
    table.slots[0].name = "双色球";
    QVERIFY(saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok());
    writeDrawFile(home.file("database/basedata0.rec"), draws);
}

// Answers the file dialogs with `answer` and records what each was asked.
class FileDialogRecorder : public FileDialogSeam {
  public:
    // One recorded dialog request; the parent widget passed to the seam is not kept.
    struct Call {
        QString title;
        QString filter;
    };
    // Installs a Platform whose only seam set is this recorder and keeps what installPlatform
    // returned, so the destructor can put back the seams that were there before.
    FileDialogRecorder() {
        Platform seams;
        seams.files = this;
        previous_ = installPlatform(seams);
    }
    ~FileDialogRecorder() override { installPlatform(previous_); }
    // Open and save both record the request and return the same `answer`; left empty, as in the
    // import test's "cancelled" row, the answer stands for a dialog the user cancelled.
    QString openFile(QWidget*, const QString& title, const QString& filter) override {
        calls.append({title, filter});
        return answer;
    }
    QString saveFile(QWidget*, const QString& title, const QString& filter) override {
        calls.append({title, filter});
        return answer;
    }

    // Set by the test before a button is pressed; `calls` gains one entry per dialog shown, so its
    // size counts the dialogs.
    QString answer;
    QList<Call> calls;

  private:
    Platform previous_;
};

// Answers every GET with one document and notes what the wait notice showed meanwhile.
class FixedHttp : public HttpClient {
  public:
    // Same install-and-restore pattern as FileDialogRecorder, with this object as the only HTTP
    // seam for its lifetime.
    explicit FixedHttp(QByteArray document) : document_(std::move(document)) {
        Platform seams;
        seams.http = this;
        previous_ = installPlatform(seams);
    }
    ~FixedHttp() override { installPlatform(previous_); }
    // Ignores the URL and the int argument and always returns the fixed document; the wait
    // notice's label text is captured only if the notice is visible at the moment of the request,
    // otherwise an empty string is kept.
    std::optional<QByteArray> get(const QString&, int) override {
        noticeWhileFetching = waitNotice && waitNotice->isVisible()
                                  ? control<QLabel>(waitNotice, "l_showpic")->text()
                                  : QString();
        return document_;
    }

    QString noticeWhileFetching;

  private:
    QByteArray document_;
    Platform previous_;
};

// A started program with the maintenance window open (not modally, so the test can work it).
struct OpenWindow {
    // Starts the program with the prepared type table and draw file in its test home, then shows
    // the maintenance window with show() rather than a modal exec, so control returns to the test.
    explicit OpenWindow(const DrawRows& draws)
        : program([&](const TestHome& home) { prepareHistory(home, draws); }, false) {
        drawMaintenanceWindow->show();
    }
    // Runs before the `program` member is destroyed, so the window is hidden while the program
    // still exists.
    ~OpenWindow() { drawMaintenanceWindow->hide(); }

    StartedProgram program;
};

// Looked up afresh on every call; all grid helpers below index rows and columns from 0.
QAbstractItemModel* grid() {
    return control<QTableView>(drawMaintenanceWindow, "sg_sjk")->model();
}

// Display texts of one grid row, the issue first and then the numbers as shown, e.g. "2020031",
// "01", ..., "09".
QStringList gridRow(int row) {
    QStringList cells;
    for (int c = 0; c < grid()->columnCount(); ++c) cells << grid()->index(row, c).data().toString();
    return cells;
}

// Column 0 of every row from top to bottom, for comparing the listed order of issues.
QStringList issueColumn() {
    QStringList issues;
    for (int r = 0; r < grid()->rowCount(); ++r) issues << grid()->index(r, 0).data().toString();
    return issues;
}

// Reads the in-memory main store, whose rows are numbered 1..count, and turns each row's field 0
// (the issue) into text so it can be compared with issueColumn().
QStringList historyIssues() {
    QStringList issues;
    const DrawStore& store = workspace().mainStore;
    for (int r = 1; r <= store.count(); ++r) issues << QString::number(store.row(r).fields[0]);
    return issues;
}

// QVERIFY2 fails and returns before the click when the button is missing or hidden; without the
// visibility check, click() would still fire on a hidden button and hide a layout fault.
void press(const char* name) {
    auto* button = drawMaintenanceWindow->findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isVisible(), name);
    button->click();
}

// Clicks the issue cell of grid row `row` (0-based) as a user would.
void chooseRow(int row) {
    // Scrolls first because the visual rectangle of a cell outside the viewport would put the
    // click elsewhere; the window's selected draw row is 1-based, hence row + 1.
    QTableView* view = control<QTableView>(drawMaintenanceWindow, "sg_sjk");
    const QModelIndex cell = grid()->index(row, 0);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QCOMPARE(drawMaintenanceWindow->selectedDrawRow(), row + 1);
}

// Raw bytes of the history file; tests compare them before and after an action to prove that a
// refused action wrote nothing.
QByteArray drawFile(const OpenWindow& w) {
    return fileBytes(w.program.home.file("database/basedata0.rec"));
}

// True when none of the three entry editors holds a digit (the masks keep their "-" separators).
bool editorsEmpty() {
    // Any digit left in an editor counts as content, while the mask's "-" separators and blank
    // characters do not.
    const QRegularExpression digit(QStringLiteral("\\d"));
    return !control<QLineEdit>(drawMaintenanceWindow, "e_qs")->text().contains(digit) &&
           !control<QLineEdit>(drawMaintenanceWindow, "e_zh")->text().contains(digit) &&
           !control<QLineEdit>(drawMaintenanceWindow, "e_spec")->text().contains(digit);
}

// Works a modal dialog once it shows; a dialog a failed check left open is closed so the test goes on.
void inModal(const std::function<void(QDialog*)>& work, bool* reached = nullptr) {
    // `reached` is set before `work` runs, so a check that fails inside `work` still shows the
    // dialog was shown; rejecting a dialog still visible lets the blocked exec return and the test
    // continue.
    whenModalShown([work, reached](QDialog* dialog) {
        if (reached) *reached = true;
        work(dialog);
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
}

}  // namespace

// Every test starts its own program through OpenWindow, so no history or message log carries over
// between rows.
class DrawMaintenanceTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs once before all tests.
    void initTestCase() { quietOffscreenWarnings(); }
    void gridListsEveryDrawWithItsColours();
    void editorsFollowTheType();
    void keyboardEntry_data();
    void keyboardEntry();
    void modifyMovesTheDrawToItsSortedPlace();
    void modifyRefusalsKeepTheHistory_data();
    void modifyRefusalsKeepTheHistory();
    void deleteAndClearAskFirst_data();
    void deleteAndClearAskFirst();
    void withoutADrawThereIsNothingToModifyOrDelete();
    void importThroughTheFileDialog_data();
    void importThroughTheFileDialog();
    void exportThenImportRestoresTheHistory_data();
    void exportThenImportRestoresTheHistory();
    void updateButtonAddsTheMissingDraws();
};

void DrawMaintenanceTest::gridListsEveryDrawWithItsColours() {
    OpenWindow w(sampleDraws(kHistoryDraws));
    QCOMPARE(drawMaintenanceWindow->windowTitle(),
             QStringLiteral("更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）"));
    QStringList header;
    for (int c = 0; c < grid()->columnCount(); ++c)
        header << grid()->headerData(c, Qt::Horizontal).toString();
    // The zone names come from slot 0's name set in prepareHistory: six main-number columns
    // labelled 红号1..6 and one 蓝号 column.
    QCOMPARE(header, (QStringList{"期数", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6", "蓝号"}));
    QCOMPARE(grid()->rowCount(), kHistoryDraws);
    // Relies on sampleDraws(1) beginning with the same draw as sampleDraws(kHistoryDraws); the
    // issue is shown as a plain number and each drawn number is padded to two digits, e.g. 1 ->
    // "01".
    const std::vector<int> first = sampleDraws(1).front();
    QStringList expectedFirst{QString::number(first[0])};
    for (std::size_t i = 1; i < first.size(); ++i) expectedFirst << QString::asprintf("%02d", first[i]);
    QCOMPARE(gridRow(0), expectedFirst);

    const QModelIndex issue = grid()->index(0, 0);
    const QModelIndex number = grid()->index(0, 3);
    // The issue cell and a number cell (column 3) carry different fixed background colours and
    // text colours.
    QCOMPARE(issue.data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    QCOMPARE(issue.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(number.data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 255));
    QCOMPARE(number.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // Each number column is as wide as " 红号一 " measured in the table's own font, checked for
    // columns 1 to 7.
    const int numberWidth = QFontMetrics(control<QTableView>(drawMaintenanceWindow, "sg_sjk")->font())
                                .horizontalAdvance(QStringLiteral(" 红号一 "));
    for (int c = 1; c < grid()->columnCount(); ++c)
        QCOMPARE(control<QTableView>(drawMaintenanceWindow, "sg_sjk")->columnWidth(c), numberWidth);

    // The last draw is chosen after every refresh; a forecast row held in memory is listed last.
    QCOMPARE(control<QTableView>(drawMaintenanceWindow, "sg_sjk")->currentIndex(),
             grid()->index(kHistoryDraws - 1, 1));
    // The forecast row is appended to the store in memory only; the cursor is saved and put back
    // so that the final check shows refreshGrid itself leaves the cursor unchanged.
    Workspace& ws = workspace();
    const int cursor = ws.mainStore.cursor();
    appendDrawRow(ws.mainStore, DrawFields{kForecastIssue, 1, 2, 3, 4, 5, 6, 7});
    ws.mainStore.setCursor(cursor);
    drawMaintenanceWindow->refreshGrid();
    // The forecast row shows 预测区 instead of its issue number, and as the new last row it becomes
    // the selected row, 31.
    QCOMPARE(gridRow(kHistoryDraws).first(), QStringLiteral("预测区"));
    QCOMPARE(drawMaintenanceWindow->selectedDrawRow(), kHistoryDraws + 1);
    QCOMPARE(ws.mainStore.cursor(), cursor);  // listing leaves the store where it was
}

void DrawMaintenanceTest::editorsFollowTheType() {
    // Three draws suffice here because only the editors and labels are checked.
    OpenWindow w(sampleDraws(3));
    QCOMPARE(control<QLabel>(drawMaintenanceWindow, "l_zh")->text(), QStringLiteral("红号"));
    QCOMPARE(control<QLabel>(drawMaintenanceWindow, "l_spec")->text(), QStringLiteral("蓝号"));
    // The masks allow a seven-digit issue, six two-digit main numbers and one two-digit special
    // number, with "_" as the blank character.
    QCOMPARE(control<QLineEdit>(drawMaintenanceWindow, "e_qs")->inputMask(), QStringLiteral("9999999;_"));
    QCOMPARE(control<QLineEdit>(drawMaintenanceWindow, "e_zh")->inputMask(),
             QStringLiteral("99-99-99-99-99-99;_"));
    QCOMPARE(control<QLineEdit>(drawMaintenanceWindow, "e_spec")->inputMask(), QStringLiteral("99;_"));
    // A type with special numbers needs their editor to add a draw at all.
    QVERIFY(control<QLineEdit>(drawMaintenanceWindow, "e_spec")->isVisible());
    // The graphical entry is offered only after a double click on the group box.
    QVERIFY(!control<QPushButton>(drawMaintenanceWindow, "b_picadd")->isVisible());
    QCOMPARE(control<QGroupBox>(drawMaintenanceWindow, "gb_add")->title(), QStringLiteral("数据添加"));
    // The double click lands at (5, 5) inside the group box.
    QTest::mouseDClick(control<QGroupBox>(drawMaintenanceWindow, "gb_add"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(control<QPushButton>(drawMaintenanceWindow, "b_picadd")->isVisible());
}

// Columns: the typed issue, main digits and special, the single message expected (empty for none),
// whether the draw was added, and whether the editors end up cleared.
void DrawMaintenanceTest::keyboardEntry_data() {
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QString>("mains");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("editorsCleared");
    // The editors are typed into digit by digit; the masks place the "-" separators themselves.
    QTest::newRow("new draw") << "2020031"
                              << "010511172233"
                              << "09" << QString() << true << true;
    QTest::newRow("six-digit issue") << "202003"
                                     << "010511172233"
                                     << "09" << QStringLiteral("期数必须是七位比如2009001") << false << false;
    // A known issue is refused, yet the editors are cleared, unlike the other refusals, which keep
    // what was typed.
    QTest::newRow("issue exists") << "2020005"
                                  << "010511172233"
                                  << "09" << QStringLiteral("数据库中已经存在此期的记录") << false << true;
    QTest::newRow("special missing") << "2020031"
                                     << "010511172233" << QString() << QStringLiteral("请输入蓝号") << false
                                     << false;
    // Only five numbers are typed, so the sixth masked slot stays blank and converting it gives
    // the integer error text.
    QTest::newRow("main number missing") << "2020031"
                                         << "0105111722"
                                         << "09" << QStringLiteral("'' 不是有效的整数") << false << false;
    // A main number of 34 is outside 1..33.
    QTest::newRow("main number out of range")
        << "2020031"
        << "010511172234"
        << "09" << QStringLiteral("红号必须在1到33之间") << false << false;
}

// Each row types into the three masked editors key by key, presses the add button and then checks
// the messages, the editors, the file and the grid.
void DrawMaintenanceTest::keyboardEntry() {
    QFETCH(QString, issue);
    QFETCH(QString, mains);
    QFETCH(QString, special);
    QFETCH(QString, message);
    QFETCH(bool, added);
    QFETCH(bool, editorsCleared);
    OpenWindow w(sampleDraws(kHistoryDraws));
    const QByteArray before = drawFile(w);
    const QStringList issuesBefore = historyIssues();

    QTest::keyClicks(control<QLineEdit>(drawMaintenanceWindow, "e_qs"), issue);
    QTest::keyClicks(control<QLineEdit>(drawMaintenanceWindow, "e_zh"), mains);
    QTest::keyClicks(control<QLineEdit>(drawMaintenanceWindow, "e_spec"), special);
    // Button2 is the add button of the entry group.
    press("Button2");

    // texts() holds every message the program showed, so exactly the one expected message, or
    // none, must appear.
    QCOMPARE(w.program.platform.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(editorsEmpty(), editorsCleared);
    if (!added) {
        QCOMPARE(drawFile(w), before);
        QCOMPARE(historyIssues(), issuesBefore);
        return;
    }
    // The sample issues end at 2020030, so 2020031 becomes the last row and the selected one
    // (1-based kHistoryDraws + 1).
    QCOMPARE(grid()->rowCount(), kHistoryDraws + 1);
    QCOMPARE(gridRow(kHistoryDraws), (QStringList{"2020031", "01", "05", "11", "17", "22", "33", "09"}));
    QCOMPARE(drawMaintenanceWindow->selectedDrawRow(), kHistoryDraws + 1);
    // The file holds the new draw after the others.
    const QByteArray after = drawFile(w);
    // The file grows by exactly one record and keeps its old bytes as a prefix, so the draw is
    // appended rather than the file being rewritten.
    QCOMPARE(after.size(), before.size() + kDrawRecordBytes);
    QVERIFY(after.startsWith(before));
}

// Row 1 of the grid is store row 2 (1-based); its fields are taken before the edit so the main
// numbers can be shown unchanged afterwards.
void DrawMaintenanceTest::modifyMovesTheDrawToItsSortedPlace() {
    OpenWindow w(sampleDraws(kHistoryDraws));
    chooseRow(1);  // 2020002
    const DrawFields original = workspace().mainStore.row(2).fields;
    bool shown = false;
    inModal(
        [&](QDialog* dialog) {
            // The dialog opens prefilled with the chosen draw; e_zh holds 17 characters, six
            // two-digit numbers and five "-".
            QCOMPARE(dialog, static_cast<QDialog*>(drawEditDialog));
            QCOMPARE(drawEditDialog->windowTitle(), QStringLiteral("修改开奖号"));
            QVERIFY(control<QLineEdit>(drawEditDialog, "e_qs")->isVisible());
            QVERIFY(control<QLineEdit>(drawEditDialog, "e_spec")->isVisible());
            QCOMPARE(control<QLineEdit>(drawEditDialog, "e_qs")->text(), QStringLiteral("2020002"));
            QCOMPARE(control<QLineEdit>(drawEditDialog, "e_zh")->text().size(),
                     17);  // six two-digit numbers joined by "-"
            control<QLineEdit>(drawEditDialog, "e_qs")->setText(QStringLiteral("2020050"));
            control<QLineEdit>(drawEditDialog, "e_spec")->setText(QStringLiteral("16"));
            control<QPushButton>(drawEditDialog, "b_ok")->click();
        },
        &shown);
    // The modal handler is registered before the press because the dialog's exec blocks until the
    // dialog is closed.
    press("b_modify");
    QVERIFY(shown);
    QCOMPARE(w.program.platform.messages.texts(), QStringList());
    QCOMPARE(grid()->rowCount(), kHistoryDraws);
    // 2020050 sorts after 2020030, so the edited draw moves to the last row while the row count
    // stays 30.
    QVERIFY(!issueColumn().contains("2020002"));
    QStringList moved = gridRow(kHistoryDraws - 1);
    QCOMPARE(moved.takeFirst(), QStringLiteral("2020050"));
    QCOMPARE(moved.takeLast(), QStringLiteral("16"));
    QStringList mains;
    for (int i = 1; i <= 6; ++i) mains << QString::asprintf("%02d", original[i]);
    QCOMPARE(moved, mains);
    // What the grid shows is what the file holds after a reload.
    QVERIFY(workspace().openMainStore());
    QCOMPARE(historyIssues(), issueColumn());
}

// Rows: whether OK or Cancel is pressed, with the issue and special number typed in, and the
// single message expected.
void DrawMaintenanceTest::modifyRefusalsKeepTheHistory_data() {
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QString>("special");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << "2020050"
                               << "16" << false << QString();
    QTest::newRow("six-digit issue") << "202005"
                                     << "16" << true << QStringLiteral("期数必须是七位比如2009001");
    QTest::newRow("special emptied") << "2020050" << QString() << true << QStringLiteral("请输入蓝号");
    // Two draws of one issue would break every lookup by issue.
    QTest::newRow("issue of another draw") << "2020007"
                                           << "16" << true << QStringLiteral("数据库中已经存在此期的记录");
}

void DrawMaintenanceTest::modifyRefusalsKeepTheHistory() {
    QFETCH(QString, issue);
    QFETCH(QString, special);
    QFETCH(bool, confirm);
    QFETCH(QString, message);
    OpenWindow w(sampleDraws(kHistoryDraws));
    const QByteArray before = drawFile(w);
    chooseRow(1);
    // When a refusal leaves the dialog open, inModal rejects it afterwards, so the press below
    // returns.
    inModal([&](QDialog*) {
        control<QLineEdit>(drawEditDialog, "e_qs")->setText(issue);
        control<QLineEdit>(drawEditDialog, "e_spec")->setText(special);
        (confirm ? control<QPushButton>(drawEditDialog, "b_ok")
                 : control<QPushButton>(drawEditDialog, "b_cancel"))
            ->click();
    });
    press("b_modify");
    QCOMPARE(w.program.platform.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The file bytes, the grid order and row 1's issue are all unchanged whichever refusal
    // happened.
    QCOMPARE(drawFile(w), before);
    QCOMPARE(issueColumn(), historyIssues());
    QCOMPARE(grid()->index(1, 0).data().toString(), QStringLiteral("2020002"));
}

// Rows: the button, the history size, the answer given to the question, the expected question and
// title, and the draws left afterwards; Button4 is clear.
void DrawMaintenanceTest::deleteAndClearAskFirst_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("draws");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("drawsAfter");
    const QString del = QStringLiteral("是否删除当前记录？");
    const QString clear = QStringLiteral("清空数据库后，数据库里的数据都将被删除，是否继续?");
    QTest::newRow("delete yes") << "b_delete" << kHistoryDraws << true << del << "删除" << kHistoryDraws - 1;
    QTest::newRow("delete no") << "b_delete" << kHistoryDraws << false << del << "删除" << kHistoryDraws;
    QTest::newRow("delete the only draw") << "b_delete" << 1 << true << del << "删除" << 0;
    QTest::newRow("clear yes") << "Button4" << kHistoryDraws << true << clear << "确认" << 0;
    QTest::newRow("clear no") << "Button4" << kHistoryDraws << false << clear << "确认" << kHistoryDraws;
}

// The last row is chosen, and the queued answer is given to the one question the button asks.
void DrawMaintenanceTest::deleteAndClearAskFirst() {
    QFETCH(QString, buttonName);
    QFETCH(int, draws);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(int, drawsAfter);
    OpenWindow w(sampleDraws(draws));
    // Read before the action so the check at the end can tell whether the chosen draw went away.
    const QString chosenIssue = grid()->index(draws - 1, 0).data().toString();
    chooseRow(draws - 1);
    w.program.platform.messages.answers = {answer};
    press(buttonName.toUtf8().constData());

    const auto& asked = w.program.platform.messages.messages;
    // Exactly one message must appear, and it must be a question.
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].question);
    QCOMPARE(asked[0].text, question);
    QCOMPARE(asked[0].title, title);
    QCOMPARE(grid()->rowCount(), drawsAfter);
    QCOMPARE(grid()->columnCount(), 8);  // the header row stays when no draw is left
    // The file holds one record per remaining draw, so it is empty after clearing or after
    // deleting the only draw.
    QCOMPARE(drawFile(w).size(), drawsAfter * kDrawRecordBytes);
    QCOMPARE(issueColumn().contains(chosenIssue), drawsAfter == draws);
}

// After clearing, nothing is selected (row 0); the log is emptied after the clear question so only
// the two refusals are compared, in the order the buttons were pressed.
void DrawMaintenanceTest::withoutADrawThereIsNothingToModifyOrDelete() {
    OpenWindow w(sampleDraws(1));
    w.program.platform.messages.answers = {true};
    press("Button4");
    QCOMPARE(grid()->rowCount(), 0);
    QCOMPARE(drawMaintenanceWindow->selectedDrawRow(), 0);
    w.program.platform.messages.messages.clear();
    press("b_modify");
    press("b_delete");
    QCOMPARE(w.program.platform.messages.texts(), (QStringList{"请先在上边的列表中选择一期需要修改的号码",
                                                               "请先在上边的列表中选择一期需要删除的号码"}));
}

// A null `content` means the dialog is cancelled, while QByteArray("") is a real empty file; a
// status of "-" means the status bar keeps the text the test set.
void DrawMaintenanceTest::importThroughTheFileDialog_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QByteArray>("content");  // nothing: the dialog is cancelled
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("issuesAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");  // the main window's status bar afterwards ("-" as it was)
    const QStringList three{"2020001", "2020002", "2020003"};
    const QString append = QStringLiteral(" 追加方式导入文件");
    const QString replace = QStringLiteral(" 覆盖方式导入文件");
    // 2020009 is new and is listed after 2020003; 2020002 is known, giving "1 imported, 1 already
    // present".
    QTest::newRow("append new and known")
        << "b_adddr" << QByteArray("2020009 01 02 03 04 05 06 07\r\n2020002 01 02 03 04 05 06 07\r\n")
        << append << QStringList{three + QStringList{"2020009"}} << QString()
        << QStringLiteral("已导入1期，1期已存在，未导入");
    QTest::newRow("append only known")
        << "b_adddr" << QByteArray("2020001 01 02 03 04 05 06 07\r\n") << append << three << QString()
        << QStringLiteral("已导入0期，1期已存在，未导入");
    // Replace lines have six numbers and no special; they arrive out of order and are listed
    // sorted by issue.
    QTest::newRow("replace") << "b_overlapdr"
                             << QByteArray("2021005 01 02 03 04 05 06\r\n2021001 07 08 09 10 11 12\r\n")
                             << replace << QStringList{"2021001", "2021005"} << QString()
                             << QStringLiteral("已导入2期");
    QTest::newRow("replace with an empty file") << "b_overlapdr" << QByteArray("") << replace << QStringList()
                                                << QString() << QStringLiteral("已导入0期");
    QTest::newRow("cancelled") << "b_overlapdr" << QByteArray() << replace << three << QString() << "-";
    QTest::newRow("not a number") << "b_adddr"
                                  << QByteArray("2020009 01 02 03 04 05 06\r\n2020010 01 x2 03 04 05 06\r\n")
                                  << append << three
                                  << QStringLiteral("第2行: 'x2' 不是有效的整数，未导入任何数据") << "-";
}

void DrawMaintenanceTest::importThroughTheFileDialog() {
    QFETCH(QString, buttonName);
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QStringList, issuesAfter);
    QFETCH(QString, message);
    QFETCH(QString, status);
    OpenWindow w(sampleDraws(3));
    // Marks the status bar so a row can tell whether the import changed it.
    mainWindow->setStatusText("-");
    const QByteArray before = drawFile(w);
    const QStringList issuesBefore = historyIssues();
    FileDialogRecorder files;
    // The import file is written and offered only when the row has content; otherwise the recorder
    // answers empty, as a cancelled dialog.
    if (!content.isNull()) {
        files.answer = w.program.home.file("import.txt");
        QFile file(files.answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    press(buttonName.toUtf8().constData());

    QCOMPARE(files.calls.size(), 1);
    QCOMPARE(files.calls[0].title, title);
    QCOMPARE(files.calls[0].filter, QStringLiteral(" 所要导入的文件(*.txt)"));
    QCOMPARE(w.program.platform.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(issueColumn(), issuesAfter);
    QCOMPARE(drawFile(w).size(), issuesAfter.size() * kDrawRecordBytes);
    // When the issues are unchanged, the file must be byte for byte the same, not just the same
    // size.
    if (issuesAfter == issuesBefore) QCOMPARE(drawFile(w), before);
    QCOMPARE(mainWindow->statusText(), status);
}

// A chosen name without an extension is written with ".txt" added.
void DrawMaintenanceTest::exportThenImportRestoresTheHistory_data() {
    QTest::addColumn<bool>("withSpecials");
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<QString>("writtenName");
    QTest::newRow("with specials") << true << "history"
                                   << "history.txt";
    QTest::newRow("main numbers only") << false << "history.txt"
                                       << "history.txt";
}

void DrawMaintenanceTest::exportThenImportRestoresTheHistory() {
    QFETCH(bool, withSpecials);
    QFETCH(QString, chosenName);
    QFETCH(QString, writtenName);
    OpenWindow w(sampleDraws(kHistoryDraws));
    const QByteArray original = drawFile(w);
    FileDialogRecorder files;
    files.answer = w.program.home.file(chosenName);
    // The queued answer is for the question whether the export includes special numbers.
    w.program.platform.messages.answers = {withSpecials};
    press("b_dc");
    QCOMPARE(files.calls.size(), 1);
    QCOMPARE(files.calls[0].title, QStringLiteral("导出到文本文件"));
    QCOMPARE(files.calls[0].filter, QStringLiteral("文本文件(*.txt)"));
    const auto& asked = w.program.platform.messages.messages;
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("是否有蓝号？"));
    QCOMPARE(asked[0].title, QStringLiteral("选择"));
    const QByteArray exported = fileBytes(w.program.home.file(writtenName));
    // One CRLF-ended line per draw, with a space after every number including the last.
    QCOMPARE(exported.count("\r\n"), kHistoryDraws);
    QVERIFY(exported.startsWith(withSpecials ? QByteArray("2020001 01 06 11 16 21 26 01 \r\n")
                                             : QByteArray("2020001 01 06 11 16 21 26 \r\n")));

    // With the special numbers the file replaces the history exactly; without them, appending it again
    // changes nothing because every issue is known.
    files.answer = w.program.home.file(writtenName);
    press(withSpecials ? "b_overlapdr" : "b_adddr");
    QCOMPARE(drawFile(w), original);
    QCOMPARE(grid()->rowCount(), kHistoryDraws);
    // Only the export question appears; neither import shows a message of its own.
    QCOMPARE(w.program.platform.messages.texts(), QStringList{QStringLiteral("是否有蓝号？")});
}

// Sets slot 0's update address, which FixedHttp answers with one line for issue 2020004 whose
// digits give the numbers 04 09 14 19 24 29 and special 04.
void DrawMaintenanceTest::updateButtonAddsTheMissingDraws() {
    OpenWindow w(sampleDraws(3));
    settingsStore().writeText(updateDocumentSetting(0), "http://127.0.0.1/ssq.txt");
    FixedHttp http("0000001:" + QByteArray("2020004") + "04091419242904\r\n");
    press("Button1");
    QCOMPARE(http.noticeWhileFetching, QStringLiteral("在线更新中，请稍候."));
    // The notice was visible during the fetch and is hidden once the update ends.
    QVERIFY(!waitNotice->isVisible());
    QCOMPARE(issueColumn(), (QStringList{"2020001", "2020002", "2020003", "2020004"}));
    QCOMPARE(gridRow(3), (QStringList{"2020004", "04", "09", "14", "19", "24", "29", "04"}));
    // The added draw becomes the last row and the selected one (1-based row 4).
    QCOMPARE(drawMaintenanceWindow->selectedDrawRow(), 4);
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(DrawMaintenanceTest)
#include "draw_maintenance_test.moc"
