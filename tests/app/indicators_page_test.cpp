// The indicator management page: saved custom indicators and their file, the editor and the
// assisted-input dialog, picking list items, computing a dissection and handing it to the dissection tab.
#include "app/pages/indicators/indicators_page.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/dialogs/custom_indicator_dialog.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "app/main_window.h"
#include "app/pages/current_indicator.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/signal_page.h"
#include "core/engine/custom_indicators.h"
#include "core/text/gbk.h"
#include "core/workspace/draw_store.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// This value is never produced by the formula used with it. It is written into every row before a
// failing dissection, so rows left untouched can be told from rows that were computed.
constexpr int kValueSentinel = -77;

// Draws whose six main numbers always sum to 90; the first main number is 9, except in the draws listed
// in `firstIsTen`, where it is 10.
DrawRows sumNinetyDraws(int count, std::vector<int> firstIsTen = {}) {
    DrawRows rows;
    for (int r = 0; r < count; ++r) {
        // `firstIsTen` holds 1-based draw numbers, so it is compared with r + 1. {3, 4} marks the
        // third and fourth draws.
        const bool ten = std::find(firstIsTen.begin(), firstIsTen.end(), r + 1) != firstIsTen.end();
        // Issue numbers start at 2020001 and rise by one a draw, so draw r + 1 has issue 2020001 +
        // r.
        std::vector<int> row{2020001 + r};
        // Both sets sum to 90: 10+12+14+16+18+20 and 9+12+14+16+18+21. Only the first number, and
        // the span from first to last number, differ.
        const std::vector<int> mains =
            ten ? std::vector<int>{10, 12, 14, 16, 18, 20} : std::vector<int>{9, 12, 14, 16, 18, 21};
        row.insert(row.end(), mains.begin(), mains.end());
        // The special number cycles through 1 to 16 and goes back to 1 after 16 draws.
        row.push_back(1 + r % 16);
        rows.push_back(row);
    }
    return rows;
}

// Saved-indicator files are written and compared in GBK, so expected bytes are built by converting
// UTF-8 literals.
QByteArray gbk(const char* utf8) {
    return QByteArray::fromStdString(utf8ToGbk(utf8));
}

// This reads save/selfzb.txt under the test home. The rejected-formula test expects "<missing>"
// when nothing was ever written.
QByteArray savedFile(const StartedProgram& program) {
    return fileBytes(program.home.file("save/selfzb.txt"));
}

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// A started program without the messages of its start (the offscreen screen is narrower than 1024).
struct IndicatorsProgram : StartedProgram {
    // The messages collected during start-up are dropped, so each test compares only the messages
    // its own actions produced.
    explicit IndicatorsProgram(const std::function<void(const TestHome&)>& prepare)
        : StartedProgram(prepare) {
        platform.messages.messages.clear();
    }
};

// Like control(), but searched inside a dialog. A missing control stops the whole test run with
// qFatal rather than failing one comparison.
template <class T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
}

