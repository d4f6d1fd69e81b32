// The dissection page: the signal chart and its grid, the sub-page captions, the "过滤设置" export into the
// filter page's custom-indicator lists, and the moving-average chart's value export. With QORVEL_GRAB_DIR set
// it saves a 1024 x 768 picture of each sub-page for z_hz on the bundled sample and of the signal chart of a
// custom formula.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "app/app_state.h"
#include "app/dialogs/dissection/field_style_dialog.h"
#include "app/dialogs/dissection/filter_setting_dialog.h"
#include "app/handover.h"
#include "app/main_window.h"
#include "app/pages/dissection/average_page.h"
#include "app/pages/dissection/change_page.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/dissection/feature_page.h"
#include "app/pages/dissection/field_page.h"
#include "app/pages/dissection/omission_page.h"
#include "app/pages/dissection/omission_trend_page.h"
#include "app/pages/dissection/remainder_page.h"
#include "app/pages/dissection/signal_page.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/single_special_tab.h"
#include "app/pages/indicators/indicators_page.h"
#include "core/text/file_io.h"
#include "tests/app/app_test_support.h"
#include "tests/app/dissection_test_support.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

using dissection::dissect;
using dissection::Program;
using dissection::subPage;
using dissection::subPageControl;
using dissection::subPages;

// Answers the filter dialog: bounds, options, then the button named `button`. `messages` receives what the
// dialog showed before it closed (its refusals).
struct FilterAnswer {
    // Bounds typed into the dialog's e_min and e_max as they stand, so an empty or non-numeric
    // text reaches the dialog's own checks unchanged.
    QString min, max;
    // These three only set the cb_jo, cb_sj and cb_rc check boxes. answerFilter always picks
    // rb_odd and rb_up, so a checked box means odd values or rising values, and an unchecked one
    // leaves that option off.
    bool odd = false, up = false, tolerant = false;
    // Object name of the dialog button clicked last. b_main exports to the main custom list and
    // b_special to the special-number list.
    const char* button = "b_main";
};

// Registers the answer before the export is clicked, so it must be called ahead of the click that
// opens the modal dialog. The lambda copies `a` and the `specialCaption` pointer, so the string
// pointed to must still exist when the dialog appears. A null pointer skips reading the b_special
// caption.
void answerFilter(const FilterAnswer& a, QString* specialCaption = nullptr) {
    whenModalShown([=](QDialog* dialog) {
        if (specialCaption) *specialCaption = control<QPushButton>(dialog, "b_special")->text();
        control<QLineEdit>(dialog, "e_min")->setText(a.min);
        control<QLineEdit>(dialog, "e_max")->setText(a.max);
        control<QCheckBox>(dialog, "cb_jo")->setChecked(a.odd);
        // The radios are set every time so the check boxes above mean the same thing in each test,
        // whatever the dialog remembered from an earlier run.
        control<QRadioButton>(dialog, "rb_odd")->setChecked(true);
        control<QCheckBox>(dialog, "cb_sj")->setChecked(a.up);
        control<QRadioButton>(dialog, "rb_up")->setChecked(true);
        control<QCheckBox>(dialog, "cb_rc")->setChecked(a.tolerant);
        QTest::mouseClick(control<QPushButton>(dialog, a.button), Qt::LeftButton);
        // If the dialog is still showing after the click, it has refused the entry. Rejecting it
        // closes the modal loop so the click in the test returns.
        if (dialog->isVisible()) dialog->reject();
    });
}

// Gives the item texts in list order, or an empty list for an empty widget.
QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

}  // namespace

// Qt Test runs these slots in declaration order, with initTestCase once before the rest. Each test
// builds its own Program, so no sub-page state carries from one test to the next.
class DissectionSignalTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void subPagesNameTheStatusLine();
    void chartKindChangesTheShownSeriesAndSignals();
    void exportAppendsTheAllowedValues();
    void exportRefusals_data();
    void exportRefusals();
    void fullListRefusesTheExportOnce();
    void averageChartExportsTheValues();
    void fieldChartFilesAndTheirEditor();
    void fieldChartSaysWhenNoRowMatches();
    void openingWindowsEndOnTheNewestDraw();
    void sampleHistoryDrawsQuickly();
    void screenshots();
};

