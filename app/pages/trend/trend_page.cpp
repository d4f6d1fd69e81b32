/*
 * Builds the trend analysis page: a tab control of sub-pages and two popup menus that all
 * sub-pages share. A sub-page opens a menu through popupViewMenu or popupSelectionMenu. These
 * record the calling view and its drawing host, so the menu's actions act on that view. The
 * display mode and automatic scrolling belong to the page and apply to whichever sub-page is in
 * front. Tab changes and the Page hooks stop scrolling and call refresh on the front sub-page
 * only.
 */
#include "app/pages/trend/trend_page.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/handover.h"
#include "app/pages/display_modes.h"
#include "app/pages/trend/combination/combination_tabs.h"
#include "app/pages/trend/conversion/conversion_view.h"
#include "app/pages/trend/data_tables_view.h"
#include "app/pages/trend/determinant/determinant_view.h"
#include "app/pages/trend/distribution_view.h"
#include "app/pages/trend/image_views.h"
#include "app/pages/trend/indicator_trend_view.h"
#include "app/pages/trend/omission_view.h"
#include "app/pages/trend/trend_sub_page.h"
#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"

namespace qorvel {

TrendPage::TrendPage(QWidget* parent) : QWidget(parent) {
    setObjectName("f_fxd");
    subPageTabs_ = new QTabWidget(this);
    subPageTabs_->setObjectName("pc_fxd");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(subPageTabs_);

    buildViewMenu();
    buildSelectionMenu();

    // Tabs appear in the order of these calls. views_ receives only the sub-pages added through
    // addView, not the image or combination tabs added after them.
    addView(new DeterminantView(this, subPageTabs_), "ts_hns", "行列式");
    addView(new IndicatorTrendView(this, subPageTabs_), "ts_zbzs", "指标走势");
    addView(new DataTablesView(this, subPageTabs_), "ts_cgsjb", "常规数据表");
    addView(new DistributionView(this, subPageTabs_), "ts_fbt", "主号分布图");
    addView(new OmissionView(this, subPageTabs_, false), "ts_zhyltb", "主号遗漏图表");
    addView(new OmissionView(this, subPageTabs_, true), "ts_wsyltb", "尾数遗漏图表");
    addView(new ConversionView(this, subPageTabs_), "ts_zhb1", "转换法杀号");
    addImageViewTabs(subPageTabs_);
    addCombinationTabs(this, subPageTabs_);
    // The page opens on 指标走势, though 行列式 comes before it.
    subPageTabs_->setCurrentWidget(subPageTabs_->findChild<QWidget*>("ts_zbzs"));
    // This is connected only after every tab is added and the start tab chosen, so building the
    // tabs triggers no tabChanged and no refresh during construction.
    connect(subPageTabs_, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
}

void TrendPage::addView(TrendSubPage* view, const char* name, const char* caption) {
    view->setObjectName(name);
    views_.push_back(view);
    subPageTabs_->addTab(view, QString::fromUtf8(caption));
}

void TrendPage::buildViewMenu() {
    viewMenu_ = new QMenu(this);
    viewMenu_->setObjectName("pm_view");
    // Mode 0 is checked at first, which matches the initial value of displayMode_. Every choice
    // goes through setDisplayMode.
    addDisplayModeMenu(viewMenu_, this, 0, [this](int mode) { setDisplayMode(mode); });
    viewMenu_->addSeparator();
    // The scrolling moves whichever sub-page is in front; only a sub-page that is a view can scroll.
    AutoScrollOptions scrolling;
    scrolling.tickState = false;
    scrolling.timerName = "t_scroll";
    // Scrolling cannot start while the front tab is not a TrendSubPage. The step callback also
    // returns false when the front view is gone or does not scroll.
    scrolling.canStart = [this] { return currentView() != nullptr; };
    scroll_ = new AutoScroll(
        viewMenu_, std::move(scrolling),
        [this](int direction) {
            TrendSubPage* view = currentView();
            return view && view->scrollStep(direction);
        },
        this);
    viewMenu_->addSeparator();
    QAction* conditions = viewMenu_->addAction(QString::fromUtf8("过滤条件"));
    conditions->setObjectName("mi_glcond");
    connect(conditions, &QAction::triggered, this, [this] {
        // Passes the selected main numbers of the sub-page that last opened a menu, or an empty
        // list when no sub-page has.
        handover::addSelfSetThroughDialog(menuView_ ? menuView_->selectedMainNumbers() : std::vector<int>{});
    });
    viewMenu_->addSeparator();
    saveAction_ = viewMenu_->addAction(QString::fromUtf8(kSavePictureCaption));
    saveAction_->setObjectName("mi_savepicture");
    connect(saveAction_, &QAction::triggered, this, [this] {
        // menuHost_ is a QPointer, so a host destroyed after the menu opened leaves it null and
        // the save does nothing.
        if (menuHost_) menuHost_->savePictureAs();
    });
}

void TrendPage::buildSelectionMenu() {
    selectionMenu_ = new QMenu(this);
    selectionMenu_->setObjectName("pm_selection");
    struct Entry {
        const char* name;
        const char* caption;
        void (TrendSubPage::*act)();
    };
    const Entry entries[] = {{"mi_clearselection", "清除选号区", &TrendSubPage::clearSelection},
                             {"mi_importselection", "将选号导入到预测区", &TrendSubPage::importSelection},
                             {"mi_clearforecast", "清除预测区", &TrendSubPage::clearForecast}};
    for (const Entry& e : entries) {
        QAction* a = selectionMenu_->addAction(QString::fromUtf8(e.caption));
        a->setObjectName(e.name);
        // The member pointer is captured by value, so each action keeps its own entry after the
        // loop ends. It is called on the view recorded by the most recent popup.
        connect(a, &QAction::triggered, this, [this, act = e.act] {
            if (menuView_) (menuView_->*act)();
        });
    }
}

void TrendPage::popupViewMenu(TrendSubPage* view, DrawingHost* host, QPoint globalPos) {
    menuView_ = view;
    menuHost_ = host;
    // The save entry is shown only when the caller passes a picture host.
    saveAction_->setVisible(host != nullptr);
    viewMenu_->popup(globalPos);
}

void TrendPage::popupSelectionMenu(TrendSubPage* view, QPoint globalPos) {
    menuView_ = view;
    selectionMenu_->popup(globalPos);
}

void TrendPage::setDisplayMode(int mode) {
    displayMode_ = mode;
    // Only the sub-page in front is told of the new mode; the others are not notified here.
    if (TrendSubPage* view = currentView()) view->displayModeChanged();
}

void TrendPage::stopScrolling() {
    scroll_->stop();
}

TrendSubPage* TrendPage::currentView() const {
    // A tab whose widget is not a TrendSubPage gives null, and every caller here skips it.
    return dynamic_cast<TrendSubPage*>(subPageTabs_->currentWidget());
}

void TrendPage::tabChanged() {
    // Leaving a sub-page ends its automatic scrolling; the one shown is rebuilt from the history.
    stopScrolling();
    // A tab change while the page is hidden rebuilds nothing. pageShown refreshes the front view
    // when the page appears.
    if (TrendSubPage* view = currentView(); view && isVisible()) view->refresh();
}

void TrendPage::pageShown() {
    if (TrendSubPage* view = currentView()) view->refresh();
}

void TrendPage::pageClosed() {
    stopScrolling();
}

void TrendPage::typeChanged(bool reloaded) {
    stopScrolling();
    // Only a reload tells every sub-page tab, shown or not, to drop what it kept from the previous
    // type. The front one is rebuilt in both cases.
    if (reloaded)
        for (int i = 0; i < subPageTabs_->count(); ++i)
            if (auto* view = dynamic_cast<TrendSubPage*>(subPageTabs_->widget(i))) view->typeChanged();
    if (TrendSubPage* view = currentView()) view->refresh();
}

void TrendPage::historyChanged() {
    if (TrendSubPage* view = currentView()) view->refresh();
}

}  // namespace qorvel
