// DeterminantView: the sub-page "行列式" of the trend analysis page — the picture i_hns of one matrix per
// draw with the selection area last, the operations tab "行列式操作" (page size, matrices per row, the
// determinant list, sizes, moving along the history, random and designed orders) and the three filter tabs.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/trend/determinant/determinant_drawing.h"
#include "app/pages/trend/trend_sub_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qorvel {

class DrawingHost;

class DeterminantView : public TrendSubPage {
  public:
    DeterminantView(TrendPage* page, QWidget* parent);

    // Showing the sub-page: the last P − 1 draws and the selection area, the list choice applied again.
    void refresh() override;

    // drawDeterminants: the page from the cursor, drawn again.
    void drawDeterminants();
    // The change of cb_sort: the regular order, a built-in determinant, or (for "自定义行列式") a redraw.
    void applyListChoice();
    // "产生随机顺序  " with the generator seeded by `seed`.
    void randomiseOrder(uint32_t seed);
    // "设置行列式": the design and save dialogs, then the design applied.
    void designMatrix();
    // A press on the picture at `pos`.
    void picturePressed(QPoint pos, Qt::MouseButton button);

    const Determinant& determinant() const { return determinant_; }
    const DeterminantSelection& selection() const { return selection_; }
    const std::vector<DeterminantEntry>& pageEntries() const { return entries_; }
    const std::optional<SelectionArea>& selectionArea() const { return selectionArea_; }
    int perPage() const;
    int perRow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DrawingHost* i_hns = nullptr;
    QTabWidget* pc_hns = nullptr;
    QComboBox* cb_hns_showqs = nullptr;   // 每页行列个数
    QComboBox* cb_hns_x_count = nullptr;  // 每排行列个数
    QComboBox* cb_sort = nullptr;         // 行列类型
    QRadioButton* rb_55 = nullptr;
    QRadioButton* rb_selfsize = nullptr;
    QComboBox* cb_selfsize_col = nullptr;
    QComboBox* cb_selfsize_row = nullptr;
    QLineEdit* e_hnsqs = nullptr;
    QPushButton* Button3 = nullptr;   // 跳转
    QPushButton* Button4 = nullptr;   // 上一页
    QPushButton* Button5 = nullptr;   // 下一页
    QPushButton* Button13 = nullptr;  // 上一条
    QPushButton* Button14 = nullptr;  // 下一条
    QPushButton* b_genrandsx = nullptr;
    QPushButton* b_modrandsx = nullptr;
    QLineEdit* e_hns_qm = nullptr;
    QLineEdit* e_hns_c = nullptr;
    QLineEdit* e_hns_r = nullptr;

    QWidget* buildOperationsTab();
    void loadList();
    void chooseRegular();
    void showDeterminant();
    void jump();
    void applyDesign(const Determinant& design);

    Determinant determinant_;
    DeterminantSelection selection_{};
    std::vector<DeterminantEntry> entries_;
    std::optional<SelectionArea> selectionArea_;
};

}  // namespace qorvel
