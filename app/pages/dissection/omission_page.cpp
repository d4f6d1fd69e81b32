#include "app/pages/dissection/omission_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/display_modes.h"
#include "core/analysis/trend/number_ordering.h"
#include "core/analysis/trend/omission_cells.h"
#include "core/views/view_colours.h"
#include "ui/cell_grid.h"
#include "ui/image_surface.h"
#include "ui/issue_range_picker.h"
#include "ui/label_width.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kIssueColumnWidth = 64;
constexpr int kLastColumnPadding = 20;
constexpr int kMinZoneParts = 2, kMaxZoneParts = 15;
constexpr int kNarrowestCell = 12, kWidestCell = 60, kCellWidthStep = 2;
constexpr int kNarrowestSharedCell = 16;  // the automatic width never goes below this; the grid scrolls then
constexpr int kIssueDigits = 8;
constexpr const char* kAutomaticWidth = "自动";
constexpr const char* kMinAboveMaxMessage = "取值最小值不能大于最大值";

}  // namespace

DissectionOmissionPage::DissectionOmissionPage(const DissectionState& state, QWidget* parent)
    : DissectionSubPage(state, parent) {
    setObjectName("ts_ylfb");
    sg_ylfb = new CellGrid(this);
    sg_ylfb->setObjectName("sg_ylfb");
    sg_ylfb->showHeaderRow(omission_colours::kHeader);
    sg_ylfb->setCellPainter(
        [this](DrawSurface& s, const Rect& cell, int row, int col) { paintCell(s, cell, row, col); });
    sg_ylfb->setOverlayPainter([this](DrawSurface& s) { paintLine(s); });
    sg_ylfb->setResizeHandler([this] { layOutColumns(); });
    sg_ylfb->setPressHandler(
        [this](int row, int col, Qt::MouseButton b, QPoint global) { cellPressed(row, col, b, global); });
    l_ylfb_message = new QLabel(this);
    l_ylfb_message->setObjectName("l_ylfb_message");
    letTextOverflow(l_ylfb_message);
    l_ylfb_message->setAlignment(Qt::AlignCenter);
    l_ylfb_message->hide();

    pm_ylfb = new QMenu(this);
    pm_ylfb->setObjectName("pm_ylfb");
    addDisplayModeMenu(pm_ylfb, this, displayMode_, [this](int mode) {
        displayMode_ = mode;
        sg_ylfb->repaintCells();
    });
    QAction* clear = pm_ylfb->addAction(QStringLiteral("清除选号区"));
    clear->setObjectName("mi_ylfb_clear");
    connect(clear, &QAction::triggered, this, [this] {
        selection_.clear();
        sg_ylfb->repaintCells();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildControls());
    layout->addWidget(buildRangeFields());
    layout->addWidget(sg_ylfb, 1);
    layout->addWidget(l_ylfb_message, 1);
}

QWidget* DissectionOmissionPage::buildControls() {
    auto* box = new QWidget(this);
    range_ = makeIssueRange(box, "cb_ylfb_startfrom", "cb_ylfb_to");
    cb_ylfb_startfrom = range_->from();
    cb_ylfb_to = range_->to();
    // Sized for an issue, not by measuring every one of a few thousand items.
    for (QComboBox* c : {cb_ylfb_startfrom, cb_ylfb_to}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(kIssueDigits);
    }
    b_ylfb_refresh = new QPushButton(QStringLiteral("刷新"), box);
    b_ylfb_refresh->setObjectName("b_ylfb_refresh");
    cb_ylfb_sortaccofq = makeCombo(box, "cb_ylfb_sortaccofq");
    for (int k = 0; k < kOrderingKinds; ++k) cb_ylfb_sortaccofq->addItem(fromUtf8(orderingCaption(k)));
    cb_ylfb_fq = makeCombo(box, "cb_ylfb_fq");
    for (int parts = kMinZoneParts; parts <= kMaxZoneParts; ++parts)
        cb_ylfb_fq->addItem(QString::number(parts));
    cb_ylfb_fq->setCurrentIndex(kDefaultMainZoneParts - kMinZoneParts);
    cb_ylfb_specshow = makeCombo(box, "cb_ylfb_specshow");
    for (const char* caption : specShowCaptions()) cb_ylfb_specshow->addItem(QString::fromUtf8(caption));
    cb_ylfb_width = makeCombo(box, "cb_ylfb_width");
    cb_ylfb_width->addItem(QString::fromUtf8(kAutomaticWidth), 0);
    for (int w = kNarrowestCell; w <= kWidestCell; w += kCellWidthStep)
        cb_ylfb_width->addItem(QString::number(w), w);
    cb_ylfb_line = new QCheckBox(QStringLiteral("显示折线图"), box);
    cb_ylfb_line->setObjectName("cb_ylfb_line");

    // The range and the display choices stand on two lines, so the page fits a 1024-pixel screen.
    auto* row = new QHBoxLayout;
    row->addWidget(cb_ylfb_startfrom);
    row->addWidget(makeLabel(box, "至"));
    row->addWidget(cb_ylfb_to);
    row->addWidget(b_ylfb_refresh);
    row->addStretch(1);
    auto* display = new QHBoxLayout;
    display->addWidget(makeLabel(box, "按类型排序"));
    display->addWidget(cb_ylfb_sortaccofq);
    display->addWidget(makeLabel(box, "常规顺序分区"));
    display->addWidget(cb_ylfb_fq);
    display->addWidget(makeLabel(box, "按类型显示"));
    display->addWidget(cb_ylfb_specshow);
    display->addWidget(makeLabel(box, "单元格宽度"));
    display->addWidget(cb_ylfb_width);
    display->addWidget(cb_ylfb_line);
    display->addStretch(1);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addLayout(row);
    lines->addLayout(display);

    connect(b_ylfb_refresh, &QPushButton::clicked, this, [this] { refresh(); });
    for (QComboBox* c : {cb_ylfb_startfrom, cb_ylfb_to, cb_ylfb_sortaccofq})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(cb_ylfb_fq, &QComboBox::currentIndexChanged, this, [this] {
        rezone();
        sg_ylfb->repaintCells();
    });
    connect(cb_ylfb_specshow, &QComboBox::currentIndexChanged, this, [this] { sg_ylfb->repaintCells(); });
    connect(cb_ylfb_width, &QComboBox::currentIndexChanged, this, [this] {
        layOutColumns();
        // A horizontal scroll bar may appear with the new widths; the newest rows stay in view above it.
        QMetaObject::invokeMethod(
            sg_ylfb, [this] { sg_ylfb->scrollToBottom(); }, Qt::QueuedConnection);
    });
    connect(cb_ylfb_line, &QCheckBox::toggled, this, [this] { sg_ylfb->repaintCells(); });
    return box;
}

// A series whose values are too many for columns asks for the values to show: the fields start with its
// whole range, which the user narrows.
QWidget* DissectionOmissionPage::buildRangeFields() {
    w_ylfb_range = new QWidget(this);
    w_ylfb_range->setObjectName("w_ylfb_range");
    e_ylfb_min = new QLineEdit(w_ylfb_range);
    e_ylfb_min->setObjectName("e_ylfb_min");
    e_ylfb_max = new QLineEdit(w_ylfb_range);
    e_ylfb_max->setObjectName("e_ylfb_max");
    auto* row = new QHBoxLayout(w_ylfb_range);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLabel(w_ylfb_range, "最小值："));
    row->addWidget(e_ylfb_min);
    row->addWidget(makeLabel(w_ylfb_range, "最大值："));
    row->addWidget(e_ylfb_max);
    row->addWidget(makeLabel(w_ylfb_range, "（修改后按回车或“刷新”）"));
    row->addStretch(1);
    for (QLineEdit* e : {e_ylfb_min, e_ylfb_max}) {
        e->setValidator(new QIntValidator(e));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0000000")) + 12);
        connect(e, &QLineEdit::returnPressed, this, [this] { rebuild(); });
    }
    w_ylfb_range->hide();
    return w_ylfb_range;
}

