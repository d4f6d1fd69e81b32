/*
 * One widget class serves three sheets, chosen by Kind: the feature views (尾号, 奇偶, 质合), the
 * extended views (个数图, 分区出号个数, 和值分布) and the field matrix styles. The controls write into
 * settings_, grid_ holds the cell layout and the scroll positions, and DrawingHost calls render,
 * which draws through drawChart and then syncs the scroll bars. The syncing_ flag stops those
 * scroll-bar updates from feeding back into grid_ and starting another redraw. A click selects a
 * draw row or toggles a cell in the selection row. The popup menu runs the auto-scroll timer and
 * clears the selection row.
 */
#include "app/pages/more_charts/chart_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// The vertical bar moves ten rows per page; the horizontal bar moves 10 pixels per step and 50 per
// page.
constexpr int kVerticalPageStep = 10;
constexpr int kHorizontalStep = 10, kHorizontalPageStep = 50;
// Extra room past the right edge, so the last column can be scrolled fully into view.
constexpr int kHorizontalSlack = 30;
// The zone-count combo offers 2 to 11 zones and starts at 3.
constexpr int kZoneCountFrom = 2, kZoneCountTo = 11, kZoneCountDefault = 3;
// The sheets' fastest speed is slower than the other pages' one.
constexpr ScrollSpeed kSheetScrollSpeeds[] = {{"慢速", 1000}, {"中速", 800}, {"快速", 500}, {"特快", 300}};

// Field breaks out of the switch and reaches the final return, so it gets "tyzsd".
const char* prefixOf(MoreChartsChartPage::Kind kind) {
    switch (kind) {
        case MoreChartsChartPage::Kind::Feature:
            return "whfb";
        case MoreChartsChartPage::Kind::Extended:
            return "extend";
        case MoreChartsChartPage::Kind::Field:
            break;
    }
    return "tyzsd";
}

}  // namespace

MoreChartsChartPage::MoreChartsChartPage(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(QStringLiteral("ts_%1").arg(prefixOf(kind)));
    // scrollX starts at 1 because the horizontal bar's range starts at 1.
    grid_.create(kChartColumns, kChartRows);
    // Each kind opens on its first view; addViewRadio checks the radio that matches this value.
    settings_.view = kind == Kind::Feature    ? ChartView::Tail
                     : kind == Kind::Extended ? ChartView::Counts
                                              : ChartView::Field;
    grid_.scrollX = 1;

    chartImage_ = new DrawingHost(this);
    chartImage_->setObjectName(QStringLiteral("i_%1").arg(prefixOf(kind)));
    chartImage_->setCrosshairEnabled(false);
    chartImage_->setRenderer([this](DrawSurface& s, int w, int h) { render(s, w, h); });
    chartImage_->setHitTest([this](Point p) { return grid_.hitTest(p); });
    connect(chartImage_, &DrawingHost::clicked, this,
            [this](int col, int row, QPoint, Qt::MouseButton button) { cellClicked(col, row, button); });
    connect(chartImage_, &DrawingHost::wheelStepped, this,
            [this](int steps) { verticalScrollBar_->setValue(verticalScrollBar_->value() + steps); });
    verticalScrollBar_ = new QScrollBar(Qt::Vertical, this);
    verticalScrollBar_->setObjectName(QStringLiteral("sb_%1_v").arg(prefixOf(kind)));
    verticalScrollBar_->setPageStep(kVerticalPageStep);
    connect(verticalScrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        // topRow stays between 1 and the draw count; with an empty store it is 1.
        grid_.topRow = std::clamp(v, 1, std::max(workspace().mainStore.count(), 1));
        redraw();
    });
    horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    horizontalScrollBar_->setObjectName(QStringLiteral("sb_%1_h").arg(prefixOf(kind)));
    horizontalScrollBar_->setSingleStep(kHorizontalStep);
    horizontalScrollBar_->setPageStep(kHorizontalPageStep);
    connect(horizontalScrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        grid_.scrollX = v;
        redraw();
    });
    // Made before the control rows because whichever row is built adds this button to its layout.
    refreshButton_ = new QPushButton(QString::fromUtf8("刷新"), this);
    refreshButton_->setObjectName(QStringLiteral("b_%1_refresh").arg(prefixOf(kind)));
    connect(refreshButton_, &QPushButton::clicked, this, [this] { redraw(); });
    buildMenu();

    // Only the control row of this page's kind is built.
    QWidget* controls = kind == Kind::Feature    ? buildFeatureControls()
                        : kind == Kind::Extended ? buildExtendedControls()
                                                 : buildFieldControls();
    auto* chart = new QGridLayout;
    chart->setSpacing(0);
    chart->addWidget(chartImage_, 0, 0);
    chart->addWidget(verticalScrollBar_, 0, 1);
    chart->addWidget(horizontalScrollBar_, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(chart, 1);
    layout->addWidget(controls);
}

