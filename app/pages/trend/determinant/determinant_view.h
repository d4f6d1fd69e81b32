// DeterminantView: the sub-page "行列式" of the trend analysis page — the picture i_hns of one matrix per
// draw with the selection area last, the operations tab "行列式操作" (page size, matrices per row, the
// determinant list, sizes, moving along the history, random and designed orders) and the three filter tabs.
#pragma once

#include <optional>
#include <vector>

#include "app/pages/trend/trend_sub_page.h"
#include "core/analysis/trend/determinant/determinant_drawing.h"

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
    DrawingHost* pictureHost_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* perPageBox_ = nullptr;     // 每页行列个数
    QComboBox* perRowBox_ = nullptr;      // 每排行列个数
    QComboBox* listChoiceBox_ = nullptr;  // 行列类型
    QRadioButton* regularSizeRadio_ = nullptr;
    QRadioButton* customSizeRadio_ = nullptr;
    QComboBox* customColumnsBox_ = nullptr;
    QComboBox* customRowsBox_ = nullptr;
    QLineEdit* jumpIssueField_ = nullptr;
    QPushButton* jumpButton_ = nullptr;          // 跳转
    QPushButton* previousPageButton_ = nullptr;  // 上一页
    QPushButton* nextPageButton_ = nullptr;      // 下一页
    QPushButton* previousDrawButton_ = nullptr;  // 上一条
    QPushButton* nextDrawButton_ = nullptr;      // 下一条
    QPushButton* randomOrderButton_ = nullptr;
    QPushButton* designButton_ = nullptr;
    QLineEdit* determinantNameField_ = nullptr;
    QLineEdit* columnCountField_ = nullptr;
    QLineEdit* rowCountField_ = nullptr;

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
