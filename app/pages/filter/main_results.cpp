#include "app/pages/filter/main_results.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/app_state.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "app/dialogs/issue_choice_dialog.h"
#include "app/dialogs/text_viewer.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/result_popup.h"
#include "app/status_line.h"
#include "core/combos/combo_filter.h"
#include "core/combos/result_file.h"
#include "core/combos/result_forecast.h"
#include "core/combos/result_ops.h"
#include "core/draws/data_transform.h"
#include "core/draws/forecast_row.h"
#include "core/draws/history_edit.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr const char* kResultFileFilter = "组号结果文件(*.txt)|*.txt";
constexpr const char* kSaveResultsTitle = "保存组号结果";
constexpr const char* kLoadResultsTitle = " 打开组号结果存储文件";
constexpr const char* kSelectForDeleteMessage = "请先在上边的列表中选择一组需要删除的号码";
constexpr const char* kSelectForModifyMessage = "请先在上边的列表中选择一组需要修改的号码";
constexpr const char* kAddCaption = "添加组号";
constexpr const char* kModifyCaption = "修改组号";
constexpr const char* kPrizeCheckText = "正在对奖中，请稍候...";
constexpr const char* kLoadedStatusText = "超强组号  已得到符合条件的红号组有";
constexpr const char* kIssueMissingMessage = "开奖数据中没有这一期";

// The popup, top to bottom.
constexpr PopupEntry<MainResults> kPopupEntries[] = {
    {"mi_bczh", "保存组号", &MainResults::saveResults},
    {"mi_zrzh", "载入组号", &MainResults::loadResults},
    {"", "", nullptr},
    {"mi_jdycq", "加到预测区", &MainResults::addToForecast},
    {"mi_qcycq", "清除预测区", &MainResults::clearForecast},
    {"", "", nullptr},
    {"mi_tjzh", "添加组号", &MainResults::addTicket},
    {"mi_sczh", "删除组号", &MainResults::deleteTicket},
    {"mi_xgzh", "修改组号", &MainResults::modifyTicket},
    {"mi_lczh", "滤除组号", &MainResults::removeListed},
    {"", "", nullptr},
    {"mi_dytzjg", "打印投注结果", &MainResults::printResults},
    {"mi_hfys", "恢复到原始投注结果", &MainResults::restoreOriginal},
    {"mi_dj", "对奖", &MainResults::prizeCheck},
};

std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(toUtf8(name));
}

std::optional<int> defaultIssueChooser() {
    return issueChoiceDialog ? issueChoiceDialog->chooseIssue() : std::nullopt;
}

}  // namespace

MainResults::MainResults(FilterPage& page, QTableWidget* grid)
    : QObject(&page), page_(page), grid_(grid), chooseIssue_(defaultIssueChooser) {
    setObjectName("zh_results");
    popup_ = new QMenu(&page);
    popup_->setObjectName("pm_zqresult");
    addPopupEntries<MainResults>(popup_, this, kPopupEntries, [this] { return busy(); });
    menuButton_ = new QPushButton(QStringLiteral("结果处理"), &page);
    menuButton_->setObjectName("b_jgcl");
    connect(menuButton_, &QPushButton::clicked, this, [this] { popupAt(QCursor::pos()); });

    popupOnRightClick(grid_, this, [this](const QPoint& pos) { popupAt(pos); });
}

QAction* MainResults::entry(const char* name) const {
    return popup_->findChild<QAction*>(name);
}

bool MainResults::busy() const {
    return page_.running();
}

void MainResults::popupAt(const QPoint& globalPos) {
    if (busy()) return;
    updateEntries();
    popup_->popup(globalPos);
}

void MainResults::updateEntries() {
    // Mapping back only makes sense for tickets built on transformed numbers, and only once.
    const bool restorable = workspace().dataTransformed && restoredFingerprint_ != resultFingerprint();
    entry("mi_hfys")->setEnabled(restorable);
}