// Answers the custom-indicator editor: fills the fields (when given) and presses "确定" or "取消".
// `caption` receives the dialog's caption.
void answerEditor(std::optional<QString> formula, std::optional<QString> name, bool ok,
                  QString* caption = nullptr, QStringList* shownFields = nullptr) {
    // The handler captures by value because it runs later, when the editor is shown, after this
    // function has returned.
    whenModalShown([=](QDialog* dialog) {
        if (caption) *caption = dialog->windowTitle();
        auto* edit1 = child<QLineEdit>(dialog, "Edit1");
        auto* edit2 = child<QLineEdit>(dialog, "Edit2");
        // The fields are recorded before they are overwritten, so tests can check what the editor
        // opened with.
        if (shownFields) *shownFields = {edit1->text(), edit2->text()};
        if (formula) edit1->setText(*formula);
        if (name) edit2->setText(*name);
        QTest::mouseClick(child<QPushButton>(dialog, ok ? "b_ok" : "b_cancel"), Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();  // a rejected formula keeps the editor open
    });
}

// Clicks (or double-clicks) an item. The item is selected first, as the press of a real click does: the
// offscreen platform does not always route the synthetic press to a list that has just been shown.
void clickItem(QListWidget* list, int row, bool twice = false) {
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
    // The item's rectangle is taken after scrolling to it, so the click's centre lies inside the
    // visible viewport.
    const QRect rect = list->visualItemRect(list->item(row));
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// This is the caption of the dissection page's tab, found through the index of its sheet, so it
// works wherever the tab sits.
QString dissectionTabCaption() {
    return pageTabs()->tabText(pageTabs()->indexOf(mainWindow->tabSheet(PageId::dissection)));
}

// Empty strings leave the bounds unset. Several dissectionRange rows rely on that to get the
// computed range.
void setRange(const QString& from, const QString& to) {
    control<QLineEdit>(indicatorsPage, "me_zbqzfrom")->setText(from);
    control<QLineEdit>(indicatorsPage, "me_zbqzto")->setText(to);
}

// The formula option is chosen before filling its field, because the field is disabled under the
// code option.
void chooseFormula(const QString& formula) {
    control<QRadioButton>(indicatorsPage, "rb_selfzb")->setChecked(true);
    control<QLineEdit>(indicatorsPage, "e_selfzb")->setText(formula);
}

}  // namespace

// Each slot starts a fresh program on a prepared home and checks files, messages and page state
// after driving the controls as a user would.
class IndicatorsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void savedIndicatorsRoundTripInGbk();
    void lineWithoutSpaceOpensWithEmptyName();
    void anUnreadableSavedListIsReportedAndKept();
    void editorRejectsBadFormulas_data();
    void editorRejectsBadFormulas();
    void editingWithoutSelectionOnlyTellsTheUser();
    void optionsSwitchTheControls();
    void pickingAnItemFillsTheFields();
    void assistedInputAppendsDoubleClickedItems();
    void dissectionRange_data();
    void dissectionRange();
    void rangeFieldsThatAreNoNumbersHandNothingOver_data();
    void rangeFieldsThatAreNoNumbersHandNothingOver();
    void failureKeepsTheValuesComputedBeforeIt();
    void handOverNamesTheTabAndStatusLines_data();
    void handOverNamesTheTabAndStatusLines();
    void specialNumbersEntryDissectsTheSpecialNumber();
    void dissectionViewCountsValues_data();
    void dissectionViewCountsValues();
    void sampleHistoryDissectsQuickly();
};

void IndicatorsTest::savedIndicatorsRoundTripInGbk() {
    // Each line is a formula, eight spaces and a name, ending in CRLF. The list shows the line
    // without its line ending.
    const QByteArray existing = gbk("z_hz        和值\r\nz_num1%3        首号除三\r\n");
    IndicatorsProgram program(withHistory(sampleDraws(40), existing));
    QCOMPARE(listLines(control<QListWidget>(indicatorsPage, "lb_save")),
             QStringList({QStringLiteral("z_hz        和值"), QStringLiteral("z_num1%3        首号除三")}));

    QString caption;
    // The blanks around the formula and the name are dropped before saving, as the file's new last
    // line shows.
    answerEditor(QStringLiteral("  z_num1+z_num2 "), QStringLiteral(" 首二和"), true, &caption);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_add"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("添加自定义指标"));
    // A new indicator is appended after the existing lines, which stay byte for byte as they were.
    QCOMPARE(savedFile(program), existing + gbk("z_num1+z_num2        首二和\r\n"));

    // Modifying replaces the selected line in place, so row 0 stays first in the file.
    control<QListWidget>(indicatorsPage, "lb_save")->setCurrentRow(0);
    QStringList shown;
    answerEditor(QStringLiteral("z_hz%10"), QStringLiteral("和尾"), true, &caption, &shown);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_mod"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("修改自定义指标"));
    // The editor opens with the selected line's formula and name, split at the spaces.
    QCOMPARE(shown, QStringList({QStringLiteral("z_hz"), QStringLiteral("和值")}));
    QCOMPARE(savedFile(program),
             gbk("z_hz%10        和尾\r\nz_num1%3        首号除三\r\nz_num1+z_num2        首二和\r\n"));

    // Deleting row 1 removes the middle line and keeps the order of the other two.
    control<QListWidget>(indicatorsPage, "lb_save")->setCurrentRow(1);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_delete"), Qt::LeftButton);
    QCOMPARE(savedFile(program), gbk("z_hz%10        和尾\r\nz_num1+z_num2        首二和\r\n"));

    // A cancelled editor changes nothing.
    control<QListWidget>(indicatorsPage, "lb_save")->setCurrentRow(0);
    // This is the 取消 path: the editor's fields are filled but not applied, so the file and the
    // messages stay as they were.
    answerEditor(QStringLiteral("z_hw"), QStringLiteral("x"), false);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_mod"), Qt::LeftButton);
    QCOMPARE(savedFile(program), gbk("z_hz%10        和尾\r\nz_num1+z_num2        首二和\r\n"));
    QVERIFY(program.platform.messages.texts().isEmpty());
}

