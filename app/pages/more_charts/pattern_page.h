// MoreChartsPatternPage: the sheet "综合形态" of the more-charts page — every draw with a class digit for
// each number and each gap, by the chosen class, optionally on the tails and with the gap column hidden.
#pragma once

#include <QWidget>
#include <array>

#include "core/analysis/more_charts/pattern_table.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableView;

namespace qorvel {

class CellTableModel;

constexpr int kPatternClassKinds = 8;

class MoreChartsPatternPage : public QWidget {
  public:
    explicit MoreChartsPatternPage(QWidget* parent = nullptr);

    // Rebuilds the table from the controls (the sheet shown, a radio or check box clicked, the divisor
    // changed under "除"); the last row is selected.
    void rebuild();

    const PatternTable& table() const { return table_; }
    PatternTableOptions options() const;

  private:
    // The class radios in the order of PatternClassKind: rb_zhxt_dx "大小" … rb_zhxt_cs "除".
    std::array<QRadioButton*, kPatternClassKinds> classRadios_{};
    QComboBox* divisorBox_ = nullptr;     // the divisor of "除"
    QCheckBox* tailsCheck_ = nullptr;     // 尾号分析
    QCheckBox* hideGapsCheck_ = nullptr;  // 隐掉间隔数
    QTableView* patternGrid_ = nullptr;

    QButtonGroup* kinds_ = nullptr;
    PatternTable table_;
    CellTableModel* model_ = nullptr;
};

}  // namespace qorvel
