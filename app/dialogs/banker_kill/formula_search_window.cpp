#include "app/dialogs/banker_kill/formula_search_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/indicator_items.h"
#include "core/killbanker/forecast_scope.h"
#include "core/killbanker/scheme_generator.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kCaption = "公式搜索";
constexpr int kWrongRunChoices = 20;
constexpr int kDefaultWrongRunIndex = 2;  // 3
constexpr int kRateEditWidth = 60;

// A field the search fills in.
QLineEdit* shownField(QWidget* parent, const char* name) {
    QLineEdit* e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

}  // namespace

FormulaSearchWindow::FormulaSearchWindow(QWidget* parent)
    : FormulaRunWindow("f_searchgs", {"b_beginss", "开始搜索", "停止搜索"}, parent) {
    setWindowTitle(QString::fromUtf8(kCaption));
    b_beginss = startButton_;
    buildControls();
    layOut();
}

void FormulaSearchWindow::buildControls() {
    e_mbzql = makeEdit(this, "e_mbzql", "80");
    e_mbzqlto = makeEdit(this, "e_mbzqlto", "100");
    for (QLineEdit* e : {e_mbzql, e_mbzqlto}) e->setMaximumWidth(kRateEditWidth);
    cb_contwrong = new QCheckBox(QStringLiteral("允许最大连错"), this);
    cb_contwrong->setObjectName("cb_contwrong");
    combo_contwrong = new QComboBox(this);
    combo_contwrong->setObjectName("combo_contwrong");
    for (int n = 1; n <= kWrongRunChoices; ++n) combo_contwrong->addItem(QString::number(n));
    combo_contwrong->setCurrentIndex(kDefaultWrongRunIndex);
    e_xdzql = shownField(this, "e_xdzql");
    e_ssgs = shownField(this, "e_ssgs");
    e_contwrong = shownField(this, "e_contwrong");
    l_tested = new QLabel(this);
    l_tested->setObjectName("l_tested");
    setTabChain({cb_gszb, e_hsqs, e_qzfrom, e_qzto, e_mbzql, e_mbzqlto, cb_ssfw_from, cb_ssfw_to,
                 cb_contwrong, combo_contwrong, cb_quick, e_xdzql, e_ssgs, e_contwrong, b_beginss, b_apply,
                 b_cancel});
}

void FormulaSearchWindow::layOut() {
    auto* grid = new QGridLayout;
    int r = 0;
    grid->addWidget(makeLabel(this, "公式所用指标："), r, 0);
    grid->addWidget(cb_gszb, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "回溯期数："), r, 0);
    grid->addWidget(e_hsqs, r++, 1);
    grid->addWidget(e_qzfrom, r, 1);
    grid->addWidget(makeLabel(this, "=<取值范围<="), r, 2);
    grid->addWidget(e_qzto, r++, 3);
    grid->addWidget(e_mbzql, r, 1);
    grid->addWidget(makeLabel(this, "<=目标准确率<="), r, 2);
    grid->addWidget(e_mbzqlto, r, 3);
    grid->addWidget(makeLabel(this, "%"), r++, 4);
    grid->addWidget(cb_ssfw_from, r, 1);
    grid->addWidget(makeLabel(this, "=<搜索范围<="), r, 2);
    grid->addWidget(cb_ssfw_to, r, 3);
    grid->addWidget(makeLabel(this, "期"), r++, 4);
    grid->addWidget(cb_contwrong, r, 1, 1, 2);
    grid->addWidget(combo_contwrong, r, 3);
    grid->addWidget(cb_quick, r++, 4);
    grid->addWidget(makeLabel(this, "新的准确率："), r, 0);
    grid->addWidget(e_xdzql, r++, 1, 1, 4);
    grid->addWidget(makeLabel(this, "搜索到的公式："), r, 0);
    grid->addWidget(e_ssgs, r++, 1, 1, 4);
    grid->addWidget(e_contwrong, r++, 1, 1, 4);
    grid->addWidget(l_tested, r++, 1, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
}

std::optional<QString> FormulaSearchWindow::searchFor(KillPage page, const std::string& target) {
    openFor(page, target);
    prepareOpening();
    if (exec() != QDialog::Accepted || !search_.accepted()) return std::nullopt;
    return e_ssgs->text();
}

// Opening: the results are cleared, a temporary row left in the history goes, the issue lists are rebuilt
// and the default range chosen; the other inputs keep what they were.
void FormulaSearchWindow::prepareOpening() {
    for (QLineEdit* e : {e_xdzql, e_ssgs, e_contwrong}) e->clear();
    l_tested->clear();
    setWindowTitle(QString::fromUtf8(kCaption));
}

bool FormulaSearchWindow::readSettings(FormulaSearchSettings& s) {
    s.page = page_;
    s.target = target_;
    if (!readShape(s.shape) || !readDecimal(e_mbzql->text(), s.rateFrom, this) ||
        !readDecimal(e_mbzqlto->text(), s.rateTo, this))
        return false;
    s.firstIssue = firstIssue();
    s.lastIssue = lastIssue();
    s.limitWrongRun = cb_contwrong->isChecked();
    s.maxWrongRun = combo_contwrong->currentIndex() + 1;
    s.accelerated = cb_quick->isChecked();
    s.seed = seed();
    return true;
}

bool FormulaSearchWindow::begin() {
    FormulaSearchSettings settings;
    if (!readSettings(settings)) return false;
    if (const std::string error = search_.start(workspace(), settings); !error.empty()) {
        showMessage(QString::fromStdString(error), this);
        return false;
    }
    for (QLineEdit* e : {e_xdzql, e_ssgs, e_contwrong}) e->clear();
    setWindowTitle(QString::fromUtf8(kSearchingCaption));
    return true;
}

void FormulaSearchWindow::stopSearch(const QString& caption) {
    stopTicking();
    setWindowTitle(caption);
}

void FormulaSearchWindow::interrupted() {
    stopSearch(QString::fromUtf8(kCaption));
}

void FormulaSearchWindow::tick() {
    const SearchStepResult step = search_.step(kSearchStepBudget);
    l_tested->setText(QStringLiteral("已测试公式：%1").arg(search_.candidatesTested()));
    if (!step.error.empty()) {
        // Every candidate reads the same indicator, so one that fails means all will: stop and say why.
        stopSearch(QString::fromUtf8(kCaption));
        showMessage(QString::fromStdString(step.error), this);
        return;
    }
    if (!step.accepted) return;
    e_xdzql->setText(QString::fromStdString(searchRateText(search_.rate())));
    e_ssgs->setText(QString::fromStdString(search_.formula()));
    if (cb_contwrong->isChecked()) e_contwrong->setText(QString::fromStdString(search_.longestWrongText()));
    stopSearch(QString::fromUtf8(kFinishedCaption));
    b_apply->setEnabled(true);
}

void FormulaSearchWindow::setInputsEnabled(bool enabled) {
    FormulaRunWindow::setInputsEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{e_mbzql, e_mbzqlto, cb_contwrong, combo_contwrong})
        w->setEnabled(enabled);
}

FormulaSearchWindow& formulaSearch() {
    if (!formulaSearchWindow) formulaSearchWindow = new FormulaSearchWindow();
    return *formulaSearchWindow;
}

}  // namespace qorvel
