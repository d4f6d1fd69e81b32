#include "app/dialogs/data_transform_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "core/analysis/data_transform/transform_cell.h"
#include "app/app_state.h"
#include "app/main_window.h"
#include "core/draws/history_edit.h"
#include "core/draws/transform_table.h"
#include "core/text/number_text.h"
#include "ui/ball_pictures.h"
#include "ui/cell_table_model.h"
#include "ui/image_surface.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr int kRowHeight = 22;        // number columns are as wide as the rows are high
constexpr int kLastColumnExtra = 20;  // the draw text column is this much wider than eight numbers
constexpr int kIssueColumnExtra = 16;
constexpr int kDefaultZones = 3;
constexpr int kPopupOffset = 5;  // the popup opens this many pixels right of the click
constexpr const char* kWidestDrawText = "01 02 03 04 05 06 07 08";

const QColor kHeaderBack(255, 203, 179);

}  // namespace

// The grid through the table adapter: the core's transformation grid and the dialog's selection.
class DataTransformGridModel : public CellTableModel {
  public:
    DataTransformGridModel(const SelectionFlags& selection, QObject* parent)
        : CellTableModel(parent), selection_(selection) {}

    void rebuild(const Workspace& ws, int zones, bool withSpecials) {
        // The views let go of the old rows before they are replaced.
        setTable({});
        grid_ = transformGrid(ws, zones, withSpecials);
        setTable(transformCellTable(grid_, selection_));
    }
    void selectionChanged() { rowsChanged(selectionRow(), selectionRow()); }

    const TransformGrid& grid() const { return grid_; }
    const SelectionFlags& selection() const { return selection_; }
    int numberCount() const { return grid_.numberCount(); }
    int numberAt(int column) const { return grid_.numberAt(column); }
    bool isNumberColumn(int column) const { return grid_.isNumberColumn(column); }
    int selectionRow() const { return grid_.selectionRow(); }

  private:
    const SelectionFlags& selection_;
    TransformGrid grid_;
};

namespace {

// Paints every cell through the core's transform-cell painter; the view's own selection highlight is
// not drawn over them.
class DataTransformCellPainter : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* model = static_cast<const DataTransformGridModel*>(index.model());
        TransformCell cell = model->grid().cell(index.row(), index.column(), model->selection());
        cell.cell = fromQRect(option.rect);
        cell.font = surfaceFont(option.font);
        painter->save();
        PainterSurface surface(*painter, option.rect.right() + 1, option.rect.bottom() + 1);
        paintTransformCell(surface, cell);
        painter->restore();
    }
};

}  // namespace

DataTransformDialog::DataTransformDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("数据变换"));
    buildControls();
}

void DataTransformDialog::buildControls() {
    cb_bhstyle = new QComboBox(this);
    cb_bhstyle->setObjectName("cb_bhstyle");
    for (const char* item : kTransformItems) cb_bhstyle->addItem(QString::fromUtf8(item));
    cb_fq = new QComboBox(this);
    cb_fq->setObjectName("cb_fq");
    for (int n = kMinZoneCount; n <= kMaxZoneCount; ++n) cb_fq->addItem(QString::number(n));
    cb_fq->setCurrentText(QString::number(kDefaultZones));
    b_cancel = new QPushButton(QStringLiteral("返回"), this);
    b_cancel->setObjectName("b_cancel");
    cb_showoriginal = new QCheckBox(QStringLiteral("显示原始号码"), this);
    cb_showoriginal->setObjectName("cb_showoriginal");
    rb_main = new QRadioButton(QStringLiteral("主号"), this);
    rb_main->setObjectName("rb_main");
    rb_mainspecial = new QRadioButton(QStringLiteral("红号和蓝号"), this);
    rb_mainspecial->setObjectName("rb_mainspecial");
    rb_main->setChecked(true);
    for (QWidget* hidden : std::initializer_list<QWidget*>{cb_showoriginal, rb_main, rb_mainspecial})
        hidden->hide();

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("开奖数据类型"), this));
    bar->addWidget(cb_bhstyle);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("分区"), this));
    bar->addWidget(cb_fq);
    bar->addStretch();
    bar->addWidget(b_cancel);

    sg_bhdb = new QTableView(this);
    sg_bhdb->setObjectName("sg_bhdb");
    model_ = new DataTransformGridModel(selection_, this);
    sg_bhdb->setModel(model_);
    sg_bhdb->setItemDelegate(new DataTransformCellPainter(sg_bhdb));
    sg_bhdb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_bhdb->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_bhdb->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_bhdb->setShowGrid(false);
    sg_bhdb->verticalHeader()->hide();
    sg_bhdb->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_bhdb->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sg_bhdb->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_bhdb->horizontalHeader()->setMinimumSectionSize(kRowHeight);
    sg_bhdb->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: 0px;"
                       " border-right: 1px solid #dcdcdc; padding: 0px; }")
            .arg(kHeaderBack.name()));
    sg_bhdb->viewport()->installEventFilter(this);

    pm_select = new QMenu(this);
    pm_select->setObjectName("pm_select");
    mi_clearselection = pm_select->addAction(QStringLiteral("清除选号区"));
    mi_clearselection->setObjectName("mi_clearselection");
    mi_toforecast = pm_select->addAction(QStringLiteral("将选号导入到预测区"));
    mi_toforecast->setObjectName("mi_toforecast");
    mi_clearforecast = pm_select->addAction(QStringLiteral("清除预测区"));
    mi_clearforecast->setObjectName("mi_clearforecast");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(sg_bhdb, 1);

    connect(cb_bhstyle, &QComboBox::currentIndexChanged, this, &DataTransformDialog::applyTransformation);
    connect(cb_fq, &QComboBox::currentIndexChanged, this, &DataTransformDialog::refreshGrid);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mi_clearselection, &QAction::triggered, this, &DataTransformDialog::clearSelection);
    connect(mi_toforecast, &QAction::triggered, this, &DataTransformDialog::selectionToForecast);
    connect(mi_clearforecast, &QAction::triggered, this, &DataTransformDialog::clearForecast);
}