void IndicatorsTest::lineWithoutSpaceOpensWithEmptyName() {
    IndicatorsProgram program(withHistory(sampleDraws(40), gbk("z_hz\r\n")));
    control<QListWidget>(indicatorsPage, "lb_save")->setCurrentRow(0);
    QStringList shown;
    answerEditor(std::nullopt, QStringLiteral("和值"), true, nullptr, &shown);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_mod"), Qt::LeftButton);
    // A line without the separating spaces opens as a whole formula with an empty name. Saving
    // then writes the separator and the new name.
    QCOMPARE(shown, QStringList({QStringLiteral("z_hz"), QString()}));
    QCOMPARE(savedFile(program), gbk("z_hz        和值\r\n"));

    // Picking the line dissects its formula under its name.
    indicatorsPage->show();
    clickItem(control<QListWidget>(indicatorsPage, "lb_save"), 0);
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_yyzb")->text(), QStringLiteral("z_hz"));
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_zbmm")->text(), QStringLiteral("和值"));
}

// A folder where the saved-indicator list belongs exists but cannot be read: the page says so at its start
// instead of showing an empty list as if there were none, and the folder stays.
void IndicatorsTest::anUnreadableSavedListIsReportedAndKept() {
    StartedProgram program([](const TestHome& home) {
        withHistory(sampleDraws(40))(home);
        // A directory is created where the file belongs, with a child inside, so opening it as a
        // file fails while the path exists.
        QDir().mkpath(home.file("save/selfzb.txt/kept"));
    });
    // The message names the path as workspace().file builds it from the backslashed relative path,
    // so the expected text is built the same way.
    const QString expected = QString::fromUtf8("无法读取文件 ") +
                             QString::fromStdString(workspace().file("save\\selfzb.txt").string());
    QVERIFY2(program.platform.messages.texts().contains(expected),
             qPrintable(program.platform.messages.texts().join('\n')));
    QCOMPARE(control<QListWidget>(indicatorsPage, "lb_save")->count(), 0);
    // The page must not remove or replace the directory it could not read.
    QVERIFY(QDir(program.home.file("save/selfzb.txt/kept")).exists());
}

// The last row fails the space, parenthesis and bracket checks at once. Only one message is shown,
// and it is the bracket's, the last check.
void IndicatorsTest::editorRejectsBadFormulas_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString("   ") << QStringLiteral("自定义公式不能为空");
    QTest::newRow("space") << QString("z_hz +z_hw") << QStringLiteral("不能有空格");
    QTest::newRow("parenthesis") << QString("(z_hz+1") << QStringLiteral("\"(\"与\")\"不匹配");
    QTest::newRow("bracket") << QString("z_hz[1") << QStringLiteral("\"[\"与\"]\"不匹配");
    QTest::newRow("last failing test wins") << QString("(z_hz [1") << QStringLiteral("\"[\"与\"]\"不匹配");
}

