/*
 * Lets the user pick one issue of the history from a combo box. chooseIssue stores the preset and
 * runs the dialog. showEvent refills the list from the main store, so it matches the history each
 * time the dialog opens. The preset is cleared after exec, so a later plain show falls back to the
 * last issue.
 */
#include "app/dialogs/issue_choice_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/draws/draw_entry.h"
#include "core/text/number_text.h"

namespace qorvel {

IssueChoiceDialog::IssueChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_qh");
    setWindowTitle(QStringLiteral("选择期号"));
    issueBox_ = new QComboBox(this);
    issueBox_->setObjectName("cb_qh");
    issueBox_->setMinimumContentsLength(9);
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("期号:"), this));
    row->addWidget(issueBox_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void IssueChoiceDialog::showEvent(QShowEvent* event) {
    fillIssues(preset_);
    QDialog::showEvent(event);
}

void IssueChoiceDialog::fillIssues(std::optional<int> preset) {
    QStringList issues;
    for (const std::string& issue : issueChoices(workspace().mainStore)) issues << fromUtf8(issue);
    issueBox_->clear();
    issueBox_->addItems(issues);
    // The preset is matched as its decimal text. When the list lacks it, the index is -1 and the
    // last issue is chosen; on an empty list size()-1 is also -1, leaving nothing chosen.
    const int presetIndex = preset ? static_cast<int>(issues.indexOf(QString::number(*preset))) : -1;
    issueBox_->setCurrentIndex(presetIndex >= 0 ? presetIndex : static_cast<int>(issues.size()) - 1);
}

std::optional<int> IssueChoiceDialog::chooseIssue(std::optional<int> preset) {
    preset_ = preset;
    const bool accepted = exec() == QDialog::Accepted;
    preset_.reset();
    // On cancel nothing is returned, even though the combo still shows a choice.
    return accepted ? chosenIssue() : std::nullopt;
}

std::optional<int> IssueChoiceDialog::chosenIssue() const {
    // The result is read back from the combo's text, not kept from the preset.
    return parseWholeNumber(toUtf8(issueBox_->currentText()));
}

}  // namespace qorvel
