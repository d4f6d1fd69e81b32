// SchemeSynthesisWindow: the scheme synthesis window "方案综合" — the lists of several schemes side by side
// draw by draw with their combined list ("方案组合"), the same at one chosen draw ("方案比较"), and the
// hand-over of the combined list to the filter page.
#pragma once

#include <QDialog>
#include <vector>

#include "core/killbanker/scheme_synthesis.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qorvel {

class SchemeSynthesisWindow : public QDialog {
  public:
    explicit SchemeSynthesisWindow(QWidget* parent = nullptr);

    // Shows the window (not modal) with fresh issue lists and the active tab brought up to date.
    void showWindow();
    void updateCombination();
    void updateComparison();
    // "方案组合设置" of either tab, then the tab is brought up to date.
    void editSchemesInUse();
    // "自设条件过滤" / "过滤条件": the combined list of the tab to the filter page's self-set condition.
    void handOverCombined(bool comparison);
    // "自定义指标过滤": the custom target with the range 0..999 to the filter page's custom condition.
    void handOverIndicator(bool comparison);
    const SchemeUseList& schemesInUse() const { return uses_; }

  private:
    QTabWidget* synthesisTabs_ = nullptr;
    QTableWidget* combinationGrid_ = nullptr;
    QComboBox* combinationTypeBox_ = nullptr;
    QComboBox* combinationCountBox_ = nullptr;
    QComboBox* combinationDisplayBox_ = nullptr;
    QComboBox* combinationStartIssueBox_ = nullptr;
    QComboBox* columnWidthBox_ = nullptr;
    QComboBox* combinedColumnWidthBox_ = nullptr;
    QPushButton* combinationUpdateButton_ = nullptr;
    QPushButton* combinationSettingsButton_ = nullptr;
    QPushButton* combinationToSelfSetButton_ = nullptr;
    QPushButton* combinationToIndicatorButton_ = nullptr;
    QTableWidget* comparisonGrid_ = nullptr;
    QComboBox* comparisonIssueBox_ = nullptr;
    QLineEdit* comparisonDrawField_ = nullptr;
    QComboBox* comparisonTypeBox_ = nullptr;
    QComboBox* comparisonCountBox_ = nullptr;
    QComboBox* comparisonDisplayBox_ = nullptr;
    QPushButton* comparisonUpdateButton_ = nullptr;
    QPushButton* comparisonSettingsButton_ = nullptr;
    QPushButton* comparisonToSelfSetButton_ = nullptr;
    QPushButton* comparisonToIndicatorButton_ = nullptr;
    QLabel* indicatorNameLabel_ = nullptr;
    QLineEdit* indicatorNameField_ = nullptr;
    QLabel* indicatorValueLabel_ = nullptr;
    QLineEdit* indicatorValueField_ = nullptr;

    QWidget* buildCombinationTab();
    QWidget* buildComparisonTab();
    void fillIssues();
    // The request of a tab; false (message shown) when the type's set is missing.
    bool request(QComboBox* style, QComboBox* count, QComboBox* display, SynthesisRequest& r);
    void fillCounts(QComboBox* style, QComboBox* count);
    void applyWidths();
    void showCustomFields();

    SchemeUseList uses_;
    std::vector<int32_t> combined_[2];  // the last combined list of each tab
    int32_t comparedTarget_ = -1;
    bool updating_ = false;
};

inline SchemeSynthesisWindow* schemeSynthesisWindow = nullptr;

// The page's synthesis window (made on first use when the page has not made it).
SchemeSynthesisWindow& schemeSynthesis();

}  // namespace qorvel
