#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "app/app_state.h"
#include "app/desktop_tools.h"
#include "app/dialogs/data_transform_dialog.h"
#include "app/dialogs/draw_maintenance_window.h"
#include "app/first_start.h"
#include "app/handover.h"
#include "app/help_page.h"
#include "app/page.h"
#include "app/pages/online_update.h"
#include "app/wait_notice.h"
#include "core/draws/forecast_row.h"
#include "core/draws/history_edit.h"
#include "core/workspace/cold_hot_ranges.h"
#include "core/workspace/supported_type.h"
#include "ui/ball_pictures.h"
#include "ui/label_width.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr int kMinimumScreenWidth = 1024;
constexpr int kStartBackDraws = 12;     // the start-up position: this many draws before the last
constexpr int kUndoConditionFiles = 5;  // "hfset0.zh" .. "hfset4.zh"
constexpr int kPopupOffset = 5;         // the tab popup opens this many pixels right of the click

// One entry of the menus: a page, an action of the window, or a separator (empty name).
struct MenuEntry {
    const char* name;
    const char* caption;
    std::optional<PageId> page;
    void (MainWindow::*action)();
    bool hidden;
};

struct MenuInfo {
    const char* name;
    const char* caption;
    std::vector<MenuEntry> entries;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("f_main");
    buildPageControl();
    buildMenus();
    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName("statusPanel");
    letTextOverflow(statusPanel_);
    statusBar()->addWidget(statusPanel_, 1);
    runCreationStep();
}

void MainWindow::buildPageControl() {
    // With no page open the window says in its middle how to go on, instead of standing empty and grey.
    // The page control and the hint share the central area; they come first among the window's children.
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    pageTabs_ = new QTabWidget(central);
    pageTabs_->setObjectName("pc_main");
    emptyWindowHint_ = new QLabel(central);
    emptyWindowHint_->setObjectName("l_nopage");
    emptyWindowHint_->setAlignment(Qt::AlignCenter);
    centralLayout->addWidget(pageTabs_);
    centralLayout->addWidget(emptyWindowHint_);
    setCentralWidget(central);
    // A sheet is in the page control only while its page is open, so the tabs stand in opening order.
    for (const PageInfo& info : pageTable()) {
        QWidget* sheet = new QWidget(this);
        sheet->setObjectName(info.tabName);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        sheet->hide();
        sheets_.push_back(sheet);
    }
    pageTabs_->hide();
    connect(pageTabs_, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);

    tabMenu_ = new QMenu(this);
    tabMenu_->setObjectName("pm_tabs");
    closePageAction_ = tabMenu_->addAction(QStringLiteral("关闭当前页"));
    closePageAction_->setObjectName("mi_closepage");
    connect(closePageAction_, &QAction::triggered, this, &MainWindow::closeCurrentPage);
    pageTabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pageTabs_->tabBar(), &QWidget::customContextMenuRequested, this,
            &MainWindow::onTabBarContextMenu);
}

void MainWindow::buildMenus() {
    // The "组件" menu: the pages by their menu group, with the window's own entries in groups 1 and 5.
    std::vector<MenuEntry> components;
    constexpr int kComponentGroups = 7;
    for (int group = 0; group < kComponentGroups; ++group) {
        if (group > 0) components.push_back({"", "", std::nullopt, nullptr, false});
        for (const PageInfo& info : pageTable())
            if (info.menuGroup == group)
                components.push_back({info.menuName, info.menuCaption, info.id, nullptr, false});
        if (group == 1)
            components.push_back(
                {"n_lhfx", "蓝号分析", std::nullopt, &MainWindow::analyseSpecialNumbers, true});
        if (group == 5)
            components.push_back(
                {"n_sjbh", "数据变换", std::nullopt, &MainWindow::showDataTransformation, false});
    }
    const MenuInfo menus[] = {
        {"n_zj", "组件", components},
        {"n_sjwh",
         "数据维护",
         {{"n_czxz", "彩种选择", std::nullopt, &MainWindow::chooseLotteryType, false},
          {"", "", std::nullopt, nullptr, false},
          {"n_sjgx", "数据更新", std::nullopt, &MainWindow::showDataMaintenance, false}}},
        {"n_gj",
         "工具",
         {{"n_jsq", "计算器", std::nullopt, &MainWindow::launchCalculator, false},
          {"n_jsb", "记事本", std::nullopt, &MainWindow::launchTextEditor, false}}},
        {"n_bz", "帮助", {{"n_bzzt", "帮助主题", std::nullopt, &MainWindow::showHelp, false}}},
    };
    for (const auto& menuInfo : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuInfo.caption));
        menu->setObjectName(menuInfo.name);
        for (const auto& entry : menuInfo.entries) {
            if (*entry.name == '\0') {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(entry.name);
            action->setVisible(!entry.hidden);
            if (entry.page) {
                const PageId id = *entry.page;
                connect(action, &QAction::triggered, this, [this, id] { openPage(id); });
            } else if (entry.action) {
                connect(action, &QAction::triggered, this, entry.action);
            }
        }
    }
    dataUpdateAction_ = findChild<QAction*>("n_sjgx");
    QAction* exitAction = menuBar()->addAction(QStringLiteral("退出"));
    exitAction->setObjectName("n_tc");
    connect(exitAction, &QAction::triggered, this, &MainWindow::askAndExit);
}

