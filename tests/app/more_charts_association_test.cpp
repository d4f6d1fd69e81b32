// The sheet "关联分析" of the more-charts page: the table follows the filters and the indicator rows, a
// double-click dissects a column in a modal window, the export writes the following draws, and a long
// pass stops on Esc with the table as it was. With QORVEL_GRAB_DIR set it saves a 1024 x 768 picture of the
// sheet on the bundled sample.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/more_charts/association_page.h"
#include "app/pages/more_charts/more_charts_page.h"
#include "core/text/file_io.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

MoreChartsAssociationPage* openSheet() {
    mainWindow->openPage(PageId::moreCharts);
    auto* page = pagePart<MoreChartsAssociationPage>(moreChartsPage, "ts_glfx");
    control<QTabWidget>(moreChartsPage, "pc_moredb")->setCurrentWidget(page);
    return page;
}

// The controls of indicator row k (from 0) of the sheet.
struct IndicatorRow {
    QCheckBox* use;
    QLineEdit* formula;
    QPushButton* choose;
    QLineEdit* values;
    QPushButton* pickValues;
};

IndicatorRow indicatorRow(MoreChartsAssociationPage* page, int k) {
    const QString base = QStringLiteral("glfx_zb%1").arg(k + 1);
    return {control<QCheckBox>(page, "cb_" + base), control<QLineEdit>(page, "e_" + base + "_choice"),
            control<QPushButton>(page, "b_" + base + "_choice"),
            control<QLineEdit>(page, "e_" + base + "_qz"), control<QPushButton>(page, "b_" + base + "_qz")};
}

int drawsHolding(const DrawRows& rows, int number, bool anywhere) {
    int n = 0;
    for (const auto& r : rows) {
        bool hit =
            anywhere ? std::find(r.begin() + 1, r.begin() + 7, number) != r.begin() + 7 : r[1] == number;
        n += hit ? 1 : 0;
    }
    return n;
}

}  // namespace

class MoreChartsAssociationTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void theTableFollowsThePositionFilters();
    void indicatorRowsOpenOneAfterAnother();
    void indicatorsTakeEffectOnConfirm();
    void aDoubleClickDissectsTheColumn();
    void theExportWritesTheFollowingDraws();
    void aStoppedPassKeepsTheTable();
    void screenshot();
};

