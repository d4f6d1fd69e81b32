/*
 * Builds the indicator page and runs its dissections. One of two radio buttons picks the source:
 * an existing indicator code, which is filled from the menu tabs or the saved list, or a typed
 * formula. "开始剖析" computes that expression over the main store under a stoppable progress pass and
 * checks the value range. It then hands a DissectionInput to handover::openDissection. The saved
 * list mirrors a file under the program folder: add, delete and modify rewrite the whole file
 * first and refill the widget only on success. Each start also sets the shared
 * currentIndicatorCode and currentIndicatorFormula, one of which is always left empty.
 */
#include "app/pages/indicators/indicators_page.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/custom_indicator_dialog.h"
#include "app/dialogs/formula_assist_dialog.h"
#include "app/handover.h"
#include "app/main_window.h"
#include "app/pages/current_indicator.h"
#include "core/engine/custom_indicators.h"
#include "core/engine/formula.h"
#include "core/engine/indicator_catalogue.h"
#include "core/engine/indicator_menu.h"
#include "ui/pass_progress.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// The range fields accept at most three characters, so the typed bounds fit in three digits.
constexpr int kRangeFieldDigits = 3;
constexpr const char* kSavedPageCaption = "已保存的自定义指标";

// Every list on the page uses the system fixed-width font.
QListWidget* makeList(QWidget* parent, const QString& name) {
    auto* list = named(new QListWidget(parent), name);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return list;
}

}  // namespace

// The existing radio is checked in buildControls before its toggled signal is connected, so
// chooseExisting is called directly here. It sets the enabled states and looks up the starting
// code. The saved list is loaded first, so a read error shows before that lookup.
IndicatorsPage::IndicatorsPage(QWidget* parent) : QWidget(parent) {
    currentIndicatorCode.clear();
    currentIndicatorFormula.clear();
    buildControls();
    layOut();
    loadSavedIndicators();
    chooseExisting(true);
}

void IndicatorsPage::buildControls() {
    existingIndicatorRadio_ = new QRadioButton(QStringLiteral("选择系统已有指标"), this);
    existingIndicatorRadio_->setObjectName("rb_yyzb");
    existingIndicatorRadio_->setChecked(true);
    // The field starts with a code but is read-only: it changes only through a list pick or
    // through dissect and dissectExistingIndicator.
    existingIndicatorField_ = makeEdit(this, "e_yyzb", QStringLiteral("z_num1"));
    existingIndicatorField_->setReadOnly(true);
    formulaRadio_ = new QRadioButton(QStringLiteral("自定义指标(公式)"), this);
    formulaRadio_->setObjectName("rb_selfzb");
    formulaField_ = makeEdit(this, "e_selfzb");
    assistedInputButton_ = makeButton(this, "b_fzsr", QStringLiteral(" 辅助输入"));
    indicatorNameField_ = makeEdit(this, "e_zbmm", QStringLiteral("红号一"));
    rangeFromField_ = makeEdit(this, "me_zbqzfrom");
    rangeToField_ = makeEdit(this, "me_zbqzto");
    // Each range field is as wide as four zeros plus 12 pixels, and the text is right-aligned.
    for (QLineEdit* field : {rangeFromField_, rangeToField_}) {
        field->setMaxLength(kRangeFieldDigits);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        field->setAlignment(Qt::AlignRight);
    }
    startButton_ = makeButton(this, "b_ok", QStringLiteral("开始剖析"));
    cancelButton_ = makeButton(this, "b_cancel", QStringLiteral("取消"));

    menuTabs_ = new QTabWidget(this);
    menuTabs_->setObjectName("pagecontrol1");
    // One handler serves every menu list and the saved list; it receives the list that was
    // clicked.
    const auto pick = [this](QListWidget* list) { pickListItem(list); };
    // Numbers the menu lists lb_menu1, lb_menu2 and so on, in the order indicatorMenuPages returns
    // them.
    int n = 0;
    for (const IndicatorMenuPage& page : indicatorMenuPages()) {
        QListWidget* list = makeList(menuTabs_, QStringLiteral("lb_menu%1").arg(++n));
        for (const IndicatorMenuItem& item : page.items) list->addItem(fromUtf8(item.text()));
        watchListClicks(list, true, pick);
        menuTabs_->addTab(list, fromUtf8(page.title));
    }
    // savedPage() creates savedIndicatorsList_, so its clicks can only be watched after this call.
    menuTabs_->addTab(savedPage(), QString::fromUtf8(kSavedPageCaption));
    watchListClicks(savedIndicatorsList_, true, pick);

    // Both radios emit toggled when the choice moves; each handler returns on the unchecked side,
    // so only the newly checked mode acts.
    connect(existingIndicatorRadio_, &QRadioButton::toggled, this, &IndicatorsPage::chooseExisting);
    connect(formulaRadio_, &QRadioButton::toggled, this, &IndicatorsPage::chooseFormula);
    connect(assistedInputButton_, &QPushButton::clicked, this, &IndicatorsPage::openAssistedInput);
    connect(startButton_, &QPushButton::clicked, this, &IndicatorsPage::startDissection);
    connect(cancelButton_, &QPushButton::clicked, this, &IndicatorsPage::closePage);
}

