/*
 * Builds and runs the tab that filters single special numbers. The constructor lays out the
 * condition sub-pages, built from blueConditionTable, beside a side column with the run, reset,
 * file and add buttons above a result list. Each control writes straight into
 * page_.specialConditions().blue, and refresh rewrites the controls from it under the refreshing_
 * guard. Running the filter, adding and deleting change page_.specialResults(), and showResults
 * redraws the list and its label from that set.
 */
#include "app/pages/filter/single_special_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/filter/list_picker.h"
#include "app/dialogs/filter/tile_picker.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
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

// Control stems of the conditions 1..13, in id order; the total tolerance is "lhrcnum".
constexpr const char* kStems[] = {"lhjo", "lhzh",   "lhdx",   "lhcs3",  "lhcs4",  "lhcs5",  "lhjdzf",
                                  "lhyl", "lh2qjz", "lh3qjz", "lh4qjz", "lh5qjz", "lh10qjz"};
// Each condition id from 1 to kLastBlueConditionId takes the stem at index id − 1, so the table
// and the ids must keep the same length.
static_assert(std::size(kStems) == kLastBlueConditionId);
constexpr const char* kToleranceStem = "lhrcnum";
constexpr int kResultListWidth = 150;

}  // namespace

SingleSpecialTab::SingleSpecialTab(FilterPage& page, QWidget* parent)
    : SpecialFilterTab(page, SpecialFileKind::Blue, parent) {
    setObjectName("ts_lhgl");
    auto* layout = new QHBoxLayout(this);
    // The order matters: buildConditions makes the rows and customTab_ that refresh uses, and
    // buildSide makes addNumberBox_ for refreshForType and resultList_ for the popup and
    // showResults.
    layout->addWidget(buildConditions(), 1);
    layout->addWidget(buildSide());
    refreshForType();
    popup_ = new SpecialResults(page_, resultList_, false, [this] { showResults(); });
    refresh();
    showResults();
}

BlueConditionSet& SingleSpecialTab::conditions() {
    return page_.specialConditions().blue;
}

QWidget* SingleSpecialTab::buildConditions() {
    std::vector<SpecialConditionRow::Setup> setups;
    for (const BlueConditionInfo& info : blueConditionTable()) {
        SpecialConditionRow::Setup setup;
        // Ids start at 1, so id 3 takes the third stem.
        setup.stem = QString::fromUtf8(kStems[info.id - 1]);
        setup.caption = QString::fromUtf8(info.caption);
        switch (info.kind) {
            case BlueKind::Choice:
                setup.kind = SpecialConditionRow::Kind::Choice;
                setup.items = {QString::fromUtf8(info.items[0]), QString::fromUtf8(info.items[1])};
                break;
            case BlueKind::Mean:
                setup.kind = SpecialConditionRow::Kind::Bounds;
                // A caption X yields the label "<=X<=" between the two bound fields.
                setup.middle = QStringLiteral("<=") + setup.caption + QStringLiteral("<=");
                break;
            default:
                setup.kind = SpecialConditionRow::Kind::Values;
                break;
        }
        setups.push_back(setup);
    }
    conditionPages_ = buildConditionPages("pc_lhcond", setups, conditions().totalTolerance, kToleranceStem,
                                          kBlueToleranceMax, new CustomIndicatorTab(conditions(), this));
    // row(id) reads index id − 1 of the rows just made in table order, so each id reaches its own
    // row when the table runs from id 1 upward.
    for (const BlueConditionInfo& info : blueConditionTable()) bindRow(row(info.id), info);
    return conditionPages_;
}

QWidget* SingleSpecialTab::buildSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    startButton_ = makeButton(side, "b_lhgl_filter", "开始过滤 ");
    resetButton_ = makeButton(side, "b_lhgl_reset", "重置");
    saveConditionsButton_ = makeButton(side, "b_lhgl_savecond", "保存条件");
    loadConditionsButton_ = makeButton(side, "b_lhgl_loadcond", "载入条件");
    addNumberButton_ = makeButton(side, "b_lhgl_add", "添加");
    deleteNumberButton_ = makeButton(side, "b_lhgl_delete", "删除");
    addNumberBox_ = new QComboBox(side);
    addNumberBox_->setObjectName("cb_lhgl_add");
    auto* buttons = new QGridLayout();
    buttons->addWidget(startButton_, 0, 0);
    buttons->addWidget(resetButton_, 0, 1);
    buttons->addWidget(saveConditionsButton_, 1, 0);
    buttons->addWidget(loadConditionsButton_, 1, 1);
    buttons->addWidget(addNumberBox_, 2, 0);
    buttons->addWidget(addNumberButton_, 2, 1);
    column->addLayout(buttons);
    resultLabel_ = new QLabel(side);
    resultLabel_->setObjectName("l_lhresult");
    letTextOverflow(resultLabel_);
    column->addWidget(resultLabel_);
    resultList_ = new QListWidget(side);
    resultList_->setObjectName("lb_lhresult");
    resultList_->setFixedWidth(kResultListWidth);
    column->addWidget(resultList_, 1);
    column->addWidget(deleteNumberButton_);

    connect(startButton_, &QPushButton::clicked, this, [this] { startFilter(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetConditions(); });
    connect(addNumberButton_, &QPushButton::clicked, this, [this] { addNumber(); });
    connect(deleteNumberButton_, &QPushButton::clicked, this, [this] { deleteNumber(); });
    connectFileButtons(saveConditionsButton_, loadConditionsButton_);
    return side;
}