void MoreChartsAssociationTest::theTableFollowsThePositionFilters() {
    const DrawRows rows = sampleDraws(60);
    auto program = trend::startOn(rows);
    MoreChartsAssociationPage* page = openSheet();
    auto* table = control<QTableView>(page, "sg_glfx");
    QCOMPARE(table->model()->rowCount(), 60);
    QCOMPARE(control<QLabel>(page, "l_glfx")->text(),
             QStringLiteral("本期系列一共有60条;下期系列一共有59条"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("本期期号"));
    QCOMPARE(table->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("下期期号"));
    QCOMPARE(table->model()->index(0, 0).data().toString(), QString::number(rows[0][0]));
    QCOMPARE(table->model()->index(0, 8).data().toString(), QString::number(rows[1][0]));
    QCOMPARE(table->model()->index(0, 9).data().toString(),
             QStringLiteral("%1").arg(rows[1][1], 2, 10, QChar('0')));

    control<QComboBox>(page, "cb_glfx_1")->setCurrentText("05");
    QCOMPARE(table->model()->rowCount(), drawsHolding(rows, 5, false));
    control<QCheckBox>(page, "cb_glfx_bdw")->setChecked(true);
    QCOMPARE(table->model()->rowCount(), drawsHolding(rows, 5, true));
    control<QComboBox>(page, "cb_glfx_qhw")->setCurrentText(QString::number(rows[0][0] % 10));
    QVERIFY(table->model()->rowCount() < drawsHolding(rows, 5, true));
    for (int r = 0; r < table->model()->rowCount(); ++r)
        QCOMPARE(table->model()->index(r, 0).data().toInt() % 10, rows[0][0] % 10);
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsAssociationTest::indicatorRowsOpenOneAfterAnother() {
    auto program = trend::startOn(sampleDraws(20));
    MoreChartsAssociationPage* page = openSheet();
    const IndicatorRow r[] = {indicatorRow(page, 0), indicatorRow(page, 1), indicatorRow(page, 2)};
    QVERIFY(r[0].use->isEnabled());
    QVERIFY(!r[0].formula->isEnabled());
    QVERIFY(!r[1].use->isEnabled());
    r[0].use->setChecked(true);
    QVERIFY(r[0].formula->isEnabled() && r[0].choose->isEnabled() && r[0].pickValues->isEnabled());
    QVERIFY(r[1].use->isEnabled());
    r[1].use->setChecked(true);
    r[2].use->setChecked(true);
    QVERIFY(r[2].formula->isEnabled());
    r[0].use->setChecked(false);
    for (int k = 1; k < 3; ++k) {
        QVERIFY(!r[k].use->isChecked());
        QVERIFY(!r[k].use->isEnabled());
        QVERIFY(!r[k].formula->isEnabled());
    }
    QVERIFY(r[0].values->isReadOnly());
}

void MoreChartsAssociationTest::indicatorsTakeEffectOnConfirm() {
    const DrawRows rows = sampleDraws(30);
    auto program = trend::startOn(rows);
    MoreChartsAssociationPage* page = openSheet();
    auto* okButton = control<QPushButton>(page, "b_glfx_ok");
    auto* table = control<QTableView>(page, "sg_glfx");
    indicatorRow(page, 0).use->setChecked(true);
    indicatorRow(page, 0).formula->setText("  z_num1 ");
    control<QComboBox>(page, "cb_glfx_qhw")
        ->setCurrentIndex(0);  // a rebuild before "确定" leaves the indicator out
    QCOMPARE(table->model()->columnCount(), 16);
    okButton->click();
    QCOMPARE(table->model()->columnCount(), 18);
    QCOMPARE(table->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("指标1"));
    QCOMPARE(table->model()->index(3, 8).data().toInt(), rows[3][1]);
    QCOMPARE(table->model()->index(3, 17).data().toInt(), rows[4][1]);
    // A formula that cannot be evaluated matches no draw, without a message.
    indicatorRow(page, 0).formula->setText("z_num1/0");
    okButton->click();
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(control<QLabel>(page, "l_glfx")->text(), QStringLiteral("本期系列一共有0条;下期系列一共有0条"));
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsAssociationTest::aDoubleClickDissectsTheColumn() {
    const DrawRows rows = sampleDraws(40);
    auto program = trend::startOn(rows);
    MoreChartsAssociationPage* page = openSheet();
    control<QComboBox>(page, "cb_glfx_1")->setCurrentText("05");
    control<QCheckBox>(page, "cb_glfx_bdw")->setChecked(true);
    const int matches = control<QTableView>(page, "sg_glfx")->model()->rowCount();
    QVERIFY(matches > 1);
    QString title;
    std::vector<int32_t> issues, series;
    whenModalShown([&](QDialog* dialog) {
        title = dialog->windowTitle();
        auto* view = dialog->findChild<DissectionPage*>("f_zbpxz");
        QVERIFY(view);
        issues = view->input().issues;
        series = view->input().series;
        dialog->reject();
    });
    page->dissectColumn(9);  // the following draws' first numbers
    QCOMPARE(title, QString::fromStdString(workspace().mainLabel()) + QStringLiteral("1的信号图"));
    QCOMPARE(int(series.size()), matches - (page->table().rows.back().next ? 0 : 1));
    for (std::size_t i = 0; i < series.size(); ++i) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r[0] == issues[i]; });
        QVERIFY(row != rows.end());
        QCOMPARE(series[i], (*row)[1]);
    }
    // The history was not touched.
    QCOMPARE(workspace().mainStore.count(), 40);
}