QWidget* IndicatorsPage::savedPage() {
    auto* page = new QWidget(menuTabs_);
    savedIndicatorsList_ = makeList(page, "lb_save");
    addButton_ = makeButton(page, "b_add", QStringLiteral("添加"));
    deleteButton_ = makeButton(page, "b_delete", QStringLiteral("删除"));
    modifyButton_ = makeButton(page, "b_mod", QStringLiteral("修改"));
    connect(addButton_, &QPushButton::clicked, this, &IndicatorsPage::addIndicator);
    connect(deleteButton_, &QPushButton::clicked, this, &IndicatorsPage::deleteIndicator);
    connect(modifyButton_, &QPushButton::clicked, this, &IndicatorsPage::modifyIndicator);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {addButton_, deleteButton_, modifyButton_}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(page);
    // Stretch 1 gives the list all spare height; the button row stays at its natural height.
    layout->addWidget(savedIndicatorsList_, 1);
    layout->addLayout(buttons);
    return page;
}

void IndicatorsPage::layOut() {
    auto* existing = new QHBoxLayout;
    existing->addWidget(existingIndicatorRadio_);
    existing->addWidget(existingIndicatorField_, 1);
    auto* formula = new QHBoxLayout;
    formula->addWidget(formulaRadio_);
    formula->addWidget(formulaField_, 1);
    formula->addWidget(assistedInputButton_);
    auto* naming = new QHBoxLayout;
    naming->addWidget(new QLabel(QStringLiteral("指标命名："), this));
    naming->addWidget(indicatorNameField_, 1);
    naming->addSpacing(24);
    naming->addWidget(rangeFromField_);
    naming->addWidget(new QLabel(QStringLiteral("<=指标取值范围<="), this));
    naming->addWidget(rangeToField_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton_);
    buttons->addWidget(cancelButton_);

    auto* column = new QVBoxLayout;
    column->addLayout(existing);
    column->addWidget(menuTabs_, 1);
    column->addLayout(formula);
    column->addLayout(naming);
    column->addLayout(buttons);
    // The control column takes three parts of the width and an empty stretch takes one, so the
    // controls fill about three quarters of the page.
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(column, 3);
    outer->addStretch(1);
}

void IndicatorsPage::chooseExisting(bool checked) {
    if (!checked) return;
    existingIndicatorField_->setEnabled(true);
    formulaField_->setEnabled(false);
    assistedInputButton_->setEnabled(false);
    lookupIndicator(workspace(), toUtf8(existingIndicatorField_->text().trimmed()));
}

// Switching to formula mode renames the indicator and empties the range; dissect relies on this
// order when it fills the fields.
void IndicatorsPage::chooseFormula(bool checked) {
    if (!checked) return;
    indicatorNameField_->setText(QStringLiteral("自定义指标"));
    clearRange();
    existingIndicatorField_->setEnabled(false);
    formulaField_->setEnabled(true);
    assistedInputButton_->setEnabled(true);
}

