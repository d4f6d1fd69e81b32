// The data transformation dialog: switching the history between the draw file's numbers and the four
// transformations, the lock on "数据更新", the grid, and the selection row that fills the forecast row.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app/app_state.h"
#include "app/dialogs/data_transform_dialog.h"
#include "app/main_window.h"
#include "app/pages/online_update.h"
#include "core/text/gbk.h"
#include "core/workspace/draw_store.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// The history holds 300 draws. The grid shows the last draw at row kHistoryDraws - 1, and rows
// kHistoryDraws and kHistoryDraws + 1 carry the 预测区 and 选号区 captions.
constexpr int kHistoryDraws = 300;

// Runs as the home setup of StartedProgram, so the draw file exists before the program starts; the
// database folder is made first so the file has a place to go.
void prepareHistory(const TestHome& home) {
    QDir().mkpath(home.file("database"));
    writeDrawFile(home.file("database/basedata0.rec"), sampleHistory(kHistoryDraws));
}

// Tests take these raw bytes before acting and compare them afterwards, which proves the history
// on disk was left untouched.
QByteArray drawFile(const StartedProgram& program) {
    return fileBytes(program.home.file("database/basedata0.rec"));
}

// The main numbers of every row in memory.
std::vector<std::vector<int>> memoryMains() {
    // Store rows are read from 1 to count(). Field 0 is treated as the issue, fields 1 to 6 as the
    // six main numbers (expected sorted) and field 7 as the special number.
    const DrawStore& store = workspace().mainStore;
    std::vector<std::vector<int>> rows;
    for (int r = 1; r <= store.count(); ++r) {
        const DrawFields& f = store.row(r).fields;
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return rows;
}

// Rebuilds the very history the draw file was written from, giving the untransformed numbers in
// the same eight-field shape as memoryMains without reading the file.
std::vector<std::vector<int>> fileMains() {
    std::vector<std::vector<int>> rows;
    for (const auto& row : sampleHistory(kHistoryDraws)) rows.push_back(row);
    return rows;
}

// Clicks a number cell of the selection row with the given button.
void clickSelection(int number, Qt::MouseButton button = Qt::LeftButton) {
    // The dialog supplies the selection row and the number's column. Scrolling first keeps
    // visualRect on screen so the click lands; a left click toggles the number, a right click
    // opens pm_select.
    QTableView* grid = control<QTableView>(dataTransformDialog, "sg_bhdb");
    const QModelIndex index =
        grid->model()->index(dataTransformDialog->selectionRow(), dataTransformDialog->numberColumn(number));
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), button, {}, grid->visualRect(index).center());
}

// The forecast row is the store's last row, recognised only by kForecastIssue in field 0. When the
// last row is an ordinary draw, the result is empty; otherwise fields 1 to 8 are returned.
std::vector<int> forecastRow() {
    DrawStore& store = workspace().mainStore;
    const DrawFields& f = store.row(store.count()).fields;
    if (f[0] != kForecastIssue) return {};
    return {f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
}

QString gridText(int row, int column) {
    return control<QTableView>(dataTransformDialog, "sg_bhdb")->model()->index(row, column).data().toString();
}

}  // namespace

class DataTransformTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Silences the offscreen platform's warnings once, before any test runs.
    void initTestCase() { quietOffscreenWarnings(); }
    void backToOriginalRestoresTheFileNumbers_data();
    void backToOriginalRestoresTheFileNumbers();
    void forecastRowAndSelectionSurviveATransformation();
    void wrongSelectionCountChangesNothing();
    void drawFileIsNeverWrittenWhileTransformed();
    void gridShadesZonesAndDrawsBalls_data();
    void gridShadesZonesAndDrawsBalls();
    void menuOpensTheDialogOnTheCurrentState();
};

void DataTransformTest::backToOriginalRestoresTheFileNumbers_data() {
    QTest::addColumn<int>("level");
    // One data row per transformation, levels 1 to 4; combo index 0 stands for the draw file's own
    // numbers.
    for (int k = 1; k <= 4; ++k) QTest::addRow("变换%d", k) << k;
}

