/*
 * Shows the assisted-input dialog: a formula line edit above tabbed lists built from kPages. Menu
 * pages are filled from indicatorMenuPages by title, the operator page from kOperatorItems, and
 * the saved page is reloaded on each opening. A double click on any list appends the parsed
 * expression of the selected line to the edit. accept() lets the dialog close only when
 * checkFormulaText passes. watchListClicks, selectedItemText and the shared-instance accessor are
 * also used by other dialogs.
 */
#include "app/dialogs/formula_assist_dialog.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/engine/custom_indicators.h"
#include "core/engine/formula_evaluator.h"
#include "core/engine/indicator_menu.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// The operators and functions of the formula language with their explanations.
const IndicatorMenuItem kOperatorItems[] = {
    {"+", "加"},
    {"-", "减"},
    {"*", "乘"},
    {"/", "取商"},
    {"%", "取余"},
    {"!", "截缩"},
    {">", "大于"},
    {"<", "小于"},
    {"=", "等于"},
    {"&", "与操作"},
    {"#", "或操作"},
    {"if", "条件函数"},
    {"abs", "取绝对值"},
    {"max", "取最大值"},
    {"mid", "取中间值"},
    {"min", "取最小值"},
    {"getzf", "取某指标的振幅"},
    {"getylz", "取某指标的遗漏值"},
    {"getylzzf", "取某指标的遗漏振幅"},
};

// Decides where a page's lines come from: a menu page, the operator table, or the saved indicator
// file.
enum class PageSource { Menu, Operators, Saved };

struct PageDef {
    const char* caption;
    PageSource source;
    const char* menuTitle;  // the indicator menu page shown (Menu pages only)
};

// The pages of the dialog in order.
constexpr PageDef kPages[] = {
    {"常规", PageSource::Menu, "常规系列"},           {"和值系列", PageSource::Menu, "和值系列"},
    {"振幅系列", PageSource::Menu, "振幅系列"},       {"遗漏系列", PageSource::Menu, "遗漏系列"},
    {"线和线差", PageSource::Menu, "线和线差"},       {"运算符及函数", PageSource::Operators, nullptr},
    {"保存的自定义指标", PageSource::Saved, nullptr}, {"遗漏振幅", PageSource::Menu, "遗漏振幅"},
    {"振幅遗漏", PageSource::Menu, "振幅遗漏"},       {"尾数系列", PageSource::Menu, "尾数系列"},
};

// Collects the items of every menu page whose title matches. A title that matches nothing yields
// an empty list.
QStringList menuLines(const char* title) {
    QStringList lines;
    for (const IndicatorMenuPage& page : indicatorMenuPages())
        if (page.title == title)
            for (const IndicatorMenuItem& item : page.items) lines << fromUtf8(item.text());
    return lines;
}

QStringList operatorLines() {
    QStringList lines;
    for (const IndicatorMenuItem& item : kOperatorItems) lines << fromUtf8(item.text());
    return lines;
}

// Event filter on a list's viewport. It always returns false, so the list still handles every
// click itself.
class ListClickFilter : public QObject {
  public:
    ListClickFilter(QListWidget* list, bool singleClicks, std::function<void(QListWidget*)> handler)
        : QObject(list), list_(list), singleClicks_(singleClicks), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const bool dbl = event->type() == QEvent::MouseButtonDblClick;
        const bool single = singleClicks_ && event->type() == QEvent::MouseButtonRelease;
        // Both accepted event types are QMouseEvent, so the cast holds. Only the left button
        // triggers the handler.
        if ((dbl || single) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) handler_(list_);
        return false;
    }

  private:
    QListWidget* list_;
    bool singleClicks_;
    std::function<void(QListWidget*)> handler_;
};

}  // namespace

void watchListClicks(QListWidget* list, bool singleClicks, std::function<void(QListWidget*)> handler) {
    // The filter is parented to the list, so it is destroyed with the list.
    list->viewport()->installEventFilter(new ListClickFilter(list, singleClicks, std::move(handler)));
}

std::optional<QString> selectedItemText(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    return items.first()->text();
}

