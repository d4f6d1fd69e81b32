/*
 * Builds the special-zone filter tab with four parts: number memos with picker buttons, the
 * condition pages, start, reset and file buttons, and the result grid with its count label. The
 * conditions live in the page's specialConditions().zone, and the results live in the page's
 * special result set, which this tab shares with its SpecialResults menu. Pickers and buttons
 * write into the condition set first. refresh() or refreshRow() then rewrite the widgets from it.
 * Any change to the result set, whether from a filter run or from the menu, is followed by
 * showResults().
 */
#include "app/pages/filter/special_zone_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/filter/tile_picker.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/result_grid.h"
#include "app/pages/filter/special_parts.h"
#include "app/pages/filter/special_results.h"
#include "app/pages/filter/value_pickers.h"
#include "core/combos/special_filter.h"
#include "core/combos/special_pickers.h"
#include "ui/label_width.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kMemoHeight = 44;
constexpr const char* kToleranceStem = "fqrcnum";
// The label reads head, count, tail, for example "投注结果：共" + "37" + "注".
const char* const kResultLabelHead = "投注结果：共";
const char* const kResultLabelTail = "注";

// The control stem of a list condition: "fq" and the indicator code without "f_" (fqnum1, fqhz, ...).
QString zoneStem(const ZoneConditionInfo& info) {
    // The rfind(..., 0) == 0 test matches the prefix only at the start. A code without "f_" is
    // kept whole, so "xy" gives "fqxy".
    std::string code = info.indicatorCode;
    if (code.rfind("f_", 0) == 0) code.erase(0, 2);
    return QStringLiteral("fq") + QString::fromStdString(code);
}

}  // namespace

// The build order matters: buildResults creates resultGrid_ before the SpecialResults menu is
// attached to it. The constructor ends with refresh and showResults, so the widgets show the
// current state from the start.
SpecialZoneTab::SpecialZoneTab(FilterPage& page, QWidget* parent)
    : SpecialFilterTab(page, SpecialFileKind::Zone, parent) {
    setObjectName("ts_fqgl");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(buildNumbers(), 1);
    auto* buttons = new QGridLayout();
    startButton_ = makeButton(this, "b_fqfilter", "开始过滤 ");
    resetButton_ = makeButton(this, "b_fqreset", "重置");
    saveConditionsButton_ = makeButton(this, "b_savefq", "保存条件  ");
    loadConditionsButton_ = makeButton(this, "b_loadfq", "  载入条件  ");
    buttons->addWidget(startButton_, 0, 0);
    buttons->addWidget(resetButton_, 0, 1);
    buttons->addWidget(saveConditionsButton_, 1, 0);
    buttons->addWidget(loadConditionsButton_, 1, 1);
    top->addLayout(buttons);
    layout->addLayout(top);
    layout->addWidget(buildConditions(), 3);
    layout->addWidget(buildResults(), 2);

    connect(startButton_, &QPushButton::clicked, this, [this] { startFilter(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetConditions(); });
    connectFileButtons(saveConditionsButton_, loadConditionsButton_);
    // The menu's change callback is showResults, so adding, deleting, modifying or loading groups
    // redraws the grid and the count.
    popup_ = new SpecialResults(page_, resultGrid_, true, [this] { showResults(); });
    refresh();
    showResults();
}

ZoneConditionSet& SpecialZoneTab::conditions() {
    return page_.specialConditions().zone;
}

QWidget* SpecialZoneTab::buildNumbers() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    candidatesButton_ = new QPushButton(QStringLiteral("副区可选号码  "), box);
    candidatesButton_->setObjectName("b_fqkxhm");
    candidatesMemo_ = new QPlainTextEdit(box);
    candidatesMemo_->setObjectName("m_fqkxhm");
    bankersButton_ = new QPushButton(QStringLiteral("副区胆码"), box);
    bankersButton_->setObjectName("b_fqdm");
    bankersMemo_ = new QPlainTextEdit(box);
    bankersMemo_->setObjectName("m_fqdm");
    // Both memos are read-only. They change only through the picker buttons and the refresh that
    // follows.
    for (QPlainTextEdit* memo : {candidatesMemo_, bankersMemo_}) {
        memo->setReadOnly(true);
        memo->setFixedHeight(kMemoHeight);
    }
    form->addRow(candidatesButton_, candidatesMemo_);
    form->addRow(bankersButton_, bankersMemo_);
    connect(candidatesButton_, &QPushButton::clicked, this, [this] { chooseNumbers(false); });
    connect(bankersButton_, &QPushButton::clicked, this, [this] { chooseNumbers(true); });
    return box;
}

// Rows are built from the condition table, and the page builder needs every setup up front.
// Binding and visibility therefore happen in a second pass, once the rows exist and can be found
// by id.
QWidget* SpecialZoneTab::buildConditions() {
    std::vector<SpecialConditionRow::Setup> setups;
    for (const ZoneConditionInfo& info : zoneConditionTable()) {
        SpecialConditionRow::Setup setup;
        setup.stem = zoneStem(info);
        setup.caption = QString::fromUtf8(info.caption);
        setups.push_back(setup);
    }
    // The custom indicator tab edits the same zone condition set, so refresh() also refreshes it
    // through customTab_.
    conditionPages_ = buildConditionPages("pc_fqcond", setups, conditions().totalTolerance, kToleranceStem,
                                          kToleranceChoiceMax, new CustomIndicatorTab(conditions(), this));
    for (const ZoneConditionInfo& info : zoneConditionTable()) {
        bindRow(row(info.id), info);
        // Hidden conditions still get a bound row. It is simply not shown.
        row(info.id)->setVisible(!info.hidden);
    }
    return conditionPages_;
}

