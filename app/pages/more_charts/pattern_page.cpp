/*
 * Builds the "综合形态" sheet: a row of class-kind radios, a divisor combo, two checkboxes and a table
 * of pattern rows. options() reads the controls into PatternTableOptions. rebuild builds the table
 * from the workspace with those options, sizes the columns from sample texts measured in the grid
 * font, and selects the newest row. Every control change calls rebuild, except a divisor change,
 * which does so only while the "除" radio is checked.
 */
#include "app/pages/more_charts/pattern_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "ui/cell_table_model.h"

namespace qorvel {

namespace {

struct KindRadio {
    const char* name;
    const char* caption;
};

// In the order of PatternClassKind.
constexpr KindRadio kKindRadios[kPatternClassKinds] = {
    {"rb_zhxt_dx", "大小"},     {"rb_zhxt_dzx", "大中小"},  {"rb_zhxt_jo", "奇偶"},
    {"rb_zhxt_zh", "质合"},     {"rb_zhxt_c3", "除三余数"}, {"rb_zhxt_c4", "除四余数"},
    {"rb_zhxt_c5", "除五余数"}, {"rb_zhxt_cs", "除"},
};
// The radios follow PatternClassKind order and their button ids are their indices, so this index
// is also the "除" radio's slot in classRadios_.
constexpr int kRemainderByRadio = static_cast<int>(PatternClassKind::RemainderBy);
constexpr int kRowHeight = 20;

const QColor kHeaderBackground(255, 203, 179);

// The texts the column widths are measured on.
const QString kIssueWidthText = QStringLiteral("  2008001  ");
const QString kNumbersWidthText = QStringLiteral(" 00 00 00 00 00 00 00 00 ");
const QString kClassWidthText = QStringLiteral(" 红号间1尾 ");

}  // namespace

MoreChartsPatternPage::MoreChartsPatternPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_zhxt");
    auto* controls = new QHBoxLayout;
    kinds_ = new QButtonGroup(this);
    // The button id k is what options() turns back into a PatternClassKind.
    for (int k = 0; k < kPatternClassKinds; ++k) {
        classRadios_[k] = new QRadioButton(QString::fromUtf8(kKindRadios[k].caption), this);
        classRadios_[k]->setObjectName(QString::fromLatin1(kKindRadios[k].name));
        kinds_->addButton(classRadios_[k], k);
        controls->addWidget(classRadios_[k]);
    }
    // The first radio is checked before any connection exists, so construction triggers no
    // rebuild.
    classRadios_[0]->setChecked(true);
    divisorBox_ = new QComboBox(this);
    divisorBox_->setObjectName("cb_zhxt_cnys");
    for (int d = kPatternDivisorFrom; d <= kPatternDivisorTo; ++d) divisorBox_->addItem(QString::number(d));
    controls->addWidget(divisorBox_);
    controls->addSpacing(16);
    tailsCheck_ = new QCheckBox(QStringLiteral("尾号分析"), this);
    tailsCheck_->setObjectName("cb_zhxt_whfx");
    tailsCheck_->setChecked(true);
    hideGapsCheck_ = new QCheckBox(QStringLiteral("隐掉间隔数"), this);
    hideGapsCheck_->setObjectName("cb_zhxt_hide");
    controls->addWidget(tailsCheck_);
    controls->addWidget(hideGapsCheck_);
    controls->addStretch();

    // idToggled also fires for the radio being unchecked; filtering on checked gives one rebuild
    // per switch.
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) rebuild();
    });
    connect(tailsCheck_, &QCheckBox::toggled, this, [this] { rebuild(); });
    connect(hideGapsCheck_, &QCheckBox::toggled, this, [this] { rebuild(); });
    // The divisor is ignored unless the "除" kind is chosen, so other kinds are not rebuilt for it.
    connect(divisorBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (classRadios_[kRemainderByRadio]->isChecked()) rebuild();
    });

    patternGrid_ = new QTableView(this);
    patternGrid_->setObjectName("sg_zhxt");
    model_ = new CellTableModel(patternGrid_);
    patternGrid_->setModel(model_);
    patternGrid_->verticalHeader()->hide();
    patternGrid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // A minimum of 0 lets the gap column shrink to width 0 when gaps are hidden.
    patternGrid_->horizontalHeader()->setMinimumSectionSize(0);
    patternGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    patternGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    patternGrid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1,%2,%3); color: black; }")
            .arg(kHeaderBackground.red())
            .arg(kHeaderBackground.green())
            .arg(kHeaderBackground.blue()));
    patternGrid_->horizontalHeader()->setHighlightSections(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(patternGrid_, 1);
}

PatternTableOptions MoreChartsPatternPage::options() const {
    PatternTableOptions o;
    // checkedId is -1 when no radio is checked; std::max falls back to the first kind.
    o.kind = static_cast<PatternClassKind>(std::max(0, kinds_->checkedId()));
    o.divisor = divisorBox_->currentText().toInt();
    o.tails = tailsCheck_->isChecked();
    o.hideGaps = hideGapsCheck_->isChecked();
    return o;
}

void MoreChartsPatternPage::rebuild() {
    const PatternTableOptions chosen = options();
    model_->setTable({});
    table_ = buildPatternTable(workspace(), chosen);
    model_->setTable(patternCellTable(table_));
    const QFontMetrics metrics(patternGrid_->font());
    const int issueWidth = metrics.horizontalAdvance(kIssueWidthText);
    const int numbersWidth = metrics.horizontalAdvance(kNumbersWidthText);
    const int classWidth = metrics.horizontalAdvance(kClassWidthText);
    const int gap = table_.gapColumn();
    for (int c = 0; c < table_.columnCount(); ++c) {
        // Column 0 gets the issue width, column 1 the numbers width, and every other column the
        // class width. The gap column is tested last, so its own width wins even if it falls on
        // column 0 or 1.
        int width = classWidth;
        if (c == 0) width = issueWidth;
        if (c == 1) width = numbersWidth;
        if (c == gap) width = chosen.hideGaps ? 0 : numbersWidth;
        patternGrid_->setColumnWidth(c, width);
    }
    // An empty table is skipped, since the last row index would be -1. Otherwise the numbers cell
    // of the newest row is selected and the view scrolls to the bottom.
    if (!table_.rows.empty()) {
        patternGrid_->setCurrentIndex(model_->index(static_cast<int>(table_.rows.size()) - 1, 1));
        patternGrid_->scrollToBottom();
    }
    patternGrid_->setFocus();
}

}  // namespace qorvel
