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
    choice = new PatternChoice(
        "xttb", [this] { updateTable(); }, this);
    choice->setObjectName("choice");
    choice->setFixedWidth(kChoiceWidth);
    cb_xttb_startfrom = new QComboBox(this);
    cb_xttb_startfrom->setObjectName("cb_xttb_startfrom");
    cb_xttb_to = new QComboBox(this);
    cb_xttb_to->setObjectName("cb_xttb_to");
    b_xttb_update = new QPushButton(QStringLiteral("更新"), this);
    b_xttb_update->setObjectName("b_xttb_update");
    sg_xttb = new ComboTableGrid("sg_xttb", this);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("从"), this));
    range->addWidget(cb_xttb_startfrom);
    range->addWidget(new QLabel(QStringLiteral("到"), this));
    range->addWidget(cb_xttb_to);
    range->addWidget(b_xttb_update);
    range->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addLayout(range);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(choice);
    top->addSpacing(12);
    top->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(sg_xttb, 1);
    connect(b_xttb_update, &QPushButton::clicked, this, [this] { updateTable(); });
}

void PatternTableView::refresh() {
    choice->reloadPresets();
    fillIssueRange(cb_xttb_startfrom, cb_xttb_to);
    updateTable();
}

void PatternTableView::updateTable() {
    const auto [from, to] = chosenRows(cb_xttb_startfrom, cb_xttb_to);
    ComboTable table = buildPatternTable(workspace(), choice->indicators(), from, to);
    const std::string error = table.error;
    sg_xttb->showTable(std::move(table));
    if (!error.empty()) showMessage(fromUtf8(error), this);
}

bool PatternTableView::scrollStep(int direction) {
    QScrollBar* bar = sg_xttb->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + direction * sg_xttb->verticalHeader()->defaultSectionSize());
    return bar->value() != before;
}

}  // namespace qorvel