QWidget* SpecialZoneTab::buildResults() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    resultGrid_ = new QTableWidget(box);
    resultGrid_->setObjectName("sg_fqresult");
    setUpResultGrid(resultGrid_);
    column->addWidget(resultGrid_, 1);
    resultLabel_ = new QLabel(box);
    resultLabel_->setObjectName("l_fqresult");
    letTextOverflow(resultLabel_);
    column->addWidget(resultLabel_);
    return box;
}

void SpecialZoneTab::bindRow(SpecialConditionRow* row, const ZoneConditionInfo& info) {
    bindSwitches(row, info.id);
    // The lambda keeps a reference to the table entry, so the entry must stay alive as long as the
    // button's connection does.
    connect(row->chooseButton_, &QPushButton::clicked, this, [this, &info] { chooseValues(info); });
}

void SpecialZoneTab::setConditionEnabled(int id, bool on) {
    conditions().setEnabled(id, on);
}

void SpecialZoneTab::setConditionTolerant(int id, bool on) {
    // The condition id indexes lists directly, with no bounds check here.
    conditions().lists[static_cast<std::size_t>(id)].tolerant = on;
}

void SpecialZoneTab::refreshRow(int id) {
    SpecialConditionRow* r = row(id);
    // Ids without a row or past kLastZoneConditionId are skipped. refreshing_ stays true only
    // while the row's widgets are being written.
    if (!r || id > kLastZoneConditionId) return;
    const FilterCondition& c = conditions().lists[static_cast<std::size_t>(id)];
    refreshing_ = true;
    r->enableBox_->setChecked(c.enabled);
    r->tolerantBox_->setChecked(c.tolerant);
    r->valueField_->setText(QString::fromStdString(valuesFieldText(c.values)));
    r->applyEnabled(c.enabled);
    refreshing_ = false;
}

void SpecialZoneTab::refresh() {
    // Only ids 1 to kLastZoneConditionId are rewritten. Index 0 of lists is never shown.
    for (int id = 1; id <= kLastZoneConditionId; ++id) refreshRow(id);
    const ZoneConditionSet& c = conditions();
    refreshToleranceRow(c.totalTolerance);
    customTab_->refresh();
    const int first = firstSpecialNumber(workspace().params), last = lastSpecialNumber(workspace().params);
    // The memos list only numbers within the type's first-to-last special range.
    candidatesMemo_->setPlainText(QString::fromStdString(specialNumbersText(c.candidates, first, last)));
    bankersMemo_->setPlainText(QString::fromStdString(specialNumbersText(c.bankers, first, last)));
}

void SpecialZoneTab::chooseValues(const ZoneConditionInfo& info) {
    const ValuePickerRequest request = zoneConditionPickerRequest(workspace(), conditions(), info);
    const auto values = tilePickerOf(page_).choose(request);
    // Cancelling the picker leaves the list as it was. A pick replaces the values entirely.
    if (!values) return;
    conditions().lists[static_cast<std::size_t>(info.id)].values = *values;
    refreshRow(info.id);
}

void SpecialZoneTab::chooseNumbers(bool bankers) {
    const ValuePickerRequest request = specialNumberPickerRequest(workspace(), conditions(), bankers);
    const auto values = tilePickerOf(page_).choose(request);
    if (!values) return;
    const std::vector<int> numbers(values->begin(), values->end());
    if (bankers)
        setBankers(numbers);
    else
        setCandidates(numbers);
}

void SpecialZoneTab::setCandidates(const std::vector<int>& numbers) {
    auto& flags = conditions().candidates;
    // Clearing all flags first makes a pick replace the candidates rather than add to them.
    // Picking {3, 5} leaves exactly flags 3 and 5 set.
    flags.fill(false);
    for (int n : numbers)
        if (n >= 1 && n <= kMaxSpecialNumber) flags[static_cast<std::size_t>(n)] = true;
    refresh();
}

void SpecialZoneTab::setBankers(const std::vector<int>& numbers) {
    const std::string message = conditions().setBankers(numbers, workspace().params.specialCount);
    // The memos are redrawn before the refusal appears, so they already show the resulting bankers
    // while the message is open.
    refresh();
    if (!message.empty()) showMessage(QString::fromStdString(message), this);
}

void SpecialZoneTab::showResults() {
    const SpecialResultSet& results = page_.specialResults();
    // This clamps the type's special count into 1 to kMaxSpecialGroupNumbers. A count of 0 shows
    // one column, and a larger count is capped.
    const int m = std::max(1, std::min(workspace().params.specialCount, kMaxSpecialGroupNumbers));
    const SpecialResultGrid grid = specialResultGrid(results, m);
    fillResultGrid(resultGrid_, grid.headers, grid.rows, m);
    resultLabel_->setText(QString::fromUtf8(kResultLabelHead) + QString::number(results.count()) +
                          QString::fromUtf8(kResultLabelTail));
}

void SpecialZoneTab::startFilter() {
    // The run fills the page's special result set that both this grid and the menu read.
    runFilter([this] { return startSpecialFilter(workspace(), conditions(), page_.specialResults()); });
}

void SpecialZoneTab::resetConditions() {
    // The reset needs the type's params to make the whole special range candidates.
    conditions().reset(workspace().params);
    refresh();
}

}  // namespace qorvel