QRadioButton* MoreChartsChartPage::addViewRadio(QWidget* parent, const char* objectName, const char* caption,
                                                ChartView view) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), parent);
    radio->setObjectName(objectName);
    // Checked before the toggled signal is connected, so building the radios does not reset the
    // view.
    radio->setChecked(settings_.view == view);
    connect(radio, &QRadioButton::toggled, this, [this, view](bool on) {
        // Only the radio that turns on acts; a new view resets the grid, including the scroll
        // position.
        if (!on) return;
        settings_.view = view;
        resetView();
    });
    return radio;
}

QWidget* MoreChartsChartPage::buildFeatureControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    tailRadio_ = addViewRadio(box, "rb_whfb_wh", "尾号", ChartView::Tail);
    oddEvenRadio_ = addViewRadio(box, "rb_whfb_jo", "奇偶", ChartView::OddEven);
    primeCompositeRadio_ = addViewRadio(box, "rb_whfb_zh", "质合", ChartView::PrimeComposite);
    for (QWidget* w :
         std::initializer_list<QWidget*>{tailRadio_, oddEvenRadio_, primeCompositeRadio_, refreshButton_})
        row->addWidget(w);
    row->addStretch();
    return box;
}

QWidget* MoreChartsChartPage::buildExtendedControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    countsRadio_ = addViewRadio(box, "rb_extend_gs", "个数图", ChartView::Counts);
    zoneCountsRadio_ = addViewRadio(box, "rb_extend_fq", "分区出号个数", ChartView::ZoneCounts);
    zoneCountBox_ = new QComboBox(box);
    zoneCountBox_->setObjectName("cb_extend_fq");
    for (int k = kZoneCountFrom; k <= kZoneCountTo; ++k) zoneCountBox_->addItem(QString::number(k));
    // The text is set before the signal is connected, so settings_.zoneCount is set here to match
    // it.
    zoneCountBox_->setCurrentText(QString::number(kZoneCountDefault));
    settings_.zoneCount = kZoneCountDefault;
    connect(zoneCountBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // The text is clamped to 2 to 11. The view resets only while zone counts are shown;
        // otherwise the value waits for that view.
        settings_.zoneCount = std::clamp(text.toInt(), kZoneCountFrom, kZoneCountTo);
        if (settings_.view == ChartView::ZoneCounts) resetView();
    });
    sumRadio_ = addViewRadio(box, "rb_extend_hz", "和值分布", ChartView::Sum);
    row->addWidget(countsRadio_);
    row->addWidget(zoneCountsRadio_);
    row->addWidget(zoneCountBox_);
    row->addWidget(new QLabel(QString::fromUtf8("区"), box));
    row->addWidget(sumRadio_);
    row->addWidget(refreshButton_);
    row->addStretch();
    return box;
}

