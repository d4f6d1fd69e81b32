#include "app/pages/trend/combination/group_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/analysis/trend/combination/combination_presets.h"
#include "core/analysis/trend/combination/pattern_export.h"
#include "app/app_state.h"
#include "app/dialogs/trend/preset_list_dialog.h"
#include "app/handover.h"
#include "app/pages/trend/combination/formula_field.h"
#include "core/combos/value_criteria.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kPresetListHeight = 90;
constexpr int kFeatureListHeight = 170;

}  // namespace

GroupView::GroupView(TrendPage* page, QWidget* parent) : ComboChartView(page, parent, "zbzhfx") {
    buildFields();
    buildLists();
    b_zbzhfx_zbpx = makeButton(this, "b_zbzhfx_zbpx", "指标剖析");
    b_zbzhfx_filter = makeButton(this, "b_zbzhfx_filter", "过滤设置");
    auto* actions = new QGridLayout;
    actions->addWidget(makeWindowChoice(), 0, 0, 1, 2);
    actions->addWidget(b_zbzhfx_zbpx, 1, 0);
    actions->addWidget(b_zbzhfx_filter, 1, 1);
    panel()->addLayout(actions);
    panel()->addStretch(1);
    connect(b_zbzhfx_zbpx, &QPushButton::clicked, this, [this] { dissect(); });
    connect(b_zbzhfx_filter, &QPushButton::clicked, this, [this] { filterSettings(); });
    reloadPresets();
}

void GroupView::buildFields() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int k = 0; k < kGroupFields; ++k) {
        const QString text =
            k < 3 ? QString::fromUtf8(kDefaultComboIndicators[static_cast<std::size_t>(k)]) : QString();
        auto* field = new FormulaField(QStringLiteral("e_zbzhfx_%1").arg(k + 1), text, this);
        grid->addWidget(new QLabel(QStringLiteral("指标%1").arg(k + 1), this), k, 0);
        grid->addWidget(field, k, 1);
        e_zbzhfx[static_cast<std::size_t>(k)] = field;
    }
    b_zbzhfx_update = makeButton(this, "b_zbzhfx_update", "更新");
    grid->addWidget(b_zbzhfx_update, kGroupFields, 1);
    panel()->addLayout(grid);
    connect(b_zbzhfx_update, &QPushButton::clicked, this, [this] { updateCharts(); });
}

void GroupView::buildLists() {
    auto* presetRow = new QGridLayout;
    presetRow->addWidget(new QLabel(QStringLiteral("常用指标组合"), this), 0, 0);
    b_zbzhfx_set = makeButton(this, "b_zbzhfx_set", "设置");
    presetRow->addWidget(b_zbzhfx_set, 0, 1, Qt::AlignRight);
    panel()->addLayout(presetRow);
    lb_zbzhfx_preset = new QListWidget(this);
    lb_zbzhfx_preset->setObjectName("lb_zbzhfx_preset");
    lb_zbzhfx_preset->setFixedHeight(kPresetListHeight);
    panel()->addWidget(lb_zbzhfx_preset);

    panel()->addWidget(new QLabel(QStringLiteral("要分析的特征"), this));
    lb_zbzhfx_feature = new QListWidget(this);
    lb_zbzhfx_feature->setObjectName("lb_zbzhfx_feature");
    lb_zbzhfx_feature->setFixedHeight(kFeatureListHeight);
    for (const char* caption : kGroupFeatureCaptions) lb_zbzhfx_feature->addItem(QString::fromUtf8(caption));
    lb_zbzhfx_feature->setCurrentRow(0);
    panel()->addWidget(lb_zbzhfx_feature);

    connect(lb_zbzhfx_preset, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { applyPreset(item->text()); });
    connect(b_zbzhfx_set, &QPushButton::clicked, this, [this] { editPresets(); });
    connect(lb_zbzhfx_feature, &QListWidget::currentRowChanged, this, [this] { updateCharts(); });
}

int GroupView::feature() const {
    return std::clamp(lb_zbzhfx_feature->currentRow(), 0, kGroupFeatures - 1);
}

std::string GroupView::code() const {
    std::vector<std::string> fields;
    for (const FormulaField* f : e_zbzhfx) fields.push_back(toUtf8(f->text()));
    return groupCode(fields, feature());
}

std::string GroupView::formula() const {
    return lookupFormula(code());
}

std::string GroupView::upperTitle() const {
    return groupUpperTitle(feature());
}

std::string GroupView::lowerTitle() const {
    return groupLowerTitle(feature());
}

void GroupView::updateCharts() {
    recompute();
}

void GroupView::reloadPresets() {
    // A preset file that cannot be read leaves the list empty, with the reason shown.
    const Result<std::vector<std::string>> read = readPresetFile(workspace().file(kGroupPresetFile));
    lb_zbzhfx_preset->clear();
    for (const std::string& line : read.value_or({})) lb_zbzhfx_preset->addItem(fromUtf8(line));
    if (!read) showMessage(fromUtf8(read.error()), this);
}

// The preset's codes fill the fields in order; the fields beyond them are cleared.
void GroupView::applyPreset(const QString& line) {
    const std::vector<std::string> codes = presetCodes(toUtf8(line));
    for (std::size_t k = 0; k < e_zbzhfx.size(); ++k)
        e_zbzhfx[k]->setText(k < codes.size() ? fromUtf8(codes[k]) : QString());
    updateCharts();
}

void GroupView::editPresets() {
    if (editPresetFile(workspace().file(kGroupPresetFile), this)) reloadPresets();
}

bool GroupView::dissect() {
    return handover::dissectFormula(fromUtf8(formula()), QString::fromUtf8(kGroupDissectionName));
}

// The condition entry of the filter page offers 0…999 and shows the formula's value at the last draw.
bool GroupView::filterSettings() {
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return false;
    const std::string f = formula();
    const int current = currentConditionValue(workspace(), f).value_or(0);
    return handover::addCustomThroughPicker(fromUtf8(f), kGroupConditionFrom, kGroupConditionTo, current);
}

}  // namespace qorvel
