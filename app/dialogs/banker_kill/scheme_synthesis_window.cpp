/*
 * Builds the scheme synthesis dialog with two tabs. The combination tab combines the schemes in
 * use into a grid from a start issue. The comparison tab compares them at one analysed issue or at
 * the forecast. Each tab reads its type, formula count and display through request, which also
 * takes the formula set and target from the banker kill page. Each result grid is shown by
 * showGrid, and its combined number list is kept in combined_ for the hand-over buttons. While
 * updating_ is set, the combo slots skip refreshes; the window also owns the settings dialog that
 * edits uses_.
 */
#include "app/dialogs/banker_kill/scheme_synthesis_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/scheme_synthesis_settings.h"
#include "app/handover.h"
#include "app/pages/banker_kill/banker_kill_page.h"
#include "core/killbanker/kill_pages.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// The width combos list "默认" first and then 50 to 1000 in steps of 10. Index 0 tells applyWidths
// to leave the content widths alone.
constexpr const char* kDefaultWidth = "默认";
constexpr int kWidthFrom = 50;
constexpr int kWidthTo = 1000;
constexpr int kWidthStep = 10;
constexpr int kDefaultCount = 10;
constexpr const char* kForecastItem = "预测期";
constexpr const char* kMainListsOnly = "只有红码杀号和红码提胆的列表能转至自设条件";
constexpr const char* kEmptyList = "组合列表中没有号码";
constexpr int kCustomRangeFrom = 0;
constexpr int kCustomRangeTo = 999;
// The same colour paints the header stylesheet and the row-0 items that showGrid colours, so both
// look alike.
const QColor kHeaderColour(251, 183, 166);

// Makes a read-only, non-wrapping grid with both headers hidden. showGrid shows the horizontal
// header again once a grid has rows.
QTableWidget* makeGrid(QWidget* parent, const char* name) {
    auto* g = named(new QTableWidget(parent), name);
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(kHeaderColour.name()));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    return g;
}

void fillStyles(QComboBox* c) {
    for (std::string_view caption : kSynthesisTypeCaptions)
        c->addItem(QString::fromUtf8(caption.data(), int(caption.size())));
}

void fillDisplays(QComboBox* c) {
    for (std::string_view caption : kListDisplayCaptions)
        c->addItem(QString::fromUtf8(caption.data(), int(caption.size())));
}

void fillWidths(QComboBox* c) {
    c->addItem(QString::fromUtf8(kDefaultWidth));
    for (int w = kWidthFrom; w <= kWidthTo; w += kWidthStep) c->addItem(QString::number(w));
}

// Row 0 of the grid holds the column headers. It also becomes the table's header, so the captions stay in
// view while the rows scroll to the newest draws; the row itself is hidden, not dropped, so row r of the
// table remains row r of the grid.
void showGrid(QTableWidget* table, const TextGrid& grid) {
    // clear drops the items and the header labels, so nothing from the previous grid survives a
    // smaller one.
    table->clear();
    table->setRowCount(grid.rows);
    table->setColumnCount(grid.columns);
    QStringList captions;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::fromStdString(grid.at(r, c))));
    for (int c = 0; c < grid.columns; ++c) {
        // Row 0's items are coloured and their texts copied into the header captions.
        table->item(0, c)->setBackground(kHeaderColour);
        captions << table->item(0, c)->text();
    }
    table->setHorizontalHeaderLabels(captions);
    table->horizontalHeader()->setVisible(grid.rows > 0);
    if (grid.rows > 0) table->setRowHidden(0, true);
}

SynthesisType typeOf(const QComboBox* style) {
    // currentIndex is -1 on an empty combo. Clamping to 0 maps that case to the first type.
    return static_cast<SynthesisType>(std::max(0, style->currentIndex()));
}

}  // namespace

SchemeSynthesisWindow::SchemeSynthesisWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("f_fazh");
    setWindowTitle(QStringLiteral("方案综合"));
    synthesisTabs_ = new QTabWidget(this);
    synthesisTabs_->setObjectName("pc_fazh");
    synthesisTabs_->addTab(buildCombinationTab(), QStringLiteral("方案组合"));
    synthesisTabs_->addTab(buildComparisonTab(), QStringLiteral("方案比较"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(synthesisTabs_);
    resize(900, 600);
    // The settings dialog is parented to this window and stored in the shared pointer that
    // editSchemesInUse uses.
    schemeSynthesisSettings = new SchemeSynthesisSettings(this);
    connect(synthesisTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // A tab switch refreshes only while the window is visible. showWindow runs its own update
        // when the window opens.
        if (isVisible()) tab == 0 ? updateCombination() : updateComparison();
    });
}