void IndicatorsTest::editorRejectsBadFormulas() {
    QFETCH(QString, formula);
    QFETCH(QString, message);
    IndicatorsProgram program(withHistory(sampleDraws(40)));
    bool stayedOpen = false;
    // The handler presses 确定 once, notes whether the editor stayed open, then rejects it so the
    // modal loop ends.
    whenModalShown([&](QDialog* dialog) {
        child<QLineEdit>(dialog, "Edit1")->setText(formula);
        QTest::mouseClick(child<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_add"), Qt::LeftButton);
    QVERIFY(stayedOpen);
    QCOMPARE(program.platform.messages.texts(), QStringList{message});
    // A rejected formula writes nothing, so the file still does not exist.
    QCOMPARE(savedFile(program), QByteArray("<missing>"));
    QCOMPARE(control<QListWidget>(indicatorsPage, "lb_save")->count(), 0);
}

void IndicatorsTest::editingWithoutSelectionOnlyTellsTheUser() {
    const QByteArray existing = gbk("z_hz        和值\r\n");
    IndicatorsProgram program(withHistory(sampleDraws(40), existing));
    // With no row selected, both buttons only show a message, in the order they were pressed, and
    // leave the file alone.
    control<QListWidget>(indicatorsPage, "lb_save")->clearSelection();
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_delete"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_mod"), Qt::LeftButton);
    QCOMPARE(program.platform.messages.texts(), QStringList({QStringLiteral("请先选择你要删除的指标"),
                                                             QStringLiteral("请先选择你要修改的指标")}));
    QCOMPARE(savedFile(program), existing);
}

void IndicatorsTest::optionsSwitchTheControls() {
    IndicatorsProgram program(withHistory(sampleDraws(40)));
    // At start the code option is chosen, with the code z_num1 named 红号一, and the formula field
    // and the assist button are disabled.
    QVERIFY(control<QRadioButton>(indicatorsPage, "rb_yyzb")->isChecked());
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_yyzb")->text(), QStringLiteral("z_num1"));
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_zbmm")->text(), QStringLiteral("红号一"));
    QVERIFY(!control<QLineEdit>(indicatorsPage, "e_selfzb")->isEnabled());
    QVERIFY(!control<QPushButton>(indicatorsPage, "b_fzsr")->isEnabled());
    // A range is typed first so that the switch below can be seen to clear it.
    setRange("1", "33");

    control<QRadioButton>(indicatorsPage, "rb_selfzb")->setChecked(true);
    // Switching to the formula option replaces the name with 自定义指标 and empties both range fields.
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_zbmm")->text(), QStringLiteral("自定义指标"));
    QCOMPARE(control<QLineEdit>(indicatorsPage, "me_zbqzfrom")->text(), QString());
    QCOMPARE(control<QLineEdit>(indicatorsPage, "me_zbqzto")->text(), QString());
    QVERIFY(!control<QLineEdit>(indicatorsPage, "e_yyzb")->isEnabled());
    QVERIFY(control<QLineEdit>(indicatorsPage, "e_selfzb")->isEnabled());
    QVERIFY(control<QPushButton>(indicatorsPage, "b_fzsr")->isEnabled());

    control<QRadioButton>(indicatorsPage, "rb_yyzb")->setChecked(true);
    QVERIFY(control<QLineEdit>(indicatorsPage, "e_yyzb")->isEnabled());
    QVERIFY(!control<QLineEdit>(indicatorsPage, "e_selfzb")->isEnabled());
    QVERIFY(!control<QPushButton>(indicatorsPage, "b_fzsr")->isEnabled());
    // Choosing the option looks the code up, which refreshes the shared indicator record.
    QCOMPARE(workspace().indicatorInfo.code, std::string("z_num1"));
}

void IndicatorsTest::pickingAnItemFillsTheFields() {
    IndicatorsProgram program(withHistory(sampleDraws(40)));
    mainWindow->openPage(PageId::indicators);
    chooseFormula("z_hz");
    setRange("5", "9");
    QListWidget* sums = control<QListWidget>(indicatorsPage, "lb_menu2");
    // The page is turned to the tab holding lb_menu2, so that the list being clicked is on screen.
    control<QTabWidget>(indicatorsPage, "pagecontrol1")->setCurrentIndex(1);
    // splitIndicatorLine splits the item's text into the expression and the name the fields should
    // receive.
    const auto [expression, name] = splitIndicatorLine(toUtf8(sums->item(2)->text()));
    // A single click and a double click must each switch back to the code option, fill the code
    // and the name, and clear the range typed earlier.
    for (bool twice : {false, true}) {
        clickItem(sums, 2, twice);
        QVERIFY(control<QRadioButton>(indicatorsPage, "rb_yyzb")->isChecked());
        QCOMPARE(control<QLineEdit>(indicatorsPage, "e_yyzb")->text(), fromUtf8(expression));
        QCOMPARE(control<QLineEdit>(indicatorsPage, "e_zbmm")->text(), fromUtf8(name));
        QCOMPARE(control<QLineEdit>(indicatorsPage, "me_zbqzfrom")->text() +
                     control<QLineEdit>(indicatorsPage, "me_zbqzto")->text(),
                 QString());
    }
    // A non-empty name ensures the comparisons above are not trivially between empty strings.
    QVERIFY(!name.empty());
    QVERIFY(program.platform.messages.texts().isEmpty());

    // A click that leaves no item selected only asks for one.
    control<QTabWidget>(indicatorsPage, "pagecontrol1")->setCurrentIndex(0);
    QListWidget* regular = control<QListWidget>(indicatorsPage, "lb_menu1");
    regular->clearSelection();
    // A release without a press on an item, as after a click that took the selection away.
    QTest::mouseRelease(regular->viewport(), Qt::LeftButton);
    QCOMPARE(program.platform.messages.texts(),
             QStringList{QStringLiteral("请在列表框中单击你要输入的内容")});
    // The failed pick leaves the fields as the earlier click filled them.
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_yyzb")->text(), fromUtf8(expression));
}

void IndicatorsTest::assistedInputAppendsDoubleClickedItems() {
    IndicatorsProgram program(withHistory(sampleDraws(40), gbk("z_num1%3        首号除三\r\n")));
    mainWindow->openPage(PageId::indicators);
    // The formula option is chosen so that the dialog's result can replace the text "old" in
    // e_selfzb.
    chooseFormula("old");
    QString startPage;
    QString built;
    bool stayedOpen = false;
    whenModalShown([&](QDialog* dialog) {
        auto* tabs = child<QTabWidget>(dialog, "pagecontrol1");
        auto* edit = child<QLineEdit>(dialog, "e_fzsr");
        // The dialog is expected to open on the operators and functions tab.
        startPage = tabs->tabText(tabs->currentIndex());
        auto* saved = child<QListWidget>(dialog, "lb_save");
        tabs->setCurrentWidget(saved);
        // Double-clicking the saved row appends its formula, z_num1%3, without the name.
        clickItem(saved, 0, true);
        tabs->setCurrentIndex(5);
        auto* operators = static_cast<QListWidget*>(tabs->currentWidget());
        clickItem(operators, 0, true);  // "+"
        tabs->setCurrentIndex(0);
        // Tab 0's first item appends z_num1, which gives z_num1%3+z_num1 before the function is
        // added.
        clickItem(static_cast<QListWidget*>(tabs->currentWidget()), 0, true);
        tabs->setCurrentIndex(5);
        clickItem(operators, 16, true);  // "getzf"
        operators->clearSelection();
        // With nothing selected, appending adds no text and shows the double-click prompt, which
        // is the first of the two messages checked below.
        formulaAssistDialog->appendSelectedItem(operators);
        built = edit->text();
        // Typing "(z_hz" leaves a parenthesis open, so 确定 keeps the dialog open with the mismatch
        // message.
        QTest::keyClicks(edit, "(z_hz");
        QTest::mouseClick(child<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        // The blanks around the text are dropped when the dialog hands it back to e_selfzb.
        edit->setText(" z_hz+getzf(z_hz) ");
        QTest::mouseClick(child<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_fzsr"), Qt::LeftButton);
    QCOMPARE(startPage, QStringLiteral("运算符及函数"));
    QCOMPARE(built, QStringLiteral("z_num1%3+z_num1getzf"));
    QVERIFY(stayedOpen);
    QCOMPARE(program.platform.messages.texts(), QStringList({QStringLiteral("请在列表框中双击你要输入的内容"),
                                                             QStringLiteral("\"(\"与\")\"不匹配")}));
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_selfzb")->text(), QStringLiteral("z_hz+getzf(z_hz)"));
}

// `typed` chooses the formula field instead of the code field. `low` and `high` are the series
// range handed to the dissection. Sums are always 90, so equal ends rise by 5, to 90 and 95. A
// single typed bound is ignored, and both bounds are taken as typed after trimming.
void IndicatorsTest::dissectionRange_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("equal sums widen by the main count") << false << "z_hz"
                                                        << ""
                                                        << "" << 90 << 95;
    QTest::newRow("only the lower field") << false << "z_hz"
                                          << "80"
                                          << "" << 90 << 95;
    QTest::newRow("only the upper field") << false << "z_hz"
                                          << " "
                                          << "120" << 90 << 95;
    QTest::newRow("both fields") << false << "z_hz"
                                 << "80"
                                 << "120" << 80 << 120;
    QTest::newRow("fields with blanks") << false << "z_hz"
                                        << " 7"
                                        << "9 " << 7 << 9;
    QTest::newRow("one typed value widens") << false << "z_hz"
                                            << "90"
                                            << "90" << 90 << 95;
    // A constant formula has equal ends, so 5 widens to 5 through 10.
    QTest::newRow("constant formula") << true << "5"
                                      << ""
                                      << "" << 5 << 10;
    // The difference between the last and the first main number is 21 - 9 = 12 in the regular
    // draws and 20 - 10 = 10 in draws 3 and 4, so the range is 10 to 12.
    QTest::newRow("varying formula") << true << "z_num6-z_num1"
                                     << ""
                                     << "" << 10 << 12;
}

void IndicatorsTest::dissectionRange() {
    QFETCH(bool, typed);
    QFETCH(QString, expression);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, low);
    QFETCH(int, high);
    constexpr int kDraws = 60;
    // In draws 3 and 4 the first number is 10, so only the varying formula sees different values.
    // Every sum is still 90.
    IndicatorsProgram program(withHistory(sumNinetyDraws(kDraws, {3, 4})));
    // Leading blanks, and for the formula trailing ones too, must be ignored, since the stored
    // formula is the trimmed expression.
    if (typed)
        chooseFormula(" " + expression + " ");
    else
        control<QLineEdit>(indicatorsPage, "e_yyzb")->setText(" " + expression);
    setRange(from, to);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);

    QVERIFY2(program.platform.messages.texts().isEmpty(),
             qPrintable(program.platform.messages.texts().join('|')));
    const DissectionInput& input = dissectionPage->input();
    QCOMPARE(input.seriesMin, low);
    QCOMPARE(input.seriesMax, high);
    QCOMPARE(static_cast<int>(input.series.size()), kDraws);
    // The hand-over puts the cursor 36 rows before the end, row 24 of 60, both in the input and in
    // the main store.
    QCOMPARE(input.cursorRow, kDraws - 36);
    QCOMPARE(workspace().mainStore.cursor(), kDraws - 36);
    QCOMPARE(input.formula, toUtf8(expression));
    // A code is kept as the current indicator code and a typed formula as the current formula. The
    // other one is left empty.
    QCOMPARE(currentIndicatorCode, typed ? std::string() : toUtf8(expression));
    QCOMPARE(currentIndicatorFormula, typed ? toUtf8(expression) : std::string());
    // Each row's value in the store equals the series entry: row r matches series[r - 1].
    for (int r = 1; r <= kDraws; ++r) QCOMPARE(workspace().mainStore.row(r).value, input.series[r - 1]);
}

void IndicatorsTest::rangeFieldsThatAreNoNumbersHandNothingOver_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Bounds that are not whole numbers, including an inner blank or a lone sign, give the
    // not-a-number message. Reversed bounds give their own message.
    QTest::newRow("letters") << "ab"
                             << "99" << QString::fromUtf8(kRangeNotNumber);
    QTest::newRow("inner blank") << "1 2"
                                 << "99" << QString::fromUtf8(kRangeNotNumber);
    QTest::newRow("sign only") << "1"
                               << "-" << QString::fromUtf8(kRangeNotNumber);
    QTest::newRow("reversed") << "99"
                              << "10" << QStringLiteral("指标取值范围的最小值不能大于最大值");
}

void IndicatorsTest::rangeFieldsThatAreNoNumbersHandNothingOver() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    IndicatorsProgram program(withHistory(sumNinetyDraws(50)));
    // The number of open pages is taken first, to prove that the failed start opens no dissection
    // tab.
    const int tabsBefore = mainWindow->openPageCount();
    control<QLineEdit>(indicatorsPage, "e_yyzb")->setText("z_hz");
    setRange(from, to);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);
    QCOMPARE(program.platform.messages.texts(), QStringList{message});
    QVERIFY(dissectionPage->input().series.empty());
    QVERIFY(!visibleTabs().contains("ts_zbpxz"));
    QCOMPARE(mainWindow->openPageCount(), tabsBefore);
}