// A new series keeps the controls' choices but not the selection, whose values belong to the old series.
void DissectionOmissionPage::opened() {
    fillIssueRange(range_);
    selection_.clear();
    const bool fieldsNeeded = valueRangeTooWide(state_.range.min, state_.range.max);
    e_ylfb_min->setText(QString::number(state_.range.min));
    e_ylfb_max->setText(QString::number(state_.range.max));
    w_ylfb_range->setVisible(fieldsNeeded);
    tooWide_ = fieldsNeeded;
    table_ = {};
}

void DissectionOmissionPage::refresh() {
    rebuild();
}

DissectionOmissionPage::ColumnRange DissectionOmissionPage::columnRange() const {
    if (!valueRangeTooWide(state_.range.min, state_.range.max)) return {state_.range, nullptr};
    bool minRead = false, maxRead = false;
    const int32_t low = e_ylfb_min->text().trimmed().toInt(&minRead);
    const int32_t high = e_ylfb_max->text().trimmed().toInt(&maxRead);
    if (!minRead || !maxRead || valueRangeTooWide(low, high)) return {state_.range, kValueRangeTooWide};
    if (low > high) return {state_.range, kMinAboveMaxMessage};
    return {{low, high}, nullptr};
}

void DissectionOmissionPage::rebuild() {
    const ColumnRange chosen = columnRange();
    tooWide_ = chosen.message != nullptr;
    columns_ = chosen.range;
    sg_ylfb->setVisible(!tooWide_);
    l_ylfb_message->setVisible(tooWide_);
    l_ylfb_message->setText(tooWide_ ? QString::fromUtf8(chosen.message) : QString());
    // Without a usable choice the range stays the series' own, too wide for columns: the table is empty.
    table_ = buildValueOmissionTable(state_.input.series, state_.issues, columns_.min, columns_.max,
                                     range_->fromRow(), range_->toRow(), cb_ylfb_sortaccofq->currentIndex());
    statistics_ = table_.statisticsRows();
    drawnColumns_ = table_.drawnColumns();
    rezone();
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    sg_ylfb->setColumnCount(slots > 0 ? slots + 2 : 0);
    sg_ylfb->setRowCount(omissionGridRows(table_));
    if (slots > 0) {
        QStringList captions;
        for (const std::string& caption : table_.header()) captions << fromUtf8(caption);
        sg_ylfb->setHorizontalHeaderLabels(captions);
    }
    layOutColumns();
    if (!table_.rows.empty()) {
        // The newest draws with the selection and statistics rows under them.
        sg_ylfb->setCurrentCell(static_cast<int>(table_.rows.size()) - 1, 1);
        sg_ylfb->scrollToBottom();
    }
    sg_ylfb->repaintCells();
}