QWidget* SchemeSynthesisWindow::buildCombinationTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("ts_fazh");
    combinationGrid_ = makeGrid(tab, "sg_fazh");
    combinationTypeBox_ = makeCombo(tab, "cb_fazh_style");
    fillStyles(combinationTypeBox_);
    combinationCountBox_ = makeCombo(tab, "cb_fazh_gsgs");
    fillCounts(combinationTypeBox_, combinationCountBox_);
    combinationDisplayBox_ = makeCombo(tab, "cb_fazh_lbxs");
    fillDisplays(combinationDisplayBox_);
    combinationStartIssueBox_ = makeCombo(tab, "cb_fazh_qsq");
    columnWidthBox_ = makeCombo(tab, "cb_fazh_width");
    fillWidths(columnWidthBox_);
    combinedColumnWidthBox_ = makeCombo(tab, "cb_fazh_lastwidth");
    fillWidths(combinedColumnWidthBox_);
    combinationUpdateButton_ = makeNonDefaultButton(tab, "b_fazh_update", "更新");
    combinationSettingsButton_ = makeNonDefaultButton(tab, "b_fazh_set", "方案组合设置");
    combinationToSelfSetButton_ = makeNonDefaultButton(tab, "b_fazh_selfcond", "自设条件过滤");
    combinationToIndicatorButton_ = makeNonDefaultButton(tab, "b_fazh_selfzb", "自定义指标过滤");

    auto* controls = new QGridLayout;
    const std::pair<const char*, QComboBox*> fields[] = {{"方案类型：", combinationTypeBox_},
                                                         {"使用公式个数：", combinationCountBox_},
                                                         {"列表显示：", combinationDisplayBox_},
                                                         {"起始期：", combinationStartIssueBox_},
                                                         {"列宽：", columnWidthBox_},
                                                         {"组合格的列宽：", combinedColumnWidthBox_}};
    int n = 0;
    for (const auto& [caption, combo] : fields) {
        // The six fields are laid out three per row. For example, n = 4 puts its label at row 1,
        // column 2 and its combo at column 3.
        controls->addWidget(new QLabel(QString::fromUtf8(caption), tab), n / 3, (n % 3) * 2);
        controls->addWidget(combo, n / 3, (n % 3) * 2 + 1);
        ++n;
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {combinationUpdateButton_, combinationSettingsButton_, combinationToSelfSetButton_,
                           combinationToIndicatorButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(controls);
    layout->addLayout(buttons);
    layout->addWidget(combinationGrid_, 1);

    // Refreshes are skipped while updating_ is set, so refilling combos in fillCounts or
    // fillIssues does not start one update per index change.
    const auto refresh = [this](int) {
        if (!updating_) updateCombination();
    };
    // A type change first refills the count combo for the new type's capacity, then refreshes
    // once.
    connect(combinationTypeBox_, &QComboBox::currentIndexChanged, this, [this, refresh](int i) {
        fillCounts(combinationTypeBox_, combinationCountBox_);
        refresh(i);
    });
    for (QComboBox* c : {combinationCountBox_, combinationDisplayBox_, combinationStartIssueBox_})
        connect(c, &QComboBox::currentIndexChanged, this, refresh);
    for (QComboBox* c : {columnWidthBox_, combinedColumnWidthBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { applyWidths(); });
    connect(combinationUpdateButton_, &QPushButton::clicked, this, &SchemeSynthesisWindow::updateCombination);
    connect(combinationSettingsButton_, &QPushButton::clicked, this,
            &SchemeSynthesisWindow::editSchemesInUse);
    connect(combinationToSelfSetButton_, &QPushButton::clicked, this, [this] { handOverCombined(false); });
    connect(combinationToIndicatorButton_, &QPushButton::clicked, this, [this] { handOverIndicator(false); });
    return tab;
}

QWidget* SchemeSynthesisWindow::buildComparisonTab() {
    auto* tab = new QWidget(this);
    tab->setObjectName("ts_fabj");
    comparisonGrid_ = makeGrid(tab, "sg_fabj");
    comparisonIssueBox_ = makeCombo(tab, "cb_fabj_ycq");
    comparisonDrawField_ = new QLineEdit(tab);
    comparisonDrawField_->setObjectName("e_fabj_kjh");
    comparisonDrawField_->setReadOnly(true);
    comparisonTypeBox_ = makeCombo(tab, "cb_fabj_style");
    fillStyles(comparisonTypeBox_);
    comparisonCountBox_ = makeCombo(tab, "cb_fabj_gsgs");
    fillCounts(comparisonTypeBox_, comparisonCountBox_);
    comparisonDisplayBox_ = makeCombo(tab, "cb_fabj_lbxs");
    fillDisplays(comparisonDisplayBox_);
    comparisonUpdateButton_ = makeNonDefaultButton(tab, "b_fabj_update", "更新");
    comparisonSettingsButton_ = makeNonDefaultButton(tab, "b_fabj_set", "方案组合设置");
    comparisonToSelfSetButton_ = makeNonDefaultButton(tab, "b_fabj_selfcond", "过滤条件");
    comparisonToIndicatorButton_ = makeNonDefaultButton(tab, "b_fabj_selfzb", "自定义指标过滤");
    indicatorNameLabel_ = new QLabel(QStringLiteral("指标名称："), tab);
    indicatorNameField_ = new QLineEdit(tab);
    indicatorNameField_->setObjectName("e_fabj_zbmc");
    indicatorValueLabel_ = new QLabel(QStringLiteral("当前指标值："), tab);
    indicatorValueField_ = new QLineEdit(tab);
    indicatorValueField_->setObjectName("e_fabj_zbz");
    for (QLineEdit* e : {indicatorNameField_, indicatorValueField_}) e->setReadOnly(true);

    auto* controls = new QGridLayout;
    controls->addWidget(new QLabel(QStringLiteral("分析期号："), tab), 0, 0);
    controls->addWidget(comparisonIssueBox_, 0, 1);
    controls->addWidget(new QLabel(QStringLiteral("开奖号："), tab), 0, 2);
    controls->addWidget(comparisonDrawField_, 0, 3, 1, 3);
    controls->addWidget(new QLabel(QStringLiteral("方案类型："), tab), 1, 0);
    controls->addWidget(comparisonTypeBox_, 1, 1);
    controls->addWidget(new QLabel(QStringLiteral("使用公式个数："), tab), 1, 2);
    controls->addWidget(comparisonCountBox_, 1, 3);
    controls->addWidget(new QLabel(QStringLiteral("列表显示："), tab), 1, 4);
    controls->addWidget(comparisonDisplayBox_, 1, 5);
    controls->addWidget(indicatorNameLabel_, 2, 0);
    controls->addWidget(indicatorNameField_, 2, 1);
    controls->addWidget(indicatorValueLabel_, 2, 2);
    controls->addWidget(indicatorValueField_, 2, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {comparisonUpdateButton_, comparisonSettingsButton_, comparisonToSelfSetButton_,
                           comparisonToIndicatorButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(controls);
    layout->addLayout(buttons);
    layout->addWidget(comparisonGrid_, 1);

    const auto refresh = [this](int) {
        if (!updating_) updateComparison();
    };
    connect(comparisonTypeBox_, &QComboBox::currentIndexChanged, this, [this, refresh](int i) {
        fillCounts(comparisonTypeBox_, comparisonCountBox_);
        refresh(i);
    });
    for (QComboBox* c : {comparisonCountBox_, comparisonDisplayBox_, comparisonIssueBox_})
        connect(c, &QComboBox::currentIndexChanged, this, refresh);
    connect(comparisonUpdateButton_, &QPushButton::clicked, this, &SchemeSynthesisWindow::updateComparison);
    connect(comparisonSettingsButton_, &QPushButton::clicked, this, &SchemeSynthesisWindow::editSchemesInUse);
    connect(comparisonToSelfSetButton_, &QPushButton::clicked, this, [this] { handOverCombined(true); });
    connect(comparisonToIndicatorButton_, &QPushButton::clicked, this, [this] { handOverIndicator(true); });
    // Sets the indicator fields' visibility to match the initial comparison type.
    showCustomFields();
    return tab;
}

// The count list offers 1..capacity of the type's set; the chosen count is kept where it still fits.
void SchemeSynthesisWindow::fillCounts(QComboBox* style, QComboBox* count) {
    const SynthesisType type = typeOf(style);
    const int capacity = killPageInfo(synthesisPage(type)).capacity;
    // On the first fill the count combo is empty, so 10 is kept. A capacity of 6 then selects 6,
    // and a capacity of 20 selects 10.
    const int kept = count->count() > 0 ? count->currentIndex() + 1 : kDefaultCount;
    // The previous updating_ is restored rather than cleared, so a caller that is already
    // suppressing refreshes keeps doing so.
    const bool was = updating_;
    updating_ = true;
    count->clear();
    for (int k = 1; k <= capacity; ++k) count->addItem(QString::number(k));
    count->setCurrentIndex(std::min(kept, capacity) - 1);
    updating_ = was;
}

void SchemeSynthesisWindow::fillIssues() {
    // The current texts are saved before the refill and searched for afterwards, so the user's
    // choices survive whenever those issues still exist.
    updating_ = true;
    const QString start = combinationStartIssueBox_->currentText();
    const QString chosen = comparisonIssueBox_->currentText();
    combinationStartIssueBox_->clear();
    comparisonIssueBox_->clear();
    const DrawStore& store = workspace().mainStore;
    // Store rows are read from 1 to count(). Only rows whose first field is a real draw issue are
    // listed.
    for (int r = 1; r <= store.count(); ++r) {
        const int issue = store.row(r).fields[0];
        if (issue > kHighestDrawIssue) continue;  // a forecast or candidate row
        combinationStartIssueBox_->addItem(QString::number(issue));
        comparisonIssueBox_->addItem(QString::number(issue));
    }
    // Only the comparison combo gets the forecast item. That combo falls back to it when the
    // previous choice is gone, while the start combo falls back to the first issue.
    comparisonIssueBox_->addItem(QString::fromUtf8(kForecastItem));
    const int s = combinationStartIssueBox_->findText(start);
    combinationStartIssueBox_->setCurrentIndex(s >= 0 ? s : 0);
    const int c = comparisonIssueBox_->findText(chosen);
    comparisonIssueBox_->setCurrentIndex(c >= 0 ? c : comparisonIssueBox_->count() - 1);
    updating_ = false;
}

void SchemeSynthesisWindow::showWindow() {
    fillIssues();
    show();
    raise();
    // The combos are refilled before showing, and then the visible tab is updated.
    synthesisTabs_->currentIndex() == 0 ? updateCombination() : updateComparison();
}

bool SchemeSynthesisWindow::request(QComboBox* style, QComboBox* count, QComboBox* display,
                                    SynthesisRequest& r) {
    r.type = typeOf(style);
    // synthesisSet also fills r.target. With no page or no set, the request fails with a message
    // that depends on the type.
    r.set = bankerKillPage ? bankerKillPage->synthesisSet(r.type, r.target) : nullptr;
    if (!r.set) {
        showMessage(QString::fromUtf8(r.type == SynthesisType::CustomKill ? kNeedCustomSetMessage
                                                                          : "没有可用的公式集"),
                    this);
        return false;
    }
    // The schemes come from uses_, which the settings dialog edits.
    r.schemes = uses_.schemes();
    r.formulaCount = count->currentIndex() + 1;
    // An empty display combo gives -1, which is clamped to the first display, as in typeOf.
    r.display = static_cast<ListDisplay>(std::max(0, display->currentIndex()));
    return true;
}

void SchemeSynthesisWindow::updateCombination() {
    SynthesisRequest r;
    if (!request(combinationTypeBox_, combinationCountBox_, combinationDisplayBox_, r)) return;
    // An empty start combo gives toInt's 0.
    r.startIssue = combinationStartIssueBox_->currentText().toInt();
    const SynthesisResult result = combineSchemes(workspace(), r);
    if (!result.error.empty()) {
        showMessage(QString::fromStdString(result.error), this);
        return;
    }
    showGrid(combinationGrid_, result.grid);
    combinationGrid_->resizeColumnsToContents();
    // applyWidths runs after the content resize, so a chosen fixed width overrides the content
    // width.
    applyWidths();
    // The grid scrolls to the bottom so the newest draws are in view.
    combinationGrid_->scrollToBottom();
    // combined_[0] belongs to the combination tab and combined_[1] to the comparison tab.
    // handOverCombined picks by the same index.
    combined_[0] = result.combined;
}

void SchemeSynthesisWindow::updateComparison() {
    // The indicator fields' visibility is set first, so it matches the type even when the request
    // fails.
    showCustomFields();
    SynthesisRequest r;
    if (!request(comparisonTypeBox_, comparisonCountBox_, comparisonDisplayBox_, r)) return;
    const int issue = comparisonIssueBox_->currentText().toInt();  // "预测期" reads as 0, the forecast
    const ComparisonResult result = compareSchemes(workspace(), r, issue);
    if (!result.error.empty()) {
        showMessage(QString::fromStdString(result.error), this);
        return;
    }
    comparisonDrawField_->setText(QString::fromStdString(result.drawText));
    showGrid(comparisonGrid_, result.grid);
    comparisonGrid_->resizeColumnsToContents();
    combined_[1] = result.combined;
    // Kept for handOverIndicator, which passes it when the hand-over comes from the comparison
    // tab.
    comparedTarget_ = result.targetValue;
    if (r.type == SynthesisType::CustomKill) {
        indicatorNameField_->setText(QString::fromStdString(r.target));
        // At the forecast the issue reads as 0 and there is no actual value, so the field is left
        // empty.
        indicatorValueField_->setText(issue == 0 ? QString() : QString::number(result.targetValue));
    }
}

void SchemeSynthesisWindow::showCustomFields() {
    const bool custom = typeOf(comparisonTypeBox_) == SynthesisType::CustomKill;
    for (QWidget* w : std::initializer_list<QWidget*>{indicatorNameLabel_, indicatorNameField_,
                                                      indicatorValueLabel_, indicatorValueField_})
        w->setVisible(custom);
}

void SchemeSynthesisWindow::applyWidths() {
    const int columns = combinationGrid_->columnCount();
    if (columns < 2) return;
    // Only columns 3 up to the one before last take the common width, because the last column has
    // its own width. With 8 columns, columns 3..6 get the common width, column 7 the combined
    // width, and columns 0..2 keep their content width.
    if (columnWidthBox_->currentIndex() > 0)
        for (int c = 3; c < columns - 1; ++c)
            combinationGrid_->setColumnWidth(c, columnWidthBox_->currentText().toInt());
    if (combinedColumnWidthBox_->currentIndex() > 0)
        combinationGrid_->setColumnWidth(columns - 1, combinedColumnWidthBox_->currentText().toInt());
}

void SchemeSynthesisWindow::editSchemesInUse() {
    schemeSynthesisSettings->edit(uses_);
    // After the dialog closes, the visible tab is recomputed with the schemes now in use.
    synthesisTabs_->currentIndex() == 0 ? updateCombination() : updateComparison();
}

void SchemeSynthesisWindow::handOverCombined(bool comparison) {
    const SynthesisType type = typeOf(comparison ? comparisonTypeBox_ : combinationTypeBox_);
    // Only the MainKill and MainBanker types have combined lists that go to the self-set
    // conditions.
    if (type != SynthesisType::MainKill && type != SynthesisType::MainBanker) {
        showMessage(QString::fromUtf8(kMainListsOnly), this);
        return;
    }
    const std::vector<int32_t>& list = combined_[comparison ? 1 : 0];
    if (list.empty()) {
        showMessage(QString::fromUtf8(kEmptyList), this);
        return;
    }
    // While filterRunning reports true, nothing is handed over.
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    // The int32_t list is copied into a vector<int> for the hand-over.
    handover::addSelfSetThroughDialog(std::vector<int>(list.begin(), list.end()));
}

void SchemeSynthesisWindow::handOverIndicator(bool comparison) {
    if (typeOf(comparison ? comparisonTypeBox_ : combinationTypeBox_) != SynthesisType::CustomKill) {
        showMessage(QString::fromUtf8(kNeedCustomTypeMessage), this);
        return;
    }
    std::string target;
    // synthesisSet fills target with the custom set's target, and that target is passed to the
    // picker below.
    if (!bankerKillPage || !bankerKillPage->synthesisSet(SynthesisType::CustomKill, target)) {
        showMessage(QString::fromUtf8(kNeedCustomSetMessage), this);
        return;
    }
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    // The picker gets the range 0..999. From the comparison tab it also gets the last compared
    // value; from the combination tab it gets -1.
    handover::addCustomThroughPicker(QString::fromStdString(target), kCustomRangeFrom, kCustomRangeTo,
                                     comparison ? comparedTarget_ : -1);
}

SchemeSynthesisWindow& schemeSynthesis() {
    // On first use, when no page has set the pointer, a window with no parent is created. Later
    // calls return that same window.
    if (!schemeSynthesisWindow) schemeSynthesisWindow = new SchemeSynthesisWindow();
    return *schemeSynthesisWindow;
}

}  // namespace qorvel
