#include "app/pages/trend/combination/pattern_choice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/trend/preset_list_dialog.h"
#include "app/pages/trend/combination/formula_field.h"
#include "core/analysis/trend/combination/combination_presets.h"
#include "core/analysis/trend/combination/pattern_kinds.h"
#include "ui/platform.h"

namespace qorvel {

namespace {
constexpr std::array<const char*, 3> kFieldLabels = {"指标一", "指标二", "指标三"};
constexpr int kPresetComboChars = 10;
}  // namespace

PatternChoice::PatternChoice(const QString& group, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed)) {
    twoIndicatorsRadio_ = new QRadioButton(QStringLiteral("两个指标组合"), this);
    twoIndicatorsRadio_->setObjectName("rb_" + group + "_two");
    threeIndicatorsRadio_ = new QRadioButton(QStringLiteral("三个指标组合"), this);
    threeIndicatorsRadio_->setObjectName("rb_" + group + "_three");
    threeIndicatorsRadio_->setChecked(true);
    connect(threeIndicatorsRadio_, &QRadioButton::toggled, this, [this] {
        indicatorFields_[2]->setEnabled(threeIndicatorsRadio_->isChecked());
        if (changed_) changed_();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* counts = new QHBoxLayout;
    counts->addWidget(twoIndicatorsRadio_);
    counts->addWidget(threeIndicatorsRadio_);
    counts->addStretch(1);
    column->addLayout(counts);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int k = 0; k < 3; ++k) {
        indicatorFields_[k] = new FormulaField(QStringLiteral("e_%1_zb%2").arg(group).arg(k + 1),
                                               QString::fromUtf8(kDefaultComboIndicators[k]), this);
        grid->addWidget(new QLabel(QString::fromUtf8(kFieldLabels[k]), this), k, 0);
        grid->addWidget(indicatorFields_[k], k, 1);
    }
    column->addLayout(grid);
    // A preset line can be long; the combo keeps a modest width and shows the whole line when opened.
    presetBox_ = new QComboBox(this);
    presetBox_->setObjectName("cb_" + group + "_preset");
    presetBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    presetBox_->setMinimumContentsLength(kPresetComboChars);
    presetSetupButton_ = new QPushButton(QStringLiteral("设置"), this);
    presetSetupButton_->setObjectName("b_" + group + "_set");
    auto* presets = new QHBoxLayout;
    presets->addWidget(new QLabel(QStringLiteral("常用"), this));
    presets->addWidget(presetBox_, 1);
    presets->addWidget(presetSetupButton_);
    column->addLayout(presets);
    connect(presetBox_, &QComboBox::activated, this,
            [this](int index) { applyPreset(presetBox_->itemText(index)); });
    connect(presetSetupButton_, &QPushButton::clicked, this, [this] { editPresets(); });
    reloadPresets();
}

std::vector<std::string> PatternChoice::indicators() const {
    std::vector<std::string> out;
    for (int k = 0; k < indicatorCount(); ++k) out.push_back(toUtf8(indicatorFields_[k]->text()));
    return out;
}

int PatternChoice::indicatorCount() const {
    return twoIndicatorsRadio_->isChecked() ? 2 : 3;
}

void PatternChoice::reloadPresets() {
    // A preset file that cannot be read leaves the list empty, with the reason shown.
    const Result<std::vector<std::string>> read = readPresetFile(workspace().file(kPatternPresetFile));
    const QSignalBlocker quiet(presetBox_);
    presetBox_->clear();
    for (const std::string& line : read.value_or({})) presetBox_->addItem(fromUtf8(line));
    presetBox_->setCurrentIndex(-1);
    if (!read) showMessage(fromUtf8(read.error()), this);
}

void PatternChoice::applyPreset(const QString& line) {
    const std::vector<std::string> codes = presetCodes(toUtf8(line));
    for (int k = 0; k < 3; ++k)
        indicatorFields_[k]->setText(
            k < static_cast<int>(codes.size()) ? fromUtf8(codes[static_cast<std::size_t>(k)]) : QString());
    const QSignalBlocker quiet(threeIndicatorsRadio_);
    if (codes.size() == 2) twoIndicatorsRadio_->setChecked(true);
    if (codes.size() == 3) threeIndicatorsRadio_->setChecked(true);
    indicatorFields_[2]->setEnabled(threeIndicatorsRadio_->isChecked());
    if (changed_) changed_();
}

void PatternChoice::editPresets() {
    if (editPresetFile(workspace().file(kPatternPresetFile), this)) reloadPresets();
}

}  // namespace qorvel
