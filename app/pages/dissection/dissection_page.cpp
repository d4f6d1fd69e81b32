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
    pc_zbpxz = new QTabWidget(this);
    pc_zbpxz->setObjectName("pc_zbpxz");
    ts_ftc = new DissectionSignalPage(state_, pc_zbpxz);
    ts_txtb = new DissectionPropertyPage(state_, pc_zbpxz);
    ts_jzzs = new DissectionAveragePage(state_, pc_zbpxz);
    ts_ylfb = new DissectionOmissionPage(state_, pc_zbpxz);
    ts_sjfb = new DissectionDistributionPage(state_, pc_zbpxz);
    ts_tyd = new DissectionFieldPage(state_, pc_zbpxz);
    ts_fxtj = new DissectionItemStatsPage(state_, pc_zbpxz);
    ts_cxcs = new DissectionCountChartPage(state_, pc_zbpxz);
    ts_ylcs = new DissectionOmissionCountPage(state_, pc_zbpxz);
    ts_fdzs = new DissectionSegmentPage(state_, pc_zbpxz);
    ts_ylzs = new DissectionOmissionTrendPage(state_, pc_zbpxz);
    ts_dgyl = new DissectionValueOmissionPage(state_, pc_zbpxz);
    ts_yszs = new DissectionRemainderPage(state_, pc_zbpxz);
    ts_tzt = new DissectionFeaturePage(state_, pc_zbpxz);
    ts_blws = new DissectionChangePage(state_, pc_zbpxz);
    pages_ = {ts_ftc,  ts_txtb, ts_jzzs, ts_ylfb, ts_sjfb, ts_tyd, ts_fxtj, ts_cxcs,
              ts_ylcs, ts_fdzs, ts_ylzs, ts_dgyl, ts_yszs, ts_tzt, ts_blws};
    for (DissectionSubPage* page : pages_) pc_zbpxz->addTab(page, page->pageName());
    l_status = new QLabel(this);
    l_status->setObjectName("l_status");
    letTextOverflow(l_status);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pc_zbpxz, 1);
    layout->addWidget(l_status);
    connect(pc_zbpxz, &QTabWidget::currentChanged, this, [this](int index) { subPageChanged(index); });
}

void DissectionPage::openDissection(const DissectionInput& input) {
    state_.input = input;
    state_.mainCount = workspace().params.mainCount;
    const SeriesRange range = widenedSeriesRange(input.seriesMin, input.seriesMax, state_.mainCount);
    state_.input.seriesMin = range.min;
    state_.input.seriesMax = range.max;
    state_.range = range;
    fillIssues();
    for (DissectionSubPage* page : pages_) page->opened();
    current_ = nullptr;
    if (pc_zbpxz->currentIndex() == 0)
        subPageChanged(0);
    else
        pc_zbpxz->setCurrentIndex(0);
}

// Issues come with the series when it runs over other draws than the history's, else from the history
// when the series is one value per draw of it; any other series is labelled by its position.
void DissectionPage::fillIssues() {
    const int count = state_.count();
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
    current_ = index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    if (!current_) return;
    current_->refresh();
    const QString text = statusText();
    l_status->setText(text);
    setWindowTitle(text);
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->setWindowTitle(text);
}

QString DissectionPage::statusText() const {
    const DissectionSubPage* page = pages_[static_cast<std::size_t>(std::max(0, pc_zbpxz->currentIndex()))];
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
    auto* view = new DissectionPage(&dialog);
    view->setObjectName("f_zbpxz");
    layout->addWidget(view);
    dialog.resize(kModalWidth, kModalHeight);
    view->openDissection(input);
    dialog.setWindowTitle(view->statusText());
    dialog.exec();
}

}  // namespace qorvel