void DataTransformTest::backToOriginalRestoresTheFileNumbers() {
    QFETCH(int, level);
    StartedProgram program(prepareHistory, false);
    const QByteArray before = drawFile(program);
    const QString typeName = fromUtf8(workspace().currentType().name);
    dataTransformDialog->show();

    // Picking a level rewrites the whole history in memory at once; no confirm step is needed.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(level);
    const auto transformed = memoryMains();
    const auto original = fileMains();
    QCOMPARE(transformed.size(), original.size());
    QCOMPARE(transformed.front(), original.front());  // the first draw keeps its numbers
    int changed = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        QCOMPARE(transformed[i][0], original[i][0]);  // issues and special numbers stay
        QCOMPARE(transformed[i][7], original[i][7]);
        QVERIFY(std::is_sorted(transformed[i].begin() + 1, transformed[i].begin() + 7));
        if (transformed[i] != original[i]) ++changed;
    }
    // At least 151 of the 300 rows must differ, so a transformation that moved only a few rows
    // fails here.
    QVERIFY(changed > kHistoryDraws / 2);
    QCOMPARE(mainWindow->windowTitle(), typeName + QString("(变换数据%1)").arg(level));
    // While transformed, n_sjgx is disabled, so no update can reach the history.
    QVERIFY(!control<QAction>(mainWindow, "n_sjgx")->isEnabled());
    QVERIFY(workspace().dataTransformed);
    // The grid shows the numbers in memory.
    const int last = kHistoryDraws - 1;
    QString text;
    // Expected text of the grid's last column: each main number padded to two digits and followed
    // by a space, e.g. 3 and 14 give "03 14 ".
    for (int c = 1; c <= 6; ++c) text += QString("%1 ").arg(transformed.back()[c], 2, 10, QChar('0'));
    QCOMPARE(gridText(last, control<QTableView>(dataTransformDialog, "sg_bhdb")->model()->columnCount() - 1),
             text);

    // Index 0 restores memory to exactly the file's numbers, the title, the action and the flag;
    // the file's bytes match the snapshot and no message was raised.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(0);
    QCOMPARE(memoryMains(), original);
    QCOMPARE(mainWindow->windowTitle(), typeName + "(原始数据)");
    QVERIFY(control<QAction>(mainWindow, "n_sjgx")->isEnabled());
    QVERIFY(!workspace().dataTransformed);
    QCOMPARE(drawFile(program), before);
    QCOMPARE(program.platform.messages.texts(), QStringList());
}

void DataTransformTest::forecastRowAndSelectionSurviveATransformation() {
    StartedProgram program(prepareHistory, false);
    const QByteArray before = drawFile(program);
    dataTransformDialog->show();
    const std::vector<int> chosen{3, 9, 14, 21, 27, 33};
    // Six numbers are picked; 5 is then clicked twice, so it ends up not chosen.
    for (int x : chosen) clickSelection(x);
    clickSelection(5);
    clickSelection(5);  // a second click takes a number back
    control<QAction>(dataTransformDialog, "mi_toforecast")->trigger();
    // The forecast row takes the six picks in order, followed by 1 and 2 in its last two fields.
    QCOMPARE(forecastRow(), (std::vector<int>{3, 9, 14, 21, 27, 33, 1, 2}));
    QCOMPARE(gridText(kHistoryDraws, 0), QString("预测区"));
    QCOMPARE(gridText(kHistoryDraws + 1, 0), QString("选号区"));

    // Level 2 also transforms the forecast row's six numbers, while the selection keeps its six
    // entries.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(2);
    std::vector<int> transformed = forecastRow();
    QCOMPARE(transformed.size(), std::size_t{8});
    QVERIFY(std::vector<int>(transformed.begin(), transformed.begin() + 6) !=
            (std::vector<int>{3, 9, 14, 21, 27, 33}));
    QCOMPARE(selectedNumbers(dataTransformDialog->selection()).size(), chosen.size());
    // The results page maps a ticket of transformed numbers back to the draw file's numbers.
    QCOMPARE(dataTransformDialog->transform().originalCombination(
                 workspace(), {transformed.begin(), transformed.begin() + 6}),
             chosen);

    // Going back to index 0 gives the forecast row and the selection exactly as picked, not as
    // transformed.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(0);
    QCOMPARE(forecastRow(), (std::vector<int>{3, 9, 14, 21, 27, 33, 1, 2}));
    QCOMPARE(selectedNumbers(dataTransformDialog->selection()), chosen);

    // Clearing the forecast removes its row, so the count falls back to 300; clearing the
    // selection empties it; the file is never written.
    control<QAction>(dataTransformDialog, "mi_clearforecast")->trigger();
    QCOMPARE(forecastRow(), std::vector<int>());
    QCOMPARE(workspace().mainStore.count(), kHistoryDraws);
    control<QAction>(dataTransformDialog, "mi_clearselection")->trigger();
    QCOMPARE(selectedNumbers(dataTransformDialog->selection()), std::vector<int>());
    QCOMPARE(drawFile(program), before);
}

