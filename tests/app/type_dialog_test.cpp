// The type dialog and the type change: controls, the ways of closing, applying an edit, refused numbers,
// the label rule, and what a change of type reloads.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <tuple>

#include "app/app_state.h"
#include "app/dialogs/lottery_type_dialog.h"
#include "app/main_window.h"
#include "app/pages/banker_kill/banker_kill_page.h"
#include "app/pages/banker_kill/banker_kill_sub_page.h"
#include "app/type_change.h"
#include "core/killbanker/formula_set_files.h"
#include "core/text/gbk.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Count of real draws written for slot 1. The store count, the file size and the cursor checks
// below are derived from it.
constexpr int kSlotOneDraws = 20;

// Slot 1 is a five-of-35 game with two specials of 1..12 and the digit kind; slot 0 keeps the defaults.
void prepareTypes(const TestHome& home, bool forecastInSlotOne = false) {
    // Slot 1 is rewritten on top of the defaults and saved to cps.typ. Slot 0's history gets 30
    // sample draws, and slot 1's gets its own rows.
    LotteryTypeTable table = defaultLotteryTypeTable();
    LotteryType& five = table.slots[1];
    five.name = "超级大乐透";
    five.mainCount = 5;
    five.mainTo = 35;
    five.specialCount = 2;
    five.specialTo = 12;
    five.typeKind = 0;
    QVERIFY(saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok());
    writeDrawFile(home.file("database/basedata0.rec"), sampleDraws(30));
    DrawRows rows;
    // Each row holds an issue, five main numbers and two specials. The fifth main number 29 + r %
    // 6 runs over 29..34, inside 1..35, and the specials 3 and 11 are inside 1..12.
    for (int r = 0; r < kSlotOneDraws; ++r) rows.push_back({2021001 + r, 1, 8, 15, 22, 29 + r % 6, 3, 11});
    // With the flag set, a record with kForecastIssue follows the 20 real draws.
    if (forecastInSlotOne) rows.push_back({kForecastIssue, 2, 3, 4, 5, 6, 7, 8});
    writeDrawFile(home.file("database/basedata1.rec"), rows);
}

LotteryType storedSlot(const TestHome& home, int slot) {
    const QByteArray bytes = fileBytes(home.file("database/cps.typ"));
    // Reads the bytes on disk rather than the workspace copy: record `slot` starts at slot *
    // kTypeRecordBytes, so the file must hold at least slot + 1 records.
    return decodeTypeRecord(std::string_view(bytes.constData() + slot * kTypeRecordBytes, kTypeRecordBytes));
}

// Runs "彩种选择" and lets `inDialog` work the dialog; the dialog must be closed by `inDialog`.
void chooseType(const std::function<void(LotteryTypeDialog*)>& inDialog) {
    bool reached = false;
    // `reached` proves the dialog actually opened. Closing it when `inDialog` left it open lets
    // the modal call return even after a failed comparison.
    whenModalShown([&](QDialog* dialog) {
        reached = true;
        inDialog(static_cast<LotteryTypeDialog*>(dialog));
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);  // a failed check must not hang the test
    });
    mainAction("n_czxz")->trigger();
    QVERIFY(reached);
}

}  // namespace

// Each test builds its own StartedProgram, and prepareTypes writes the type and history files into
// its home before the start when given.
class TypeDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void dialogShowsSevenSlotsAndItsEditors();
    void closingTheDialog_data();
    void closingTheDialog();
    void renamingAppliesTheLabelRule_data();
    void renamingAppliesTheLabelRule();
    void applyKeepsTheHiddenValuesOfTheSlot();
    void applyWithoutSpecialNumbersStoresNone();
    void invalidNumbersAreRefused_data();
    void invalidNumbersAreRefused();
    void startTypeBoxMarksEveryRecord();
    void typeChangeReloadsHistoryAndFormulaSets();
    void emptyWindowNamesTheNewType();
    void specialBankerTabFollowsTheType();
};

