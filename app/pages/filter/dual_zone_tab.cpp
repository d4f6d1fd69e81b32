#include "app/pages/filter/dual_zone_tab.h"

#include <QAction>
#include <QButtonGroup>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "app/dialogs/text_viewer.h"
#include "app/main_window.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/filter/result_grid.h"
#include "app/pages/filter/result_popup.h"
#include "app/status_line.h"
#include "core/analysis/filter/result_cells.h"
#include "core/combos/combo_filter.h"
#include "core/combos/dual_match.h"
#include "core/combos/result_file.h"
#include "core/combos/result_forecast.h"
#include "core/combos/result_ops.h"
#include "core/draws/forecast_row.h"
#include "core/text/number_text.h"
#include "ui/cell_table_model.h"
#include "ui/label_width.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kResultFileFilter = "双区组号结果文件(*.txt)|*.txt";
constexpr const char* kSaveResultsTitle = "保存双区组号结果";
constexpr const char* kLoadResultsTitle = " 打开双区组号结果存储文件";
constexpr const char* kAddCaption = "添加组号";
constexpr const char* kModifyCaption = "修改组号";
constexpr const char* kDefaultRandomCountText = "  10";
constexpr const char* kRandomCountMessage = "机选注数必须在1到50000之间";
constexpr const char* kNothingToCheckMessage = "没有双区组号，请先匹配或机选组号";
constexpr int kRandomCountDigits = 5;
constexpr int kMemoLines = 3;

// The popup, top to bottom.
constexpr PopupEntry<DualZoneTab> kPopupEntries[] = {
    {"mi_jdycq", "加到预测区", &DualZoneTab::addToForecast},
    {"mi_qcycq", "清除预测区", &DualZoneTab::clearForecast},
    {"", "", nullptr},
    {"mi_bczh", "保存组号", &DualZoneTab::saveResults},
    {"mi_zrzh", "载入组号", &DualZoneTab::loadResults},
    {"", "", nullptr},
    {"mi_tjzh", "添加组号", &DualZoneTab::addTicket},
    {"mi_sczh", "删除组号", &DualZoneTab::deleteTicket},
    {"mi_xgzh", "修改组号", &DualZoneTab::modifyTicket},
};

int mainCount() {
    return workspace().params.mainCount;
}
int specialCount() {
    return ticketZoneCount(workspace(), TicketZone::Special);
}

QRadioButton* namedRadio(MatchMode mode, const char* name, QWidget* parent) {
    return makeRadio(parent, name, QString::fromUtf8(matchModeCaption(mode)));
}

// The editor's numbers as a full ticket: the main numbers, then the special ones.
DualTicket ticketOf(const std::vector<int>& numbers) {
    const auto split =
        numbers.begin() + std::min<std::ptrdiff_t>(mainCount(), static_cast<std::ptrdiff_t>(numbers.size()));
    return DualTicket{std::vector<int32_t>(numbers.begin(), split),
                      std::vector<int32_t>(split, numbers.end()), 0};
}

}  // namespace

DualZoneTab::DualZoneTab(FilterPage& page, QWidget* parent) : QWidget(parent), page_(page) {
    setObjectName("ts_sqpp");
    resultGrid_ = new QTableView(this);
    resultGrid_->setObjectName("sg_sqresult");
    model_ = new CellTableModel(resultGrid_);
    resultGrid_->setModel(model_);
    resultGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultGrid_->verticalHeader()->hide();
    resultGrid_->verticalHeader()->setDefaultSectionSize(resultRowHeight(*resultGrid_));
    resultGrid_->horizontalHeader()->setDefaultSectionSize(
        resultGrid_->fontMetrics().horizontalAdvance(QStringLiteral("第00000条")) + 12);
    popupOnRightClick(resultGrid_, this, [this](const QPoint& pos) { popupAt(pos); });
    prizeSummaryMemo_ = new QPlainTextEdit(this);
    prizeSummaryMemo_->setObjectName("m_djjg");
    prizeSummaryMemo_->setReadOnly(true);
    prizeSummaryMemo_->setFixedHeight(prizeSummaryMemo_->fontMetrics().lineSpacing() * kMemoLines + 12);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("l_sqstatus");
    letTextOverflow(statusLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildControls());
    layout->addWidget(resultGrid_, 1);
    layout->addWidget(prizeSummaryMemo_);
    layout->addWidget(statusLabel_);
    buildPopup();
    showResults();
}

