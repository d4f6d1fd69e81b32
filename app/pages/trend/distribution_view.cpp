#include "app/pages/trend/distribution_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/dialogs/cold_hot_dialog.h"
#include "app/pages/trend/trend_page.h"
#include "core/analysis/trend/distribution_marks.h"
#include "core/text/number_text.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

constexpr int kInset = 10;
constexpr int kIssueColumnWidth = 60;
constexpr int kNumberColumnWidth = 20;
constexpr int kFirstNumberColumn = 2;
constexpr int kNumberFontSize = 10;
constexpr int kVerticalPageStep = 10;
constexpr int kHorizontalStep = 10, kHorizontalPageStep = 50;
constexpr int kHorizontalSlack = 30;
constexpr const char* kDrawColumnSample = "    01 02 03 04 05 06 | 07    ";
constexpr Colour kBorderColour = rgbColour(163, 204, 207);
constexpr Colour kHeaderTop = rgbColour(29, 108, 103);
constexpr Colour kHeaderNumbers = rgbColour(2, 122, 185);
constexpr Colour kTemperatureDrawText = rgbColour(65, 65, 65);

Colour temperatureColour(Temperature t) {
    switch (t) {
        case Temperature::Hot:
            return kRed;
        case Temperature::Warm:
            return kBlue;
        case Temperature::Cold:
            break;
    }
    return kGreen;
}

}  // namespace