// Each sub-page, when current, sets the status text, the l_status label and the window title to
// the series title, then 的, then its tab name.
void DissectionSignalTest::subPagesNameTheStatusLine() {
    Program program(sampleDraws(60));
    dissect("z_num1");
    // An empty message list shows the dissection opened without any refusal or warning.
    QVERIFY(program.platform.messages.texts().isEmpty());
    const QString title = fromUtf8(dissectionPage->input().title);
    // Right after dissect the signal chart, index 0, is current, so the status text starts out on
    // names[0].
    QCOMPARE(dissectionPage->statusText(), title + QStringLiteral("的信号图"));
    const QStringList names{"信号图",         "特性图表",       "均值走势图",    "遗漏分布图表",
                            "数据分布图",     "田野走势图",     "分项统计",      "出现次数统计图",
                            "遗漏次数统计图", "按期数分段走势", "遗漏值走势",    "单个取值遗漏走势",
                            "余数走势图",     "特征图",         "变化量及尾数图"};
    // There are exactly fifteen tabs, one for each name in the list, in this order.
    QCOMPARE(subPages()->count(), int(names.size()));
    // Walking down from the last tab makes every setCurrentIndex a real change of tab, index 0
    // included, since the walk starts away from it. This checks that a change of tab, not just the
    // opening, updates all three texts.
    for (int i = names.size() - 1; i >= 0; --i) {
        subPages()->setCurrentIndex(i);
        const QString expected = title + QStringLiteral("的") + names[i];
        QCOMPARE(subPages()->tabText(i), names[i]);
        QCOMPARE(dissectionPage->statusText(), expected);
        QCOMPARE(control<QLabel>(dissectionPage, "l_status")->text(), expected);
        QCOMPARE(dissectionPage->windowTitle(), expected);
    }
    // The remainder chart charts every modulus of the chosen group.
    subPageControl<QComboBox>("ts_yszs", "cb_yszs_group")->setCurrentIndex(1);
    // Group index 1 of the remainder combo yields the two moduli 6 and 7, so the chart draws one
    // remainder series for each.
    QVERIFY(subPage<DissectionRemainderPage>("ts_yszs")->divisors() == (std::vector<int>{6, 7}));
    // The feature chart names the middle of the handed-over range, the upper half counting as big.
    const DissectionInput& in = dissectionPage->input();
    // The middle uses integer division and rounds up. For a range 1 … 10 it is (1 + 10 + 1) / 2 =
    // 6, so 6 … 10 count as big.
    QCOMPARE(subPageControl<QLabel>("ts_tzt", "l_tzt_middle")->text(),
             QStringLiteral("中间值是:") + QString::number((in.seriesMin + in.seriesMax + 1) / 2));
    // A new dissection starts on the signal chart again with the default types, its window at the caller's
    // cursor.
    subPages()->setCurrentIndex(0);
    // Moving both radio groups off their defaults first means the check after the next dissect
    // proves a reset, not just values left alone.
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_ws")->setChecked(true);
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_jo")->setChecked(true);
    dissect("z_num2");
    QVERIFY(subPageControl<QRadioButton>("ts_ftc", "rb_ftc_cg")->isChecked() &&
            subPageControl<QRadioButton>("ts_ftc", "rb_ftc_sj")->isChecked());
    // With the default chart type the shown series is the raw series, unchanged.
    QVERIFY(subPage<DissectionSignalPage>("ts_ftc")->shown() == dissectionPage->input().series);
    QCOMPARE(subPages()->currentWidget(), static_cast<QWidget*>(subPage<DissectionSignalPage>("ts_ftc")));
    // The chart window of 36 draws ends on the newest of the 60.
    QCOMPARE(subPageControl<QScrollBar>("ts_ftc", "sb_ftc")->value(), 60 - 36 + 1);
}

