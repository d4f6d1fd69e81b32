#include "app/pages/filter/condition_pages.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>

#include "app/pages/filter/condition_row.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/self_set_tab.h"
#include "app/pages/filter/tail_set_tab.h"
#include "core/combos/filter_conditions.h"

namespace qorvel {
namespace {

// Caption of each condition sub-page, in the order of ConditionPage.
constexpr const char* kConditionPageCaptions[] = {
    "常规1", "常规2", "常规3",      "常规4",      "振幅系列一", "振幅系列二", "线和",
    "线差",  "余数",  "和值系列一", "和值系列二", "和值系列三", "遗漏系列一", "遗漏系列二"};

}  // namespace

ConditionPages::ConditionPages(ConditionSet& conditions, QWidget* parent) : QTabWidget(parent) {
    setObjectName("pc_zhcondpages");
    std::vector<QVBoxLayout*> pages;
    for (const char* caption : kConditionPageCaptions) {
        auto* scroll = new QScrollArea(this);
        auto* inner = new QWidget(scroll);
        auto* column = new QVBoxLayout(inner);
        column->setSpacing(1);
        scroll->setWidget(inner);
        scroll->setWidgetResizable(true);
        addTab(scroll, QString::fromUtf8(caption));
        pages.push_back(column);
    }
    for (const ConditionInfo& info : conditionTable()) {
        auto* row = new ConditionRow(info, conditions, this);
        pages[static_cast<std::size_t>(info.page)]->addWidget(row);
        rows_.push_back(row);
    }
    for (QVBoxLayout* column : pages) column->addStretch();
    // The group and formula lists sit among the sub-pages: after the amplitude pages and at the end.
    const int afterAmplitudes = static_cast<int>(ConditionPage::Amplitude2) + 1;
    selfSetTab_ = new SelfSetTab(conditions, this);
    insertTab(afterAmplitudes, selfSetTab_, QStringLiteral("自设条件"));
    tailSetTab_ = new TailSetTab(conditions, this);
    insertTab(afterAmplitudes + 1, tailSetTab_, QStringLiteral("尾数设置"));
    customTab_ = new CustomIndicatorTab(conditions, this);
    addTab(customTab_, QStringLiteral("自定义指标"));
}

void ConditionPages::refresh() {
    for (ConditionRow* row : rows_) row->refresh();
    for (ConditionListTab* tab :
         std::initializer_list<ConditionListTab*>{selfSetTab_, tailSetTab_, customTab_})
        tab->refresh();
}

ConditionRow* ConditionPages::row(int id) const {
    for (ConditionRow* row : rows_)
        if (row->info().id == id) return row;
    return nullptr;
}

}  // namespace qorvel