void TypeDialogTest::dialogShowsSevenSlotsAndItsEditors() {
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    chooseType([](LotteryTypeDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("彩种"));
        for (int n = 0; n < kTypeSlots; ++n) {
            // Every slot has its radio under the name rb0 .. rb20; a missing one stops the test.
            const QRadioButton* radio = control<QRadioButton>(d, QStringLiteral("rb%1").arg(n));
            // All kTypeSlots radios exist, but only the first seven are visible.
            QCOMPARE(radio->isVisibleTo(d), n < 7);
            QCOMPARE(radio->text(), fromUtf8(workspace().types.slots[n].name));
        }
        QVERIFY(control<QRadioButton>(d, "rb0")->isChecked());
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 control<QLineEdit>(d, "e_cpmm"), control<QComboBox>(d, "combo_zh_from"),
                 control<QComboBox>(d, "combo_zh_to"), control<QPushButton>(d, "Button1"),
                 control<QPushButton>(d, "b_ok")})
            QVERIFY2(shown->isVisibleTo(d), qPrintable(shown->objectName()));
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 control<QComboBox>(d, "combo_zhgs"), control<QComboBox>(d, "combo_fhgs"),
                 control<QComboBox>(d, "combo_spec_from"), control<QComboBox>(d, "combo_spec_to"),
                 control<QCheckBox>(d, "cb_hasspec"), control<QComboBox>(d, "combo_ltorsz"),
                 control<QCheckBox>(d, "cb_run"), control<QPushButton>(d, "Button3")})
            QVERIFY2(!hidden->isVisibleTo(d), qPrintable(hidden->objectName()));
        // The four range combos list 0..49 (50 items) and are editable, so texts outside the list
        // can be typed, as invalidNumbersAreRefused does.
        for (QComboBox* range :
             {control<QComboBox>(d, "combo_zh_from"), control<QComboBox>(d, "combo_zh_to"),
              control<QComboBox>(d, "combo_spec_from"), control<QComboBox>(d, "combo_spec_to")}) {
            QCOMPARE(range->count(), 50);
            QCOMPARE(range->itemText(0), QString("0"));
            QCOMPARE(range->itemText(49), QString("49"));
            QVERIFY(range->isEditable());
        }
        QStringList texts;
        for (QLabel* label : d->findChildren<QLabel*>()) texts << label->text();
        for (const char* text :
             {"彩种命名:", "开奖主号个数：6个", "彩种范围设置:（支持49以下的取值）", "<=主号取值范围<="})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QCOMPARE(control<QPushButton>(d, "Button1")->text(), QStringLiteral("确定修改"));
        QCOMPARE(control<QPushButton>(d, "b_ok")->text(), QStringLiteral("确定"));

        // Clicking a radio loads its slot and makes it current at once.
        QTest::mouseClick(control<QRadioButton>(d, "rb1"), Qt::LeftButton);
        QCOMPARE(workspace().currentSlot, 1);
        QCOMPARE(control<QLineEdit>(d, "e_cpmm")->text(), QStringLiteral("超级大乐透"));
        QCOMPARE(control<QComboBox>(d, "combo_zh_to")->currentText(), QString("35"));
        QCOMPARE(control<QComboBox>(d, "combo_fhgs")->currentText(), QString("2"));
        QCOMPARE(control<QComboBox>(d, "combo_ltorsz")->currentText(), QStringLiteral("数字型"));
        // The static count text follows the selected slot (five main numbers here).
        QCOMPARE(control<QLabel>(d, "l_zhgs")->text(), QStringLiteral("开奖主号个数：5个"));
        QVERIFY(control<QCheckBox>(d, "cb_hasspec")->isChecked());
        QVERIFY(control<QComboBox>(d, "combo_spec_to")->isEnabled());
        control<QPushButton>(d, "Button3")->click();
    });
}

void TypeDialogTest::closingTheDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedType");
    // Every way of closing except Button3 keeps the slot chosen by the radio, so only 取消 leaves
    // slot 0 current.
    QTest::newRow("确定") << "b_ok" << 1;
    QTest::newRow("title bar") << "close" << 1;
    QTest::newRow("escape key") << "escape" << 1;
    QTest::newRow("取消") << "Button3" << 0;
}