void IndicatorsPage::clearRange() {
    rangeFromField_->clear();
    rangeToField_->clear();
}

// Checking the existing radio first may run chooseExisting, which looks up the code still in the
// field; the picked code is written after that. Menu entries and saved entries are split the same
// way into a formula and a name. The range is cleared because it belonged to the previous
// indicator.
void IndicatorsPage::pickListItem(QListWidget* list) {
    existingIndicatorRadio_->setChecked(true);
    const std::optional<QString> text = selectedItemText(list);
    if (!text) {
        showMessage(QStringLiteral("请在列表框中单击你要输入的内容"), this);
        return;
    }
    const CustomIndicator item = splitIndicatorLine(toUtf8(*text));
    existingIndicatorField_->setText(fromUtf8(item.formula));
    indicatorNameField_->setText(fromUtf8(item.name));
    clearRange();
}

void IndicatorsPage::openAssistedInput() {
    assistedInputDialog().fillLineEdit(formulaField_);
}

// Closing the page hides it and, when it sits in the main window's active tab, that tab too.
void IndicatorsPage::closePage() {
    if (mainWindow && mainWindow->isCurrentPage(PageId::indicators)) mainWindow->closeCurrentPage();
    hide();
}

// ---- saved custom indicators ----

void IndicatorsPage::loadSavedIndicators() {
    // Cleared first so a reload never duplicates entries; when the file cannot be read the list
    // stays empty and the reason is shown.
    savedIndicatorsList_->clear();
    const auto lines = loadIndicatorLines(workspace().programFolder);
    if (!lines) {
        showMessage(fromUtf8(lines.error()), this);
        return;
    }
    for (const std::string& line : *lines) savedIndicatorsList_->addItem(fromUtf8(line));
}

// The widget is the page's only in-memory copy of the saved lines, so each edit starts from this
// snapshot.
QStringList IndicatorsPage::savedLines() const {
    QStringList lines;
    for (int i = 0; i < savedIndicatorsList_->count(); ++i) lines << savedIndicatorsList_->item(i)->text();
    return lines;
}

// Writes the whole list; the list on the page changes only when the file was written.
bool IndicatorsPage::rewriteSavedIndicators(const QStringList& lines) {
    std::vector<std::string> utf8;
    for (const QString& line : lines) utf8.push_back(toUtf8(line));
    if (Status saved = saveIndicatorLines(workspace().programFolder, utf8); !saved) {
        showMessage(fromUtf8(saved.error()), this);
        return false;
    }
    // The selected row is restored only if it still exists. For example, deleting row 2 of three
    // leaves two rows, so no row is selected.
    const int row = savedIndicatorsList_->currentRow();
    savedIndicatorsList_->clear();
    savedIndicatorsList_->addItems(lines);
    if (row >= 0 && row < savedIndicatorsList_->count()) savedIndicatorsList_->setCurrentRow(row);
    return true;
}

// The editor returns nothing on cancel. A new entry is appended to the end of the file.
void IndicatorsPage::addIndicator() {
    const std::optional<CustomIndicator> added = indicatorEditor().addIndicator();
    if (!added) return;
    QStringList lines = savedLines();
    lines << fromUtf8(indicatorLine(added->formula, added->name));
    rewriteSavedIndicators(lines);
}

// Needs both a selected item and a valid current row. The line is removed from a copy, so if the
// write fails the entry stays on the page.
void IndicatorsPage::deleteIndicator() {
    const int row = savedIndicatorsList_->currentRow();
    if (!selectedItemText(savedIndicatorsList_) || row < 0) {
        showMessage(QStringLiteral("请先选择你要删除的指标"), this);
        return;
    }
    QStringList lines = savedLines();
    lines.removeAt(row);
    rewriteSavedIndicators(lines);
}

