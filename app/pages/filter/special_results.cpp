/*
 * Builds the right-click menu of a special result view and runs each menu entry against the page's
 * SpecialResultSet, the forecast row of the main store, or a result file. Entry k of the set is
 * row k - 1 of the view. selectedEntry and selectEntry convert between the two, and entry 0 means
 * "none". Every entry that changes the set calls the owner's changed_ callback, and only then
 * reselects a row. That order matters because the callback redraws the view, and selectEntry
 * checks k against the view's current row count. The menu does not open while the page is running.
 */
#include "app/pages/filter/special_results.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/result_popup.h"
#include "app/status_line.h"
#include "core/combos/result_file.h"
#include "core/combos/result_forecast.h"
#include "core/combos/special_filter.h"
#include "core/draws/forecast_row.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr const char* kResultFileFilter = "副区组号结果文件(*.txt)|*.txt";
constexpr const char* kSaveResultsTitle = "保存副区组号结果";
constexpr const char* kLoadResultsTitle = " 打开副区组号结果存储文件";
constexpr const char* kAddCaption = "添加组号";
constexpr const char* kModifyCaption = "修改副区组号";

// The popup, top to bottom. The single-number list shows only the first kSingleNumberEntries.
constexpr PopupEntry<SpecialResults> kPopupEntries[] = {
    {"mi_jdycq", "加到预测区", &SpecialResults::addToForecast},
    {"mi_qcycq", "清除预测区", &SpecialResults::clearForecast},
    {"", "", nullptr},
    {"mi_bczh", "保存组号", &SpecialResults::saveResults},
    {"mi_zrzh", "载入组号", &SpecialResults::loadResults},
    {"", "", nullptr},
    {"mi_tjzh", "添加组号", &SpecialResults::addGroup},
    {"mi_sczh", "删除组号", &SpecialResults::deleteGroup},
    {"mi_xgzh", "修改组号", &SpecialResults::modifyGroup},
};
// The single-number list takes only the first two entries, the forecast pair, so it gets no
// separator and no file or group entries.
constexpr std::size_t kSingleNumberEntries = 2;

}  // namespace

// The view is the QObject parent, so this object is destroyed together with the view.
SpecialResults::SpecialResults(FilterPage& page, QAbstractItemView* view, bool twoNumbers,
                               std::function<void()> changed)
    : QObject(view), page_(page), view_(view), twoNumbers_(twoNumbers), changed_(std::move(changed)) {
    // The object names differ between the two modes, so each mode's object and popup can be found
    // by name on its own.
    setObjectName(twoNumbers ? "zh_special_results" : "zh_single_special_results");
    popup_ = new QMenu(view);
    popup_->setObjectName(twoNumbers ? "pm_fqresult" : "pm_lhresult");
    // The forecast row lives in the draw store a running filter reads, so nothing runs meanwhile.
    const std::span<const PopupEntry<SpecialResults>> entries(kPopupEntries);
    addPopupEntries<SpecialResults>(popup_, this, twoNumbers ? entries : entries.first(kSingleNumberEntries),
                                    [this] { return page_.running(); });
    // Right-clicks go through popupAt, so the running check there also applies to the mouse.
    popupOnRightClick(view_, this, [this](const QPoint& pos) { popupAt(pos); });
}

// Qt's findChild searches popup_'s descendants by object name and returns nullptr when nothing
// matches.
QAction* SpecialResults::entry(const char* name) const {
    return popup_->findChild<QAction*>(name);
}

void SpecialResults::popupAt(const QPoint& globalPos) {
    if (page_.running()) return;
    popup_->popup(globalPos);
}

// Gives the count of numbers stored per entry when saving, loading and modifying. The grid mode
// uses kMaxSpecialGroupNumbers and the list mode uses 1.
int SpecialResults::groupNumbers() const {
    return twoNumbers_ ? kMaxSpecialGroupNumbers : 1;
}

// Only the first selected index counts. With a set of 5, selecting row 4 gives entry 5. With a set
// of 4, a selected row 4 lies past the set and gives 0.
int SpecialResults::selectedEntry() const {
    const QItemSelectionModel* selection = view_->selectionModel();
    if (!selection) return 0;
    const QModelIndexList indexes = selection->selectedIndexes();
    if (indexes.isEmpty()) return 0;
    const int k = indexes.first().row() + 1;
    return k <= page_.specialResults().count() ? k : 0;
}