// Each chart type maps every draw of the series, and the signal columns are built from the mapped
// values, not from the raw series.
void DissectionSignalTest::chartKindChangesTheShownSeriesAndSignals() {
    Program program(sampleDraws(40));
    dissect("z_hz");
    DissectionSignalPage* page = subPage<DissectionSignalPage>("ts_ftc");
    const std::vector<int32_t> series = dissectionPage->input().series;
    QVERIFY(page->shown() == series);
    // Tail type: each shown value is the draw's value modulo 10.
    control<QRadioButton>(page, "rb_ftc_ws")->setChecked(true);
    for (std::size_t i = 0; i < series.size(); ++i) QCOMPARE(page->shown()[i], series[i] % 10);
    // Remainder type with divisor 7, picked by text from cb_ftc_ysd, so the shown values are value
    // % 7.
    control<QRadioButton>(page, "rb_ftc_ys")->setChecked(true);
    control<QComboBox>(page, "cb_ftc_ysd")->setCurrentText("7");
    for (std::size_t i = 0; i < series.size(); ++i) QCOMPARE(page->shown()[i], series[i] % 7);
    // Remainders by 7 can only be 0 … 6, and the shown range follows them rather than the
    // handed-over series range.
    QCOMPARE(page->shownRange().min >= 0 && page->shownRange().max <= 6, true);
    // Odd/even over remainders: every column is a run of one kind, at most five long.
    control<QRadioButton>(page, "rb_ftc_jo")->setChecked(true);
    // Counts the signals over all columns, to check that the columns together account for every
    // draw.
    int draws = 0;
    for (const SignalColumn& c : page->columns()) {
        QVERIFY(c.signals.size() <= 5);
        for (std::size_t k = 0; k < c.signals.size(); ++k)
            QCOMPARE(c.signals[k], page->shown()[c.firstDraw + k] % 2 == 0 ? 1 : 0);
        draws += int(c.signals.size());
    }
    // The column lengths add up to the 40 draws of the sample.
    QCOMPARE(draws, 40);
}

// The edge case of the export: values 10…15, "奇数" and "升" after a last shown value of 12 give 13 and 15.
void DissectionSignalTest::exportAppendsTheAllowedValues() {
    // The last row's fields after the first are overwritten with six even numbers, so z_num1 of
    // the newest draw is 12.
    DrawRows rows = sampleDraws(30);
    std::copy_n(std::vector<int>{12, 14, 16, 18, 20, 22}.begin(), 6, rows.back().begin() + 1);
    Program program(rows);
    dissect("z_num1");
    QCOMPARE(subPage<DissectionSignalPage>("ts_ftc")->shown().back(), 12);
    QString specialCaption;
    // Bounds 10 … 15 with odd, rising and tolerant. Of 10 … 15, the values above 12 are 13, 14 and
    // 15, and the odd ones are 13 and 15.
    answerFilter({"10", "15", true, true, true, "b_main"}, &specialCaption);
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
    // Exactly one message is shown: the confirmation naming the main list's label.
    QCOMPARE(program.platform.messages.texts(),
             QStringList{QString::fromUtf8(mainExportConfirmation(workspace().mainLabel()).c_str())});
    // The list line holds the formula, 容错 for the tolerant flag, then the allowed values, each
    // followed by two spaces.
    QCOMPARE(listLines(control<QListWidget>(filterPage, "lb_selfzb")).last(),
             QStringLiteral("z_num1  容错  取值: 13  15  "));
    // The export writes straight into the list. It leaves the filter page's own entry field and
    // tolerance box as they were.
    QVERIFY(control<QLineEdit>(filterPage, "e_selfzb")->text().isEmpty());
    QVERIFY(!control<QCheckBox>(filterPage, "cb_selfzbrc")->isChecked());
    // specialCaption was read from the dialog before the click. The special button names the
    // workspace's special label.
    QCOMPARE(specialCaption,
             QStringLiteral("导出到") + fromUtf8(workspace().specialLabel()) + QStringLiteral("过滤"));

    // The tail chart exports its wrapped formula to the blue list of a one-special-number type.
    program.platform.messages.messages.clear();
    // With the tail type on, the exported formula is the dissected formula wrapped in %10.
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_ws")->setChecked(true);
    // Bounds 0 … 3 with no options keep all four values 0, 1, 2 and 3.
    answerFilter({"0", "3", false, false, false, "b_special"});
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
    QCOMPARE(program.platform.messages.texts(),
             QStringList{QString::fromUtf8(specialExportConfirmation(1).c_str())});
    // Special exports land in lb_lhselfzb, not in the main list lb_selfzb.
    QCOMPARE(listLines(control<QListWidget>(filterPage, "lb_lhselfzb")).last(),
             QStringLiteral("z_num1%10  取值: 0  1  2  3  "));
}