FormulaAssistDialog::FormulaAssistDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_fzsr");
    setWindowTitle(QStringLiteral("辅助输入"));
    formulaField_ = new QLineEdit(this);
    formulaField_->setObjectName("e_fzsr");
    listTabs_ = new QTabWidget(this);
    listTabs_->setObjectName("pagecontrol1");
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const PageDef& page : kPages) {
        auto* list = new QListWidget(listTabs_);
        list->setFont(fixed);
        // Menu pages look up their title, the operator page reads the table, and the saved page
        // starts empty until reloadSavedIndicators fills it.
        const QStringList lines = page.source == PageSource::Menu        ? menuLines(page.menuTitle)
                                  : page.source == PageSource::Operators ? operatorLines()
                                                                         : QStringList();
        list->addItems(lines);
        if (page.source == PageSource::Saved) {
            list->setObjectName("lb_save");
            savedIndicatorsList_ = list;
        } else {
            // The name is numbered by tab position before the tab is added. 常规 becomes lb_fzsr1
            // and the operator page lb_fzsr6. The saved page takes position 7 without a number, so
            // 遗漏振幅 becomes lb_fzsr8.
            list->setObjectName(QStringLiteral("lb_fzsr%1").arg(listTabs_->count() + 1));
        }
        // singleClicks is false, so only double clicks append text.
        watchListClicks(list, false, [this](QListWidget* l) { appendSelectedItem(l); });
        listTabs_->addTab(list, QString::fromUtf8(page.caption));
    }
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    // Connected to the override, so OK always passes the formula check.
    connect(okButton_, &QPushButton::clicked, this, &FormulaAssistDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("运算符及指标名"), this), 1);
    heads->addWidget(new QLabel(QStringLiteral("中文解释"), this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("公式输入："), this));
    layout->addWidget(formulaField_);
    layout->addWidget(new QLabel(QStringLiteral("辅助列表（双击可自动将指标代码填入上面的文本框）："), this));
    layout->addLayout(heads);
    layout->addWidget(listTabs_, 1);
    layout->addLayout(buttons);
    resize(720, 520);
}

// Linear search by tab text. The cast holds because every tab is a QListWidget made in the
// constructor.
QListWidget* FormulaAssistDialog::pageList(const QString& caption) const {
    for (int i = 0; i < listTabs_->count(); ++i)
        if (listTabs_->tabText(i) == caption) return static_cast<QListWidget*>(listTabs_->widget(i));
    return nullptr;
}

QWidget* FormulaAssistDialog::operatorPage() const {
    return pageList(QStringLiteral("运算符及函数"));
}

// The saved list is read again on every opening, since the indicator pages may have changed the file.
// The operator page and the focus are set on every opening, whether or not the file exists.
void FormulaAssistDialog::reloadSavedIndicators() {
    // The list is cleared first, so it stays empty after a load error.
    savedIndicatorsList_->clear();
    const auto lines = loadIndicatorLines(workspace().programFolder);
    if (!lines) {
        showMessage(fromUtf8(lines.error()), this);
        return;
    }
    for (const std::string& line : *lines) savedIndicatorsList_->addItem(fromUtf8(line));
}

std::optional<QString> FormulaAssistDialog::buildFormula(const QString& initial) {
    reloadSavedIndicators();
    formulaField_->setText(initial);
    listTabs_->setCurrentWidget(operatorPage());
    formulaField_->setFocus();
    // result_ is set only by a successful accept, so it is cleared here to drop the previous
    // opening's formula.
    result_.clear();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return result_;
}

bool FormulaAssistDialog::fillLineEdit(QLineEdit* target) {
    const std::optional<QString> formula = buildFormula();
    if (!formula) return false;
    target->setText(*formula);
    return true;
}

void FormulaAssistDialog::appendSelectedItem(QListWidget* list) {
    const std::optional<QString> text = selectedItemText(list);
    if (!text) {
        showMessage(QStringLiteral("请在列表框中双击你要输入的内容"), this);
        return;
    }
    // Appends only the expression parsed from the line, not its explanation. The cursor then moves
    // to the end so typing continues after the insertion.
    formulaField_->setText(formulaField_->text() + fromUtf8(parseMenuLine(toUtf8(*text)).expression));
    formulaField_->setCursorPosition(static_cast<int>(formulaField_->text().size()));
}

void FormulaAssistDialog::accept() {
    // The trimmed text is written back, so the edit shows exactly what was checked and what will
    // be returned.
    const QString formula = formulaField_->text().trimmed();
    formulaField_->setText(formula);
    std::string message;
    // On failure the dialog stays open and result_ keeps its cleared value.
    if (!checkFormulaText(toUtf8(formula), &message)) {
        showMessage(fromUtf8(message), this);
        return;
    }
    result_ = formula;
    QDialog::accept();
}

// The global pointer is checked on every call. A parentless dialog is created at most once and
// reused while formulaAssistDialog stays null.
FormulaAssistDialog& assistedInputDialog() {
    static FormulaAssistDialog* fallback = nullptr;
    if (formulaAssistDialog) return *formulaAssistDialog;
    if (!fallback) fallback = new FormulaAssistDialog();
    return *fallback;
}

}  // namespace qorvel