void SpecialResults::selectEntry(int k) {
    // A k of 0 or past the last row is ignored, so callers may pass 0 after the set has become
    // empty.
    if (k < 1 || k > view_->model()->rowCount()) return;
    const QModelIndex index = view_->model()->index(k - 1, 0);
    view_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

void SpecialResults::addToForecast() {
    Workspace& ws = workspace();
    // The selected entry may be 0. The status returned by the core call decides success, and only
    // its error text is shown.
    const Status added =
        addSpecialResultToForecast(ws.mainStore, ws.params, page_.specialResults(), selectedEntry());
    if (!added) showMessage(fromUtf8(added.error()), view_);
}

void SpecialResults::clearForecast() {
    clearForecastRow(workspace().mainStore);
}

void SpecialResults::saveResults() {
    const QString name = platform().files->saveFile(view_, QString::fromUtf8(kSaveResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    // The chosen name goes through resultFileName, and the status bar reports the path actually
    // written, not the name that was typed.
    const std::filesystem::path file = resultFileName(toUtf8(name));
    if (Status saved = saveSpecialResults(file, page_.specialResults(), groupNumbers()); !saved) {
        showMessage(fromUtf8(saved.error()), view_);
        return;
    }
    // The confirmation counts the entries in the set followed by "注", for example "12注".
    confirmInStatusBar(savedToText(QString::number(page_.specialResults().count()) + QStringLiteral("注"),
                                   fromUtf8(file.string())));
}

void SpecialResults::loadResults() {
    const QString name = platform().files->openFile(view_, QString::fromUtf8(kLoadResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    // The file is read with the entry size of this mode. changed_ runs only on success, so a
    // failed load leaves the view as it was.
    const Status loaded =
        loadSpecialResults(std::filesystem::path(toUtf8(name)), groupNumbers(), page_.specialResults());
    if (!loaded) {
        showMessage(fromUtf8(loaded.error()), view_);
        return;
    }
    changed_();
}

void SpecialResults::addGroup() {
    TicketEditDialog dialog(QString::fromUtf8(kAddCaption), workspace(), view_, TicketLayout::Special);
    // The dialog starts from an empty ticket. Cancelling returns no value and nothing changes.
    const auto numbers = dialog.editTicket({});
    if (!numbers) return;
    SpecialResultSet& results = page_.specialResults();
    results.appendNumbers(std::vector<int32_t>(numbers->begin(), numbers->end()));
    changed_();
    // The new entry is appended, so its entry number equals the new count. changed_ must redraw
    // first, or the new row would not exist yet.
    selectEntry(results.count());
}

void SpecialResults::deleteGroup() {
    const int k = selectedEntry();
    // A non-empty message from remove is shown and the view is left unchanged. This includes the
    // case where no row is selected and k is 0.
    const std::string message = page_.specialResults().remove(k);
    if (!message.empty()) {
        showMessage(fromUtf8(message), view_);
        return;
    }
    changed_();
    // This keeps the selection near the deleted row. Deleting entry 5 of 5 selects the new last
    // entry 4. Deleting entry 2 of 5 selects the entry that moved up into place 2.
    selectEntry(std::min(k, page_.specialResults().count()));
}

void SpecialResults::modifyGroup() {
    const int k = selectedEntry();
    SpecialResultSet& results = page_.specialResults();
    if (k == 0) {
        showMessage(QString::fromUtf8(kSelectRowToModifyMessage), view_);
        return;
    }
    TicketEditDialog dialog(QString::fromUtf8(kModifyCaption), workspace(), view_, TicketLayout::Special);
    // The dialog is seeded with the entry's current numbers, read with this mode's entry size.
    const std::vector<int32_t> start = results.numbers(k, groupNumbers());
    const auto numbers = dialog.editTicket(std::vector<int>(start.begin(), start.end()));
    if (!numbers) return;
    const std::string message = results.replace(k, std::vector<int32_t>(numbers->begin(), numbers->end()));
    if (!message.empty()) {
        showMessage(fromUtf8(message), view_);
        return;
    }
    changed_();
    // replace keeps the entry in place, so the same k is reselected after the redraw.
    selectEntry(k);
}

}  // namespace qorvel