// Each row gives a formula, the two bounds, and the single message the dialog must show for them.
void DissectionSignalTest::exportRefusals_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty bound") << "z_hz"
                                 << ""
                                 << "90" << QStringList{QString::fromUtf8(kBoundsEmpty)};
    QTest::newRow("reversed") << "z_hz"
                              << "91"
                              << "90" << QStringList{QString::fromUtf8(kBoundsReversed)};
    // The minimum holds a letter in place of a digit, so the bounds cannot be read as numbers.
    QTest::newRow("no number") << "z_hz"
                               << "9o"
                               << "90" << QStringList{QString::fromUtf8(kBoundsNotNumbers)};
}

// A refused entry is reported and nothing reaches the filter page's list.
void DissectionSignalTest::exportRefusals() {
    QFETCH(QString, formula);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QStringList, messages);
    Program program(sampleDraws(30));
    dissect(formula);
    // The count before the export, so the check below catches any line added despite the refusal.
    const int before = control<QListWidget>(filterPage, "lb_selfzb")->count();
    // Options keep their defaults and the button is b_main, so only the bounds decide the refusal.
    answerFilter({min, max});
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
    QCOMPARE(program.platform.messages.texts(), messages);
    QCOMPARE(control<QListWidget>(filterPage, "lb_selfzb")->count(), before);

    // A series with neither formula nor name cannot be exported.
    program.platform.messages.messages.clear();
    // A copy of the current input, reopened with formula and name emptied, leaves the series
    // itself as it was.
    DissectionInput input = dissectionPage->input();
    input.formula.clear();
    input.name.clear();
    dissectionPage->openDissection(input);
    // No dialog answer is registered for this click, so the test relies on the refusal coming
    // before the filter dialog opens.
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
    QCOMPARE(program.platform.messages.texts(), QStringList{QString::fromUtf8(kCannotExport)});
}

// A full list refuses the export and says so once, not once more from the signal chart.
void DissectionSignalTest::fullListRefusesTheExportOnce() {
    Program program(sampleDraws(30));
    dissect("z_num1");
    // Distinct value sets {0}, {1}, … fill the main list up to its limit. Each append must report
    // it was added.
    for (int k = 0; k < kMaxCustomConditions; ++k)
        QVERIFY(handover::appendCustomCondition(handover::CustomList::Main, {"z_num1", {k}, false}).added);
    // Clears whatever the appends reported, so only the export's messages are compared.
    program.platform.messages.messages.clear();
    answerFilter({"1", "5"});
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
    // One limit message in total, not a second one from the signal chart.
    QCOMPARE(program.platform.messages.texts(), QStringList{QString::fromUtf8(kCustomLimitMessage)});
    // The list still holds exactly the limit, so the refused condition was not added.
    QCOMPARE(control<QListWidget>(filterPage, "lb_selfzb")->count(), kMaxCustomConditions);
}

void DissectionSignalTest::averageChartExportsTheValues() {
    const DrawRows rows = sampleDraws(12);
    Program program(rows);
    dissect("z_num1");
    // The export button belongs to the moving-average sub-page, so that page is made current
    // first.
    subPages()->setCurrentWidget(subPage<DissectionAveragePage>("ts_jzzs"));
    QTemporaryDir folder;
    // FileAnswers supplies the chosen save path and records each dialog's title and filter.
    FileAnswers answers;
    answers.answers << folder.filePath("values");
    Platform seams = platform();
    seams.files = &answers;
    // The previous platform is kept so it can be put back. The seam points at the local `answers`,
    // which must not be used after this method returns.
    const Platform previous = installPlatform(seams);
    subPageControl<QPushButton>("ts_jzzs", "b_jz_export")->click();
    // The original platform is restored right after the click and before any check, so a failing
    // QCOMPARE cannot leave the file seam installed.
    installPlatform(previous);
    QCOMPARE(answers.titles, QStringList{QStringLiteral("导出指标值")});
    QCOMPARE(answers.filters, QStringList{QStringLiteral("指标值(*.txt)|*.txt")});
    // The answer had no extension and the file found is values.txt, so the export adds .txt from
    // its filter.
    const auto bytes = readFileBytes(folder.filePath("values.txt").toStdString());
    QVERIFY(bytes.ok());
    const std::vector<std::string> lines = readGbkLines(*bytes);
    // One line per draw, 12 for 12 draws.
    QCOMPARE(int(lines.size()), 12);
    // The newest line is the row's first field and its z_num1 value, separated by a space.
    QCOMPARE(QString::fromStdString(lines[11]), QStringLiteral("%1 %2").arg(rows[11][0]).arg(rows[11][1]));
}

