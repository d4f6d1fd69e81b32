#include "app/pages/filter/other_conditions_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/combos/filter_conditions.h"

namespace qorvel {

OtherConditionsTab::OtherConditionsTab(ConditionSet& conditions, QWidget* parent)
    : QWidget(parent), conditions_(conditions) {
    auto* column = new QVBoxLayout(this);
    noEqualDistanceCheck_ = new QCheckBox(QStringLiteral("去除等间距组合"), this);
    noEqualDistanceCheck_->setObjectName("cb_notequaldist");
    noSpecialRunsCheck_ = new QCheckBox(QStringLiteral("去除特殊连号(全是连号或一组四连号以上)"), this);
    noSpecialRunsCheck_->setObjectName("cb_specnext");
    notHistoryCheck_ = new QCheckBox(QStringLiteral("不允许所有主号与历史完全相同"), this);
    notHistoryCheck_->setObjectName("cb_nothistory");
    auto& c = conditions_;
    connect(noEqualDistanceCheck_, &QCheckBox::toggled, this, [&c](bool on) { c.notEqualDistance = on; });
    connect(noSpecialRunsCheck_, &QCheckBox::toggled, this, [&c](bool on) { c.noSpecialRuns = on; });
    connect(notHistoryCheck_, &QCheckBox::toggled, this, [&c](bool on) { c.notHistory = on; });
    for (QCheckBox* check : {noEqualDistanceCheck_, noSpecialRunsCheck_, notHistoryCheck_})
        column->addWidget(check);

    auto* tolerance = new QHBoxLayout();
    totalToleranceCheck_ = new QCheckBox(QStringLiteral("总容错"), this);
    totalToleranceCheck_->setObjectName("cb_rcnumlimit");
    toleranceFromBox_ = new QComboBox(this);
    toleranceFromBox_->setObjectName("combo_rcnum_from");
    toleranceToBox_ = new QComboBox(this);
    toleranceToBox_->setObjectName("combo_rcnum_to");
    for (int v = 0; v <= kToleranceChoiceMax; ++v) {
        toleranceFromBox_->addItem(QString::number(v));
        toleranceToBox_->addItem(QString::number(v));
    }
    connect(totalToleranceCheck_, &QCheckBox::toggled, this,
            [&c](bool on) { c.totalTolerance.enabled = on; });
    connect(toleranceFromBox_, &QComboBox::currentIndexChanged, this,
            [&c](int i) { c.totalTolerance.from = i; });
    connect(toleranceToBox_, &QComboBox::currentIndexChanged, this, [&c](int i) { c.totalTolerance.to = i; });
    tolerance->addWidget(totalToleranceCheck_);
    tolerance->addWidget(toleranceFromBox_);
    tolerance->addWidget(new QLabel(QStringLiteral("至"), this));
    tolerance->addWidget(toleranceToBox_);
    tolerance->addStretch();
    column->addLayout(tolerance);
    column->addStretch();
}

void OtherConditionsTab::refresh() {
    const ConditionSet& c = conditions_;
    noEqualDistanceCheck_->setChecked(c.notEqualDistance);
    noSpecialRunsCheck_->setChecked(c.noSpecialRuns);
    notHistoryCheck_->setChecked(c.notHistory);
    totalToleranceCheck_->setChecked(c.totalTolerance.enabled);
    toleranceFromBox_->setCurrentIndex(c.totalTolerance.from);
    toleranceToBox_->setCurrentIndex(c.totalTolerance.to);
}

}  // namespace qorvel
