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
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/custom_indicator_tab.h"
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
static_assert(std::size(kStems) == kLastBlueConditionId);
constexpr const char* kToleranceStem = "lhrcnum";
constexpr int kResultListWidth = 150;

}  // namespace

SingleSpecialTab::SingleSpecialTab(FilterPage& page, QWidget* parent) : SpecialFilterTab(page, SpecialFileKind::Blue, parent) {
    setObjectName("ts_lhgl");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildConditions(), 1);
    layout->addWidget(buildSide());
    refreshForType();
    popup_ = new SpecialResults(page_, lb_lhresult, false, [this] { showResults(); });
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
        setup.stem = QString::fromUtf8(kStems[info.id - 1]);
        setup.caption = QString::fromUtf8(info.caption);
        switch (info.kind) {
            case BlueKind::Choice:
                setup.kind = SpecialConditionRow::Kind::Choice;
                setup.items = {QString::fromUtf8(info.items[0]), QString::fromUtf8(info.items[1])};
                break;
            case BlueKind::Mean:
                setup.kind = SpecialConditionRow::Kind::Bounds;
                setup.middle = QStringLiteral("<=") + setup.caption + QStringLiteral("<=");
                break;
            default:
                setup.kind = SpecialConditionRow::Kind::Values;
                break;
        }
        setups.push_back(setup);
    }
    pc_lhcond = buildConditionPages("pc_lhcond", setups, conditions().totalTolerance, kToleranceStem,
                                    kBlueToleranceMax, new CustomIndicatorTab(conditions(), this));
    for (const BlueConditionInfo& info : blueConditionTable()) bindRow(row(info.id), info);
    return pc_lhcond;
}

QWidget* SingleSpecialTab::buildSide() {
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    b_lhgl_filter = makeButton(side, "b_lhgl_filter", "开始过滤 ");
    b_lhgl_reset = makeButton(side, "b_lhgl_reset", "重置");
    b_lhgl_savecond = makeButton(side, "b_lhgl_savecond", "保存条件");
    b_lhgl_loadcond = makeButton(side, "b_lhgl_loadcond", "载入条件");
    b_lhgl_add = makeButton(side, "b_lhgl_add", "添加");
    b_lhgl_delete = makeButton(side, "b_lhgl_delete", "删除");
    cb_lhgl_add = new QComboBox(side);
    cb_lhgl_add->setObjectName("cb_lhgl_add");
    auto* buttons = new QGridLayout();
    buttons->addWidget(b_lhgl_filter, 0, 0);
    buttons->addWidget(b_lhgl_reset, 0, 1);
    buttons->addWidget(b_lhgl_savecond, 1, 0);
    buttons->addWidget(b_lhgl_loadcond, 1, 1);
    buttons->addWidget(cb_lhgl_add, 2, 0);
    buttons->addWidget(b_lhgl_add, 2, 1);
    column->addLayout(buttons);
    l_lhresult = new QLabel(side);
    l_lhresult->setObjectName("l_lhresult");
    letTextOverflow(l_lhresult);
    column->addWidget(l_lhresult);
    lb_lhresult = new QListWidget(side);
    lb_lhresult->setObjectName("lb_lhresult");
    lb_lhresult->setFixedWidth(kResultListWidth);
    column->addWidget(lb_lhresult, 1);
    column->addWidget(b_lhgl_delete);

    connect(b_lhgl_filter, &QPushButton::clicked, this, [this] { startFilter(); });
    connect(b_lhgl_reset, &QPushButton::clicked, this, [this] { resetConditions(); });
    connect(b_lhgl_add, &QPushButton::clicked, this, [this] { addNumber(); });
    connect(b_lhgl_delete, &QPushButton::clicked, this, [this] { deleteNumber(); });
    connectFileButtons(b_lhgl_savecond, b_lhgl_loadcond);
    return side;
}

void SingleSpecialTab::bindRow(SpecialConditionRow* row, const BlueConditionInfo& info) {
    const int id = info.id;
    bindSwitches(row, id);
    if (row->choiceBox)
        connect(row->choiceBox, &QComboBox::currentIndexChanged, this, [this, id](int index) {
            if (!refreshing_) conditions().condition(id)->choice = index;
        });
    if (row->chooseButton)
        connect(row->chooseButton, &QPushButton::clicked, this, [this, &info] { chooseValues(info); });
    if (row->lowerField) {
        const auto store = [this, id, row] {
            if (refreshing_) return;
            BlueCondition* c = conditions().condition(id);
            c->lower = realFieldValue(row->lowerField->text());
            c->upper = realFieldValue(row->upperField->text());
        };
        connect(row->lowerField, &QLineEdit::textChanged, this, store);
        connect(row->upperField, &QLineEdit::textChanged, this, store);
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
    if (!r || !c) return;
    refreshing_ = true;
    r->enableBox->setChecked(c->enabled);
    r->tolerantBox->setChecked(c->tolerant);
    if (r->valueField) r->valueField->setText(QString::fromStdString(valuesFieldText(c->values)));
    if (r->choiceBox) r->choiceBox->setCurrentIndex(c->choice);
    if (r->lowerField) {
        r->lowerField->setText(realFieldText(c->lower));
        r->upperField->setText(realFieldText(c->upper));
    }
    r->applyEnabled(c->enabled);
    refreshing_ = false;
}

void SingleSpecialTab::refresh() {
    for (int id = 1; id <= kLastBlueConditionId; ++id) refreshRow(id);
    refreshToleranceRow(conditions().totalTolerance);
    customTab_->refresh();
}

void SingleSpecialTab::refreshForType() {
    cb_lhgl_add->clear();
    for (int n = 1; n <= lastSpecialNumber(workspace().params); ++n) cb_lhgl_add->addItem(QString::number(n));
}

void SingleSpecialTab::chooseValues(const BlueConditionInfo& info) {
    const ValuePickerRequest request = blueConditionPickerRequest(workspace(), conditions(), info);
    if (request.from > request.to) return;
    const auto values =
        request.checkList ? listPickerOf(page_).choose(request) : tilePickerOf(page_).choose(request);
    if (!values) return;
    conditions().condition(info.id)->values = *values;
    refreshRow(info.id);
}

void SingleSpecialTab::showResults() {
    const SpecialResultSet& results = page_.specialResults();
    lb_lhresult->clear();
    for (const std::string& line : blueResultLines(results))
        lb_lhresult->addItem(QString::fromStdString(line));
    l_lhresult->setText(QString::fromStdString(blueResultLabel(results.count())));
}

void SingleSpecialTab::startFilter() {
    runFilter([this] { return startBlueFilter(workspace(), conditions(), page_.specialResults()); });
}

void SingleSpecialTab::resetConditions() {
    conditions().reset();
    refresh();
}

void SingleSpecialTab::addNumber() {
    const int n = cb_lhgl_add->currentText().toInt();
    if (n < 1) return;
    const int k = page_.specialResults().insertSingle(n);
    showResults();
    lb_lhresult->setCurrentRow(k - 1);
}

void SingleSpecialTab::deleteNumber() {
    const std::string message = page_.specialResults().remove(lb_lhresult->currentRow() + 1);
    if (!message.empty()) {
        showMessage(QString::fromStdString(message), this);
        return;
    }
    showResults();
}

}  // namespace qorvel