void DissectionOmissionPage::rezone() {
    zones_ = columnZones(table_.ordering, cb_ylfb_sortaccofq->currentIndex(),
                         cb_ylfb_fq->currentIndex() + kMinZoneParts);
}

int DissectionOmissionPage::cellWidth() const {
    const int chosen = cb_ylfb_width->currentData().toInt();
    if (chosen > 0) return chosen;
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    if (slots == 0) return kNarrowestSharedCell;
    const int last = sg_ylfb->columnCount() > 0 ? sg_ylfb->columnWidth(slots + 1) : 0;
    const int client =
        sg_ylfb->width() - 2 * sg_ylfb->frameWidth() - sg_ylfb->verticalScrollBar()->sizeHint().width();
    return std::max(kNarrowestSharedCell, (client - kIssueColumnWidth - last) / slots - 1);
}

void DissectionOmissionPage::layOutColumns() {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    if (slots == 0) return;
    // The last column holds one value; it is as wide as its caption or the widest value, measured in the
    // font the cells are painted with.
    ImageSurface probe(1, 1);
    int last = probe.measureText(kOmissionValueCaption, Font{}).width;
    for (int32_t v : {columns_.min, columns_.max})
        last = std::max(last, probe.measureText(std::to_string(v), Font{}).width);
    sg_ylfb->setColumnWidth(0, kIssueColumnWidth);
    sg_ylfb->setColumnWidth(slots + 1, last + kLastColumnPadding);
    const int width = cellWidth();
    for (int s = 1; s <= slots; ++s) sg_ylfb->setColumnWidth(s, width);
}

OmissionCellsView DissectionOmissionPage::cellsView() {
    OmissionCellsView view;
    view.table = &table_;
    view.statistics = &statistics_;
    view.zones = &zones_;
    view.specShow = cb_ylfb_specshow->currentIndex();
    view.ball = ballMode(displayMode_);
    view.numberOnMark = numberOnMark(displayMode_);
    view.selectedTile = [this](int value) { return selection_.count(value) ? kOmissionDrawnTile : -1; };
    return view;
}

void DissectionOmissionPage::paintCell(DrawSurface& s, const Rect& cell, int row, int col) {
    paintOmissionCell(s, cell, cellsView(), row, col);
}

// The line joins the drawn cells of the rows in view and of the row just beyond each edge; a row whose
// value the type filter hides, or that lies outside the columns, breaks it.
void DissectionOmissionPage::paintLine(DrawSurface& s) {
    if (!cb_ylfb_line->isChecked() || table_.rows.empty()) return;
    const int dataRows = static_cast<int>(table_.rows.size());
    const int top = sg_ylfb->rowAt(0), bottom = sg_ylfb->rowAt(sg_ylfb->viewport()->height() - 1);
    const int first = std::max(0, (top < 0 ? 0 : top) - 1);
    const int last = std::min(dataRows - 1, (bottom < 0 ? dataRows - 1 : bottom) + 1);
    const int filter = cb_ylfb_specshow->currentIndex();
    std::vector<Point> centres;
    std::vector<std::pair<int, QRect>> marks;
    for (int r = first; r <= last; ++r) {
        const int slot = drawnColumns_[static_cast<std::size_t>(r)];
        if (slot < 0 || !passesSpecShow(filter, table_.ordering.numbers[static_cast<std::size_t>(slot)])) {
            centres.push_back({-1, -1});
            continue;
        }
        const QRect rect = sg_ylfb->visualRect(sg_ylfb->model()->index(r, slot + 1));
        centres.push_back({rect.center().x(), rect.center().y()});
        marks.emplace_back(r, rect);
    }
    drawOmissionLine(s, centres);
    // The marks stay on top of the line, so their numbers remain readable.
    const OmissionCellsView view = cellsView();
    for (const auto& [r, rect] : marks)
        paintOmissionDrawnMark(s, toRect(rect), view, r, drawnColumns_[static_cast<std::size_t>(r)] + 1);
}

void DissectionOmissionPage::cellPressed(int row, int col, Qt::MouseButton button, QPoint globalPos) {
    const int slots = static_cast<int>(table_.ordering.numbers.size());
    if (button == Qt::RightButton) {
        pm_ylfb->popup(globalPos);
        return;
    }
    if (button != Qt::LeftButton || row != omissionSelectionRow(table_) || table_.rows.empty() || col < 1 ||
        col > slots)
        return;
    const int value = table_.ordering.numbers[static_cast<std::size_t>(col - 1)];
    if (!selection_.erase(value)) selection_.insert(value);
    sg_ylfb->repaintCells();
}

}  // namespace qorvel