void IndicatorsTest::failureKeepsTheValuesComputedBeforeIt() {
    constexpr int kDraws = 30;
    constexpr int kFailingDraw = 10;
    // Draw 10 is the only one whose first number is 10, so 100/(z_num1-10) divides by zero there.
    IndicatorsProgram program(withHistory(sumNinetyDraws(kDraws, {kFailingDraw})));
    DrawStore& store = workspace().mainStore;
    // Every row is marked first, so rows the computation never reached can be seen.
    for (int r = 1; r <= kDraws; ++r) store.mutableRow(r).value = kValueSentinel;
    // The cursor is set to a known row to prove that a failure leaves it in place.
    store.setCursor(20);
    chooseFormula("100/(z_num1-10)");
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);

    QCOMPARE(program.platform.messages.texts(), QStringList{QStringLiteral("公式有误:除数不能为0")});
    // Draws 1 to 9 give 100/(9-10), which is -100, so the values computed before the failure are
    // kept.
    for (int r = 1; r < kFailingDraw; ++r) QCOMPARE(store.row(r).value, -100);
    // From the failing draw on, every row keeps its mark, so evaluation stops at the first error.
    for (int r = kFailingDraw; r <= kDraws; ++r) QCOMPARE(store.row(r).value, kValueSentinel);
    QCOMPARE(store.cursor(), 20);
    QVERIFY(dissectionPage->input().series.empty());
    QVERIFY(!visibleTabs().contains("ts_zbpxz"));
}