void MainWindow::runCreationStep() {
    Workspace& ws = workspace();
    appState().formulas = std::make_unique<FormulaEvaluator>(ws);
    ws.dataTransformed = false;
    openPageCount_ = 0;
    ws.numberClasses = defaultNumberClassTable();
    ws.programFolder = toUtf8(programFolderFromEnvironment());

    offerSampleHistories(ws.programFolder, this);
    const QString folder = fromUtf8(ws.programFolder.string());
    if (QString error = ensureBallPictures(folder); !error.isEmpty()) showMessage(error, this);
    loadBallPictures(folder);
    if (QString error = ensureHelpPage(); !error.isEmpty()) showMessage(error, this);

    if (Status loaded = ws.loadTypes(); !loaded) showMessage(fromUtf8(loaded.error()), this);
    if (Status supported = applySupportedCurrentType(ws, false); !supported)
        showMessage(fromUtf8(supported.error()), this);
    setTypeCaption(false);

    ws.mainStore.setMessageHandler([this](const std::string& text) { showMessage(fromUtf8(text), this); });
    if (Status opened = ws.openMainStore(); !opened) {
        showMessage(fromUtf8(opened.error()), this);
    } else {
        if (!ws.mainStore.loadWarning().empty()) showMessage(fromUtf8(ws.mainStore.loadWarning()), this);
        if (std::string warning = outOfRangeRecordsWarning(ws); !warning.empty())
            showMessage(fromUtf8(warning), this);
    }
    std::string settingsWarning;
    ws.coldHot = readCheckedColdHotSettings(settingsStore(), settingsWarning);
    if (!settingsWarning.empty()) showMessage(fromUtf8(settingsWarning), this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        appState().screenWidth = screen->geometry().width();
        appState().screenHeight = screen->geometry().height();
        // Without a window manager a maximise request does nothing, so the window starts at screen size.
        setGeometry(screen->availableGeometry());
        move(screen->availableGeometry().topLeft());
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    runFirstShow();
}

void MainWindow::runFirstShow() {
    Workspace& ws = workspace();
    setWindowState(windowState() | Qt::WindowMaximized);
    dockPages();
    hideAllTabs();
    ws.resetDeterminantOrder();

    waitNotice->showText(QStringLiteral("请稍候，正在更新数据."));
    runOnlineUpdateAtStart();
    waitNotice->hide();

    // A forecast row stored by an earlier run leaves memory only; the file keeps it until its next write.
    DrawStore& store = ws.mainStore;
    clearForecastRow(store);
    ws.captureLatestDraw();
    if (!store.isEmpty()) {
        store.last();
        classifyColdHot(store, ws.params, ws.coldHot, store.field(0), ws.coldHotLists);
        store.last();
        store.moveBy(-kStartBackDraws);
    }

    if (appState().screenWidth < kMinimumScreenWidth)
        showMessage(QStringLiteral("请将分辨率调至1024*768以上，否则某些页面不能完全显示"), this);
    openPage(PageId::trend);
}

void MainWindow::dockPages() {
    for (const PageInfo& info : pageTable()) {
        QWidget* page = pageWidget(info.id);
        QWidget* sheet = tabSheet(info.id);
        if (!page || page->parentWidget() == sheet) continue;
        page->setParent(sheet);
        sheet->layout()->addWidget(page);
        page->hide();
    }
}

void MainWindow::hideAllTabs() {
    switchingTabs_ = true;
    while (pageTabs_->count() > 0) pageTabs_->removeTab(0);
    switchingTabs_ = false;
    showEmptyWindow();
}

void MainWindow::showEmptyWindow() {
    pageTabs_->hide();
    const QString type = QStringLiteral("当前彩种：") + fromUtf8(workspace().currentType().name);
    emptyWindowHint_->setText(type + QStringLiteral("\n\n请从“组件”菜单打开所需的页面"));
    emptyWindowHint_->show();
    setStatusText(type);
}

QWidget* MainWindow::pageWidget(PageId id) const {
    return pageInfo(id).window.widget();
}

QWidget* MainWindow::tabSheet(PageId id) const {
    const auto table = pageTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return sheets_[i];
    return nullptr;
}

void MainWindow::activateTab(QWidget* sheet) {
    switchingTabs_ = true;
    pageTabs_->setCurrentWidget(sheet);
    switchingTabs_ = false;
}

void MainWindow::openPage(PageId id) {
    if (drawMaintenanceWindow && drawMaintenanceWindow->isVisible()) drawMaintenanceWindow->close();
    const PageInfo& info = pageInfo(id);
    QWidget* page = pageWidget(id);
    if (page) page->show();
    QWidget* sheet = tabSheet(id);
    if (pageTabs_->indexOf(sheet) < 0) {
        switchingTabs_ = true;
        pageTabs_->insertTab(openPageCount_, sheet, QString::fromUtf8(info.tabCaption));
        ++openPageCount_;
        switchingTabs_ = false;
    }
    emptyWindowHint_->hide();
    pageTabs_->show();
    activateTab(sheet);
    setStatusText(QString::fromUtf8(info.statusText));
    if (Page* hooks = info.window.page()) hooks->pageShown();
}

void MainWindow::closeTab(int index) {
    QWidget* sheet = pageTabs_->widget(index);
    switchingTabs_ = true;
    pageTabs_->removeTab(index);
    switchingTabs_ = false;
    --openPageCount_;
    if (openPageCount_ == 0) showEmptyWindow();
    for (const PageInfo& info : pageTable())
        if (tabSheet(info.id) == sheet)
            if (Page* hooks = info.window.page()) hooks->pageClosed();
}

void MainWindow::closeCurrentPage() {
    const int index = pageTabs_->currentIndex();
    if (openPageCount_ == 0 || index < 0) return;
    closeTab(index);
}

void MainWindow::closeAllPages(QWidget* keepOpen) {
    for (const PageInfo& info : pageTable()) {
        QWidget* page = pageWidget(info.id);
        if (!page || page->isHidden()) continue;
        const int index = pageTabs_->indexOf(tabSheet(info.id));
        if (info.activateBeforeClose && index >= 0) activateTab(tabSheet(info.id));
        page->hide();
        if (Page* hooks = info.window.page()) hooks->pageClosed();
    }
    if (drawMaintenanceWindow && drawMaintenanceWindow->isVisible() && drawMaintenanceWindow != keepOpen)
        drawMaintenanceWindow->close();
    hideAllTabs();
    openPageCount_ = 0;
}

void MainWindow::notifyTypeChanged(bool reloaded) {
    for (const PageInfo& info : pageTable())
        if (Page* hooks = info.window.page()) hooks->typeChanged(reloaded);
}

void MainWindow::notifyHistoryChanged() {
    for (const PageInfo& info : pageTable())
        if (Page* hooks = info.window.page()) hooks->historyChanged();
}

void MainWindow::showDataMaintenance() {
    closeAllPages(drawMaintenanceWindow);
    if (drawMaintenanceWindow) drawMaintenanceWindow->exec();
    notifyHistoryChanged();
}

void MainWindow::showDataTransformation() {
    closeAllPages();
    if (dataTransformDialog) dataTransformDialog->exec();
    notifyHistoryChanged();
}

void MainWindow::analyseSpecialNumbers() {
    handover::dissectIndicator("f_num1", QStringLiteral("蓝号"), 1, workspace().params.specialTo);
}

void MainWindow::launchCalculator() {
    if (!launchFirstAvailable(calculatorPrograms()))
        showMessage(QString::fromUtf8(kNoCalculatorMessage), this);
}

void MainWindow::launchTextEditor() {
    if (!launchFirstAvailable(textEditorPrograms()))
        showMessage(QString::fromUtf8(kNoTextEditorMessage), this);
}

void MainWindow::showHelp() {
    openHelp(this);
}

void MainWindow::askAndExit() {
    if (askYesNo(QStringLiteral("是否退出本软件"), QStringLiteral("退出提示"), this)) close();
}

void MainWindow::onTabChanged(int index) {
    if (switchingTabs_ || index < 0) return;
    setStatusText(pageTabs_->tabText(index));
}

void MainWindow::onTabBarContextMenu(const QPoint& pos) {
    tabMenu_->popup(pageTabs_->tabBar()->mapToGlobal(pos) + QPoint(kPopupOffset, 0));
}

void MainWindow::setStatusText(const QString& text) {
    statusPanel_->setText(text);
}

QString MainWindow::statusText() const {
    return statusPanel_->text();
}

void MainWindow::setTypeCaption(bool originalDataSuffix) {
    const QString name = fromUtf8(workspace().currentType().name);
    setWindowTitle(originalDataSuffix ? name + QStringLiteral("(原始数据)") : name);
}

bool MainWindow::isCurrentPage(PageId id) const {
    return pageTabs_->currentWidget() == tabSheet(id);
}

void MainWindow::setTabCaption(PageId id, const QString& caption) {
    pageTabs_->setTabText(pageTabs_->indexOf(tabSheet(id)), caption);
}

void MainWindow::setDataUpdateEnabled(bool enabled) {
    if (dataUpdateAction_) dataUpdateAction_->setEnabled(enabled);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    runShutdown();
    QMainWindow::closeEvent(event);
}

void MainWindow::runShutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    Workspace& ws = workspace();
    for (const PageInfo& info : pageTable())
        if (Page* hooks = info.window.page()) hooks->programClosing();
    for (int n = 0; n < kUndoConditionFiles; ++n) {
        std::error_code ec;
        std::filesystem::remove(ws.file("hfset" + std::to_string(n) + ".zh"), ec);
    }
    releaseBallPictures();
    openDownloadAddressesIfAsked();
}

}  // namespace qorvel