void DataTransformTest::wrongSelectionCountChangesNothing() {
    StartedProgram program(prepareHistory, false);
    dataTransformDialog->show();
    for (int x : {1, 2, 3, 4, 5}) clickSelection(x);
    // The right click only opens pm_select. It is hidden again so it does not stand between the
    // test and the next trigger.
    clickSelection(7, Qt::RightButton);
    QVERIFY(control<QMenu>(dataTransformDialog, "pm_select")->isVisible());
    control<QMenu>(dataTransformDialog, "pm_select")->hide();
    // With five numbers, sending to the forecast raises only this message and adds no row.
    control<QAction>(dataTransformDialog, "mi_toforecast")->trigger();
    QCOMPARE(program.platform.messages.texts(), QStringList{"选号区红号个数应为6个"});
    QCOMPARE(workspace().mainStore.count(), kHistoryDraws);
    QCOMPARE(forecastRow(), std::vector<int>());
}

void DataTransformTest::drawFileIsNeverWrittenWhileTransformed() {
    // An update document with a draw the history lacks, served on 127.0.0.1.
    QTcpServer server;
    // Port 0 lets the system choose a free port, which serverPort later puts into the update URL.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    // The body is encoded with utf8ToGbk before it is served.
    const QByteArray body = QByteArray::fromStdString(utf8ToGbk("0000001:209900101020304050607\r\n"));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The server answers once per request: it discards what was read, sends a 200 reply whose
        // Content-Length matches the body and which asks to close, then disconnects.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    StartedProgram program(prepareHistory, false);
    // The URL is written after start-up, so the update button reads this local server.
    settingsStore().writeText("updateurl0",
                              QString("http://127.0.0.1:%1/d.txt").arg(server.serverPort()).toStdString());
    const QByteArray before = drawFile(program);
    dataTransformDialog->show();
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(3);
    for (int x : {2, 4, 6, 8, 10, 12}) clickSelection(x);
    control<QAction>(dataTransformDialog, "mi_toforecast")->trigger();
    // While level 3 is active, the update adds no draw.
    QCOMPARE(runOnlineUpdateFromButton(), 0);
    // Switching between levels and closing the window leave the file as it was. In memory only the
    // forecast row is added: 300 + 1 rows.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(1);
    mainWindow->close();  // the shutdown step writes nothing of the history either
    QCOMPARE(drawFile(program), before);
    QCOMPARE(workspace().mainStore.count(), kHistoryDraws + 1);  // the forecast row only, in memory

    // Back on the draw file's numbers the same update adds its draw.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(0);
    // The same server answers again; on the file's numbers the update adds one draw and the file
    // changes.
    QCOMPARE(runOnlineUpdateFromButton(), 1);
    QVERIFY(drawFile(program) != before);
}

