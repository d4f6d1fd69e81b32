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

#include "app/app_state.h"
#include "app/main_window.h"
#include "core/analysis/data_transform/transform_cell.h"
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
    transformationBox_ = new QComboBox(this);
    transformationBox_->setObjectName("cb_bhstyle");
    for (const char* item : kTransformItems) transformationBox_->addItem(QString::fromUtf8(item));
    zoneCountBox_ = new QComboBox(this);
    zoneCountBox_->setObjectName("cb_fq");
    for (int n = kMinZoneCount; n <= kMaxZoneCount; ++n) zoneCountBox_->addItem(QString::number(n));
    zoneCountBox_->setCurrentText(QString::number(kDefaultZones));
    returnButton_ = new QPushButton(QStringLiteral("返回"), this);
    returnButton_->setObjectName("b_cancel");
    showOriginalCheck_ = new QCheckBox(QStringLiteral("显示原始号码"), this);
    showOriginalCheck_->setObjectName("cb_showoriginal");
    mainNumbersRadio_ = new QRadioButton(QStringLiteral("主号"), this);
    mainNumbersRadio_->setObjectName("rb_main");
    mainAndSpecialRadio_ = new QRadioButton(QStringLiteral("红号和蓝号"), this);
    mainAndSpecialRadio_->setObjectName("rb_mainspecial");
    mainNumbersRadio_->setChecked(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{showOriginalCheck_, mainNumbersRadio_, mainAndSpecialRadio_})
        hidden->hide();

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("开奖数据类型"), this));
    bar->addWidget(transformationBox_);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("分区"), this));
    bar->addWidget(zoneCountBox_);
    bar->addStretch();
    bar->addWidget(returnButton_);

    transformGrid_ = new QTableView(this);
    transformGrid_->setObjectName("sg_bhdb");
    model_ = new DataTransformGridModel(selection_, this);
    transformGrid_->setModel(model_);
    transformGrid_->setItemDelegate(new DataTransformCellPainter(transformGrid_));
    transformGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    transformGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    transformGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    transformGrid_->setShowGrid(false);
    transformGrid_->verticalHeader()->hide();
    transformGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    transformGrid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    transformGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    transformGrid_->horizontalHeader()->setMinimumSectionSize(kRowHeight);
    transformGrid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: 0px;"
                       " border-right: 1px solid #dcdcdc; padding: 0px; }")
            .arg(kHeaderBack.name()));
    transformGrid_->viewport()->installEventFilter(this);

    selectionRowMenu_ = new QMenu(this);
    selectionRowMenu_->setObjectName("pm_select");
    clearSelectionAction_ = selectionRowMenu_->addAction(QStringLiteral("清除选号区"));
    clearSelectionAction_->setObjectName("mi_clearselection");
    selectionToForecastAction_ = selectionRowMenu_->addAction(QStringLiteral("将选号导入到预测区"));
    selectionToForecastAction_->setObjectName("mi_toforecast");
    clearForecastAction_ = selectionRowMenu_->addAction(QStringLiteral("清除预测区"));
    clearForecastAction_->setObjectName("mi_clearforecast");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(transformGrid_, 1);

    connect(transformationBox_, &QComboBox::currentIndexChanged, this,
            &DataTransformDialog::applyTransformation);
    connect(zoneCountBox_, &QComboBox::currentIndexChanged, this, &DataTransformDialog::refreshGrid);
    connect(returnButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(clearSelectionAction_, &QAction::triggered, this, &DataTransformDialog::clearSelection);
    connect(selectionToForecastAction_, &QAction::triggered, this, &DataTransformDialog::selectionToForecast);
    connect(clearForecastAction_, &QAction::triggered, this, &DataTransformDialog::clearForecast);
}

void DataTransformDialog::showEvent(QShowEvent* event) {
    placeOverPageArea();
    selection_.fill(false);
    {
        const QSignalBlocker block(transformationBox_);
        transformationBox_->setCurrentIndex(transform_.level(workspace()));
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
        const QSignalBlocker block(transformationBox_);
        transformationBox_->setCurrentIndex(transform_.level(ws));
    }
    // A failed change leaves the transformation in force, and the window shows that one.
    const TransformOutcome outcome = applied ? *applied : transform_.current(ws);
    if (mainWindow) {
        mainWindow->setWindowTitle(fromUtf8(outcome.caption));
        mainWindow->setDataUpdateEnabled(outcome.dataUpdateEnabled);
    }
    refreshGrid();
}

void DataTransformDialog::refreshGrid() {
    Workspace& ws = workspace();
    const int zones = std::clamp(zoneCountBox_->currentText().toInt(), kMinZoneCount, kMaxZoneCount);
    model_->rebuild(ws, zones, mainAndSpecialRadio_->isChecked());

    QHeaderView* header = transformGrid_->horizontalHeader();
    const QFontMetrics metrics(transformGrid_->font());
    header->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("9999999")) + kIssueColumnExtra);
    for (int column = 1; column <= model_->numberCount(); ++column) header->resizeSection(column, kRowHeight);
    header->resizeSection(model_->numberCount() + 1,
                          metrics.horizontalAdvance(QString::fromLatin1(kWidestDrawText)) + kLastColumnExtra);
    // The grid reads the rows directly, so the history's cursor stays on the draw it was on.
    transformGrid_->setCurrentIndex(model_->index(model_->selectionRow(), 0));
    transformGrid_->scrollToBottom();
}

int DataTransformDialog::selectionRow() const {
    return model_->selectionRow();
}

int DataTransformDialog::numberColumn(int number) const {
    return number - workspace().params.mainFrom + 1;
}

bool DataTransformDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != transformGrid_->viewport() || event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const QModelIndex index = transformGrid_->indexAt(pos);
    if (!index.isValid() || index.row() != model_->selectionRow() || !model_->isNumberColumn(index.column()))
        return QDialog::eventFilter(watched, event);
    if (mouse->button() == Qt::LeftButton) {
        const int x = model_->numberAt(index.column());
        if (x >= 1 && x <= kSelectionNumbers) selection_[x] = !selection_[x];
        model_->selectionChanged();
        return false;
    }
    if (mouse->button() == Qt::RightButton) {
        selectionRowMenu_->popup(transformGrid_->viewport()->mapToGlobal(pos) + QPoint(kPopupOffset, 0));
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