// G = 3 over a missing file creates it with the rows 01, 02, 03 in every style; "确认修改" rewrites the
// whole file with the edited style and "取消" leaves it alone.
void DissectionSignalTest::fieldChartFilesAndTheirEditor() {
    Program program(sampleDraws(40));
    dissect("z_num1");
    // The G = 3 file, which does not exist yet.
    const QString file3 = program.home.file("database/tyzsd3.txt");
    // Before the field sub-page is shown, not even the file it opens with exists.
    QVERIFY(!QFile::exists(program.home.file("database/tyzsd4.txt")));
    subPages()->setCurrentWidget(subPage<DissectionFieldPage>("ts_tyd"));
    // Showing the sub-page is what creates tyzsd4.txt.
    QVERIFY(QFile::exists(program.home.file("database/tyzsd4.txt")));
    // Picking 3 makes the page read tyzsd3.txt and create it, since it is missing.
    subPageControl<QComboBox>("ts_tyd", "cb_tyd_zhs")->setCurrentText("3");
    QStringList expected;
    // Ten styles, each stored as G = 3 rows: 01, 02, 03.
    for (int s = 0; s < 10; ++s)
        expected << "01"
                 << "02"
                 << "03";
    // The file is read as CRLF-separated lines, with empty pieces dropped.
    QCOMPARE(QString::fromLatin1(fileBytes(file3)).split("\r\n", Qt::SkipEmptyParts), expected);

    subPageControl<QComboBox>("ts_tyd", "cb_tyd_style")->setCurrentIndex(1);
    QStringList shown;
    whenModalShown([&](QDialog* dialog) {
        // The editor always has kMaxFieldRows rows. Rows beyond G are disabled and recorded as
        // "-".
        for (int row = 1; row <= kMaxFieldRows; ++row) {
            const QLineEdit* e = control<QLineEdit>(dialog, QStringLiteral("e_row%1").arg(row));
            shown << (e->isEnabled() ? e->text() : QStringLiteral("-"));
        }
        control<QLineEdit>(dialog, "e_row1")->setText("01 02 03");
        control<QLineEdit>(dialog, "e_row2")->setText("04 05");
        QTest::mouseClick(control<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
    });
    subPageControl<QPushButton>("ts_tyd", "b_tyd_modify")->click();
    // The three rows of style 1 followed by seven disabled rows, so kMaxFieldRows is 10 here.
    QCOMPARE(shown, (QStringList{"01", "02", "03", "-", "-", "-", "-", "-", "-", "-"}));
    // Only style 1's first two lines change. Its third line, index 5, keeps 03.
    expected[3] = "01 02 03";
    expected[4] = "04 05";
    QCOMPARE(QString::fromLatin1(fileBytes(file3)).split("\r\n", Qt::SkipEmptyParts), expected);
    // The page's in-memory styles follow the saved file.
    QCOMPARE(subPage<DissectionFieldPage>("ts_tyd")->styles().styles[1][1], std::string("04 05"));

    // The cancelled edit of row 1 must neither reach the file nor show a message.
    whenModalShown([](QDialog* dialog) {
        control<QLineEdit>(dialog, "e_row1")->setText("09");
        QTest::mouseClick(control<QPushButton>(dialog, "b_cancel"), Qt::LeftButton);
    });
    subPageControl<QPushButton>("ts_tyd", "b_tyd_modify")->click();
    QCOMPARE(QString::fromLatin1(fileBytes(file3)).split("\r\n", Qt::SkipEmptyParts), expected);
    QVERIFY(program.platform.messages.texts().isEmpty());
}

// The sums of six numbers never lie in the default rows 01 … 04: the chart says so instead of staying empty,
// until a row holds one of them.
void DissectionSignalTest::fieldChartSaysWhenNoRowMatches() {
    Program program(sampleDraws(40));
    dissect("z_hz");
    subPages()->setCurrentWidget(subPage<DissectionFieldPage>("ts_tyd"));
    QLabel* message = subPageControl<QLabel>("ts_tyd", "l_tyd_message");
    // On z_hz with the default rows, the message label is what the chart shows.
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QString::fromUtf8(kNoFieldRowMatches));
    // The newest sum is bound to occur in the series, so a row holding it makes at least one row
    // match.
    const int32_t sum = dissectionPage->input().series.back();
    whenModalShown([sum](QDialog* dialog) {
        // Row 2 of the current style gets the sum, and b_ok saves it.
        control<QLineEdit>(dialog, "e_row2")->setText(QString::number(sum));
        QTest::mouseClick(control<QPushButton>(dialog, "b_ok"), Qt::LeftButton);
    });
    subPageControl<QPushButton>("ts_tyd", "b_tyd_modify")->click();
    // After the edit a row matches, so the message hides.
    QVERIFY(!message->isVisible());
    dissect("z_num1");  // numbers 1 … 7 of the sample draws meet the default rows
    subPages()->setCurrentWidget(subPage<DissectionFieldPage>("ts_tyd"));
    // The label is hidden again after the new dissection, so a visible message does not carry
    // over.
    QVERIFY(!message->isVisible());
    QVERIFY(program.platform.messages.texts().isEmpty());
}

