#include "app/dialogs/trend/pattern_value_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/trend/combination/pattern_export.h"
#include "core/analysis/trend/combination/pattern_kinds.h"
#include "app/app_state.h"
#include "app/handover.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kValueColumns = 3;  // 27 values fit in nine rows

}  // namespace

PatternValueDialog::PatternValueDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_xtqz");
    setWindowTitle(QStringLiteral("形态取值"));
    lb_values = new QListWidget(this);
    lb_values->setObjectName("lb_values");
    lb_values->setViewMode(QListView::IconMode);
    lb_values->setFlow(QListView::LeftToRight);
    lb_values->setWrapping(true);
    lb_values->setResizeMode(QListView::Adjust);
    lb_values->setMovement(QListView::Static);
    lb_values->setGridSize(QSize(150, 24));
    cb_tolerant = new QCheckBox(QStringLiteral("容错"), this);
    cb_tolerant->setObjectName("cb_tolerant");
    b_ok = makeButton(this, "b_ok", "确定");
    b_back = makeButton(this, "b_back", "返回");
    b_none = makeButton(this, "b_none", "全不选");
    b_all = makeButton(this, "b_all", "全选");
    b_invert = makeButton(this, "b_invert", "反选");
    b_assistant = makeButton(this, "b_assistant", "过滤助手");

    auto* buttons = new QGridLayout;
    buttons->addWidget(cb_tolerant, 0, 0);
    buttons->addWidget(b_none, 0, 1);
    buttons->addWidget(b_all, 0, 2);
    buttons->addWidget(b_invert, 0, 3);
    buttons->addWidget(b_assistant, 1, 0);
    buttons->addWidget(b_ok, 1, 2);
    buttons->addWidget(b_back, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_values, 1);
    layout->addLayout(buttons);
    resize(kValueColumns * 150 + 40, 360);

    connect(b_none, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(b_all, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(b_invert, &QPushButton::clicked, this, [this] { invert(); });
    connect(b_assistant, &QPushButton::clicked, this, [this] { showAssistant(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { exportCondition(); });
    connect(b_back, &QPushButton::clicked, this, &QDialog::reject);
}

void PatternValueDialog::prepare(const std::string& code, int kind, int indicators) {
    code_ = code;
    lb_values->clear();
    const int count = patternValueCount(kind, indicators);
    for (int v = 0; v < count; ++v) {
        auto* item = new QListWidgetItem(fromUtf8(patternChoiceText(kind, indicators, v)), lb_values);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, v);
    }
    cb_tolerant->setChecked(false);
}

bool PatternValueDialog::choose(const std::string& code, int kind, int indicators) {
    prepare(code, kind, indicators);
    return exec() == QDialog::Accepted;
}

std::vector<int32_t> PatternValueDialog::checkedValues() const {
    std::vector<int32_t> values;
    for (int i = 0; i < lb_values->count(); ++i)
        if (lb_values->item(i)->checkState() == Qt::Checked)
            values.push_back(lb_values->item(i)->data(Qt::UserRole).toInt());
    return values;
}

void PatternValueDialog::setAll(bool checked) {
    for (int i = 0; i < lb_values->count(); ++i)
        lb_values->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void PatternValueDialog::invert() {
    for (int i = 0; i < lb_values->count(); ++i) {
        QListWidgetItem* item = lb_values->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void PatternValueDialog::showAssistant() {
    if (handover::filterRunning(this, handover::kBusyBeforeAssistant)) return;
    const AssistantOutcome outcome = patternAssistantInput(workspace(), code_);
    if (!outcome.error.empty()) {
        showMessage(fromUtf8(outcome.error), this);
        return;
    }
    handover::openDissection(outcome.input, handover::DissectionWindow::Modal, this);
}

void PatternValueDialog::exportCondition() {
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    const CustomIndicatorCondition condition =
        patternCondition(code_, checkedValues(), cb_tolerant->isChecked());
    const AddResult result = handover::appendCustomCondition(handover::CustomList::Main, condition,
                                                             patternConditionLine(condition));
    if (!result.added) return;
    showMessage(QString::fromUtf8(kPatternExported), this);
    accept();
}

}  // namespace qorvel
