// MoreChartsPairPage: the sheet "相生相克" of the more-charts page — how often each pair of main numbers was
// drawn together in the newest draws or between two issues, with the pairs drawn together often (相生)
// and rarely (相克) listed by two limits.
#pragma once

#include <QWidget>

#include "core/analysis/more_charts/pair_affinity.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;

namespace qorvel {

class IssueRangePicker;
class CellTableModel;

class MoreChartsPairPage : public QWidget {
  public:
    explicit MoreChartsPairPage(QWidget* parent = nullptr);

    // The issue combos hold every issue, oldest first; "from" is preset to the 100th-last issue (the
    // first with fewer draws), "to" to the last.
    void fillIssueCombos();
    // The sheet was shown: the scroll bar spans the history and follows the "近" combo; recomputes.
    void sheetShown();
    // Counts the pairs over the chosen range and fills the grid, the lists and their labels.
    void recompute(bool takeFocus = true);

    const PairAffinity& affinity() const { return affinity_; }

  private:
    QRadioButton* recentDrawsRadio_ = nullptr;  // 近
    QComboBox* recentDrawsBox_ = nullptr;
    QScrollBar* recentDrawsScrollBar_ = nullptr;
    QRadioButton* customRangeRadio_ = nullptr;  // 自定义
    QComboBox* rangeFromBox_ = nullptr;
    QComboBox* rangeToBox_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QComboBox* affineLimitBox_ = nullptr;   // 相生：次数大于
    QComboBox* hostileLimitBox_ = nullptr;  // 相克：次数小于
    QLabel* affineCountLabel_ = nullptr;    // 相生[n]
    QListWidget* affineList_ = nullptr;
    QLabel* hostileCountLabel_ = nullptr;  // 相克[n]
    QListWidget* hostileList_ = nullptr;
    QPushButton* toFilterButton_ = nullptr;  // 过滤条件
    QTableView* pairGrid_ = nullptr;

    IssueRangePicker* issueRange_ = nullptr;
    void rangeChoiceChanged();
    void nearChoiceChanged();
    void scrollBarMoved(int position);
    void updateRangeLabel();
    PairDrawRange chosenRange() const;

    PairAffinity affinity_;
    CellTableModel* model_ = nullptr;
};

}  // namespace qorvel