void DataTransformDialog::showEvent(QShowEvent* event) {
    placeOverPageArea();
    selection_.fill(false);
    {
        const QSignalBlocker block(cb_bhstyle);
        cb_bhstyle->setCurrentIndex(transform_.level(workspace()));
    }
    refreshGrid();
    QDialog::showEvent(event);
}

// The dialog covers the main window's page area: below the menu bar, above the status bar.
void DataTransformDialog::placeOverPageArea() {
    if (mainWindow == nullptr) return;
    const int top = mainWindow->menuBar()->height();
    const int bottom = mainWindow->statusBar()->isVisible() ? mainWindow->statusBar()->height() : 0;
    const QPoint origin = mainWindow->mapToGlobal(QPoint(0, top));
    setGeometry(QRect(origin, QSize(mainWindow->width(), std::max(0, mainWindow->height() - top - bottom))));
}

void DataTransformDialog::applyTransformation(int k) {
    Workspace& ws = workspace();
    const Result<TransformOutcome> applied = transform_.apply(ws, k, selection_);
    if (!applied) {
        showMessage(fromUtf8(applied.error()), this);
        const QSignalBlocker block(cb_bhstyle);
        cb_bhstyle->setCurrentIndex(transform_.level(ws));
    }
    // A failed change leaves the transformation in force, and the window shows that one.
    const TransformOutcome outcome = applied ? *applied : transform_.current(ws);
    if (mainWindow) {
        mainWindow->setWindowTitle(fromUtf8(outcome.caption));
        if (mainWindow->n_sjgx) mainWindow->n_sjgx->setEnabled(outcome.dataUpdateEnabled);
    }
    refreshGrid();
}

void DataTransformDialog::refreshGrid() {
    Workspace& ws = workspace();
    const int zones = std::clamp(cb_fq->currentText().toInt(), kMinZoneCount, kMaxZoneCount);
    model_->rebuild(ws, zones, rb_mainspecial->isChecked());

    QHeaderView* header = sg_bhdb->horizontalHeader();
    const QFontMetrics metrics(sg_bhdb->font());
    header->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("9999999")) + kIssueColumnExtra);
    for (int column = 1; column <= model_->numberCount(); ++column) header->resizeSection(column, kRowHeight);
    header->resizeSection(model_->numberCount() + 1,
                          metrics.horizontalAdvance(QString::fromLatin1(kWidestDrawText)) + kLastColumnExtra);
    // The grid reads the rows directly, so the history's cursor stays on the draw it was on.
    sg_bhdb->setCurrentIndex(model_->index(model_->selectionRow(), 0));
    sg_bhdb->scrollToBottom();
}

int DataTransformDialog::selectionRow() const {
    return model_->selectionRow();
}

int DataTransformDialog::numberColumn(int number) const {
    return number - workspace().params.mainFrom + 1;
}

bool DataTransformDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != sg_bhdb->viewport() || event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const QModelIndex index = sg_bhdb->indexAt(pos);
    if (!index.isValid() || index.row() != model_->selectionRow() || !model_->isNumberColumn(index.column()))
        return QDialog::eventFilter(watched, event);
    if (mouse->button() == Qt::LeftButton) {
        const int x = model_->numberAt(index.column());
        if (x >= 1 && x <= kSelectionNumbers) selection_[x] = !selection_[x];
        model_->selectionChanged();
        return false;
    }
    if (mouse->button() == Qt::RightButton) {
        pm_select->popup(sg_bhdb->viewport()->mapToGlobal(pos) + QPoint(kPopupOffset, 0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DataTransformDialog::clearSelection() {
    selection_.fill(false);
    model_->selectionChanged();
}

void DataTransformDialog::selectionToForecast() {
    Workspace& ws = workspace();
    if (Status written = writeForecastRow(ws.mainStore, ws.params, selectedNumbers(selection_)); !written) {
        showMessage(fromUtf8(written.error()), this);
        return;
    }
    refreshGrid();
}

void DataTransformDialog::clearForecast() {
    if (clearForecastRow(workspace().mainStore)) refreshGrid();
}

}  // namespace qorvel
