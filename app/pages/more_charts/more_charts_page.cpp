/*
 * Builds the more-charts page as one tab widget holding six sheets, and passes the page's
 * lifecycle calls on to them. A tab change, pageShown, typeChanged with a reload while visible,
 * and historyChanged while visible all end in refreshShown. refreshShown rebuilds only the sheet
 * now on top; a hidden sheet is rebuilt when its tab is selected. The pair sheet's issue combos
 * are refilled directly, because they must list the current history even while that sheet is
 * hidden.
 */
#include "app/pages/more_charts/more_charts_page.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/more_charts/association_page.h"
#include "app/pages/more_charts/chart_page.h"
#include "app/pages/more_charts/pair_page.h"
#include "app/pages/more_charts/pattern_page.h"

namespace qorvel {

MoreChartsPage::MoreChartsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("f_moredb");
    sheetTabs_ = new QTabWidget(this);
    sheetTabs_->setObjectName("pc_moredb");
    patternSheet_ = new MoreChartsPatternPage(sheetTabs_);
    sheetTabs_->addTab(patternSheet_, QStringLiteral("综合形态"));
    associationSheet_ = new MoreChartsAssociationPage(sheetTabs_);
    sheetTabs_->addTab(associationSheet_, QStringLiteral("关联分析"));
    pairSheet_ = new MoreChartsPairPage(sheetTabs_);
    sheetTabs_->addTab(pairSheet_, QStringLiteral("相生相克"));
    featureChartSheet_ = new MoreChartsChartPage(MoreChartsChartPage::Kind::Feature, sheetTabs_);
    sheetTabs_->addTab(featureChartSheet_, QStringLiteral("特性分布"));
    extendedChartSheet_ = new MoreChartsChartPage(MoreChartsChartPage::Kind::Extended, sheetTabs_);
    sheetTabs_->addTab(extendedChartSheet_, QStringLiteral("扩展图表"));
    fieldChartSheet_ = new MoreChartsChartPage(MoreChartsChartPage::Kind::Field, sheetTabs_);
    sheetTabs_->addTab(fieldChartSheet_, QStringLiteral("田野走势图"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(sheetTabs_);
    // Selecting a tab is the moment a hidden sheet catches up, so the newly current sheet is
    // rebuilt here.
    connect(sheetTabs_, &QTabWidget::currentChanged, this, [this] { refreshShown(); });
}

void MoreChartsPage::pageShown() {
    pairSheet_->fillIssueCombos();
    fieldChartSheet_->selectFirstStyle();
    // Switching from another sheet to tab 0 emits currentChanged, and its handler refreshes the
    // sheet. Setting the index that is already current emits nothing, so that case must call
    // refreshShown itself.
    if (sheetTabs_->currentIndex() != 0)
        sheetTabs_->setCurrentIndex(0);  // fills it
    else
        refreshShown();
}

void MoreChartsPage::pageClosed() {
    sheetTabs_->setCurrentIndex(0);
}

void MoreChartsPage::typeChanged(bool reloaded) {
    // The association sheet hears of every type change; the pair combos and the shown sheet only
    // react when the history was reloaded.
    associationSheet_->typeChanged();
    // The issue combos list the issues of the history that was replaced.
    if (reloaded) pairSheet_->fillIssueCombos();
    if (reloaded && isVisible()) refreshShown();
}

// The tables of an open page follow the history; a hidden page is filled when it is shown. The issue
// combos list the new issues at once.
void MoreChartsPage::historyChanged() {
    pairSheet_->fillIssueCombos();
    if (isVisible()) refreshShown();
}

void MoreChartsPage::refreshShown() {
    if (sheetTabs_->currentWidget() == patternSheet_) patternSheet_->rebuild();
    if (sheetTabs_->currentWidget() == associationSheet_) associationSheet_->rebuild();
    if (sheetTabs_->currentWidget() == pairSheet_) pairSheet_->sheetShown();
    // The three chart sheets share one class, so a single cast serves all of them; for the other
    // sheets the cast yields null and nothing happens.
    if (auto* chart = dynamic_cast<MoreChartsChartPage*>(sheetTabs_->currentWidget())) chart->sheetShown();
}

}  // namespace qorvel
