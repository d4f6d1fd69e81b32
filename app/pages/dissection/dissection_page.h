// DissectionPage: the indicator dissection page, docked into the tab "指标剖析" or shown in a modal window
// for the value-choice dialogs. openDissection is its single entry point, which other pages reach through
// app/handover.h; each sub-page is a class of its own under app/pages/dissection and draws the handed-over
// series from one angle.
#pragma once

#include <QWidget>
#include <vector>

#include "app/page.h"
#include "app/pages/dissection/dissection_sub_page.h"
#include "core/engine/dissection_input.h"

class QLabel;
class QTabWidget;

namespace qorvel {

class DissectionSignalPage;
class DissectionAveragePage;
class DissectionChangePage;
class DissectionDistributionPage;
class DissectionFeaturePage;
class DissectionFieldPage;
class DissectionOmissionPage;
class DissectionItemStatsPage;
class DissectionCountChartPage;
class DissectionOmissionCountPage;
class DissectionOmissionTrendPage;
class DissectionPropertyPage;
class DissectionRemainderPage;
class DissectionSegmentPage;
class DissectionValueOmissionPage;

class DissectionPage : public QWidget, public Page {
  public:
    explicit DissectionPage(QWidget* parent = nullptr);

    // Stores the input (equal extremes widened by the main-number count), resets every sub-page and shows
    // the signal chart.
    void openDissection(const DissectionInput& input);

    const DissectionInput& input() const { return state_.input; }
    // The issue each value of the series stands for, as the charts label their axes.
    const std::vector<int32_t>& issues() const { return state_.issues; }
    // The title followed by "的" and the shown sub-page's name.
    QString statusText() const;

    void pageClosed() override;
    void historyChanged() override;

  private:
    QLabel* statusLabel_ = nullptr;
    QTabWidget* subPageTabs_ = nullptr;
    DissectionSignalPage* signalPage_ = nullptr;
    DissectionPropertyPage* propertyPage_ = nullptr;
    DissectionAveragePage* averagePage_ = nullptr;
    DissectionOmissionPage* omissionPage_ = nullptr;
    DissectionDistributionPage* distributionPage_ = nullptr;
    DissectionFieldPage* fieldPage_ = nullptr;
    DissectionItemStatsPage* itemStatsPage_ = nullptr;
    DissectionCountChartPage* countChartPage_ = nullptr;
    DissectionOmissionCountPage* omissionCountPage_ = nullptr;
    DissectionSegmentPage* segmentPage_ = nullptr;
    DissectionOmissionTrendPage* omissionTrendPage_ = nullptr;
    DissectionValueOmissionPage* valueOmissionPage_ = nullptr;
    DissectionRemainderPage* remainderPage_ = nullptr;
    DissectionFeaturePage* featurePage_ = nullptr;
    DissectionChangePage* changePage_ = nullptr;

    void subPageChanged(int index);
    void fillIssues();

    DissectionState state_;
    std::vector<DissectionSubPage*> pages_;
    DissectionSubPage* current_ = nullptr;
};

inline DissectionPage* dissectionPage = nullptr;

// Shows the dissection of `input` in a modal dialog over `parent` and returns when it is closed.
void showDissectionModally(const DissectionInput& input, QWidget* parent);

}  // namespace qorvel
