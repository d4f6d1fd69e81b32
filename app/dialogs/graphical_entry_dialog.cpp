/*
 * Shows a GraphicalEntry as a panel of numbered buttons and a set of result cells, and adds the
 * picked draw under a typed issue. Each number click is passed to GraphicalEntry::click, after
 * which showState repaints every button's picked state and every cell's value from the entry.
 * reset runs at construction and on every show. It builds a fresh entry from the workspace
 * parameters and grows or shrinks the cell panel to that entry's cell count. addDraw hands the
 * issue text to the entry, shows any message it returns, and closes with OK only when the draw was
 * stored.
 */
#include "app/dialogs/graphical_entry_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/dialogs/draw_masks.h"
#include "core/text/number_text.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kButtonSize = 30;
constexpr int kButtonPitch = 35;  // button k of a row sits at kButtonPitch * k - kButtonOffset
constexpr int kButtonOffset = 33;
constexpr int kButtonsPerRow = 10;
constexpr int kButtonRows = kEntryButtons / kButtonsPerRow;
constexpr int kPanelWidth = kButtonPitch * kButtonsPerRow;

// The picked state is a dynamic property so one style sheet colours every button; hovering highlights
// only buttons that are not picked.
constexpr const char* kPickedProperty = "picked";
constexpr const char* kNumberButtonStyle =
    "QPushButton { background: rgb(236,236,236); border: 1px solid rgb(160,160,160); }"
    "QPushButton[picked=\"false\"]:hover { background: rgb(255,236,160); }"
    "QPushButton[picked=\"true\"] { background: rgb(220,40,40); color: white; font-weight: bold; }";
constexpr const char* kCellStyle = "QLabel { background: white; border: 1px solid rgb(120,120,120); }";

// Maps a 0-based grid index to a top-left position, ten to a row; e.g. index 12 gives column 3 and
// row 1, so x = 35*3-33 = 72 and y = 35*1 + (35-30)/2 = 37.
QPoint gridPosition(int index) {
    const int column = index % kButtonsPerRow + 1;
    const int row = index / kButtonsPerRow;
    return {kButtonPitch * column - kButtonOffset, kButtonPitch * row + (kButtonPitch - kButtonSize) / 2};
}

}  // namespace

GraphicalEntryDialog::GraphicalEntryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_addsj");
    setWindowTitle(QString::fromUtf8(kGraphicalEntryCaption));

    auto* numberPanel = new QWidget(this);
    numberPanel->setObjectName("numberPanel");
    numberPanel->setFixedSize(kPanelWidth, kButtonPitch * kButtonRows);
    numberPanel->setStyleSheet(kNumberButtonStyle);
    // Buttons are numbered from 1; button n sits at grid index n-1 and is kept in
    // numberButtons_[n-1], the slot numberButton(n) reads.
    for (int n = 1; n <= kEntryButtons; ++n) {
        const QString text = QString::fromStdString(twoDigitText(n));
        auto* b = new QPushButton(text, numberPanel);
        b->setObjectName(QStringLiteral("b_number") + text);
        b->setGeometry(QRect(gridPosition(n - 1), QSize(kButtonSize, kButtonSize)));
        // Without focus the buttons never take the keyboard focus, so clicking a number leaves it
        // where it was, such as in the issue field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty(kPickedProperty, false);
        connect(b, &QPushButton::clicked, this, [this, n] { clickNumber(n); });
        numberButtons_[static_cast<std::size_t>(n - 1)] = b;
    }
    cellPanel_ = new QWidget(this);
    cellPanel_->setObjectName("cellPanel");

    auto* issueLabel = new QLabel(QStringLiteral("期数:"), this);
    issueField_ = new QLineEdit(this);
    issueField_->setObjectName("e_qs");
    applyIssueMask(issueField_);
    resetButton_ = makeButton(this, "b_reset", QStringLiteral("重置"));
    addButton_ = makeButton(this, "b_add", QStringLiteral("添加"));
    cancelButton_ = makeButton(this, "b_cancel", QStringLiteral("取消"));
    addButton_->setDefault(true);
    connect(resetButton_, &QPushButton::clicked, this, &GraphicalEntryDialog::reset);
    connect(addButton_, &QPushButton::clicked, this, &GraphicalEntryDialog::addDraw);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(issueLabel);
    issueRow->addWidget(issueField_);
    issueRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(resetButton_);
    buttons->addWidget(addButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(issueRow);
    layout->addWidget(numberPanel);
    layout->addWidget(cellPanel_);
    layout->addLayout(buttons);
    // A fixed size constraint makes the dialog follow its layout, so it resizes whenever
    // layOutCells changes the cell panel's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    reset();
}

