// The table adapter: a core cell table read through the roles a table view asks for — texts, colours
// only where the table gives them, alignment, the captions of both headers — and the signals that tell
// the views what changed.
#include "ui/cell_table_model.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qorvel;

namespace {

// Two rows of three cells "r,c"; column 0 has colours, the others the view's own.
CellTable smallTable(bool centred) {
    CellTable table;
    table.rows = 2;
    table.columns = 3;
    table.columnCaptions = {"期号", "一"};  // the third column has no caption
    table.centred = centred;
    table.cell = [](int row, int column) {
        TableCell cell{std::to_string(row) + "," + std::to_string(column), std::nullopt, std::nullopt};
        if (column == 0) {
            cell.background = rgbColour(251, 232, 210);
            cell.foreground = kBlue;
        }
        return cell;
    };
    return table;
}

}  // namespace

class CellTableModelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cellsAnswerTheViewsRoles();
    void headersCarryTheCaptions();
    void changesReachTheViews();
};

void CellTableModelTest::cellsAnswerTheViewsRoles() {
    CellTableModel model;
    model.setTable(smallTable(true));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);  // a table has no children
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("1,2"));
    QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QVERIFY(!model.index(1, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model.index(1, 1).data(Qt::ForegroundRole).isValid());
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    model.setTable(smallTable(false));
    QVERIFY(!model.index(0, 1).data(Qt::TextAlignmentRole).isValid());
    // Asking for the roles in turn reads the same cell: the one-cell memory must not mix cells up.
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("0,0"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("0,1"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("0,0"));
}

void CellTableModelTest::headersCarryTheCaptions() {
    CellTableModel model;
    CellTable table = smallTable(true);
    model.setTable(table);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("期号"));
    QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());  // no row header
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    table.rowCaptions = {"1", "2"};
    table.captionBackground = rgbColour(255, 203, 179);
    model.setTable(table);
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void CellTableModelTest::changesReachTheViews() {
    CellTableModel model;
    model.setTable(smallTable(true));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setTable({});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    model.rowsChanged(0, 0);  // nothing to tell about an empty table
    QCOMPARE(changed.count(), 0);
    model.setTable(smallTable(true));
    model.rowsChanged(1, 5);  // clamped to the table
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model.index(1, 0));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 2));
}

QTEST_MAIN(CellTableModelTest)
#include "cell_table_model_test.moc"