uint64_t MainResults::resultFingerprint() const {
    const ResultSet& results = page_.filter().results;
    const int n = workspace().params.mainCount;
    uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(results.count());
    for (int k = 1; k <= results.count(); ++k)
        for (int i = 0; i < n && i < kCombinationBytes; ++i)
            h = (h ^ results.slot(k).bytes[i]) * 1099511628211ull;
    return h;
}

int MainResults::selectedSlot() const {
    const QList<QModelIndex> rows = grid_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return 0;
    const ComboFilter& f = page_.filter();
    const int slot = (std::max(1, f.currentPage) - 1) * kResultsPerPage + rows.first().row() + 1;
    return slot <= f.results.count() ? slot : 0;
}

std::vector<int> MainResults::ticketNumbers(int slot) const {
    const Combination& c = page_.filter().results.slot(slot);
    const int n = std::min(workspace().params.mainCount, kCombinationBytes);
    return std::vector<int>(c.bytes.begin(), c.bytes.begin() + n);
}

uint8_t MainResults::hitsAgainstLastDraw(const std::vector<int>& numbers) const {
    int hits = 0;
    for (int v : numbers) hits += std::count(lastPrizeDraw_.begin(), lastPrizeDraw_.end(), v) > 0 ? 1 : 0;
    return static_cast<uint8_t>(hits);
}

void MainResults::showPage(int page, const std::string& status, int selectRow) {
    ComboFilter& f = page_.filter();
    f.currentPage = std::clamp(page, 1, std::max(1, resultPageCount(f.results.count())));
    page_.showResultPage();
    page_.statusLabel_->setText(fromUtf8(status));
    if (selectRow >= 0 && selectRow < grid_->rowCount()) {
        grid_->selectRow(selectRow);
        grid_->scrollToItem(grid_->item(selectRow, 0));
    }
}

void MainResults::showPageOfSlot(int slot) {
    const int page = (slot - 1) / kResultsPerPage + 1;
    showPage(page, page_.filter().resultStatusText(), (slot - 1) % kResultsPerPage);
}

