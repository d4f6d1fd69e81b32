// MoreChartsChartPage: one of the three owner-drawn chart sheets of the more-charts page — "特性分布" (tail,
// odd/even or prime/composite of every number position), "扩展图表" (count indicators, zone counts, the
// sum) or "田野走势图" (every position mapped to a column of a number matrix) — with its scroll bars,
// selection row and automatic scrolling.
#pragma once

#include <QWidget>

#include "core/analysis/more_charts/chart_sheets.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace qorvel {

class AutoScroll;
class DrawingHost;

class MoreChartsChartPage : public QWidget {
  public:
    enum class Kind { Feature, Extended, Field };

    MoreChartsChartPage(Kind kind, QWidget* parent = nullptr);

    // The sheet was shown: redrawn; the field chart first reloads the matrix of its style.
    void sheetShown();
    // Page shown: the field chart goes back to its first style.
    void selectFirstStyle();
    // The view choice changed: newest rows, no selection, no horizontal scroll.
    void resetView();
    void redraw();
    void cellClicked(int col, int row, Qt::MouseButton button);
    void clearSelectionRow();
    void startScrolling();
    void stopScrolling();

    Kind kind() const { return kind_; }
    const OwnerDrawnGrid& grid() const { return grid_; }
    const ChartSettings& settings() const { return settings_; }

  private:
    DrawingHost* chartImage_ = nullptr;
    QScrollBar* verticalScrollBar_ = nullptr;
    QScrollBar* horizontalScrollBar_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* startScrollAction_ = nullptr;
    QAction* stopScrollAction_ = nullptr;
    QTimer* scrollTimer_ = nullptr;  // the timer of the automatic scrolling
    // 特性分布
    QRadioButton* tailRadio_ = nullptr;            // 尾号
    QRadioButton* oddEvenRadio_ = nullptr;         // 奇偶
    QRadioButton* primeCompositeRadio_ = nullptr;  // 质合
    // 扩展图表
    QRadioButton* countsRadio_ = nullptr;      // 个数图
    QRadioButton* zoneCountsRadio_ = nullptr;  // 分区出号个数
    QComboBox* zoneCountBox_ = nullptr;
    QRadioButton* sumRadio_ = nullptr;  // 和值分布
    // 田野走势图
    QComboBox* fieldStyleBox_ = nullptr;
    QLineEdit* fieldNameField_ = nullptr;
    QComboBox* matrixColumnsBox_ = nullptr;
    QComboBox* matrixRowsBox_ = nullptr;
    QCheckBox* fieldTailCheck_ = nullptr;

    QWidget* buildFeatureControls();
    QWidget* buildExtendedControls();
    QWidget* buildFieldControls();
    void buildMenu();
    QRadioButton* addViewRadio(QWidget* parent, const char* name, const char* caption, ChartView view);
    void fillStyles();
    void loadStyle();
    void render(DrawSurface& surface, int width, int height);
    void syncScrollBars();

    Kind kind_;
    OwnerDrawnGrid grid_;
    ChartSettings settings_;
    AutoScroll* scroll_ = nullptr;
    bool syncing_ = false;
};

}  // namespace qorvel
