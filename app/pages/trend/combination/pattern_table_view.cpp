#include "app/pages/trend/combination/pattern_table_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/analysis/trend/combination/pattern_table.h"
#include "app/app_state.h"
#include "app/pages/trend/combination/combo_table_grid.h"
#include "app/pages/trend/combination/issue_range.h"
#include "app/pages/trend/combination/pattern_choice.h"
#include "ui/platform.h"

namespace qorvel {

namespace {
constexpr int kChoiceWidth = 300;
}  // namespace

PatternTableView::PatternTableView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    patternChoice_ = new PatternChoice(
        "xttb", [this] { updateTable(); }, this);
    patternChoice_->setObjectName("choice");
    patternChoice_->setFixedWidth(kChoiceWidth);
    fromIssueBox_ = new QComboBox(this);
    fromIssueBox_->setObjectName("cb_xttb_startfrom");
    toIssueBox_ = new QComboBox(this);
    toIssueBox_->setObjectName("cb_xttb_to");
    updateButton_ = new QPushButton(QStringLiteral("更新"), this);
    updateButton_->setObjectName("b_xttb_update");
    tableGrid_ = new ComboTableGrid("sg_xttb", this);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("从"), this));
    range->addWidget(fromIssueBox_);
    range->addWidget(new QLabel(QStringLiteral("到"), this));
    range->addWidget(toIssueBox_);
    range->addWidget(updateButton_);
    range->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addLayout(range);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(patternChoice_);
    top->addSpacing(12);
    top->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(tableGrid_, 1);
    connect(updateButton_, &QPushButton::clicked, this, [this] { updateTable(); });
}

void PatternTableView::refresh() {
    patternChoice_->reloadPresets();
    fillIssueRange(fromIssueBox_, toIssueBox_);
    updateTable();
}

void PatternTableView::updateTable() {
    const auto [from, to] = chosenRows(fromIssueBox_, toIssueBox_);
    ComboTable table = buildPatternTable(workspace(), patternChoice_->indicators(), from, to);
    const std::string error = table.error;
    tableGrid_->showTable(std::move(table));
    if (!error.empty()) showMessage(fromUtf8(error), this);
}

bool PatternTableView::scrollStep(int direction) {
    QScrollBar* bar = tableGrid_->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + direction * tableGrid_->verticalHeader()->defaultSectionSize());
    return bar->value() != before;
}

}  // namespace qorvel