void TypeDialogTest::closingTheDialog() {
    QFETCH(QString, how);
    QFETCH(int, expectedType);
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    chooseType([&](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb1")->click();
        if (how == "b_ok") control<QPushButton>(d, "b_ok")->click();
        // close() goes through the same close event as the title bar button.
        if (how == "close") d->close();
        if (how == "escape") QTest::keyClick(d, Qt::Key_Escape);
        if (how == "Button3") control<QPushButton>(d, "Button3")->click();
    });
    const Workspace& ws = workspace();
    QCOMPARE(ws.currentSlot, expectedType);
    const QString name = expectedType == 1 ? QStringLiteral("超级大乐透") : QStringLiteral("自定义彩种0");
    // The title is the type's name followed by (原始数据); slot 0's default name is 自定义彩种0.
    QCOMPARE(mainWindow->windowTitle(), name + QStringLiteral("(原始数据)"));
    QCOMPARE(fromUtf8(ws.mainStore.fileName().filename().string()),
             QString("basedata%1.rec").arg(expectedType));
    // The history is read from basedata<slot>.rec: 20 draws for slot 1 and 30 for slot 0.
    QCOMPARE(ws.mainStore.count(), expectedType == 1 ? kSlotOneDraws : 30);
    QCOMPARE(ws.params.mainTo, expectedType == 1 ? 35 : 33);
    // Slot 1 has main numbers up to 35 and two specials labelled 副号; the default slot 0 has up to
    // 33 and one special labelled 特别号.
    QCOMPARE(ws.params.specialCount, expectedType == 1 ? 2 : 1);
    QCOMPARE(fromUtf8(ws.specialLabel()),
             expectedType == 1 ? QStringLiteral("副号") : QStringLiteral("特别号"));
    // The last zone boundary for two zones equals the top main number.
    QCOMPARE(ws.zones.forCount(2).back(), ws.params.mainTo);
    // Only a confirmed change loads the new type's formula sets.
    QCOMPARE(QFile::exists(program.home.file("save/hmsh1.txt")), expectedType == 1);
}

void TypeDialogTest::renamingAppliesTheLabelRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mainLabel");
    QTest::addColumn<QString>("specialLabel");
    // The label rule: 双色球 gives 红号/蓝号, 超级大乐透 gives 主号/副号, and any other name gives 主号/特别号.
    QTest::newRow("双色球") << "双色球"
                            << "红号"
                            << "蓝号";
    QTest::newRow("超级大乐透") << "超级大乐透"
                                << "主号"
                                << "副号";
    QTest::newRow("other names") << "七乐彩"
                                 << "主号"
                                 << "特别号";
}

void TypeDialogTest::renamingAppliesTheLabelRule() {
    QFETCH(QString, name);
    QFETCH(QString, mainLabel);
    QFETCH(QString, specialLabel);
    StartedProgram program;
    chooseType([&](LotteryTypeDialog* d) {
        control<QLineEdit>(d, "e_cpmm")->setText(name);
        // Button1 writes the edit into slot 0 and renames its radio at once; b_ok then confirms
        // slot 0, so the labels and the title follow the new name.
        control<QPushButton>(d, "Button1")->click();
        QCOMPARE(control<QRadioButton>(d, "rb0")->text(), name);
        control<QPushButton>(d, "b_ok")->click();
    });
    const Workspace& ws = workspace();
    QCOMPARE(fromUtf8(ws.mainLabel()), mainLabel);
    QCOMPARE(fromUtf8(ws.specialLabel()), specialLabel);
    QCOMPARE(fromUtf8(storedSlot(program.home, 0).name), name);
    QCOMPARE(mainWindow->windowTitle(), name + QStringLiteral("(原始数据)"));
}

