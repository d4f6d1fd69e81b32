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
    std::array<QCheckBox*, kLineBoxes> cb_r{};  // cb_r1 … cb_r11
    std::array<QCheckBox*, kLineBoxes> cb_c{};  // cb_c1 … cb_c11
    QLineEdit* e_chgs = nullptr;
    QCheckBox* cb_hns_rc = nullptr;
    QPushButton* b_dcfilter = nullptr;
    QPushButton* b_reset = nullptr;
    QPushButton* b_hns_glzs = nullptr;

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
    QLineEdit* e_hns_filter2 = nullptr;
    QRadioButton* rb_khgs = nullptr;
    QRadioButton* rb_kngs = nullptr;
    QRadioButton* rb_khkngs = nullptr;
    QCheckBox* cb_hns_filter2_rc = nullptr;
    QLineEdit* e_hns_filter2_n = nullptr;
    QLineEdit* e_hns_filter2_h = nullptr;
    QPushButton* b_hns_filter2_dc = nullptr;
    QPushButton* b_hns_filter2_reset = nullptr;
    QPushButton* b_hns_filter2_history = nullptr;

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
    QRadioButton* rb_hzhxt = nullptr;
    QRadioButton* rb_nzhxt = nullptr;
    QLineEdit* e_hns_filter3_n = nullptr;
    QLineEdit* e_hns_filter3_h = nullptr;
    QPushButton* b_hns_filter3_tofilter = nullptr;
    QPushButton* b_hns_filter3_glzs = nullptr;

    const DeterminantView* view_;
};

}  // namespace qorvel