void SingleSpecialTab::bindRow(SpecialConditionRow* row, const BlueConditionInfo& info) {
    const int id = info.id;
    bindSwitches(row, id);
    if (row->choiceBox_)
        connect(row->choiceBox_, &QComboBox::currentIndexChanged, this, [this, id](int index) {
            if (!refreshing_) conditions().condition(id)->choice = index;
        });
    if (row->chooseButton_)
        connect(row->chooseButton_, &QPushButton::clicked, this, [this, &info] { chooseValues(info); });
    if (row->lowerField_) {
        // A change in either field stores both bounds, so the condition always matches the two
        // fields; an empty or non-numeric field stores no bound.
        const auto store = [this, id, row] {
            if (refreshing_) return;
            BlueCondition* c = conditions().condition(id);
            c->lower = realFieldValue(row->lowerField_->text());
            c->upper = realFieldValue(row->upperField_->text());
        };
        connect(row->lowerField_, &QLineEdit::textChanged, this, store);
        connect(row->upperField_, &QLineEdit::textChanged, this, store);
    }
}

void SingleSpecialTab::setConditionEnabled(int id, bool on) {
    conditions().setEnabled(id, on);
}

void SingleSpecialTab::setConditionTolerant(int id, bool on) {
    conditions().condition(id)->tolerant = on;
}

void SingleSpecialTab::refreshRow(int id) {
    SpecialConditionRow* r = row(id);
    const BlueCondition* c = conditions().condition(id);
    // row() gives null outside its range, and then nothing is rewritten.
    if (!r || !c) return;
    // Without the guard, each setter below would fire its handler: setChecked on the enable box
    // would call setConditionEnabled and refreshRow again.
    refreshing_ = true;
    r->enableBox_->setChecked(c->enabled);
    r->tolerantBox_->setChecked(c->tolerant);
    if (r->valueField_) r->valueField_->setText(QString::fromStdString(valuesFieldText(c->values)));
    if (r->choiceBox_) r->choiceBox_->setCurrentIndex(c->choice);
    if (r->lowerField_) {
        r->lowerField_->setText(realFieldText(c->lower));
        r->upperField_->setText(realFieldText(c->upper));
    }
    // applyEnabled is called directly because setChecked emits no toggled signal when the state is
    // unchanged.
    r->applyEnabled(c->enabled);
    refreshing_ = false;
}

void SingleSpecialTab::refresh() {
    // The condition rows come first, then the tolerance row and the custom list, all from the same
    // blue condition set.
    for (int id = 1; id <= kLastBlueConditionId; ++id) refreshRow(id);
    refreshToleranceRow(conditions().totalTolerance);
    customTab_->refresh();
}

void SingleSpecialTab::refreshForType() {
    addNumberBox_->clear();
    // With a last special number of 16, the box lists 1 to 16.
    for (int n = 1; n <= lastSpecialNumber(workspace().params); ++n)
        addNumberBox_->addItem(QString::number(n));
}

void SingleSpecialTab::chooseValues(const BlueConditionInfo& info) {
    const ValuePickerRequest request = blueConditionPickerRequest(workspace(), conditions(), info);
    // An empty range, with from above to, opens no picker.
    if (request.from > request.to) return;
    // checkList selects the list picker; otherwise the tile picker is used.
    const auto values =
        request.checkList ? listPickerOf(page_).choose(request) : tilePickerOf(page_).choose(request);
    // When the picker returns nothing, the values stay as they were.
    if (!values) return;
    conditions().condition(info.id)->values = *values;
    refreshRow(info.id);
}

void SingleSpecialTab::showResults() {
    const SpecialResultSet& results = page_.specialResults();
    resultList_->clear();
    for (const std::string& line : blueResultLines(results))
        resultList_->addItem(QString::fromStdString(line));
    resultLabel_->setText(QString::fromStdString(blueResultLabel(results.count())));
}

void SingleSpecialTab::startFilter() {
    // The lambda writes into page_.specialResults(), which showResults then reads.
    runFilter([this] { return startBlueFilter(workspace(), conditions(), page_.specialResults()); });
}

void SingleSpecialTab::resetConditions() {
    // refresh() follows so that the controls show the cleared conditions.
    conditions().reset();
    refresh();
}

void SingleSpecialTab::addNumber() {
    // toInt gives 0 for empty text, so an empty box adds nothing.
    const int n = addNumberBox_->currentText().toInt();
    if (n < 1) return;
    const int k = page_.specialResults().insertSingle(n);
    showResults();
    // insertSingle returns a 1-based position while the list is 0-based, so position 3 selects row
    // 2.
    resultList_->setCurrentRow(k - 1);
}

void SingleSpecialTab::deleteNumber() {
    // With no selection, currentRow is -1, so 0 is passed; entries are numbered from 1.
    const std::string message = page_.specialResults().remove(resultList_->currentRow() + 1);
    // When a message comes back, the list is not redrawn and the message is shown instead.
    if (!message.empty()) {
        showMessage(QString::fromStdString(message), this);
        return;
    }
    showResults();
}

}  // namespace qorvel
