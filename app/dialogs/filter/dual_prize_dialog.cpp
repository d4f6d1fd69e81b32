#include "app/dialogs/filter/dual_prize_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/draw_masks.h"
#include "app/dialogs/filter/result_dialogs.h"
#include "core/draws/draw_entry.h"
#include "core/workspace/draw_store.h"
#include "core/workspace/workspace.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kCaption = "对奖";

QLabel* namedLabel(const QString& text, const char* name, QWidget* buddy, QWidget* parent) {
    QLabel* label = named(makeLabel(parent, text), name);
    label->setBuddy(buddy);
    return label;
}

// The row of a real draw (not the forecast or candidate row) with this issue; 0 when there is none.
int drawRowOf(const DrawStore& store, int issue) {
    return issue >= kCandidateIssue ? 0 : store.rowOfIssue(issue);
}

}  // namespace

DualPrizeDialog::DualPrizeDialog(const Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("f_sqdj");
    setWindowTitle(QString::fromUtf8(kCaption));
    issueField_ = new QLineEdit(this);
    issueField_->setObjectName("me_djqs");
    applyIssueMask(issueField_);
    mainField_ = new QLineEdit(this);
    mainField_->setObjectName("me_zq");
    prepareTicketField(mainField_, ws, TicketZone::Main);
    specialField_ = new QLineEdit(this);
    specialField_->setObjectName("me_fq");
    prepareTicketField(specialField_, ws, TicketZone::Special);
    QLabel* issueLabel = namedLabel(QStringLiteral("对奖期数"), "l_djqs", issueField_, this);
    QLabel* mainLabel = namedLabel(fromUtf8(ws.mainLabel()), "l_zq", mainField_, this);
    QLabel* specialLabel = namedLabel(fromUtf8(ws.specialLabel()), "l_fq", specialField_, this);
    okButton_ = makeNonDefaultButton(this, "b_ok", "确定");
    okButton_->setDefault(true);
    cancelButton_ = makeNonDefaultButton(this, "b_cancel", "取消");
    connect(issueField_, &QLineEdit::textChanged, this, &DualPrizeDialog::fillFromIssue);
    connect(okButton_, &QPushButton::clicked, this, &DualPrizeDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(issueLabel, 0, 0);
    fields->addWidget(issueField_, 0, 1, Qt::AlignLeft);
    fields->addWidget(mainLabel, 1, 0);
    fields->addWidget(mainField_, 1, 1);
    fields->addWidget(specialLabel, 2, 0);
    fields->addWidget(specialField_, 2, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

std::optional<WinningNumbers> DualPrizeDialog::chooseWinningNumbers() {
    issueField_->setFocus();
    issueField_->setCursorPosition(0);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return winning_;
}

void DualPrizeDialog::fillFromIssue() {
    QString digits = issueField_->text();
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.size() != kIssueDigits) return;
    const DrawStore& store = ws_.mainStore;
    const int row = drawRowOf(store, digits.toInt());
    if (row == 0) return;
    const auto& fields = store.row(row).fields;
    const int n = ticketZoneCount(ws_, TicketZone::Main);
    const int m = ticketZoneCount(ws_, TicketZone::Special);
    mainField_->setText(ticketFieldText(std::vector<int>(fields.begin() + 1, fields.begin() + 1 + n)));
    specialField_->setText(
        ticketFieldText(std::vector<int>(fields.begin() + 1 + n, fields.begin() + 1 + n + m)));
}

void DualPrizeDialog::accept() {
    std::vector<int> numbers[2];
    const struct {
        QLineEdit* field;
        TicketZone zone;
        const std::string& label;
    } zones[] = {{mainField_, TicketZone::Main, ws_.mainLabel()},
                 {specialField_, TicketZone::Special, ws_.specialLabel()}};
    for (int z = 0; z < 2; ++z) {
        const std::string text = toUtf8(zones[z].field->text());
        // An untouched field asks for its numbers by the zone's name rather than with a number message.
        TicketInput input = text.find_first_of("0123456789") == std::string::npos
                                ? TicketInput{{}, "请输入" + zones[z].label}
                                : readTicketText(text, ws_, zones[z].zone);
        if (!input.error.empty()) {
            zones[z].field->setFocus();
            showMessage(fromUtf8(input.error), this);
            return;
        }
        numbers[z] = std::move(input.numbers);
    }
    winning_.main.assign(numbers[0].begin(), numbers[0].end());
    winning_.special.assign(numbers[1].begin(), numbers[1].end());
    QDialog::accept();
}

}  // namespace qorvel
