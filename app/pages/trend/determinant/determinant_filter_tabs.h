// The three filter tabs of the 行列式 sub-page: "行列式出号个数过滤设置" (a self-set condition over the
// numbers of ticked rows and columns), "空行空列过滤设置" (the empty-line code) and "行列形态过滤设置" (the
// line-pattern code), each with its "过滤助手".
#pragma once

#include <QWidget>
#include <array>

#include "core/analysis/trend/determinant/determinant_conditions.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qorvel {

class DeterminantView;

class DeterminantCountTab : public QWidget {
  public:
    DeterminantCountTab(const DeterminantView* view, QWidget* parent);

    void exportCondition();  // 导出到过滤系统
    void reset();            // 重置
    void assistant();        // 过滤助手
    TickedLines tickedLines() const;

  private:
    std::array<QCheckBox*, kLineBoxes> rowChecks_{};     // cb_r1 … cb_r11
    std::array<QCheckBox*, kLineBoxes> columnChecks_{};  // cb_c1 … cb_c11
    QLineEdit* countField_ = nullptr;
    QCheckBox* toleranceCheck_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* assistantButton_ = nullptr;

    const DeterminantView* view_;
};

class DeterminantEmptyTab : public QWidget {
  public:
    DeterminantEmptyTab(const DeterminantView* view, QWidget* parent);

    void showSize();  // C and R into the disabled fields
    void exportCondition();
    void reset();
    void assistant();
    int kind() const;

  private:
    QLineEdit* countField_ = nullptr;
    QRadioButton* emptyRowsRadio_ = nullptr;
    QRadioButton* emptyColumnsRadio_ = nullptr;
    QRadioButton* emptyLinesRadio_ = nullptr;
    QCheckBox* toleranceCheck_ = nullptr;
    QLineEdit* columnCountField_ = nullptr;
    QLineEdit* rowCountField_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* assistantButton_ = nullptr;

    const DeterminantView* view_;
};

class DeterminantPatternTab : public QWidget {
  public:
    DeterminantPatternTab(const DeterminantView* view, QWidget* parent);

    void showSize();
    void toFilter();  // 转至过滤设置
    void assistant();
    int kind() const;

  private:
    QRadioButton* rowPatternRadio_ = nullptr;
    QRadioButton* columnPatternRadio_ = nullptr;
    QLineEdit* columnCountField_ = nullptr;
    QLineEdit* rowCountField_ = nullptr;
    QPushButton* toFilterButton_ = nullptr;
    QPushButton* assistantButton_ = nullptr;

    const DeterminantView* view_;
};

}  // namespace qorvel