// The dissection opens with the cursor 36 draws before the end; every chart window then ends on the newest
// draw, whatever its length.
void DissectionSignalTest::openingWindowsEndOnTheNewestDraw() {
    constexpr int kDraws = 100;
    Program program(sampleDraws(kDraws));
    dissect("z_num1");
    // The signal chart's window of kSignalChartDraws starts at its scroll value. Value plus length
    // minus one is the newest draw, 100.
    QCOMPARE(subPageControl<QScrollBar>("ts_ftc", "sb_ftc")->value() + kSignalChartDraws - 1, kDraws);
    for (DissectionChartPage* page : std::initializer_list<DissectionChartPage*>{
             subPage<DissectionFieldPage>("ts_tyd"), subPage<DissectionOmissionTrendPage>("ts_ylzs"),
             subPage<DissectionRemainderPage>("ts_yszs"), subPage<DissectionFeaturePage>("ts_tzt"),
             subPage<DissectionChangePage>("ts_blws")}) {
        // Each chart lays out its window when it becomes current, so the checks follow the switch.
        subPages()->setCurrentWidget(page);
        QCOMPARE(page->lastDraw(), kDraws);
        // Windows of different lengths all end on draw 100. A window of 36 starts at draw 65.
        QCOMPARE(page->firstDraw(), kDraws - page->windowDraws() + 1);
    }
    // The average chart has its own scroll bar and window length, but the same rule holds.
    subPages()->setCurrentWidget(subPage<DissectionAveragePage>("ts_jzzs"));
    QCOMPARE(subPageControl<QScrollBar>("ts_jzzs", "sb_jz")->value() +
                 subPage<DissectionAveragePage>("ts_jzzs")->windowDraws() - 1,
             kDraws);
}

