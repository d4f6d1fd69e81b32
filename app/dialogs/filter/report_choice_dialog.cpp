/*
 * Builds the three-way display choice of the condition report and reads it back. The constructor
 * creates the radio buttons from a table straight into their members and connects 确定 to accept.
 * choose() resets the selection, runs the dialog modally and maps the checked button to a
 * ReportFilter.
 */
#include "app/dialogs/filter/report_choice_dialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qorvel {

ReportChoiceDialog::ReportChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_condchoice");
    setWindowTitle(QStringLiteral("选择"));
    auto* layout = new QVBoxLayout(this);
    // Each row pairs the address of a member with its object name and caption, so the loop creates
    // each button and stores it in its member in one pass.
    const struct {
        QRadioButton** radio;
        const char* name;
        const char* caption;
    } radios[] = {{&allLinesRadio_, "rb_all", "全部显示"},
                  {&onlyRightRadio_, "rb_onlyright", "只显示对"},
                  {&onlyWrongRadio_, "rb_onlywrong", "只显示错"}};
    for (const auto& r : radios) {
        *r.radio = new QRadioButton(QString::fromUtf8(r.caption), this);
        (*r.radio)->setObjectName(r.name);
        layout->addWidget(*r.radio);
    }
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    layout->addWidget(okButton_);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(220);
}

std::optional<ReportFilter> ReportChoiceDialog::choose() {
    // Rechecking 全部显示 on every call makes each showing start from All, whatever was picked last
    // time.
    allLinesRadio_->setChecked(true);
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The buttons share one parent and are auto-exclusive, so at most one is checked; a run that
    // checks neither of these two falls through to All.
    if (onlyRightRadio_->isChecked()) return ReportFilter::OnlyRight;
    if (onlyWrongRadio_->isChecked()) return ReportFilter::OnlyWrong;
    return ReportFilter::All;
}

}  // namespace qorvel
