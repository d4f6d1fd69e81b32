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

class ConversionKillTab : public QWidget {
  public:
    explicit ConversionKillTab(QWidget* parent);

    // The issue combos over the history, keeping the choices that are still there.
    void fillRanges();
    // "刷新": the sheet over the chosen range; nothing when its first issue is not in the history.
    void rebuild();

    const KillSheet& sheet() const { return sheet_; }

  private:
    QComboBox* cb_zhb1sh_zb = nullptr;
    QComboBox* cb_zhb1sh_param1 = nullptr;
    QComboBox* cb_zhb1sh_param2 = nullptr;
    QComboBox* cb_zhb1sh_qsfrom = nullptr;
    QComboBox* cb_zhb1sh_qsto = nullptr;
    QComboBox* cb_zhb1sh_shwidth = nullptr;   // 杀号列的宽度
    QPushButton* b_zhb1sh_refresh = nullptr;  // 刷新
    QProgressBar* pb_zhb1sh = nullptr;
    CellGrid* sg_zhb1sh = nullptr;

    void fillGrid();
    void setTextColumnWidths();
    void paintCell(DrawSurface& s, const Rect& cell, int row, int col);

    KillSheet sheet_;
};

}  // namespace qorvel
