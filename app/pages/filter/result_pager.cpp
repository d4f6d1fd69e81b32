/*
 * Builds the paged view of the filter's result set and moves between its pages. The constructor
 * makes the grid, the count and page labels and four paging buttons. Each button sets
 * filter_.currentPage through goToPage, and showPage reads that page back with currentResultPage
 * and refills the grid and the labels. The current page lives in the ComboFilter, so the pager
 * keeps no page state of its own.
 */
#include "app/pages/filter/result_pager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/filter/result_grid.h"
#include "core/combos/combo_filter.h"
#include "core/combos/result_set.h"
#include "ui/label_width.h"

namespace qorvel {

ResultPager::ResultPager(ComboFilter& filter, QWidget* box) : filter_(filter) {
    grid_ = new QTableWidget(box);
    grid_->setObjectName("sg_zqresult");
    setUpResultGrid(grid_);
    bar_ = new QHBoxLayout();
    resultCountLabel_ = new QLabel(box);
    resultCountLabel_->setObjectName("l_zhgl_tzresult");
    pageInfoLabel_ = new QLabel(box);
    pageInfoLabel_->setObjectName("l_zh_pageinfo");
    for (QLabel* label : {resultCountLabel_, pageInfoLabel_}) letTextOverflow(label);
    bar_->addWidget(resultCountLabel_);
    bar_->addWidget(pageInfoLabel_);
    // The stretch pushes the paging buttons, and any buttons added later, to the right of the
    // labels.
    bar_->addStretch();
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
    } paging[] = {{&firstPageButton_, "b_zh_firstpage", "首页"},
                  {&priorPageButton_, "b_zh_priorpage", "上页"},
                  {&nextPageButton_, "b_zh_nextpage", "下页"},
                  {&lastPageButton_, "b_zh_lastpage", "尾页"}};
    for (const auto& p : paging) {
        *p.button = new QPushButton(QString::fromUtf8(p.caption), box);
        (*p.button)->setObjectName(p.name);
        bar_->addWidget(*p.button);
    }
    // The grid is the context of each connection, so the handlers are dropped when the grid is
    // destroyed.
    QObject::connect(firstPageButton_, &QPushButton::clicked, grid_, [this] { goToPage(1); });
    QObject::connect(priorPageButton_, &QPushButton::clicked, grid_, [this] {
        if (filter_.currentPage > 1) goToPage(filter_.currentPage - 1);
    });
    QObject::connect(nextPageButton_, &QPushButton::clicked, grid_, [this] {
        if (filter_.currentPage < resultPageCount(filter_.results.count())) goToPage(filter_.currentPage + 1);
    });
    // max keeps the target at page 1 or more, even when resultPageCount gives 0.
    QObject::connect(lastPageButton_, &QPushButton::clicked, grid_,
                     [this] { goToPage(std::max(1, resultPageCount(filter_.results.count()))); });
}

// The header has no labels yet when the page is built, so its height is measured generously.
void ResultPager::keepRoomForRows(int rows) {
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    // Example: with rows 22 px high, a header hint of 20 px and 10 rows, this gives 44 + 220, plus
    // the scroll bar extent and two frame widths.
    const int headerHeight = std::max(grid_->horizontalHeader()->sizeHint().height(), 2 * rowHeight);
    grid_->setMinimumHeight(headerHeight + rows * rowHeight +
                            grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * grid_->frameWidth());
}

void ResultPager::showPage() {
    const ResultPage page = filter_.currentResultPage();
    const int count = filter_.results.count();
    resultCountLabel_->setText(QString::fromStdString(resultCountLabel(count)));
    pageInfoLabel_->setText(QString::fromStdString(resultPageLabel(page.page, page.pages)));
    // mainCount sets how many columns after the serial column are coloured as numbers.
    fillResultGrid(grid_, page.headers, page.rows, workspace().params.mainCount);
}

void ResultPager::goToPage(int page) {
    // The page is stored as given. The buttons ask only for 1, for max(1, page count), or for a
    // neighbour they have checked against the count.
    filter_.currentPage = page;
    showPage();
}

}  // namespace qorvel
