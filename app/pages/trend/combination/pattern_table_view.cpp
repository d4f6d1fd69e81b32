#include "app/pages/trend/combination/pattern_table_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/pages/trend/combination/combo_table_grid.h"
#include "app/pages/trend/combination/pattern_choice.h"
#include "core/analysis/trend/combination/pattern_table.h"
#include "ui/issue_range_picker.h"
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
    range_ = new IssueRangePicker(this, "cb_xttb_startfrom", "cb_xttb_to", tableDefaultFromRow);
    updateButton_ = new QPushButton(QStringLiteral("更新"), this);
    updateButton_->setObjectName("b_xttb_update");
    tableGrid_ = new ComboTableGrid("sg_xttb", this);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("从"), this));
    range->addWidget(range_->from());
    range->addWidget(new QLabel(QStringLiteral("到"), this));
    range->addWidget(range_->to());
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
    range_->refill(issueTexts(workspace().mainStore));
    updateTable();
}

void PatternTableView::updateTable() {
    ComboTable table =
        buildPatternTable(workspace(), patternChoice_->indicators(), range_->fromRow(), range_->toRow());
    const std::string error = table.error;
    tableGrid_->showTable(std::move(table));
    if (!error.empty()) showMessage(fromUtf8(error), this);
}

bool PatternTableView::scrollStep(int direction) {
    return tableGrid_->scrollRows(direction);
}

}  // namespace qorvel
