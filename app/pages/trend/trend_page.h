// TrendPage: the trend analysis page, docked into the tab " 综合分析" — the tab control pc_fxd of its
// sub-pages, the popup menus they share (display mode, automatic scrolling, "过滤条件") and the menu of
// their selection rows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "app/page.h"
#include "app/pages/display_modes.h"

class QAction;
class QMenu;
class QTabWidget;

namespace qorvel {

class AutoScroll;
class DrawingHost;
class TrendSubPage;

class TrendPage : public QWidget, public Page {
  public:
    explicit TrendPage(QWidget* parent = nullptr);

    void pageShown() override;
    void pageClosed() override;
    void typeChanged(bool reloaded) override;
    void historyChanged() override;

    // Whether a drawn number is a ball (modes 0, 1) and whether its number is written on it (0, 2).
    bool ballMode() const { return qorvel::ballMode(displayMode_); }
    bool numberOnMark() const { return qorvel::numberOnMark(displayMode_); }

    // Opens the view menu or the selection-row menu at a global position; `host` (may be null) is the
    // picture "保存图片…" saves.
    void popupViewMenu(TrendSubPage* view, DrawingHost* host, QPoint globalPos);
    void popupSelectionMenu(TrendSubPage* view, QPoint globalPos);

  private:
    QTabWidget* subPageTabs_ = nullptr;
    QMenu* viewMenu_ = nullptr;       // the popup of the table and chart views
    QMenu* selectionMenu_ = nullptr;  // the popup of a selection row

    void buildViewMenu();
    void buildSelectionMenu();
    void addView(TrendSubPage* view, const char* name, const char* caption);
    void setDisplayMode(int mode);
    void tabChanged();
    // Ends the automatic scrolling of the current sub-page.
    void stopScrolling();
    TrendSubPage* currentView() const;

    std::vector<TrendSubPage*> views_;
    AutoScroll* scroll_ = nullptr;
    int displayMode_ = 0;  // 0 球+数字 (default), 1 球, 2 方块+数字, 3 方块
    TrendSubPage* menuView_ = nullptr;
    QPointer<DrawingHost> menuHost_;
    QAction* saveAction_ = nullptr;
};

inline TrendPage* trendPage = nullptr;

}  // namespace qorvel