void MainResults::saveResults() {
    const QString name = platform().files->saveFile(&page_, QString::fromUtf8(kSaveResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    const std::filesystem::path file = resultFileName(toUtf8(name));
    if (Status saved = page_.filter().saveResults(file); !saved) {
        showMessage(fromUtf8(saved.error()), &page_);
        return;
    }
    confirmInStatusBar(savedToText(QString::number(page_.filter().results.count()) + QStringLiteral("注"),
                                   fromUtf8(file.string())));
}

void MainResults::loadResults() {
    const QString name = platform().files->openFile(&page_, QString::fromUtf8(kLoadResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    ComboFilter& f = page_.filter();
    if (Status loaded = f.loadResults(pathOf(name)); !loaded) {
        showMessage(fromUtf8(loaded.error()), &page_);
        return;
    }
    restoredFingerprint_.reset();
    page_.continueButton_->setEnabled(true);
    showPage(1, kLoadedStatusText + std::to_string(f.results.count()) + "个");
}

void MainResults::addToForecast() {
    Workspace& ws = workspace();
    const Status added =
        addMainResultToForecast(ws.mainStore, ws.params, page_.filter().results, selectedSlot());
    if (!added) showMessage(fromUtf8(added.error()), &page_);
}

void MainResults::clearForecast() {
    clearForecastRow(workspace().mainStore);
}

void MainResults::addTicket() {
    TicketEditDialog dialog(QString::fromUtf8(kAddCaption), workspace(), &page_);
    const auto numbers = dialog.editTicket({});
    if (!numbers) return;
    ResultSet& results = page_.filter().results;
    Combination c;
    for (std::size_t i = 0; i < numbers->size(); ++i) c.bytes[i] = static_cast<uint8_t>((*numbers)[i]);
    if (page_.filter().hitsShown) c.setHits(workspace().params.mainCount, hitsAgainstLastDraw(*numbers));
    results.append(c);
    showPageOfSlot(results.count());
}

void MainResults::deleteTicket() {
    const int slot = selectedSlot();
    if (slot == 0) {
        showMessage(QString::fromUtf8(kSelectForDeleteMessage), &page_);
        return;
    }
    ResultSet& results = page_.filter().results;
    for (int k = slot; k < results.count(); ++k) results.slot(k) = results.slot(k + 1);
    results.truncate(results.count() - 1);
    if (slot <= results.count())
        showPageOfSlot(slot);
    else if (results.count() > 0)
        showPageOfSlot(results.count());
    else
        showPage(1, page_.filter().resultStatusText());
}

void MainResults::modifyTicket() {
    const int slot = selectedSlot();
    if (slot == 0) {
        showMessage(QString::fromUtf8(kSelectForModifyMessage), &page_);
        return;
    }
    TicketEditDialog dialog(QString::fromUtf8(kModifyCaption), workspace(), &page_);
    const auto numbers = dialog.editTicket(ticketNumbers(slot));
    if (!numbers) return;
    Combination& c = page_.filter().results.slot(slot);
    for (std::size_t i = 0; i < numbers->size(); ++i) c.bytes[i] = static_cast<uint8_t>((*numbers)[i]);
    // A shown hit count stays true to the draw of the last prize check.
    c.setHits(workspace().params.mainCount, page_.filter().hitsShown ? hitsAgainstLastDraw(*numbers) : 0);
    showPageOfSlot(slot);
}

void MainResults::removeListed() {
    if (!removalListDialog) return;
    ComboFilter& f = page_.filter();
    const int mainCount = workspace().params.mainCount;
    const bool applied =
        removalListDialog->removeTickets(mainCount, [&f, mainCount](const std::vector<std::string>& lines) {
            return removeListedCombinations(f.results, lines, mainCount).message;
        });
    if (!applied) return;
    f.hitsShown = false;
    showPage(1, f.resultStatusText());
}

void MainResults::printResults() {
    const ResultSet& results = page_.filter().results;
    std::vector<std::vector<int32_t>> rows;
    rows.reserve(static_cast<std::size_t>(results.count()));
    for (int k = 1; k <= results.count(); ++k) {
        const std::vector<int> numbers = ticketNumbers(k);
        rows.emplace_back(numbers.begin(), numbers.end());
    }
    const std::filesystem::path folder = workspace().programFolder;
    if (Status written = writePrintFile(folder, printLines(rows, true)); !written) {
        showMessage(fromUtf8(written.error()), &page_);
        return;
    }
    const QString file = fromUtf8((folder / kPrintFileName).string());
    openTextDocument(file, &page_);
}

void MainResults::restoreOriginal() {
    Workspace& ws = workspace();
    if (!ws.dataTransformed || restoredFingerprint_ == resultFingerprint()) return;
    ComboFilter& f = page_.filter();
    restoreOriginalResults(ws, f.results);
    // The hit counts belonged to the transformed numbers.
    f.hitsShown = false;
    restoredFingerprint_ = resultFingerprint();
    showPage(f.currentPage, f.resultStatusText());
}

void MainResults::prizeCheck() {
    const std::optional<int> issue = chooseIssue_();
    if (!issue) return;
    Workspace& ws = workspace();
    const DrawStore& store = ws.mainStore;
    const int row = store.rowOfIssue(*issue);
    if (row == 0) {
        showMessage(QString::fromUtf8(kIssueMissingMessage), &page_);
        return;
    }
    page_.statusLabel_->setText(QString::fromUtf8(kPrizeCheckText));
    page_.statusLabel_->repaint();
    const int n = std::min(ws.params.mainCount, kCombinationBytes - 1);
    lastPrizeDraw_.assign(store.row(row).fields.begin() + 1, store.row(row).fields.begin() + 1 + n);
    ComboFilter& f = page_.filter();
    mainPrizeCheck(f.results, n, lastPrizeDraw_);
    f.hitsShown = true;
    showPage(1, f.resultStatusText());
}

}  // namespace qorvel
