#include "app/pages/trend/combination/pattern_trend_view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/analysis/trend/combination/pattern_export.h"
#include "app/app_state.h"
#include "app/dialogs/trend/pattern_value_dialog.h"
#include "app/handover.h"
#include "app/pages/trend/combination/pattern_choice.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kKindColumns = 2;
constexpr int kMemoHeight = 60;

}  // namespace

PatternTrendView::PatternTrendView(TrendPage* page, QWidget* parent) : ComboChartView(page, parent, "zbzhxt") {
    choice = new PatternChoice(
        "zbzhxt", [this] { updateCharts(); }, this);
    choice->setObjectName("choice");
    panel()->addWidget(choice);
    buildKinds();

    b_zbzhxt_update = makeButton(this, "b_zbzhxt_update", "更新");
    b_zbzhxt_zbpx = makeButton(this, "b_zbzhxt_zbpx", "指标剖析");
    b_zbzhxt_filter = makeButton(this, "b_zbzhxt_filter", "过滤设置");
    auto* actions = new QGridLayout;
    actions->addWidget(b_zbzhxt_update, 0, 0);
    actions->addWidget(makeWindowChoice(), 0, 1);
    actions->addWidget(b_zbzhxt_zbpx, 1, 0);
    actions->addWidget(b_zbzhxt_filter, 1, 1);
    panel()->addLayout(actions);
    panel()->addStretch(1);

    // The memo of the values sits under the charts, where a whole line of labels fits.
    m_zbzhxt = new QPlainTextEdit(this);
    m_zbzhxt->setObjectName("m_zbzhxt");
    m_zbzhxt->setReadOnly(true);
    m_zbzhxt->setFixedHeight(kMemoHeight);
    chartColumn()->addWidget(m_zbzhxt);
    valueDialog = new PatternValueDialog(this);

    connect(b_zbzhxt_update, &QPushButton::clicked, this, [this] { updateCharts(); });
    connect(b_zbzhxt_zbpx, &QPushButton::clicked, this, [this] { dissect(); });
    connect(b_zbzhxt_filter, &QPushButton::clicked, this, [this] { filterSettings(); });
    m_zbzhxt->setPlainText(fromUtf8(patternMemo(kind(), choice->indicatorCount())));
}

// The fourteen pattern kinds, then the seventeen numeric ones under "更多组合指标".
void PatternTrendView::buildKinds() {
    auto* group = new QButtonGroup(this);
    auto* patterns = new QGroupBox(QStringLiteral("组合形态"), this);
    auto* more = new QGroupBox(QStringLiteral("更多组合指标"), this);
    auto* patternGrid = new QGridLayout(patterns);
    auto* moreGrid = new QGridLayout(more);
    for (QGridLayout* grid : {patternGrid, moreGrid}) {
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setVerticalSpacing(0);
    }
    for (int k = 0; k < kPatternKinds; ++k) {
        auto* radio =
            new QRadioButton(QString::fromUtf8(kPatternKindCaptions[static_cast<std::size_t>(k)]), this);
        radio->setObjectName(QStringLiteral("rb_zbzhxt_k%1").arg(k));
        group->addButton(radio, k);
        const bool numeric = k >= kClassifyingKinds;
        const int at = numeric ? k - kClassifyingKinds : k;
        (numeric ? moreGrid : patternGrid)->addWidget(radio, at / kKindColumns, at % kKindColumns);
        rb_kinds[static_cast<std::size_t>(k)] = radio;
    }
    rb_kinds[0]->setChecked(true);
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) updateCharts();
    });
    panel()->addWidget(patterns);
    panel()->addWidget(more);
}

void PatternTrendView::refresh() {
    choice->reloadPresets();
    ComboChartView::refresh();
}

int PatternTrendView::kind() const {
    for (int k = 0; k < kPatternKinds; ++k)
        if (rb_kinds[static_cast<std::size_t>(k)]->isChecked()) return k;
    return 0;
}

std::string PatternTrendView::code() const {
    return patternCode(choice->indicators(), kind());
}

std::string PatternTrendView::formula() const {
    return lookupFormula(code());
}

std::string PatternTrendView::upperTitle() const {
    return patternUpperTitle(formula());
}

std::string PatternTrendView::lowerTitle() const {
    return patternLowerTitle(formula());
}

void PatternTrendView::updateCharts() {
    m_zbzhxt->setPlainText(fromUtf8(patternMemo(kind(), choice->indicatorCount())));
    recompute();
}

bool PatternTrendView::dissect() {
    return handover::dissectFormula(fromUtf8(formula()), QString::fromUtf8(kPatternDissectionName));
}

void PatternTrendView::filterSettings() {
    if (handover::filterRunning(this, handover::kBusyBeforeHandOver)) return;
    if (kind() >= kClassifyingKinds) {
        handover::placeFormulaInFilter(fromUtf8(formula()));
        return;
    }
    valueDialog->choose(code(), kind(), choice->indicatorCount());
}

}  // namespace qorvel