// The selected line is split back into formula and name for the editor, and the edited entry keeps
// its position in the list.
void IndicatorsPage::modifyIndicator() {
    const int row = savedIndicatorsList_->currentRow();
    if (!selectedItemText(savedIndicatorsList_) || row < 0) {
        showMessage(QStringLiteral("请先选择你要修改的指标"), this);
        return;
    }
    QStringList lines = savedLines();
    const CustomIndicator current = splitIndicatorLine(toUtf8(lines[row]));
    const std::optional<CustomIndicator> changed = indicatorEditor().modifyIndicator(current);
    if (!changed) return;
    lines[row] = fromUtf8(indicatorLine(changed->formula, changed->name));
    rewriteSavedIndicators(lines);
}

// ---- dissection ----

bool IndicatorsPage::dissectExistingIndicator(const QString& code, const QString& name, int from, int to) {
    // The code is written before the radio is checked, so a switch from formula mode looks up the
    // new code. The given range is kept because chooseExisting leaves the range fields alone.
    existingIndicatorField_->setText(code);
    existingIndicatorRadio_->setChecked(true);
    indicatorNameField_->setText(name);
    rangeFromField_->setText(QString::number(from));
    rangeToField_->setText(QString::number(to));
    return startDissection();
}

bool IndicatorsPage::dissect(const QString& expression, const QString& name, bool existing) {
    // Choosing the formula radio renames the indicator "自定义指标", so it goes before the name is
    // written; choosing the existing radio looks up the code in its field, so it goes after the code.
    if (!existing) formulaRadio_->setChecked(true);
    (existing ? existingIndicatorField_ : formulaField_)->setText(expression);
    // The name is written after any switch to formula mode, so the name "自定义指标" set by
    // chooseFormula does not overwrite it.
    indicatorNameField_->setText(name);
    clearRange();
    // If the existing radio was already checked, setChecked emits nothing and no lookup runs.
    if (existing) existingIndicatorRadio_->setChecked(true);
    return startDissection();
}

bool IndicatorsPage::startDissection() {
    const bool existing = existingIndicatorRadio_->isChecked();
    const std::string expression =
        toUtf8((existing ? existingIndicatorField_ : formulaField_)->text().trimmed());
    // The shared code and formula are set before any check, so even a start that a message stops
    // leaves them describing this expression.
    currentIndicatorCode = existing ? expression : std::string();
    currentIndicatorFormula = existing ? std::string() : expression;

    Workspace& ws = workspace();
    DrawStore& store = ws.mainStore;
    // With no draws there is nothing to compute, and the cursor is not touched.
    if (store.count() == 0) {
        showMessage(QString::fromUtf8(kNoHistory), this);
        return false;
    }
    // Kept so a formula fault can put the cursor back where the user left it.
    const int startRow = store.cursor();
    UiPassProgress progress(this, QStringLiteral("正在计算指标值，请稍候..."));
    const DissectionSeries series = computeDissectionSeries(ws, expression, progress.callback());
    // A stopped pass changed nothing and left the cursor where it was.
    if (series.stopped) return false;
    if (!series.ok) {
        // The values written so far stay; the cursor goes back to where the user left it.
        store.setCursor(startRow);
        showMessage(fromUtf8(kFormulaFaultPrefix + series.error), this);
        return false;
    }
    const std::optional<DissectionRange> range = dissectionRange(
        series, toUtf8(rangeFromField_->text()), toUtf8(rangeToField_->text()), ws.params.mainCount);
    if (!range) {
        showMessage(QString::fromUtf8(kRangeNotNumber), this);
        return false;
    }
    // A reversed range, for example 10 to 5, is rejected before anything is handed over.
    if (range->low > range->high) {
        showMessage(QString::fromUtf8(kRangeReversed), this);
        return false;
    }

    const QString name = indicatorNameField_->text();
    DissectionInput input;
    // Store rows are numbered from 1, so series[0] holds row 1's value and series[count-1] holds
    // the last row's.
    input.series.reserve(static_cast<std::size_t>(store.count()));
    for (int r = 1; r <= store.count(); ++r) input.series.push_back(store.row(r).value);
    input.seriesMin = range->low;
    input.seriesMax = range->high;
    input.title = toUtf8(name);
    input.formula = expression;
    input.name = toUtf8(name);
    // Read after the computation, which may have moved the cursor from startRow.
    input.cursorRow = store.cursor();
    handover::openDissection(input);
    return true;
}

}  // namespace qorvel