QWidget* DualZoneTab::buildControls() {
    auto* box = new QWidget(this);
    sequentialMatchRadio_ = namedRadio(MatchMode::Sequential, "rb_sxpp", box);
    randomMatchRadio_ = namedRadio(MatchMode::Random, "rb_sjpp", box);
    allPairsMatchRadio_ = namedRadio(MatchMode::AllPairs, "rb_qzhpp", box);
    sequentialMatchRadio_->setChecked(true);
    auto* modes = new QButtonGroup(box);
    for (QRadioButton* b : {sequentialMatchRadio_, randomMatchRadio_, allPairsMatchRadio_})
        modes->addButton(b);
    startMatchButton_ = makeButton(box, "b_startpp", "开始匹配");
    randomTicketsButton_ = makeButton(box, "b_jxzh2", "机选组号");
    randomCountField_ = new QLineEdit(QString::fromUtf8(kDefaultRandomCountText), box);
    randomCountField_->setObjectName("me_jxzh2");
    // Blanks around up to five digits, as the default text has them.
    randomCountField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(" *[0-9]{0,5} *")), randomCountField_));
    randomCountField_->setMaximumWidth(
        randomCountField_->fontMetrics().horizontalAdvance(QString(kRandomCountDigits + 3, '0')) + 12);
    prizeCheckButton_ = makeButton(box, "b_dj", "对奖");
    printButton_ = makeButton(box, "b_dy", "打印");
    connect(startMatchButton_, &QPushButton::clicked, this, &DualZoneTab::startMatch);
    connect(randomTicketsButton_, &QPushButton::clicked, this, &DualZoneTab::randomTickets);
    connect(prizeCheckButton_, &QPushButton::clicked, this, &DualZoneTab::prizeCheck);
    connect(printButton_, &QPushButton::clicked, this, &DualZoneTab::printResults);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* b : {sequentialMatchRadio_, randomMatchRadio_, allPairsMatchRadio_}) row->addWidget(b);
    row->addWidget(startMatchButton_);
    row->addSpacing(24);
    row->addWidget(randomTicketsButton_);
    row->addWidget(randomCountField_);
    row->addSpacing(24);
    row->addWidget(prizeCheckButton_);
    row->addWidget(printButton_);
    row->addStretch();
    return box;
}

void DualZoneTab::buildPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName("pm_sqresult");
    addPopupEntries<DualZoneTab>(popup_, this, kPopupEntries, [this] { return busy(); });
}

QAction* DualZoneTab::entry(const char* name) const {
    return popup_->findChild<QAction*>(name);
}

// A running filter fills the main result set and reads the draw store on its own thread.
bool DualZoneTab::busy() const {
    return page_.running();
}

void DualZoneTab::popupAt(const QPoint& globalPos) {
    if (busy()) return;
    popup_->popup(globalPos);
}

void DualZoneTab::showResults() {
    const Workspace& ws = workspace();
    model_->setTable(dualResultCellTable(dualResultGrid(page_.dualResults(), mainCount(), specialCount(),
                                                        ws.mainLabel(), ws.specialLabel(), levelsShown_),
                                         mainCount() + specialCount()));
}

void DualZoneTab::setStatus(const std::string& text) {
    statusLabel_->setText(fromUtf8(text));
    if (mainWindow) mainWindow->setStatusText(fromUtf8(text));
}

void DualZoneTab::showNewSet() {
    levelsShown_ = false;
    lastWinning_.reset();
    prizeSummaryMemo_->clear();
    showResults();
    setStatus(dualStatusText(page_.dualResults().count()));
}

int DualZoneTab::selectedTicket() const {
    const QModelIndexList indexes = resultGrid_->selectionModel()->selectedIndexes();
    if (indexes.isEmpty()) return 0;
    const int k = indexes.first().row() + 1;
    return k <= page_.dualResults().count() ? k : 0;
}

void DualZoneTab::selectTicket(int k) {
    if (k < 1 || k > model_->rowCount()) return;
    resultGrid_->selectRow(k - 1);
    resultGrid_->scrollTo(model_->index(k - 1, 0));
}

void DualZoneTab::startMatch() {
    if (busy()) return;
    const MatchMode mode = allPairsMatchRadio_->isChecked() ? MatchMode::AllPairs
                           : randomMatchRadio_->isChecked() ? MatchMode::Random
                                                            : MatchMode::Sequential;
    const Workspace& ws = workspace();
    const MatchOutcome outcome =
        match(mode, page_.filter().results, mainCount(), page_.specialResults(), specialCount(),
              ws.specialLabel(), page_.random(), page_.dualResults());
    if (outcome.refused) {
        showMessage(fromUtf8(outcome.message), this);
        return;
    }
    showNewSet();
}

void DualZoneTab::randomTickets() {
    const QString text = randomCountField_->text();
    std::optional<int> count;
    if (!text.trimmed().isEmpty()) {
        count = parseWholeNumber(toUtf8(text));
        if (!count || *count < 1 || *count > kMaxDualTickets) {
            showMessage(QString::fromUtf8(kRandomCountMessage), this);
            return;
        }
    }
    const MatchOutcome outcome =
        randomDualTickets(count, workspace().params, page_.random(), page_.dualResults());
    if (outcome.refused) {
        showMessage(fromUtf8(outcome.message), this);
        return;
    }
    showNewSet();
}

