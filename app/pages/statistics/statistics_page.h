// StatisticsPage: the statistics page, docked into the tab "统计区". The top bar chooses the range of draws
// ("近" N draws or a custom issue range); "开始统计" counts it and shows the bar chart sheet and the two
// sheets of itemised statistics.
#pragma once

#include <QWidget>

#include "app/page.h"
#include "core/analysis/statistics/statistics_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace qorvel {

class IssueRangePicker;
class StatisticsBarChart;
class StatisticsItemSheets;

class StatisticsPage : public QWidget, public Page {
  public:
    explicit StatisticsPage(QWidget* parent = nullptr);

    void pageShown() override;
    void typeChanged(bool reloaded) override;
    void historyChanged() override;

    // "开始统计": counts the chosen range and refreshes every sheet. False (after the invalid-number
    // message) when the count box or an issue list holds no whole number.
    bool recompute();
    // The issue of the range's last draw (for the cold/hot dialog), 0 on an empty history.
    int rangeEndIssue() const { return result_.endIssue; }
    const StatisticsResult& result() const { return result_; }

  protected:
    // A tab brought to the front after the history changed behind it shows the new history.
    void showEvent(QShowEvent* event) override;

  private:
    QRadioButton* nearRadio_ = nullptr;  // 近
    QComboBox* nearCountBox_ = nullptr;
    QScrollBar* nearCountScrollBar_ = nullptr;
    QRadioButton* customRadio_ = nullptr;  // 自定义
    QComboBox* fromIssueBox_ = nullptr;
    QComboBox* toIssueBox_ = nullptr;
    QLabel* rangeCountLabel_ = nullptr;   // the draw count of the custom range
    QPushButton* startButton_ = nullptr;  // 开始统计
    QTabWidget* sheetTabs_ = nullptr;
    StatisticsBarChart* barChart_ = nullptr;
    StatisticsItemSheets* itemSheets_ = nullptr;

    IssueRangePicker* issueRange_ = nullptr;
    QWidget* buildRangeBar();
    void connectRangeBar();
    // Refills the issue lists and the scroll bar for the current history, as showing the page does.
    void fillRangeControls();
    void chooseNear();
    void chooseCustom();
    void countBoxChanged();
    void scrollBarMoved(int position);
    void issueListChanged();
    // The range the controls describe; nothing after the invalid-number message.
    std::optional<StatisticsRange> chosenRange();
    // The row of an issue list's text: the draw with that issue, else the nearest draw inside the typed
    // bound; nothing when the text is not a whole number.
    std::optional<int> issueRow(const QComboBox* list, bool lowerBound) const;
    void updateCountLabel();

    StatisticsResult result_;
    bool filling_ = false;  // the controls are being preset; their change signals recompute nothing
    bool stale_ = true;     // the history changed while the page was hidden
};

inline StatisticsPage* statisticsPage = nullptr;

}  // namespace qorvel