void DataTransformTest::gridShadesZonesAndDrawsBalls_data() {
    QTest::addColumn<QString>("zones");
    QTest::addColumn<QList<int>>("oddZoneNumbers");  // numbers whose cells take the odd-zone colour
    QTest::addColumn<QList<int>>("evenZoneNumbers");
    // Each row gives the zone count as text and the numbers whose cell corners must show each zone
    // colour; two and three zones split 1 to 33 differently.
    QTest::newRow("two zones") << "2" << QList<int>{1, 16} << QList<int>{17, 33};
    QTest::newRow("three zones") << "3" << QList<int>{1, 11, 23, 33} << QList<int>{12, 22};
}

void DataTransformTest::gridShadesZonesAndDrawsBalls() {
    QFETCH(QString, zones);
    QFETCH(QList<int>, oddZoneNumbers);
    QFETCH(QList<int>, evenZoneNumbers);
    StartedProgram program(prepareHistory, false);
    dataTransformDialog->show();
    // A wide window gives cells large enough to sample; processEvents lays them out before the
    // grab.
    dataTransformDialog->resize(1300, 500);
    QApplication::processEvents();
    control<QComboBox>(dataTransformDialog, "cb_fq")->setCurrentText(zones);
    QTableView* grid = control<QTableView>(dataTransformDialog, "sg_bhdb");
    const int row = kHistoryDraws - 1;
    grid->scrollTo(grid->model()->index(row, 0));
    // visualRect is in viewport coordinates, so the grabbed viewport image is indexed with the
    // cell rectangles directly.
    const QImage image = grid->viewport()->grab().toImage();
    const std::vector<int> drawn = fileMains().back();
    auto cellRect = [&](int number) {
        return grid->visualRect(grid->model()->index(row, dataTransformDialog->numberColumn(number)));
    };

    // The corner of a cell is never covered by a ball, so it shows the zone colour.
    auto corner = [&](int number) { return image.pixelColor(cellRect(number).topLeft() + QPoint(1, 1)); };
    for (int x : oddZoneNumbers) QCOMPARE(corner(x), QColor(255, 219, 247));
    for (int x : evenZoneNumbers) QCOMPARE(corner(x), QColor(231, 239, 255));
    // A drawn number's cell carries a ball over its middle; an undrawn one is plain.
    for (int x = 1; x <= 33; ++x) {
        // The last history row's drawn main numbers are entries 1 to 6.
        const bool isDrawn = std::find(drawn.begin() + 1, drawn.begin() + 7, x) != drawn.begin() + 7;
        const QRect cell = cellRect(x);
        // The pixel a quarter cell width left of the centre differs from the corner colour exactly
        // when the number was drawn.
        const QColor middle = image.pixelColor(cell.center() + QPoint(-cell.width() / 4, 0));
        QCOMPARE(middle != corner(x), isDrawn);
    }
}

void DataTransformTest::menuOpensTheDialogOnTheCurrentState() {
    StartedProgram program(prepareHistory);
    dataTransformDialog->show();
    // Level 4 is left active and one number is picked before the dialog is hidden.
    control<QComboBox>(dataTransformDialog, "cb_bhstyle")->setCurrentIndex(4);
    clickSelection(3);
    dataTransformDialog->hide();
    QString shownItem;
    int selectedCount = -1;
    // The callback runs once the dialog is shown modally by the menu action. It records the level
    // and the selection size, then cancels.
    whenModalShown([&](QDialog*) {
        shownItem = control<QComboBox>(dataTransformDialog, "cb_bhstyle")->currentText();
        selectedCount = static_cast<int>(selectedNumbers(dataTransformDialog->selection()).size());
        control<QPushButton>(dataTransformDialog, "b_cancel")->click();
    });
    mainAction("n_sjbh")->trigger();
    QCOMPARE(shownItem, QString("变换4"));
    // Reopening keeps the level but starts with an empty selection.
    QCOMPARE(selectedCount, 0);
    QVERIFY(!dataTransformDialog->isVisible());
    QCOMPARE(visibleTabs(), QStringList());
    // The transformation stays active after the dialog closes.
    QVERIFY(workspace().dataTransformed);
    QVERIFY(!control<QAction>(mainWindow, "n_sjgx")->isEnabled());
}

QTEST_MAIN(DataTransformTest)
#include "data_transform_test.moc"
