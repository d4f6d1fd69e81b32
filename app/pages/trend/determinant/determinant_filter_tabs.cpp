/*
 * Builds the three filter tabs of the determinant sub-page and turns what they hold into filter
 * conditions or assistant runs. Each tab reads the current determinant through the view pointer it
 * was given; it does not own the view. The export and "转至过滤设置" actions pass a condition or formula
 * to the filter system through handover. Each "过滤助手" computes a series from workspace().mainStore
 * and opens it in the dissection tab. The determinant codes read workspace().determinantOrder: an
 * empty-line export or a pattern hand-over sets it for good, while the empty and pattern
 * assistants only borrow the on-screen order through LentDeterminantOrder.
 */
#include "app/pages/trend/determinant/determinant_filter_tabs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/handover.h"
#include "app/pages/trend/determinant/determinant_view.h"
#include "core/engine/derived_series.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// Captions for the row check boxes, indexed like the boxes; the constructor reads kRowCaptions[i]
// for each i below kLineBoxes, while the column boxes use plain numbers.
constexpr const char* kRowCaptions[kLineBoxes] = {"一", "二", "三", "四", "五",  "六",
                                                  "七", "八", "九", "十", "十一"};
constexpr const char* kCountHint = "(比如：填入1 2 4，则代表出1个或2个或4个)";
constexpr const char* kEmptyHint = "(比如：填入1 2 4，则代表出1个或2个或4个，不能大于9)";
// The note is kept as width-sized fragments that note() joins with newlines, one fragment per
// line; the last fragment is only the closing full stop.
constexpr const char* kNoteLines[] = {
    "空行空列过滤，行列形态过滤，这两种", "过滤的设置在超强组号中，每一次",
    "过滤时都只针对一种行列类型（可允许", "不同尺寸），因此请统一使用相同",
    "行列顺序进行过滤。过滤时使用何种行", "列顺序是由最后一次按下《转至过滤",
    "设置》按钮时屏幕上所显示的行列顺序", "。"};
constexpr int kNoteWidth = 260;

// A field that only displays C or R: showSize writes it, and the user cannot edit it.
QLineEdit* sizeField(QWidget* parent, const char* name) {
    QLineEdit* e = makeEdit(parent, name);
    e->setEnabled(false);
    e->setFixedWidth(36);
    return e;
}

// A read-only note pane with a fixed width, so the left-hand layout, which has stretch factor 1,
// takes the rest of the tab.
QPlainTextEdit* note(QWidget* parent, const char* name) {
    auto* m = named(new QPlainTextEdit(parent), name);
    QStringList lines;
    for (const char* line : kNoteLines) lines << QString::fromUtf8(line);
    m->setPlainText(lines.join('\n'));
    m->setReadOnly(true);
    m->setFixedWidth(kNoteWidth);
    return m;
}

// The determinant codes read determinantOrder; an assistant lends it the order on screen for its run.
class LentDeterminantOrder {
  public:
    // The constructor saves the workspace order and then installs the given one; the destructor
    // puts the saved order back. Because destructors also run during unwinding, the workspace gets
    // its order back however the assistant run ends.
    explicit LentDeterminantOrder(const MatrixOrder& order) : kept_(workspace().determinantOrder) {
        workspace().determinantOrder = order;
    }
    ~LentDeterminantOrder() { workspace().determinantOrder = kept_; }

  private:
    // A copy of workspace().determinantOrder as it was when the lender was built.
    MatrixOrder kept_;
};

// Hands a series to the dissection tab; the history's cursor comes back to the draw it was on.
void handOverSeries(const DissectionInput& input) {
    // The guard lives until the function returns, so it covers the whole openDissection call.
    CursorReturn back(workspace().mainStore);
    handover::openDissection(input, handover::DissectionWindow::Tab);
}

}  // namespace