QWidget* MoreChartsChartPage::buildFieldControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    fieldStyleBox_ = new QComboBox(box);
    fieldStyleBox_->setObjectName("cb_tyzsd_style");
    fieldStyleBox_->setMinimumContentsLength(10);
    // The styles are filled and the first one selected before the signal is connected, so no style
    // loads at build; sheetShown loads it.
    fillStyles();
    fieldStyleBox_->setCurrentIndex(0);
    connect(fieldStyleBox_, &QComboBox::currentIndexChanged, this, [this] { loadStyle(); });
    fieldNameField_ = new QLineEdit(box);
    fieldNameField_->setObjectName("e_tyzsd_qm");
    fieldNameField_->setReadOnly(true);
    // The matrix combos only display the style's size, so they are disabled and list 1 to
    // kFieldMatrixMax.
    auto readOnlyCombo = [box](const char* objectName) {
        QComboBox* combo = makeCombo(box, objectName);
        for (int k = 1; k <= kFieldMatrixMax; ++k) combo->addItem(QString::number(k));
        combo->setEnabled(false);
        return combo;
    };
    matrixColumnsBox_ = readOnlyCombo("cb_tyzsd_jz_c");
    matrixRowsBox_ = readOnlyCombo("cb_tyzsd_jz_r");
    fieldTailCheck_ = new QCheckBox(QString::fromUtf8("尾号分析"), box);
    fieldTailCheck_->setObjectName("cb_tyzsd_wh");
    connect(fieldTailCheck_, &QCheckBox::toggled, this, [this](bool on) {
        // The tail option redraws without resetting, so the scroll position is kept.
        settings_.fieldTail = on;
        redraw();
    });
    row->addWidget(fieldStyleBox_);
    row->addWidget(new QLabel(QString::fromUtf8("名称："), box));
    row->addWidget(fieldNameField_);
    row->addWidget(new QLabel(QString::fromUtf8("矩阵比例："), box));
    row->addWidget(matrixColumnsBox_);
    row->addWidget(new QLabel(QString::fromUtf8("列    X"), box));
    row->addWidget(matrixRowsBox_);
    row->addWidget(new QLabel(QString::fromUtf8("行"), box));
    row->addWidget(fieldTailCheck_);
    row->addWidget(refreshButton_);
    row->addStretch();
    return box;
}

void MoreChartsChartPage::buildMenu() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("pm_zsd");
    AutoScrollOptions scrolling;
    scrolling.speeds = kSheetScrollSpeeds;
    scrolling.timerName = "t_zsd";
    // The timer runs only while its own sheet is in view; the scroll bar itself stops at either end.
    scroll_ = new AutoScroll(
        popupMenu_, std::move(scrolling),
        [this](int direction) {
            if (!isVisible()) return false;
            verticalScrollBar_->setValue(verticalScrollBar_->value() + direction);
            return true;
        },
        this);
    // Kept as members so the page and its callers can reach the scroll actions and the timer.
    startScrollAction_ = scroll_->startAction();
    stopScrollAction_ = scroll_->stopAction();
    scrollTimer_ = scroll_->timer();
    QAction* clear = popupMenu_->addAction(QString::fromUtf8("清除选号区"));
    clear->setObjectName("mi_clearselection");
    connect(clear, &QAction::triggered, this, [this] { clearSelectionRow(); });
    chartImage_->setPopupMenu(popupMenu_);
}

// The style list from its file; when that cannot be read (or created) the defaults, with the reason shown.
void MoreChartsChartPage::fillStyles() {
    const Result<std::vector<std::string>> styles = loadFieldStyles(workspace());
    if (!styles) showMessage(fromUtf8(styles.error()), this);
    // A read failure still fills the box, from the default styles.
    for (const std::string& style : styles ? *styles : defaultFieldStyles())
        fieldStyleBox_->addItem(fromUtf8(style));
}