void IndicatorsTest::handOverNamesTheTabAndStatusLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tabCaption");
    // Only the exact name 蓝号 gives the 蓝号分析 caption. 蓝号二 starts with it but still gets 指标剖析.
    QTest::newRow("special numbers") << QStringLiteral("蓝号") << QStringLiteral("蓝号分析");
    QTest::newRow("other name") << QStringLiteral("红号一") << QStringLiteral("指标剖析");
    QTest::newRow("longer name") << QStringLiteral("蓝号二") << QStringLiteral("指标剖析");
}

void IndicatorsTest::handOverNamesTheTabAndStatusLines() {
    QFETCH(QString, name);
    QFETCH(QString, tabCaption);
    IndicatorsProgram program(withHistory(sampleDraws(80)));
    mainWindow->openPage(PageId::indicators);
    const int openBefore = mainWindow->openPageCount();
    // A previous dissection captioned the tab the other way; the caption follows the latest name.
    control<QLineEdit>(indicatorsPage, "e_zbmm")
        ->setText(name == QStringLiteral("蓝号") ? QStringLiteral("x") : QStringLiteral("蓝号"));
    // This first press captions the tab the opposite way, so the second press must change the
    // caption, not merely keep it.
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);
    control<QLineEdit>(indicatorsPage, "e_zbmm")->setText(name);
    QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);

    QVERIFY(program.platform.messages.texts().isEmpty());
    QCOMPARE(dissectionTabCaption(), tabCaption);
    QCOMPARE(pageTabs()->currentWidget(), mainWindow->tabSheet(PageId::dissection));
    // The dissection tab is added last among the visible tabs, and exactly one page is opened.
    QCOMPARE(visibleTabs().last(), QString("ts_zbpxz"));
    QCOMPARE(mainWindow->openPageCount(), openBefore + 1);
    QCOMPARE(mainWindow->statusText(), name + QStringLiteral("的分析"));
    QCOMPARE(dissectionPage->statusText(), name + QStringLiteral("的信号图"));
    QCOMPARE(dissectionPage->windowTitle(), name + QStringLiteral("的信号图"));
    QVERIFY(dissectionPage->isVisible());
    QCOMPARE(fromUtf8(dissectionPage->input().title), name);
    QCOMPARE(fromUtf8(dissectionPage->input().name), name);
}