// Lays the tab out as three lines: the row boxes followed by the export button, the column boxes
// followed by reset, and the count line followed by the assistant button.
DeterminantCountTab::DeterminantCountTab(const DeterminantView* view, QWidget* parent)
    : QWidget(parent), view_(view) {
    auto* rows = new QHBoxLayout;
    rows->addWidget(makeLabel(this, "选择行号："));
    auto* columns = new QHBoxLayout;
    columns->addWidget(makeLabel(this, "选择列号："));
    for (int i = 0; i < kLineBoxes; ++i) {
        // Object names are one-based: i = 0 gives "cb_r1" and "cb_c1".
        rowChecks_[static_cast<std::size_t>(i)] = named(
            new QCheckBox(QString::fromUtf8(kRowCaptions[i]), this), QStringLiteral("cb_r%1").arg(i + 1));
        columnChecks_[static_cast<std::size_t>(i)] =
            named(new QCheckBox(QString::number(i + 1), this), QStringLiteral("cb_c%1").arg(i + 1));
        rows->addWidget(rowChecks_[static_cast<std::size_t>(i)]);
        columns->addWidget(columnChecks_[static_cast<std::size_t>(i)]);
    }
    rows->addStretch();
    columns->addStretch();
    countField_ = makeEdit(this, "e_chgs");
    countField_->setFixedWidth(120);
    toleranceCheck_ = makeCheck(this, "cb_hns_rc", "容错");
    exportButton_ = makeButton(this, "b_dcfilter", "导出到过滤系统");
    resetButton_ = makeButton(this, "b_reset", "重置");
    assistantButton_ = makeButton(this, "b_hns_glzs", "过滤助手");
    auto* counts = new QHBoxLayout;
    counts->addWidget(makeLabel(this, "出号个数："));
    counts->addWidget(countField_);
    counts->addWidget(makeLabel(this, kCountHint));
    counts->addWidget(toleranceCheck_);
    counts->addStretch();
    // One button at the end of each line keeps the tab within the page's width.
    rows->addWidget(exportButton_);
    columns->addWidget(resetButton_);
    counts->addWidget(assistantButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(columns);
    layout->addLayout(counts);
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportCondition(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { reset(); });
    connect(assistantButton_, &QPushButton::clicked, this, [this] { assistant(); });
}

// Takes a snapshot of the check states at the moment of the call; export and assistant both build
// their input from it.
TickedLines DeterminantCountTab::tickedLines() const {
    TickedLines t;
    for (int i = 0; i < kLineBoxes; ++i) {
        t.rows[static_cast<std::size_t>(i)] = rowChecks_[static_cast<std::size_t>(i)]->isChecked();
        t.columns[static_cast<std::size_t>(i)] = columnChecks_[static_cast<std::size_t>(i)]->isChecked();
    }
    return t;
}

// Validation runs before the busy check, so a refusal message appears even while a filter is
// running; only valid input reaches filterRunning. The tolerance flag and
// workspace().params.mainCount are passed through unchanged.
void DeterminantCountTab::exportCondition() {
    const auto result = exportCountCondition(view_->determinant(), tickedLines(), toUtf8(countField_->text()),
                                             toleranceCheck_->isChecked(), workspace().params.mainCount);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        showMessage(fromUtf8(*refusal), this);
        return;
    }
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    const CountExport& out = std::get<CountExport>(result);
    // The success message is shown only when the append reports that the condition was added;
    // otherwise nothing is shown here.
    if (handover::appendSelfSetCondition(out.condition, out.line).added)
        showMessage(fromUtf8(out.message), this);
}

// Clears every tick, the tolerance box and the count field. The view and the workspace are left
// untouched.
void DeterminantCountTab::reset() {
    for (int i = 0; i < kLineBoxes; ++i) {
        rowChecks_[static_cast<std::size_t>(i)]->setChecked(false);
        columnChecks_[static_cast<std::size_t>(i)]->setChecked(false);
    }
    toleranceCheck_->setChecked(false);
    countField_->clear();
}

