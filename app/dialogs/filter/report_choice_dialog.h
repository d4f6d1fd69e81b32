// ReportChoiceDialog: the display choice "选择" of the marked condition report — all lines, only the
// conditions the draw satisfies, or only those it breaks.
#pragma once

#include <QDialog>
#include <optional>

#include "core/combos/condition_report.h"

class QPushButton;
class QRadioButton;

namespace qorvel {

class ReportChoiceDialog : public QDialog {
  public:
    explicit ReportChoiceDialog(QWidget* parent = nullptr);

    // Shows the dialog ("全部显示" preselected); the choice on "确定", nothing when closed otherwise.
    std::optional<ReportFilter> choose();

  private:
    QRadioButton* allLinesRadio_ = nullptr;   // 全部显示
    QRadioButton* onlyRightRadio_ = nullptr;  // 只显示对
    QRadioButton* onlyWrongRadio_ = nullptr;  // 只显示错
    QPushButton* okButton_ = nullptr;
};

inline ReportChoiceDialog* reportChoiceDialog = nullptr;

}  // namespace qorvel
