/*
 * Hosts the dissection sub-pages as tabs over one DissectionState that every sub-page reads by
 * reference. openDissection fills that state, opens each sub-page and shows the first tab. A tab
 * change leaves the previous sub-page, refreshes the new one, and then sets the status line and
 * the window titles. History changes rebuild only the issues and refresh the shown sub-page.
 */
#include "app/pages/dissection/dissection_page.h"

#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/dissection/average_page.h"
#include "app/pages/dissection/change_page.h"
#include "app/pages/dissection/count_chart_page.h"
#include "app/pages/dissection/distribution_page.h"
#include "app/pages/dissection/feature_page.h"
#include "app/pages/dissection/field_page.h"
#include "app/pages/dissection/item_stats_page.h"
#include "app/pages/dissection/omission_count_page.h"
#include "app/pages/dissection/omission_page.h"
#include "app/pages/dissection/omission_trend_page.h"
#include "app/pages/dissection/property_page.h"
#include "app/pages/dissection/remainder_page.h"
#include "app/pages/dissection/segment_page.h"
#include "app/pages/dissection/signal_page.h"
#include "app/pages/dissection/value_omission_page.h"
#include "ui/label_width.h"

namespace qorvel {

namespace {

constexpr int kModalWidth = 1000;
constexpr int kModalHeight = 700;

}  // namespace

DissectionPage::DissectionPage(QWidget* parent) : QWidget(parent) {
    subPageTabs_ = new QTabWidget(this);
    subPageTabs_->setObjectName("pc_zbpxz");
    // Every sub-page holds a reference to state_ and reads whatever openDissection and fillIssues
    // write there.
    signalPage_ = new DissectionSignalPage(state_, subPageTabs_);
    propertyPage_ = new DissectionPropertyPage(state_, subPageTabs_);
    averagePage_ = new DissectionAveragePage(state_, subPageTabs_);
    omissionPage_ = new DissectionOmissionPage(state_, subPageTabs_);
    distributionPage_ = new DissectionDistributionPage(state_, subPageTabs_);
    fieldPage_ = new DissectionFieldPage(state_, subPageTabs_);
    itemStatsPage_ = new DissectionItemStatsPage(state_, subPageTabs_);
    countChartPage_ = new DissectionCountChartPage(state_, subPageTabs_);
    omissionCountPage_ = new DissectionOmissionCountPage(state_, subPageTabs_);
    segmentPage_ = new DissectionSegmentPage(state_, subPageTabs_);
    omissionTrendPage_ = new DissectionOmissionTrendPage(state_, subPageTabs_);
    valueOmissionPage_ = new DissectionValueOmissionPage(state_, subPageTabs_);
    remainderPage_ = new DissectionRemainderPage(state_, subPageTabs_);
    featurePage_ = new DissectionFeaturePage(state_, subPageTabs_);
    changePage_ = new DissectionChangePage(state_, subPageTabs_);
    // The order of pages_ is the tab order, so subPageChanged maps a tab index straight to its
    // sub-page.
    pages_ = {signalPage_,        propertyPage_,      averagePage_,    omissionPage_,      distributionPage_,
              fieldPage_,         itemStatsPage_,     countChartPage_, omissionCountPage_, segmentPage_,
              omissionTrendPage_, valueOmissionPage_, remainderPage_,  featurePage_,       changePage_};
    for (DissectionSubPage* page : pages_) subPageTabs_->addTab(page, page->pageName());
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("l_status");
    letTextOverflow(statusLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(subPageTabs_, 1);
    layout->addWidget(statusLabel_);
    connect(subPageTabs_, &QTabWidget::currentChanged, this, [this](int index) { subPageChanged(index); });
}

void DissectionPage::openDissection(const DissectionInput& input) {
    state_.input = input;
    state_.mainCount = workspace().params.mainCount;
    // Equal extremes are widened so the charts get a non-empty range. The widened ends are written
    // back into the input as well, so sub-pages that read input.seriesMin/Max agree with those
    // that read range.
    const SeriesRange range = widenedSeriesRange(input.seriesMin, input.seriesMax, state_.mainCount);
    state_.input.seriesMin = range.min;
    state_.input.seriesMax = range.max;
    state_.range = range;
    fillIssues();
    // Every sub-page is reset, including those not shown, so a later tab switch finds each one
    // matching the new series.
    for (DissectionSubPage* page : pages_) page->opened();
    // Cleared so that the coming tab change does not call left() on the previous sub-page, which
    // opened() has just reset.
    current_ = nullptr;
    // setCurrentIndex emits currentChanged only when the index changes, so when tab 0 is already
    // shown, subPageChanged is called directly to refresh it.
    if (subPageTabs_->currentIndex() == 0)
        subPageChanged(0);
    else
        subPageTabs_->setCurrentIndex(0);
}

// Issues come with the series when it runs over other draws than the history's, else from the history
// when the series is one value per draw of it; any other series is labelled by its position.
void DissectionPage::fillIssues() {
    const int count = state_.count();
    // Example: a series of 30 values handed over with 30 issues keeps them. With any other number
    // of issues and a history of 30 draws, each draw's first field is used. Otherwise the labels
    // are 1…30.
    if (state_.input.issues.size() == static_cast<std::size_t>(count)) {
        state_.issues = state_.input.issues;
        return;
    }
    const DrawStore& store = workspace().mainStore;
    const bool fromHistory = count == store.count();
    state_.issues.resize(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r)
        state_.issues[static_cast<std::size_t>(r - 1)] = fromHistory ? store.row(r).fields[0] : r;
}

void DissectionPage::subPageChanged(int index) {
    if (current_) current_->left();
    // An index of -1 (no tabs) or one out of range leaves no current sub-page.
    current_ = index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    if (!current_) return;
    current_->refresh();
    const QString text = statusText();
    statusLabel_->setText(text);
    setWindowTitle(text);
    // The same text also titles the enclosing dialog when the page is shown modally.
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->setWindowTitle(text);
}

QString DissectionPage::statusText() const {
    const DissectionSubPage* page =
        pages_[static_cast<std::size_t>(std::max(0, subPageTabs_->currentIndex()))];
    return fromUtf8(state_.input.title) + QStringLiteral("的") + page->pageName();
}

void DissectionPage::pageClosed() {
    for (DissectionSubPage* page : pages_) page->left();
}

// New or edited draws change the issues; the series itself came from the caller and stays as handed over.
void DissectionPage::historyChanged() {
    fillIssues();
    if (current_) current_->refresh();
}

void showDissectionModally(const DissectionInput& input, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("f_zbpxz_modal");
    auto* layout = new QVBoxLayout(&dialog);
    // The page is a child of the stack-allocated dialog and is deleted with it when this function
    // returns.
    auto* view = new DissectionPage(&dialog);
    view->setObjectName("f_zbpxz");
    layout->addWidget(view);
    dialog.resize(kModalWidth, kModalHeight);
    view->openDissection(input);
    dialog.setWindowTitle(view->statusText());
    dialog.exec();
}

}  // namespace qorvel