void DualZoneTab::prizeCheck() {
    // The dialog reads the draw store, which a running filter changes.
    if (busy()) return;
    DualResultSet& dual = page_.dualResults();
    if (dual.empty()) {
        showMessage(QString::fromUtf8(kNothingToCheckMessage), this);
        return;
    }
    DualPrizeDialog dialog(workspace(), this);
    const std::optional<WinningNumbers> winning = dialog.chooseWinningNumbers();
    if (!winning) return;
    const DualPrizeTable table = dualPrizeTableFor(workspace().params);
    const auto perLevel = dualPrizeCheck(table, dual.tickets(), winning->main, winning->special);
    levelsShown_ = true;
    lastWinning_ = winning;
    showResults();
    prizeSummaryMemo_->setPlainText(fromUtf8(dualPrizeSummary(perLevel, table)));
}

void DualZoneTab::printResults() {
    const std::filesystem::path folder = workspace().programFolder;
    if (Status written = writePrintFile(folder, dualPrintLines(page_.dualResults())); !written) {
        showMessage(fromUtf8(written.error()), this);
        return;
    }
    const QString file = fromUtf8((folder / kPrintFileName).string());
    openTextDocument(file, this);
}

void DualZoneTab::addToForecast() {
    Workspace& ws = workspace();
    const Status added =
        addDualResultToForecast(ws.mainStore, ws.params, page_.dualResults(), selectedTicket());
    if (!added) showMessage(fromUtf8(added.error()), this);
}

void DualZoneTab::clearForecast() {
    clearForecastRow(workspace().mainStore);
}

void DualZoneTab::saveResults() {
    const QString name = platform().files->saveFile(this, QString::fromUtf8(kSaveResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    const std::filesystem::path file = resultFileName(toUtf8(name));
    if (Status saved = saveDualResults(file, page_.dualResults(), mainCount(), specialCount()); !saved) {
        showMessage(fromUtf8(saved.error()), this);
        return;
    }
    confirmInStatusBar(savedToText(QString::number(page_.dualResults().count()) + QStringLiteral("注"),
                                   fromUtf8(file.string())));
}

void DualZoneTab::loadResults() {
    const QString name = platform().files->openFile(this, QString::fromUtf8(kLoadResultsTitle),
                                                    fileDialogFilter(kResultFileFilter));
    if (name.isEmpty()) return;
    const Status loaded = loadDualResults(std::filesystem::path(toUtf8(name)), mainCount(), specialCount(),
                                          page_.dualResults());
    if (!loaded) {
        showMessage(fromUtf8(loaded.error()), this);
        return;
    }
    showNewSet();
}

void DualZoneTab::setLevel(DualTicket& ticket) const {
    ticket.level = 0;
    if (!lastWinning_) return;
    std::vector<DualTicket> one{ticket};
    dualPrizeCheck(dualPrizeTableFor(workspace().params), one, lastWinning_->main, lastWinning_->special);
    ticket.level = one.front().level;
}

void DualZoneTab::addTicket() {
    TicketEditDialog dialog(QString::fromUtf8(kAddCaption), workspace(), this, TicketLayout::Dual);
    const auto numbers = dialog.editTicket({});
    if (!numbers) return;
    DualTicket ticket = ticketOf(*numbers);
    setLevel(ticket);
    DualResultSet& dual = page_.dualResults();
    if (!dual.append(std::move(ticket))) {
        showMessage(QString::fromUtf8(kDualLimitMessage), this);
        return;
    }
    showResults();
    selectTicket(dual.count());
    setStatus(dualStatusText(dual.count()));
}

void DualZoneTab::deleteTicket() {
    const int k = selectedTicket();
    DualResultSet& dual = page_.dualResults();
    const std::string message = dual.remove(k);
    if (!message.empty()) {
        showMessage(fromUtf8(message), this);
        return;
    }
    showResults();
    selectTicket(std::min(k, dual.count()));
    setStatus(dualStatusText(dual.count()));
}

void DualZoneTab::modifyTicket() {
    const int k = selectedTicket();
    DualResultSet& dual = page_.dualResults();
    if (k == 0) {
        showMessage(QString::fromUtf8(kSelectRowToModifyMessage), this);
        return;
    }
    std::vector<int> start(dual.at(k).main.begin(), dual.at(k).main.end());
    start.insert(start.end(), dual.at(k).special.begin(), dual.at(k).special.end());
    TicketEditDialog dialog(QString::fromUtf8(kModifyCaption), workspace(), this, TicketLayout::Dual);
    const auto numbers = dialog.editTicket(start);
    if (!numbers) return;
    DualTicket ticket = ticketOf(*numbers);
    setLevel(ticket);
    const std::string message = dual.replace(k, std::move(ticket));
    if (!message.empty()) {
        showMessage(fromUtf8(message), this);
        return;
    }
    showResults();
    selectTicket(k);
}

}  // namespace qorvel