void IndicatorsTest::specialNumbersEntryDissectsTheSpecialNumber() {
    constexpr int kDraws = 50;
    IndicatorsProgram program(withHistory(sampleDraws(kDraws)));
    // The test starts from the formula option, to see the entry switch back to the code option.
    control<QRadioButton>(indicatorsPage, "rb_selfzb")->setChecked(true);
    mainAction("n_lhfx")->trigger();
    QVERIFY(program.platform.messages.texts().isEmpty());
    QVERIFY(control<QRadioButton>(indicatorsPage, "rb_yyzb")->isChecked());
    QCOMPARE(control<QLineEdit>(indicatorsPage, "e_yyzb")->text(), QStringLiteral("f_num1"));
    QCOMPARE(dissectionTabCaption(), QStringLiteral("蓝号分析"));
    QCOMPARE(currentIndicatorCode, std::string("f_num1"));
    const DissectionInput& input = dissectionPage->input();
    QCOMPARE(input.seriesMin, 1);
    // The range runs from 1 to the configured top special number, not to the largest value in the
    // series.
    QCOMPARE(input.seriesMax, workspace().params.specialTo);
    const DrawRows draws = sampleDraws(kDraws);
    // Column 7 of each draw is the special number, after the issue in column 0 and the six main
    // numbers in 1 to 6.
    for (int r = 0; r < kDraws; ++r) QCOMPARE(input.series[r], draws[r][7]);
}

