// The tab "转换表" of the 转换法杀号 sub-page: the chosen indicator's value and its 200 conversions for every
// draw in one grid that paints only the cells in view, and the tools on one column: "计算对应值",
// "导出指定列" and "指标剖析".
#pragma once

#include <QWidget>
#include <memory>

#include "core/analysis/trend/conversion/conversion_table.h"
#include "core/views/draw_surface.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qorvel {

class CellGrid;

class ConversionTableTab : public QWidget {
  public:
    explicit ConversionTableTab(QWidget* parent);

    // The table again for the chosen indicator; the cursor on its last row.
    void rebuild();
    void computeCorresponding();  // 计算对应值
    void exportColumn();          // 导出指定列
    void dissectColumn();         // 指标剖析
    // The chosen column: 0 the value, k conversion k.
    int chosenLevel() const;

    const ConversionTable* table() const { return table_.get(); }

  private:
    QComboBox* indicatorBox_ = nullptr;     // the indicator
    QPushButton* refreshButton_ = nullptr;  // 刷新
    CellGrid* tableGrid_ = nullptr;
    QComboBox* columnBox_ = nullptr;                // 要分析的列
    QLineEdit* forecastValueField_ = nullptr;       // 此列的预测期取值
    QPushButton* correspondButton_ = nullptr;       // 计算对应值
    QLineEdit* correspondingValueField_ = nullptr;  // 对应指标值
    QPushButton* exportButton_ = nullptr;           // 导出指定列
    QPushButton* dissectButton_ = nullptr;          // 指标剖析

    void paintCell(DrawSurface& s, const Rect& cell, int row, int col);
    std::string cellText(int row, int col) const;
    std::string code() const;

    std::unique_ptr<ConversionTable> table_;
    std::vector<std::string> numbers_;  // the 开奖号 texts, built with the table
};

}  // namespace qorvel