// Here the busy check comes first, so nothing is computed while a filter runs. A refusal is shown
// as a message. Unlike the empty and pattern assistants, this one does not lend the on-screen
// order.
void DeterminantCountTab::assistant() {
    if (handover::filterRunning(this, handover::kBusyBeforeAssistant)) return;
    const auto result = countAssistant(workspace().mainStore, view_->determinant(), tickedLines(),
                                       workspace().params.mainCount);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        showMessage(fromUtf8(*refusal), this);
        return;
    }
    handOverSeries(std::get<DissectionInput>(result));
}

// Empty rows is preselected, so kind() starts at 0. The note pane sits on the right.
DeterminantEmptyTab::DeterminantEmptyTab(const DeterminantView* view, QWidget* parent)
    : QWidget(parent), view_(view) {
    countField_ = makeEdit(this, "e_hns_filter2");
    countField_->setFixedWidth(100);
    emptyRowsRadio_ = makeRadio(this, "rb_khgs", "空行个数");
    emptyRowsRadio_->setChecked(true);
    emptyColumnsRadio_ = makeRadio(this, "rb_kngs", "空列个数");
    emptyLinesRadio_ = makeRadio(this, "rb_khkngs", "空行+空列个数");
    toleranceCheck_ = makeCheck(this, "cb_hns_filter2_rc", "容错");
    columnCountField_ = sizeField(this, "e_hns_filter2_n");
    rowCountField_ = sizeField(this, "e_hns_filter2_h");
    exportButton_ = makeButton(this, "b_hns_filter2_dc", "导出到过滤系统");
    resetButton_ = makeButton(this, "b_hns_filter2_reset", "重置");
    assistantButton_ = makeButton(this, "b_hns_filter2_history", "过滤助手");

    auto* count = new QHBoxLayout;
    count->addWidget(makeLabel(this, "输入个数"));
    count->addWidget(countField_);
    count->addWidget(makeLabel(this, kEmptyHint));
    count->addStretch();
    auto* kinds = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(emptyRowsRadio_), static_cast<QWidget*>(emptyColumnsRadio_),
                       static_cast<QWidget*>(emptyLinesRadio_), static_cast<QWidget*>(toleranceCheck_)})
        kinds->addWidget(w);
    kinds->addSpacing(12);
    kinds->addWidget(makeLabel(this, "列："));
    kinds->addWidget(columnCountField_);
    kinds->addWidget(makeLabel(this, "行："));
    kinds->addWidget(rowCountField_);
    kinds->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {exportButton_, resetButton_, assistantButton_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(count);
    left->addLayout(kinds);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(note(this, "m_hns_filter2_note"));
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportCondition(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { reset(); });
    connect(assistantButton_, &QPushButton::clicked, this, [this] { assistant(); });
}

// Returns 0 for empty rows, 1 for empty columns and 2 for both; 0 is also the fallback when
// neither of the other two radios is checked.
int DeterminantEmptyTab::kind() const {
    return emptyColumnsRadio_->isChecked() ? 1 : emptyLinesRadio_->isChecked() ? 2 : 0;
}

// Reads C and R from the view's current determinant each time it is called. It runs on export and
// when the view's tab changes, so the fields can lag behind the determinant between those events.
void DeterminantEmptyTab::showSize() {
    columnCountField_->setText(QString::number(view_->determinant().columns));
    rowCountField_->setText(QString::number(view_->determinant().rows));
}