void TypeDialogTest::applyKeepsTheHiddenValuesOfTheSlot() {
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    const LotteryType before = storedSlot(program.home, 1);
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb1")->click();
        // Button1 writes the slot back from every editor, hidden ones included.
        control<QPushButton>(d, "Button1")->click();
        // An apply changes the slot and the file, not the parameters of the running type.
        QCOMPARE(workspace().params.mainTo, 33);
        control<QPushButton>(d, "Button3")->click();
    });
    // Counts, special range, kind and labels went through the hidden editors unchanged.
    QVERIFY(storedSlot(program.home, 1) == before);
    QCOMPARE(int(before.typeKind), 0);
    // No message containing 整数 appeared, so the hidden editors' texts were accepted.
    QVERIFY(program.platform.messages.texts().filter("整数").isEmpty());
}

void TypeDialogTest::applyWithoutSpecialNumbersStoresNone() {
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb2")->click();
        // Unchecking cb_hasspec disables the special editors; the apply then stores no specials
        // and a main range ending at 30.
        control<QCheckBox>(d, "cb_hasspec")->setChecked(false);
        QVERIFY(!control<QComboBox>(d, "combo_spec_from")->isEnabled());
        QVERIFY(!control<QComboBox>(d, "combo_fhgs")->isEnabled());
        control<QComboBox>(d, "combo_zh_to")->setEditText("30");
        control<QPushButton>(d, "Button1")->click();
        control<QPushButton>(d, "b_ok")->click();
    });
    const LotteryType stored = storedSlot(program.home, 2);
    QCOMPARE(int(stored.hasSpecial), 0);
    QCOMPARE(int(stored.specialCount), 0);
    QCOMPARE(int(stored.mainTo), 30);
    const TypeParams& params = workspace().params;
    QVERIFY(!params.hasSpecial);
    QCOMPARE(params.specialCount, 0);
    QCOMPARE(params.mainTo, 30);
    // A main range of 30 split into three zones gives the boundaries 0, 10, 20 and 30.
    QCOMPARE(workspace().zones.forCount(3), (std::vector<int>{0, 10, 20, 30}));
}

void TypeDialogTest::invalidNumbersAreRefused_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // the exact message, or the start of the unsupported-game one
    const QString unsupported = QStringLiteral("彩种参数无效");
    // One data row: the editor to change, the text to type into it, and the expected message.
    const auto row = [](const char* name, const char* editor, const QString& text, const QString& message) {
        QTest::newRow(name) << editor << text << message;
    };
    // Texts that are no whole number a byte can keep.
    for (const auto& [name, editor, text] : {std::tuple{"empty", "combo_zh_from", ""},
                                             {"letters", "combo_zh_to", "abc"},
                                             {"decimal", "combo_zh_to", "1.5"},
                                             {"digits then letters", "combo_zh_from", "3x"},
                                             {"too large for a byte", "combo_zh_to", "256"},
                                             {"negative", "combo_zh_from", "-1"}})
        row(name, editor, QString::fromUtf8(text), invalidNumberMessage(QString::fromUtf8(text)));
    // Whole numbers that describe a game the program cannot work with.
    row("main from zero", "combo_zh_from", "0", unsupported);
    row("main to beyond 49", "combo_zh_to", "50", unsupported);
    // 34 lies above slot 0's top main number of 33.
    row("main from above main to", "combo_zh_from", "34", unsupported);
    row("no main numbers", "combo_zhgs", "0", unsupported);
    row("eight main numbers", "combo_zhgs", "8", unsupported);
    row("eight special numbers", "combo_fhgs", "8", unsupported);
    // 200 fits a byte but lies beyond 49.
    row("special to beyond 49", "combo_spec_to", "200", unsupported);
}