void MoreChartsAssociationTest::theExportWritesTheFollowingDraws() {
    const DrawRows rows = sampleDraws(10);
    auto program = trend::startOn(rows);
    MoreChartsAssociationPage* page = openSheet();
    QTemporaryDir folder;
    FileAnswers answers;
    answers.answers << folder.filePath("next");
    Platform seams = platform();
    seams.files = &answers;
    const Platform previous = installPlatform(seams);
    program->platform.messages.answers << false;  // no special number
    control<QPushButton>(page, "b_glfx_next_dc")->click();
    installPlatform(previous);
    QCOMPARE(answers.titles, QStringList{QStringLiteral("导出到文本文件")});
    QCOMPARE(program->platform.messages.messages.size(), 1);
    QCOMPARE(program->platform.messages.messages[0].text,
             QStringLiteral("是否有蓝号，如果有蓝号请选yes,如果没有请选no."));
    const auto bytes = readFileBytes(folder.filePath("next.txt").toStdString());
    QVERIFY(bytes.ok());
    const std::vector<std::string> lines = readGbkLines(*bytes);
    QCOMPARE(int(lines.size()), 9);  // the newest draw has no following draw
    QString expected = QString::number(rows[1][0]) + " ";
    for (int i = 1; i <= 6; ++i) expected += QStringLiteral("%1 ").arg(rows[1][i], 2, 10, QChar('0'));
    QCOMPARE(QString::fromStdString(lines[0]), expected);
}

void MoreChartsAssociationTest::aStoppedPassKeepsTheTable() {
    auto program = trend::startOn(sampleDraws(640));
    MoreChartsAssociationPage* page = openSheet();
    auto* countLabel = control<QLabel>(page, "l_glfx");
    auto* table = control<QTableView>(page, "sg_glfx");
    control<QComboBox>(page, "cb_glfx_qhw")->setCurrentText("3");
    const int before = table->model()->rowCount();
    const QString count = countLabel->text();
    workspace().mainStore.setCursor(77);
    indicatorRow(page, 0).use->setChecked(true);
    indicatorRow(page, 0).formula->setText("getylz(getylz(z_hz))");
    {
        EscapeOnPassProgress escape;
        control<QPushButton>(page, "b_glfx_ok")->click();
        QVERIFY(escape.shown);
        QCOMPARE(escape.label, QStringLiteral("正在计算公式，请稍候..."));
    }
    QCOMPARE(table->model()->rowCount(), before);
    QCOMPARE(table->model()->columnCount(), 16);
    QCOMPARE(countLabel->text(), count);
    QCOMPARE(workspace().mainStore.cursor(), 77);
    QCOMPARE(program->platform.messages.texts(), QStringList());
}

void MoreChartsAssociationTest::screenshot() {
    const QString shots = qEnvironmentVariable("QORVEL_GRAB_DIR");
    if (shots.isEmpty()) QSKIP("QORVEL_GRAB_DIR not set");
    auto program = trend::startOn(sampleHistory());
    MoreChartsAssociationPage* page = openSheet();
    control<QComboBox>(page, "cb_glfx_1")->setCurrentText("05");
    control<QCheckBox>(page, "cb_glfx_bdw")->setChecked(true);
    indicatorRow(page, 0).use->setChecked(true);
    indicatorRow(page, 0).formula->setText("z_hz");
    indicatorRow(page, 1).use->setChecked(true);
    indicatorRow(page, 1).formula->setText("getylz(z_num1)");
    control<QPushButton>(page, "b_glfx_ok")->click();
    QApplication::processEvents();
    QVERIFY(mainWindow->grab().save(shots + "/moredb_association.png"));
}

QTEST_MAIN(MoreChartsAssociationTest)
#include "more_charts_association_test.moc"