DistributionView::DistributionView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    grid_.create(kDistributionColumns, kDistributionRows);

    associationRadio_ = new QRadioButton(QString::fromUtf8("关联分布"), this);
    associationRadio_->setObjectName("rb_fbd_gl");
    associationRadio_->setChecked(true);
    temperatureRadio_ = new QRadioButton(QString::fromUtf8("冷温热分布"), this);
    temperatureRadio_->setObjectName("rb_fbd_lrh");
    markingBox_ = new QComboBox(this);
    markingBox_->setObjectName("cb_fbd");
    for (const char* caption : markingCaptions()) markingBox_->addItem(QString::fromUtf8(caption));
    coldHotButton_ = new QPushButton(QString::fromUtf8("主号冷热设置"), this);
    coldHotButton_->setObjectName("b_fbd_coldhot");
    coldHotButton_->setEnabled(false);
    connect(associationRadio_, &QRadioButton::toggled, this, [this](bool association) {
        markingBox_->setEnabled(association);
        coldHotButton_->setEnabled(!association);
        gridHost_->redraw();
    });
    connect(markingBox_, &QComboBox::currentIndexChanged, this, [this] { gridHost_->redraw(); });
    connect(coldHotButton_, &QPushButton::clicked, this, [this] { editColdHot(); });

    gridHost_ = new DrawingHost(this);
    gridHost_->setObjectName("i_fbd");
    gridHost_->setCrosshairEnabled(false);
    gridHost_->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });
    gridHost_->setHitTest([this](Point p) { return grid_.hitTest(p); });
    connect(gridHost_, &DrawingHost::clicked, this, &DistributionView::cellClicked);
    connect(gridHost_, &DrawingHost::wheelStepped, this,
            [this](int steps) { verticalScrollBar_->setValue(verticalScrollBar_->value() + steps); });
    verticalScrollBar_ = new QScrollBar(Qt::Vertical, this);
    verticalScrollBar_->setObjectName("sb_fbd_v");
    verticalScrollBar_->setPageStep(kVerticalPageStep);
    connect(verticalScrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        topRow_ = v;
        userScrolled_ = true;
        gridHost_->redraw();
    });
    horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    horizontalScrollBar_->setObjectName("sb_fbd_h");
    horizontalScrollBar_->setSingleStep(kHorizontalStep);
    horizontalScrollBar_->setPageStep(kHorizontalPageStep);
    connect(horizontalScrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        grid_.scrollX = v;
        gridHost_->redraw();
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(associationRadio_);
    bar->addWidget(markingBox_);
    bar->addSpacing(16);
    bar->addWidget(temperatureRadio_);
    bar->addWidget(coldHotButton_);
    bar->addStretch();
    auto* chart = new QGridLayout;
    chart->setSpacing(0);
    chart->addWidget(gridHost_, 0, 0);
    chart->addWidget(verticalScrollBar_, 0, 1);
    chart->addWidget(horizontalScrollBar_, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addLayout(chart, 1);
}

bool DistributionView::temperatureMode() const {
    return temperatureRadio_->isChecked();
}

void DistributionView::refresh() {
    syncScrollBars();
    gridHost_->redraw();
}

// A new history starts at its newest rows, with no highlighted row and only selections the type can draw.
void DistributionView::typeChanged() {
    topRow_ = 0;
    userScrolled_ = false;
    selectedRow_ = 0;
    fitSelectionToType(selection_, workspace().params);
}

void DistributionView::displayModeChanged() {
    gridHost_->redraw();
}

void DistributionView::setUpGrid(DrawSurface& surface, int width, int height) {
    const TypeParams& p = workspace().params;
    const int numbers = p.mainTo - p.mainFrom + 1;
    const int zoneLast = kFirstNumberColumn + numbers - 1;
    grid_.clearContents();
    grid_.zoneCount = 1;
    grid_.zones[0] = {kFirstNumberColumn, zoneLast};
    grid_.fixedRows = 2;
    grid_.frozenCols = 1;
    grid_.drawnCols = std::min(zoneLast + 1, kDistributionColumns);
    const int drawWidth = surface.measureText(kDrawColumnSample, Font{}).width;
    const Colour drawText = temperatureMode() ? kTemperatureDrawText : kRed;
    for (int col = 0; col < grid_.drawnCols; ++col) {
        grid_.setColumnWidth(col, col == 0 ? kIssueColumnWidth : col == 1 ? drawWidth : kNumberColumnWidth);
        grid_.setColumnPen(col, Pen{kBorderColour, 2, PenStyle::Solid});
        grid_.setColumnColor(col, kWhite);
        for (int row = 0; row < kDistributionRows; ++row) {
            GridCell& c = grid_.cell(col, row);
            c.fontColor = col == 0 ? kBlack : col == 1 ? drawText : kWhite;
            if (col >= kFirstNumberColumn) c.fontSize = kNumberFontSize;
        }
        if (col == 0) continue;
        grid_.cell(col, 0).background = kHeaderTop;
        grid_.cell(col, 1).background = kHeaderNumbers;
        grid_.cell(col, 0).fontColor = grid_.cell(col, 1).fontColor = kWhite;
    }
    grid_.setColumnBorders(0, false);
    grid_.setCellText(1, 0, "开奖号");
    grid_.cell(1, 0).fontSize = kNumberFontSize;
    grid_.mergeAcross(0, kFirstNumberColumn, zoneLast);
    grid_.setCellText(kFirstNumberColumn, 0, "开奖" + workspace().mainLabel());
    for (int n = p.mainFrom; n <= p.mainTo; ++n)
        grid_.setCellText(kFirstNumberColumn + n - p.mainFrom, 1, std::to_string(n));
    grid_.setBounds({kInset, kInset, width - kInset, height - kInset});
}

void DistributionView::render(DrawSurface& surface, int width, int height) {
    Workspace& ws = workspace();
    const int count = ws.mainStore.count();
    setUpGrid(surface, width, height);
    if (topRow_ == 0 || !userScrolled_) topRow_ = distributionStartRow(count, grid_.visibleRows);
    topRow_ = std::clamp(topRow_, 1, std::max(count, 1));
    grid_.topRow = topRow_;
    grid_.selectedRow = selectedRow_;
    grid_.dataRowCount = count;
    if (count > 0) {
        const bool temperature = temperatureMode();
        const std::vector<DistributionRow> rows =
            temperature
                ? temperatureRows(ws.mainStore, ws.params, ws.coldHot, topRow_, grid_.visibleRows, selection_)
                : associationRows(ws.mainStore, ws.params, topRow_, grid_.visibleRows,
                                  markingBox_->currentIndex(), selection_);
        for (std::size_t k = 0; k < rows.size(); ++k)
            fillRow(grid_.fixedRows + static_cast<int>(k), rows[k], temperature);
    }
    grid_.layOut();
    grid_.draw(surface);
    syncScrollBars();
}

void DistributionView::fillRow(int row, const DistributionRow& data, bool temperature) {
    const TypeParams& p = workspace().params;
    grid_.setCellText(0, row, data.issueText);
    grid_.setCellText(1, row, data.numbersText);
    if (temperature) {
        for (int n = p.mainFrom; n <= p.mainTo && n < static_cast<int>(data.temperatures.size()); ++n) {
            GridCell& c = grid_.cell(kFirstNumberColumn + n - p.mainFrom, row);
            c.text = twoDigitText(n);
            c.fontColor = temperatureColour(data.temperatures[n]);
        }
    }
    for (const DistributionCell& mark : data.marks) {
        GridCell& c = grid_.cell(kFirstNumberColumn + mark.number - p.mainFrom, row);
        c.mark.kind = kMarkPicture;
        c.mark.transparent = page()->ballMode() ? 1 : 0;
        c.mark.tile = static_cast<uint8_t>(mark.tile);
        c.text = page()->numberOnMark() ? twoDigitText(mark.number) : std::string();
        c.fontColor = kWhite;
        c.tag = 1;
    }
}

void DistributionView::syncScrollBars() {
    syncing_ = true;
    const int count = workspace().mainStore.count();
    verticalScrollBar_->setRange(1, std::max(count, 1));
    if (topRow_ > 0) verticalScrollBar_->setValue(topRow_);
    const int imageWidth = gridHost_->width();
    horizontalScrollBar_->setRange(0, std::max(0, grid_.totalWidth - imageWidth + kHorizontalSlack));
    horizontalScrollBar_->setValue(grid_.scrollX);
    syncing_ = false;
}

int DistributionView::historyIndexOfRow(int row) const {
    return row < grid_.fixedRows ? 0 : row - grid_.fixedRows + topRow_;
}

void DistributionView::cellClicked(int col, int row, QPoint pos, Qt::MouseButton button) {
    const int count = workspace().mainStore.count();
    const int index = row < 0 ? 0 : historyIndexOfRow(row);
    const QPoint global = gridHost_->mapToGlobal(pos);
    if (index == count + 1 && count > 0) {
        if (button == Qt::RightButton) {
            page()->popupSelectionMenu(this, global);
            return;
        }
        const TypeParams& p = workspace().params;
        const int n = col - kFirstNumberColumn + p.mainFrom;
        if (button == Qt::LeftButton && col >= kFirstNumberColumn && n <= p.mainTo &&
            toggleDistributionSelection(selection_, n, p.mainCount))
            gridHost_->redraw();
        return;
    }
    if (button == Qt::RightButton) {
        page()->popupViewMenu(this, gridHost_, global);
    } else if (button == Qt::LeftButton && index >= 1 && index <= count) {
        selectedRow_ = index;
        gridHost_->redraw();
    }
}

bool DistributionView::scrollStep(int direction) {
    const int before = verticalScrollBar_->value();
    verticalScrollBar_->setValue(before + direction);
    return verticalScrollBar_->value() != before;
}

void DistributionView::editColdHot() {
    DrawStore& store = workspace().mainStore;
    if (!coldHotDialog || store.count() == 0) return;
    if (coldHotDialog->editZone(true, store.row(store.count()).fields[0])) gridHost_->redraw();
}

void DistributionView::clearSelection() {
    selection_ = {};
    gridHost_->redraw();
}

std::vector<int> DistributionView::selectedMainNumbers() const {
    return selectedNumbers(selection_);
}

void DistributionView::importSelection() {
    Workspace& ws = workspace();
    if (Status written = writeForecastRow(ws.mainStore, ws.params, selectedNumbers(selection_)); !written) {
        showMessage(fromUtf8(written.error()), this);
        return;
    }
    refresh();
}

void DistributionView::clearForecast() {
    if (clearForecastRow(workspace().mainStore)) refresh();
}

}  // namespace qorvel