void MoreChartsChartPage::loadStyle() {
    // Returns when the field controls were not built for this kind.
    if (!fieldStyleBox_) return;
    // currentIndex is -1 on an empty box; clamping to 0 still asks for the first matrix.
    const int index = std::max(fieldStyleBox_->currentIndex(), 0);
    const std::string name = toUtf8(fieldStyleBox_->currentText());
    Result<FieldMatrix> matrix = loadFieldMatrix(workspace(), index, name);
    if (!matrix) showMessage(fromUtf8(matrix.error()), this);
    // When the style's matrix cannot be loaded, the default matrix lines for that name are parsed
    // instead, after the reason is shown.
    settings_.field = matrix ? std::move(*matrix) : parseFieldMatrix(defaultFieldMatrixLines(name));
    fieldNameField_->setText(fromUtf8(settings_.field.name));
    // These combos are not editable, so a size missing from their list leaves the earlier
    // selection on show.
    matrixColumnsBox_->setCurrentText(QString::number(settings_.field.cols));
    matrixRowsBox_->setCurrentText(QString::number(settings_.field.rows));
    resetView();
}

void MoreChartsChartPage::sheetShown() {
    if (kind_ == Kind::Field) {
        // Refills the style box only if it is still empty, then reloads the style on every show,
        // which resets the view.
        if (fieldStyleBox_->count() == 0) fillStyles();
        loadStyle();
        return;
    }
    // The other kinds keep their scroll position and just draw again.
    redraw();
}

void MoreChartsChartPage::selectFirstStyle() {
    // Changing the index runs loadStyle through the signal; if the first style is already
    // selected, nothing happens.
    if (fieldStyleBox_ && fieldStyleBox_->count() > 0) fieldStyleBox_->setCurrentIndex(0);
}

void MoreChartsChartPage::resetView() {
    grid_.reset();
    // grid_.reset() is followed by setting scrollX back to 1, the start of the horizontal range.
    grid_.scrollX = 1;
    redraw();
}

void MoreChartsChartPage::redraw() {
    chartImage_->redraw();
    chartImage_->picture();  // drawn now, so the scroll bars follow the new layout at once
}

void MoreChartsChartPage::render(DrawSurface& surface, int width, int height) {
    drawChart(grid_, workspace(), settings_, surface, width, height);
    // Synced after drawing, because the bar ranges depend on the totalWidth that drawChart has
    // just laid out.
    syncScrollBars();
}

void MoreChartsChartPage::syncScrollBars() {
    // setRange and setValue emit valueChanged, and the flag makes both handlers return instead of
    // redrawing inside render.
    syncing_ = true;
    verticalScrollBar_->setRange(1, std::max(workspace().mainStore.count(), 1));
    verticalScrollBar_->setValue(std::max(grid_.topRow, 1));
    const int imageWidth = chartImage_->width();
    // The horizontal range is 1 to totalWidth - imageWidth + 30 when the chart is wider than the
    // image: a 1000-pixel chart in an 800-pixel image gives 1 to 230. Otherwise the range is 1 to
    // 1.
    horizontalScrollBar_->setRange(
        1, grid_.totalWidth > imageWidth ? grid_.totalWidth - imageWidth + kHorizontalSlack : 1);
    horizontalScrollBar_->setValue(grid_.scrollX);
    syncing_ = false;
}

void MoreChartsChartPage::cellClicked(int col, int row, Qt::MouseButton button) {
    // A negative row means the hit test found no cell.
    if (row < 0) return;
    if (grid_.cellText(0, row) != kChartSelectionCaption) {
        // Converts a grid row to a draw row. With 2 fixed rows and topRow 50, clicking grid row 5
        // selects draw row 53. Any mouse button selects.
        grid_.selectedRow = row - grid_.fixedRows + grid_.topRow;
        redraw();
        return;
    }
    // In the selection row only the left button toggles a cell.
    if (button != Qt::LeftButton) return;
    toggleChartSelection(grid_, settings_, col, row);
    redraw();
}

void MoreChartsChartPage::clearSelectionRow() {
    clearChartSelection(grid_);
    redraw();
}

void MoreChartsChartPage::startScrolling() {
    scroll_->start();
}

void MoreChartsChartPage::stopScrolling() {
    scroll_->stop();
}

}  // namespace qorvel
