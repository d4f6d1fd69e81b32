// PageSizeDialog: the records-per-page dialog ("设置") — how many draws a page of the trend analysis shows.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;

namespace qorvel {

constexpr int kMinRecordsPerPage = 1;
constexpr int kMaxRecordsPerPage = 500;

class PageSizeDialog : public QDialog {
  public:
    explicit PageSizeDialog(QWidget* parent = nullptr);

    // Shows the dialog; the chosen number on OK, nothing on cancel. Nothing is stored.
    std::optional<int> chooseRecordsPerPage();

    // Accepts only a whole number from 1 to 500; otherwise says which text is wrong and stays.
    void accept() override;

  private:
    int chosen_ = 0;
    QComboBox* recordsPerPageBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

inline PageSizeDialog* pageSizeDialog = nullptr;

}  // namespace qorvel