void IndicatorsTest::dissectionViewCountsValues_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("shownMax");
    QTest::newRow("range as handed over") << 1 << 4 << 4;
    // Equal ends rise by 5 here as in dissectionRange, so 3 to 3 is shown as 3 to 8.
    QTest::newRow("equal ends widen by the main count") << 3 << 3 << 8;
}

// The dissection opens on the signal chart, in the tab and in the modal window, with the range handed over
// (equal ends widened) and one signal column per run of equal up/down signals.
void IndicatorsTest::dissectionViewCountsValues() {
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, shownMax);
    IndicatorsProgram program(withHistory(sampleDraws(5)));
    DissectionInput input;
    input.series = {5, 7, 7, 3, 8};
    input.seriesMin = low;
    input.seriesMax = high;
    input.title = "首号";
    // The cursor row is given explicitly because the input is built by hand, not through the
    // page's hand-over.
    input.cursorRow = 2;
    dissectionPage->openDissection(input);
    QCOMPARE(dissectionPage->input().seriesMax, shownMax);
    QCOMPARE(control<QTabWidget>(dissectionPage, "pc_zbpxz")->currentWidget(),
             static_cast<QWidget*>(pagePart<DissectionSignalPage>(dissectionPage, "ts_ftc")));
    QCOMPARE(int(pagePart<DissectionSignalPage>(dissectionPage, "ts_ftc")->columns().size()), 4);

    QString modalTitle;
    int modalColumns = 0;
    whenModalShown([&](QDialog* dialog) {
        modalTitle = dialog->windowTitle();
        // The modal window holds its own DissectionPage, named f_zbpxz, whose signal page is
        // counted apart from the tab's.
        modalColumns = int(pagePart<DissectionSignalPage>(child<DissectionPage>(dialog, "f_zbpxz"), "ts_ftc")
                               ->columns()
                               .size());
        dialog->reject();
    });
    showDissectionModally(input, mainWindow);
    QCOMPARE(modalTitle, QStringLiteral("首号的信号图"));
    QCOMPARE(modalColumns, 4);
}

// Prints how long "开始剖析" takes over the 3493-draw sample for a plain code and a nested formula.
void IndicatorsTest::sampleHistoryDissectsQuickly() {
    const DrawRows history = sampleHistory();
    IndicatorsProgram program(withHistory(history));
    mainWindow->openPage(PageId::indicators);
    // The two formulas are run in turn on the same program, so the second time includes no
    // start-up work.
    for (const char* expression : {"z_hz", "getylz(getzf(z_hz))"}) {
        chooseFormula(expression);
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(control<QPushButton>(indicatorsPage, "b_ok"), Qt::LeftButton);
        const qint64 ms = timer.elapsed();
        // The time is only printed, never compared. The checks are that no message appears and
        // that the series has one value per draw.
        qInfo("开始剖析 %s over %d draws: %lld ms", expression, static_cast<int>(history.size()), ms);
        QVERIFY(program.platform.messages.texts().isEmpty());
        QCOMPARE(static_cast<int>(dissectionPage->input().series.size()), static_cast<int>(history.size()));
    }

    // Screenshots are saved only when QORVEL_GRAB_DIR is set. Otherwise the test ends after the
    // timings.
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) return;
    // The window is given a fixed size so the saved pictures always have the same dimensions.
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    mainWindow->grab().save(shots + "/zbpx.png");
    pageTabs()->setCurrentWidget(mainWindow->tabSheet(PageId::dissection));
    mainWindow->grab().save(shots + "/zbpxz.png");
    // Each button opens a modal dialog, which is grabbed under its object name and then rejected
    // so the click returns.
    for (QPushButton* button :
         {control<QPushButton>(indicatorsPage, "b_fzsr"), control<QPushButton>(indicatorsPage, "b_add")}) {
        whenModalShown([&](QDialog* dialog) {
            dialog->grab().save(shots + "/" + dialog->objectName() + ".png");
            dialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

QTEST_MAIN(IndicatorsTest)
#include "indicators_page_test.moc"