// The apply is refused with one message and the type file and the slot stay as they were.
void TypeDialogTest::invalidNumbersAreRefused() {
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(QString, message);
    StartedProgram program;
    const QByteArray before = fileBytes(program.home.file("database/cps.typ"));
    // The messages from start-up are cleared, so only the apply's own message is counted.
    program.platform.messages.messages.clear();
    chooseType([&](LotteryTypeDialog* d) {
        // A new name makes an accepted apply visible on rb0's caption, which must stay 自定义彩种0.
        control<QLineEdit>(d, "e_cpmm")->setText(QStringLiteral("新名字"));
        d->findChild<QComboBox*>(editor)->setEditText(text);
        control<QPushButton>(d, "Button1")->click();
        QCOMPARE(control<QRadioButton>(d, "rb0")->text(), QStringLiteral("自定义彩种0"));
        control<QPushButton>(d, "Button3")->click();
    });
    const QStringList messages = program.platform.messages.texts();
    QCOMPARE(messages.size(), 1);
    // Only the unsupported-game message is compared by its start; the others must match exactly.
    if (message == QStringLiteral("彩种参数无效"))
        QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
    else
        QCOMPARE(messages[0], message);
    // The type file must be identical byte for byte.
    QCOMPARE(fileBytes(program.home.file("database/cps.typ")), before);
    QCOMPARE(fromUtf8(workspace().types.slots[0].name), QStringLiteral("自定义彩种0"));
}

void TypeDialogTest::startTypeBoxMarksEveryRecord() {
    StartedProgram program;
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb3")->click();
        control<QCheckBox>(d, "cb_run")->setChecked(true);
        control<QPushButton>(d, "Button1")->click();
        control<QPushButton>(d, "Button3")->click();
    });
    const QByteArray bytes = fileBytes(program.home.file("database/cps.typ"));
    QCOMPARE(bytes.size(), kTypeSlots * kTypeRecordBytes);
    // Byte 0 of every record takes the chosen slot index, 3, not only byte 0 of slot 3's record.
    for (int slot = 0; slot < kTypeSlots; ++slot) QCOMPARE(int(bytes[slot * kTypeRecordBytes]), 3);
    QCOMPARE(workspace().currentSlot, 0);  // the stored start type does not select the slot
}

void TypeDialogTest::typeChangeReloadsHistoryAndFormulaSets() {
    StartedProgram program([](const TestHome& home) {
        // Slot 1 gets a forecast record, and a two-line hmtd1.txt is written before the program
        // starts.
        prepareTypes(home, true);
        QDir().mkpath(home.file("save"));
        QFile banker(home.file("save/hmtd1.txt"));
        QVERIFY(banker.open(QIODevice::WriteOnly));
        banker.write("[-2]z_hw\r\n[-3]z_hw\r\n");
    });
    Workspace& ws = workspace();
    // The flag is set and n_sjgx disabled so the check after the type change shows that the change
    // resets both.
    ws.dataTransformed = true;
    control<QAction>(mainWindow, "n_sjgx")->setEnabled(false);
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb1")->click();
        control<QPushButton>(d, "b_ok")->click();
    });
    // The forecast row is deleted and the file rewritten; the cursor rests nine draws before the last.
    QCOMPARE(ws.mainStore.count(), kSlotOneDraws);
    QCOMPARE(fileBytes(program.home.file("database/basedata1.rec")).size(), kSlotOneDraws * kDrawRecordBytes);
    // With 20 draws left, the cursor rests at 20 - 9 = 11.
    QCOMPARE(ws.mainStore.cursor(), kSlotOneDraws - 9);
    QVERIFY(!ws.dataTransformed);
    QVERIFY(control<QAction>(mainWindow, "n_sjgx")->isEnabled());

    // After the change a formula-set file exists for slot 1 for every kind in kFormulaSetKinds.
    for (const auto& kind : kFormulaSetKinds) {
        const QString file =
            program.home.file(QString("save/%1%2.txt").arg(fromUtf8(std::string(kind.prefix))).arg(1));
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
    // A set with no file is created holding 600 copies of its default line.
    QCOMPARE(fileBytes(program.home.file("save/hmsh1.txt")).count("[-1]z_hw\r\n"), 600);
    const auto& sets = bankerKillPage->formulaSets;
    QCOMPARE(fromUtf8(std::string(sets[3].kind.prefix)), QString("hmtd"));
    QCOMPARE(fromUtf8(sets[3].formula(1, 1)), QString("[-2]z_hw"));
    QCOMPARE(fromUtf8(sets[3].formula(1, 2)), QString("[-3]z_hw"));
    QCOMPARE(fromUtf8(sets[3].formula(1, 3)), QString("[-1]z_hw"));
    QCOMPARE(fileBytes(program.home.file("save/hmtd1.txt")), QByteArray("[-2]z_hw\r\n[-3]z_hw\r\n"));
}