// Prints how long the dissection of getylz(getzf(z_hz)) over the bundled sample takes to show its first
// picture once the series is computed, to switch to each sub-page and to draw one scroll step.
void DissectionSignalTest::sampleHistoryDrawsQuickly() {
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    // The first dissect computes the series. Reopening the same input below times only the opening
    // and the drawing.
    dissect("getylz(getzf(z_hz))");
    QApplication::processEvents();
    QVERIFY(program.platform.messages.texts().isEmpty());
    const DissectionInput input = dissectionPage->input();
    QElapsedTimer timer;
    timer.start();
    dissectionPage->openDissection(input);
    // picture() makes each host draw now, so the time covers real painting, not a queued update.
    subPageControl<DrawingHost>("ts_ftc", "im_ftc")->picture();
    subPageControl<DrawingHost>("ts_ftc", "sg_ftc_signal")->picture();
    const qint64 opened = timer.elapsed();
    qInfo("OpenDissection over %d draws, first view drawn: %lld ms", int(input.series.size()), opened);
    // Loose bounds: they catch a quadratic pass over the history, not a busy machine. Opening resets all
    // fifteen sub-pages, so it gets twice the bound of one sub-page.
    constexpr qint64 kBoundMs = 500;
    QVERIFY2(opened < 2 * kBoundMs, qPrintable(QStringLiteral("opened in %1 ms").arg(opened)));
    // Index 0 is already shown, so timing starts with the second sub-page.
    for (int i = 1; i < subPages()->count(); ++i) {
        timer.restart();
        subPages()->setCurrentIndex(i);
        // Every drawing host on the sub-page draws, since some sub-pages hold more than one chart.
        for (DrawingHost* host : subPages()->currentWidget()->findChildren<DrawingHost*>()) host->picture();
        const qint64 shown = timer.elapsed();
        qInfo("switch to %s: %lld ms", qPrintable(subPages()->tabText(i)), shown);
        QVERIFY2(shown < kBoundMs, qPrintable(subPages()->tabText(i) + QStringLiteral(": %1 ms").arg(shown)));
    }
    subPages()->setCurrentIndex(0);
    timer.restart();
    // Steps the window back one draw from the newest and redraws the main chart.
    subPageControl<QScrollBar>("ts_ftc", "sb_ftc")
        ->setValue(subPageControl<QScrollBar>("ts_ftc", "sb_ftc")->value() - 1);
    subPageControl<DrawingHost>("ts_ftc", "im_ftc")->picture();
    const qint64 scrolled = timer.elapsed();
    qInfo("one scroll step of the signal chart: %lld ms", scrolled);
    QVERIFY2(scrolled < kBoundMs, qPrintable(QStringLiteral("%1 ms").arg(scrolled)));
}

void DissectionSignalTest::screenshots() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    // Without a target folder the pictures are not taken, and the test counts as skipped, not
    // passed.
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    Program program(sampleHistory());
    mainWindow->resize(1024, 768);
    mainWindow->openPage(PageId::indicators);
    dissect("z_hz");
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_signal.png");
    // Picks the chart options for the second picture before grabbing it.
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_wz")->setChecked(true);
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_jo")->setChecked(true);
    subPageControl<QRadioButton>("ts_ftc", "rb_ftc_ws")->setChecked(true);
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_signal_tail_words.png");
    subPages()->setCurrentWidget(subPage<DissectionAveragePage>("ts_jzzs"));
    subPageControl<QCheckBox>("ts_jzzs", "cb_jz_4")->setChecked(true);
    subPageControl<QCheckBox>("ts_jzzs", "cb_jz_10")->setChecked(true);
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_hz_average.png");
    for (int i = 1; i < subPages()->count(); ++i) {
        subPages()->setCurrentIndex(i);
        QApplication::processEvents();
        mainWindow->grab().save(
            shots + QStringLiteral("/zbpxz_hz_%1.png").arg(subPages()->currentWidget()->objectName()));
    }
    dissect("getylz(getzf(z_hz))");
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_formula_signal.png");
    subPages()->setCurrentWidget(subPage<DissectionOmissionPage>("ts_ylfb"));
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_formula_ts_ylfb.png");
    dissect("getzf(z_num1)");
    subPages()->setCurrentWidget(subPage<DissectionOmissionPage>("ts_ylfb"));
    QApplication::processEvents();
    mainWindow->grab().save(shots + "/zbpxz_formula_zf_num1_ts_ylfb.png");
    // The handler saves the dialog's picture, then rejects it so the click below returns without
    // exporting.
    whenModalShown([&](QDialog* dialog) {
        dialog->grab().save(shots + "/zbpxz_filter_dialog.png");
        dialog->reject();
    });
    subPageControl<QPushButton>("ts_ftc", "b_ftc_filter")->click();
}

QTEST_MAIN(DissectionSignalTest)
#include "dissection_signal_test.moc"
