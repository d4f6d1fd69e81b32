// ResultPager: the main result set of the filter page as the user pages through it — the result grid,
// the count and page labels and the buttons "首页", "上页", "下页" and "尾页". The page places the grid and
// the bar, and the result popup adds its button to the bar.
#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace qorvel {

class ComboFilter;

class ResultPager {
  public:
    // Creates the grid and the bar's labels and buttons in `box`, in the order the focus moves through
    // them, and wires the paging buttons.
    ResultPager(ComboFilter& filter, QWidget* box);

    QTableWidget* grid() const { return grid_; }
    // The row of the labels and the paging buttons, with room for more buttons at its end.
    QHBoxLayout* bar() const { return bar_; }
    // Gives the grid room for its header, `rows` rows and a horizontal scroll bar.
    void keepRoomForRows(int rows);

    // Shows the current page of the result set with its count and page labels.
    void showPage();
    // Makes `page` the current page and shows it.
    void goToPage(int page);

  private:
    ComboFilter& filter_;
    QTableWidget* grid_ = nullptr;
    QHBoxLayout* bar_ = nullptr;
    QLabel* resultCountLabel_ = nullptr;
    QLabel* pageInfoLabel_ = nullptr;
    QPushButton* firstPageButton_ = nullptr;
    QPushButton* priorPageButton_ = nullptr;
    QPushButton* nextPageButton_ = nullptr;
    QPushButton* lastPageButton_ = nullptr;
};

}  // namespace qorvel