// showSize runs first, so the size fields match the exported determinant even when the export is
// then refused or the filter is busy.
void DeterminantEmptyTab::exportCondition() {
    showSize();
    const auto result = exportEmptyLineCondition(view_->determinant(), kind(), toUtf8(countField_->text()),
                                                 toleranceCheck_->isChecked());
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        showMessage(fromUtf8(*refusal), this);
        return;
    }
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    const EmptyLineExport& out = std::get<EmptyLineExport>(result);
    // A full list adds nothing and shows its own message; the order the filter uses then stays as it was,
    // since every determinant condition already in the list reads it.
    if (!handover::appendCustomCondition(handover::CustomList::Main, out.condition, out.line).added) return;
    workspace().determinantOrder = view_->determinant().order;
    showMessage(fromUtf8(out.message), this);
}

// The kind radios and the size fields keep their state.
void DeterminantEmptyTab::reset() {
    countField_->clear();
    toleranceCheck_->setChecked(false);
}

// The lender is destroyed at the end of the function, after handOverSeries returns, so the
// hand-over also runs with the on-screen order. The result goes straight to handOverSeries; there
// is no refusal path.
void DeterminantEmptyTab::assistant() {
    if (handover::filterRunning(this, handover::kBusyBeforeAssistant)) return;
    const LentDeterminantOrder lent(view_->determinant().order);
    handOverSeries(emptyLineAssistant(workspace().mainStore, view_->determinant(), kind(),
                                      workspace().params.mainCount));
}

// Row pattern is preselected, so kind() starts at 0. This tab has no count field and no reset.
DeterminantPatternTab::DeterminantPatternTab(const DeterminantView* view, QWidget* parent)
    : QWidget(parent), view_(view) {
    rowPatternRadio_ = makeRadio(this, "rb_hzhxt", "行组合形态");
    rowPatternRadio_->setChecked(true);
    columnPatternRadio_ = makeRadio(this, "rb_nzhxt", "列组合形态");
    columnCountField_ = sizeField(this, "e_hns_filter3_n");
    rowCountField_ = sizeField(this, "e_hns_filter3_h");
    toFilterButton_ = makeButton(this, "b_hns_filter3_tofilter", "转至过滤设置");
    assistantButton_ = makeButton(this, "b_hns_filter3_glzs", "过滤助手");
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(rowPatternRadio_);
    kinds->addWidget(columnPatternRadio_);
    kinds->addSpacing(12);
    kinds->addWidget(makeLabel(this, "列："));
    kinds->addWidget(columnCountField_);
    kinds->addWidget(makeLabel(this, "行："));
    kinds->addWidget(rowCountField_);
    kinds->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(toFilterButton_);
    buttons->addWidget(assistantButton_);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(kinds);
    left->addLayout(buttons);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(note(this, "m_hns_filter3_note"));
    connect(toFilterButton_, &QPushButton::clicked, this, [this] { toFilter(); });
    connect(assistantButton_, &QPushButton::clicked, this, [this] { assistant(); });
}

// Returns 0 for row patterns and 1 for column patterns.
int DeterminantPatternTab::kind() const {
    return columnPatternRadio_->isChecked() ? 1 : 0;
}

void DeterminantPatternTab::showSize() {
    columnCountField_->setText(QString::number(view_->determinant().columns));
    rowCountField_->setText(QString::number(view_->determinant().rows));
}

// The size fields are updated even when the filter is busy. The order is set for good before the
// formula linePatternCode(kind, C, R) is placed, and the returned status is discarded.
void DeterminantPatternTab::toFilter() {
    showSize();
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    const Determinant& d = view_->determinant();
    workspace().determinantOrder = d.order;
    (void)handover::placeFormulaInFilterSwitchedOn(fromUtf8(linePatternCode(kind(), d.columns, d.rows)));
}

// Works like the empty tab's assistant: busy check, then the order is lent for the whole
// hand-over.
void DeterminantPatternTab::assistant() {
    if (handover::filterRunning(this, handover::kBusyBeforeAssistant)) return;
    const LentDeterminantOrder lent(view_->determinant().order);
    handOverSeries(linePatternAssistant(workspace().mainStore, view_->determinant(), kind(),
                                        workspace().params.mainCount));
}

}  // namespace qorvel
