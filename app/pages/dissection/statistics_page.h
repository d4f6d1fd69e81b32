// The frame shared by the dissection's statistics sub-pages: the range of draws counted (the last n draws
// or "所有", or a custom issue range), the bar chart picture, and the optional count/percentage choice,
// sort buttons and paging the sub-pages add to their control row.
#pragma once

#include <QString>

#include "app/pages/dissection/dissection_sub_page.h"
#include "core/analysis/dissection/dissection_bar_chart.h"
#include "core/analysis/dissection/dissection_statistics.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qorvel {

class IssueRangePicker;

class DrawingHost;

class DissectionStatisticsPage : public DissectionSubPage {
  public:
    // `name` is the object name suffix of the tab and the prefix of its controls ("fxtj": ts_fxtj,
    // rb_fxtj_near).
    DissectionStatisticsPage(const DissectionState& state, const QString& caption, const QString& name,
                             QWidget* parent);

    QString pageName() const override { return caption_; }
    void opened() override;
    void refresh() override;

    // The draws counted by the current range controls.
    DrawSpan span() const;
    bool percentages() const;
    ValueOrder order() const { return order_; }
    int page() const { return page_; }
    int pages() const { return pages_; }
    const BarChartModel& model() const { return model_; }

  protected:
    QHBoxLayout* controls() const { return controls_; }
    // kind + "_" + name + "_" + what ("cb_fxtj_from").
    QString controlName(const char* kind, const char* what) const;
    // The caption of the span for chart titles: "2009001期至2009100期，共100期".
    std::string spanCaption() const;

    void addCountPercentChoice();
    void addSortButtons(bool byValue);
    void addPaging();
    // Count again from the series (called on opened(), refresh() and any range change).
    virtual void recompute() = 0;
    // Rebuild the chart from what recompute() counted, for the current order, page and count mode.
    virtual BarChartModel buildModel() = 0;
    // The sub-page's item count changed: pages follow, the current page kept within them.
    void setItemCount(int items, int pageSize);
    PageSlice currentSlice() const;
    // Rebuild the model and redraw.
    void rebuild();

  private:
    QRadioButton* nearRadio_ = nullptr;    // 近
    QComboBox* nearCountBox_ = nullptr;    // 5 … 300, 所有
    QRadioButton* customRadio_ = nullptr;  // 自定义
    QComboBox* fromIssueBox_ = nullptr;
    QComboBox* toIssueBox_ = nullptr;
    QLabel* countLabel_ = nullptr;  // 共 n 期
    DrawingHost* picture_ = nullptr;
    // Present where the sub-page asked for them.
    QRadioButton* countsRadio_ = nullptr;        // 显示次数
    QRadioButton* percentagesRadio_ = nullptr;   // 显示百分比例
    QPushButton* byValueButton_ = nullptr;       // 按取值排列
    QPushButton* ascendingButton_ = nullptr;     // 升序排列
    QPushButton* descendingButton_ = nullptr;    // 降序排列
    QPushButton* firstPageButton_ = nullptr;     // 首页
    QPushButton* previousPageButton_ = nullptr;  // 上一页
    QLabel* pageLabel_ = nullptr;                // 第 i/n 页
    QPushButton* nextPageButton_ = nullptr;      // 下一页
    QPushButton* lastPageButton_ = nullptr;      // 末页

    IssueRangePicker* range_ = nullptr;
    // A button named controlName("b", what), added to the controls row.
    QPushButton* addButton(const char* caption, const char* what);
    // The issue lists still hold the issues of the series.
    bool issuesCurrent() const;
    void rangeModeChanged();
    void updateCountLabel();
    void recount();
    void turnTo(int page);

    QString caption_, name_;
    QHBoxLayout* controls_ = nullptr;
    QMenu* menu_ = nullptr;
    BarChartModel model_;
    ValueOrder order_ = ValueOrder::ByValue;
    int page_ = 0, pages_ = 1, items_ = 0, pageSize_ = 1;
    bool opened_ = false;
};

}  // namespace qorvel
