// The tab "转换法杀号" of the 转换法杀号 sub-page: the indicator, the conversion levels and the issue range
// to use, and the kill sheet with its hit rate, built on "刷新" with a progress bar.
#pragma once

#include <QWidget>

#include "core/analysis/trend/conversion/conversion_kill.h"
#include "core/views/draw_surface.h"

class QComboBox;
class QProgressBar;
class QPushButton;

namespace qorvel {

class CellGrid;
class IssueRangePicker;

class ConversionKillTab : public QWidget {
  public:
    explicit ConversionKillTab(QWidget* parent);

    // The issue combos over the history, keeping the choices that are still there.
    void fillRanges();
    // "刷新": the sheet over the chosen range; nothing when its first issue is not in the history.
    void rebuild();

    const KillSheet& sheet() const { return sheet_; }

  private:
    QComboBox* indicatorBox_ = nullptr;
    QComboBox* firstLevelBox_ = nullptr;
    QComboBox* lastLevelBox_ = nullptr;
    IssueRangePicker* range_ = nullptr;
    QComboBox* killColumnWidthBox_ = nullptr;  // 杀号列的宽度
    QPushButton* refreshButton_ = nullptr;     // 刷新
    QProgressBar* progressBar_ = nullptr;
    CellGrid* sheetGrid_ = nullptr;

    void fillGrid();
    void setTextColumnWidths();
    void paintCell(DrawSurface& s, const Rect& cell, int row, int col);

    KillSheet sheet_;
};

}  // namespace qorvel