GraphicalEntryDialog::~GraphicalEntryDialog() = default;

void GraphicalEntryDialog::showEvent(QShowEvent* event) {
    reset();
    QDialog::showEvent(event);
}

// Cells are removed from the back or appended, so existing cells keep their places and only the
// tail changes.
void GraphicalEntryDialog::layOutCells(int count) {
    while (cellCount() > count) {
        delete resultCells_.back();
        resultCells_.pop_back();
    }
    while (cellCount() < count) {
        auto* cell = new QLabel(cellPanel_);
        // The name uses the count before the push, giving 1-based names l_cell1, l_cell2 and so
        // on.
        cell->setObjectName(QStringLiteral("l_cell%1").arg(cellCount() + 1));
        cell->setAlignment(Qt::AlignCenter);
        cell->setStyleSheet(kCellStyle);
        cell->setGeometry(QRect(gridPosition(cellCount()), QSize(kButtonSize, kButtonSize)));
        // Children added to an already visible widget are not shown automatically, so each new
        // cell is shown here.
        cell->show();
        resultCells_.push_back(cell);
    }
    // Rows are rounded up: 12 cells give 2 rows and a height of 70. With no cells, the max keeps
    // one row of height 35.
    const int rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    cellPanel_->setFixedSize(kPanelWidth, kButtonPitch * std::max(rows, 1));
}

void GraphicalEntryDialog::reset() {
    entry_ = std::make_unique<GraphicalEntry>(workspace().params);
    layOutCells(entry_->cellCount());
    showState();
}

void GraphicalEntryDialog::clickNumber(int number) {
    entry_->click(number);
    showState();
}

void GraphicalEntryDialog::showState() {
    for (int n = 1; n <= kEntryButtons; ++n) {
        QPushButton* b = numberButton(n);
        const bool picked = entry_->buttonSelected(n);
        // Only buttons whose state changed are restyled.
        if (b->property(kPickedProperty).toBool() == picked) continue;
        b->setProperty(kPickedProperty, picked);
        // Setting a dynamic property does not restyle a widget by itself; unpolish and polish make
        // the style sheet's [picked] selectors apply again.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    for (int i = 1; i <= cellCount(); ++i) {
        const int value = entry_->cell(i);
        // A value of 0 or less means the cell is still empty and shows no text.
        resultCells_[static_cast<std::size_t>(i - 1)]->setText(
            value > 0 ? QString::fromStdString(twoDigitText(value)) : QString());
    }
}

void GraphicalEntryDialog::addDraw() {
    const EntryOutcome outcome = entry_->add(workspace(), toUtf8(issueField_->text()));
    if (!outcome.message.empty()) showMessage(fromUtf8(outcome.message), this);
    // A refused draw leaves the dialog open with the picks as they were.
    if (outcome.stored) accept();
}

void GraphicalEntryDialog::clearIssue() {
    issueField_->clear();
}

QString GraphicalEntryDialog::cellText(int i) const {
    return i >= 1 && i <= cellCount() ? resultCells_[static_cast<std::size_t>(i - 1)]->text() : QString();
}

}  // namespace qorvel
