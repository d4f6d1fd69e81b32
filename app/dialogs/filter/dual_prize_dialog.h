// The prize dialog of the dual-zone tab ("对奖"): the winning main and special numbers, typed or taken
// from a drawn issue of the history as soon as its seven digits are typed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace qorvel {

struct Workspace;

// The winning numbers of a prize check, each zone ascending.
struct WinningNumbers {
    std::vector<int32_t> main;
    std::vector<int32_t> special;
};

class DualPrizeDialog : public QDialog {
  public:
    explicit DualPrizeDialog(const Workspace& ws, QWidget* parent = nullptr);

    // Shows the dialog modally; the winning numbers on OK.
    std::optional<WinningNumbers> chooseWinningNumbers();

    // Accepts only complete, valid numbers in both fields; otherwise shows why and stays open.
    void accept() override;

  private:
    // Fills both number fields from the draw of the typed issue once all seven digits are there.
    void fillFromIssue();

    QLineEdit* issueField_ = nullptr;
    QLineEdit* mainField_ = nullptr;
    QLineEdit* specialField_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    const Workspace& ws_;
    WinningNumbers winning_;
};

}  // namespace qorvel
