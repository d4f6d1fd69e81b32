#include "app/dialogs/filter/group_set_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "app/app_state.h"
#include "app/dialogs/filter/value_choice.h"
#include "app/dialogs/filter/value_picker_dialog.h"
#include "app/handover.h"
#include "core/combos/group_series.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kCountFieldWidth = 170;  // room for the counts 0..7 with their spacing

}  // namespace

GroupSetDialog::GroupSetDialog(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts) {
    setObjectName(texts.objectName);
    setWindowTitle(QString::fromUtf8(texts.title));
}

QGroupBox* GroupSetDialog::makeCountBox() {
    auto* countBox = new QGroupBox(QStringLiteral("出现个数选择"), this);
    auto* countRow = new QHBoxLayout(countBox);
    countsField_ = new QLineEdit(countBox);
    countsField_->setObjectName("e_cxgs");
    countsField_->setReadOnly(true);
    countsField_->setMinimumWidth(kCountFieldWidth);
    chooseCountsButton_ = makeNonDefaultButton(countBox, "b_cxgs", "  ...  ");
    chooseCountsButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    countRow->addWidget(countsField_, 1);
    countRow->addWidget(chooseCountsButton_);
    return countBox;
}

void GroupSetDialog::makeTolerantBox() {
    tolerantCheck_ = new QCheckBox(QStringLiteral("容错"), this);
    tolerantCheck_->setObjectName("cb_rc");
}

void GroupSetDialog::makeSelectAllAndReset() {
    selectAllButton_ = makeNonDefaultButton(this, "b_selectall", "全选");
    resetButton_ = makeNonDefaultButton(this, "b_reset", "复位");
}

void GroupSetDialog::makeClosingButtons() {
    assistantButton_ = makeNonDefaultButton(this, "b_glzs", "过滤助手");
    okButton_ = makeNonDefaultButton(this, "b_ok", "确定");
    okButton_->setDefault(true);
    cancelButton_ = makeNonDefaultButton(this, "b_cancel", "取消");
}

void GroupSetDialog::wireSharedButtons() {
    connect(selectAllButton_, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : valueBoxes_)
            if (box) box->setChecked(true);
    });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetChoices(); });
    connect(chooseCountsButton_, &QPushButton::clicked, this, [this] { chooseCounts(); });
    connect(assistantButton_, &QPushButton::clicked, this, [this] { showAssistant(); });
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<int> GroupSetDialog::tickedValues() const {
    std::vector<int> out;
    for (std::size_t v = 0; v < valueBoxes_.size(); ++v)
        if (valueBoxes_[v] && valueBoxes_[v]->isChecked()) out.push_back(static_cast<int>(v));
    return out;
}

void GroupSetDialog::setTickedValues(const std::vector<int>& values) {
    for (QCheckBox* box : valueBoxes_)
        if (box) box->setChecked(false);
    for (int v : values) {
        if (v < 0 || v >= static_cast<int>(valueBoxes_.size())) continue;
        if (QCheckBox* box = valueBoxes_[static_cast<std::size_t>(v)]) box->setChecked(true);
    }
}

void GroupSetDialog::setCounts(std::vector<int32_t> counts) {
    counts_ = std::move(counts);
    countsField_->setText(QString::fromStdString(valuesFieldText(counts_)));
}

void GroupSetDialog::resetChoices() {
    setTickedValues({});
    setCounts({});
    tolerantCheck_->setChecked(false);
}

void GroupSetDialog::prefill(const std::vector<int>& values, std::vector<int32_t> counts, bool tolerant) {
    resetChoices();
    setTickedValues(values);
    setCounts(std::move(counts));
    tolerantCheck_->setChecked(tolerant);
}

void GroupSetDialog::chooseCounts() {
    if (auto chosen = chooseCountValues(this, 0, workspace().params.mainCount)) setCounts(std::move(*chosen));
}

void GroupSetDialog::accept() {
    std::pair<bool, const char*> checks[] = {{counts_.empty(), texts_.noCountsMessage},
                                             {tickedValues().empty(), texts_.noValuesMessage}};
    if (!texts_.countsCheckedFirst) std::swap(checks[0], checks[1]);
    for (const auto& [missing, message] : checks) {
        if (!missing) continue;
        showMessage(QString::fromUtf8(message), this);
        return;
    }
    QDialog::accept();
}

void GroupSetDialog::showAssistant() {
    const std::vector<int> values = tickedValues();
    if (values.empty()) {
        showMessage(QString::fromUtf8(texts_.noValuesMessage), this);
        return;
    }
    // A run owns the draw store while it works.
    if (handover::filterRunning(this, handover::kBusyBeforeAssistant)) return;
    const GroupChart chart = groupChart(values);
    Workspace& ws = workspace();
    handover::openDissection(groupDissection(ws.mainStore, ws.params.mainCount, chart.title, chart.count),
                             handover::DissectionWindow::Modal, this);
}

}  // namespace qorvel
