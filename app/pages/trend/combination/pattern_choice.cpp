#include "app/pages/trend/combination/pattern_choice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/analysis/trend/combination/combination_presets.h"
#include "core/analysis/trend/combination/pattern_kinds.h"
#include "app/app_state.h"
#include "app/dialogs/trend/preset_list_dialog.h"
#include "app/pages/trend/combination/formula_field.h"
#include "ui/platform.h"

namespace qorvel {

namespace {
constexpr std::array<const char*, 3> kFieldLabels = {"指标一", "指标二", "指标三"};
constexpr int kPresetComboChars = 10;
}  // namespace

PatternChoice::PatternChoice(const QString& group, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), changed_(std::move(changed)) {
    rb_two = new QRadioButton(QStringLiteral("两个指标组合"), this);
    rb_two->setObjectName("rb_" + group + "_two");
    rb_three = new QRadioButton(QStringLiteral("三个指标组合"), this);
    rb_three->setObjectName("rb_" + group + "_three");
    rb_three->setChecked(true);
    connect(rb_three, &QRadioButton::toggled, this, [this] {
        fields[2]->setEnabled(rb_three->isChecked());
        if (changed_) changed_();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* counts = new QHBoxLayout;
    counts->addWidget(rb_two);
    counts->addWidget(rb_three);
    counts->addStretch(1);
    column->addLayout(counts);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int k = 0; k < 3; ++k) {
        fields[k] = new FormulaField(QStringLiteral("e_%1_zb%2").arg(group).arg(k + 1),
                                     QString::fromUtf8(kDefaultComboIndicators[k]), this);
        grid->addWidget(new QLabel(QString::fromUtf8(kFieldLabels[k]), this), k, 0);
        grid->addWidget(fields[k], k, 1);
    }
    column->addLayout(grid);
    // A preset line can be long; the combo keeps a modest width and shows the whole line when opened.
    cb_preset = new QComboBox(this);
    cb_preset->setObjectName("cb_" + group + "_preset");
    cb_preset->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb_preset->setMinimumContentsLength(kPresetComboChars);
    b_set = new QPushButton(QStringLiteral("设置"), this);
    b_set->setObjectName("b_" + group + "_set");
    auto* presets = new QHBoxLayout;
    presets->addWidget(new QLabel(QStringLiteral("常用"), this));
    presets->addWidget(cb_preset, 1);
    presets->addWidget(b_set);
    column->addLayout(presets);
    connect(cb_preset, &QComboBox::activated, this,
            [this](int index) { applyPreset(cb_preset->itemText(index)); });
    connect(b_set, &QPushButton::clicked, this, [this] { editPresets(); });
    reloadPresets();
}

std::vector<std::string> PatternChoice::indicators() const {
    std::vector<std::string> out;
    for (int k = 0; k < indicatorCount(); ++k) out.push_back(toUtf8(fields[k]->text()));
    return out;
}

int PatternChoice::indicatorCount() const {
    return rb_two->isChecked() ? 2 : 3;
}

void PatternChoice::reloadPresets() {
    // A preset file that cannot be read leaves the list empty, with the reason shown.
    const Result<std::vector<std::string>> read = readPresetFile(workspace().file(kPatternPresetFile));
    const QSignalBlocker quiet(cb_preset);
    cb_preset->clear();
    for (const std::string& line : read.value_or({})) cb_preset->addItem(fromUtf8(line));
    cb_preset->setCurrentIndex(-1);
    if (!read) showMessage(fromUtf8(read.error()), this);
}

void PatternChoice::applyPreset(const QString& line) {
    const std::vector<std::string> codes = presetCodes(toUtf8(line));
    for (int k = 0; k < 3; ++k)
        fields[k]->setText(k < static_cast<int>(codes.size()) ? fromUtf8(codes[static_cast<std::size_t>(k)])
                                                              : QString());
    const QSignalBlocker quiet(rb_three);
    if (codes.size() == 2) rb_two->setChecked(true);
    if (codes.size() == 3) rb_three->setChecked(true);
    fields[2]->setEnabled(rb_three->isChecked());
    if (changed_) changed_();
}

void PatternChoice::editPresets() {
    if (editPresetFile(workspace().file(kPatternPresetFile), this)) reloadPresets();
}

}  // namespace qorvel