// After a type change no page is open: the window says in its middle how to go on and the status bar
// names the new type, not what the last page left there.
void TypeDialogTest::emptyWindowNamesTheNewType() {
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    // A leftover status text is set first, so the check below shows the type change replaces it.
    mainWindow->setStatusText(QStringLiteral("超强组号  已得到符合条件的主号组有5个"));
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb1")->click();
        control<QPushButton>(d, "b_ok")->click();
    });
    QVERIFY(!pageTabs()->isVisible());
    QVERIFY(control<QLabel>(mainWindow, "l_nopage")->isVisible());
    QVERIFY(control<QLabel>(mainWindow, "l_nopage")->text().contains(QStringLiteral("超级大乐透")));
    QVERIFY(control<QLabel>(mainWindow, "l_nopage")
                ->text()
                .contains(QStringLiteral("请从“组件”菜单打开所需的页面")));
    QCOMPARE(mainWindow->statusText(), QStringLiteral("当前彩种：超级大乐透"));
    // Opening a page replaces the hint; closing the last page brings it back.
    mainWindow->openPage(PageId::statistics);
    QVERIFY(pageTabs()->isVisible());
    QVERIFY(!control<QLabel>(mainWindow, "l_nopage")->isVisible());
    mainWindow->closeCurrentPage();
    QVERIFY(control<QLabel>(mainWindow, "l_nopage")->isVisible());
    QCOMPARE(mainWindow->statusText(), QStringLiteral("当前彩种：超级大乐透"));
}

// 副区定胆 is a tab of its own under a type with two special numbers, whether the program starts under it or
// the user switches to it; the tab bar must really show it, not only mark it visible.
void TypeDialogTest::specialBankerTabFollowsTheType() {
    const auto shown = [] {
        // The page is opened and events are processed so the tab bar lays out. The tab then counts
        // as shown only when it is visible and has a nonzero width.
        mainWindow->openPage(PageId::bankerKill);
        QApplication::processEvents();
        auto* tabs = control<QTabWidget>(bankerKillPage, "pc_tdsh");
        const int index = tabs->indexOf(bankerKillPage->subPage(KillPage::SpecialBanker));
        return tabs->tabBar()->isTabVisible(index) && tabs->tabBar()->tabRect(index).width() > 0;
    };
    {
        // Swapping slots 0 and 1 makes the program start under the two-special type. The braces
        // end this program before the next one starts.
        StartedProgram program([](const TestHome& home) {
            prepareTypes(home);
            Result<LotteryTypeTable> loaded = loadLotteryTypes(home.file("database/cps.typ").toStdString());
            QVERIFY(loaded.ok());
            LotteryTypeTable table = *loaded;
            std::swap(table.slots[0], table.slots[1]);
            QVERIFY(saveLotteryTypes(home.file("database/cps.typ").toStdString(), table).ok());
        });
        QVERIFY(shown());
    }
    StartedProgram program([](const TestHome& home) { prepareTypes(home); });
    // Default slot 0 has one special, so the tab stays hidden until slot 1 is chosen and hides
    // again after slot 0 is chosen back.
    QVERIFY(!shown());
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb1")->click();
        control<QPushButton>(d, "b_ok")->click();
    });
    QVERIFY(shown());
    chooseType([](LotteryTypeDialog* d) {
        control<QRadioButton>(d, "rb0")->click();
        control<QPushButton>(d, "b_ok")->click();
    });
    QVERIFY(!shown());
}

QTEST_MAIN(TypeDialogTest)
#include "type_dialog_test.moc"
