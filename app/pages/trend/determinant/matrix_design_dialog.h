// The design dialog "矩阵设置" of the 行列式 sub-page (a 10 × 10 block of cell choosers, size, name) and its
// save dialog "保存" (as a built-in determinant, as a file, or not at all).
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/analysis/trend/determinant/determinant.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qorvel {

class MatrixDesignDialog : public QDialog {
  public:
    explicit MatrixDesignDialog(QWidget* parent = nullptr);

    // The design as the cells read after normalisation; nothing while a visible cell is not a number.
    std::optional<Determinant> design() const;
    void resizeBlock();  // shows the C × R block, resets and hides the rest
    void resetCells();   // 重置

  private:
    std::array<QComboBox*, kMatrixCells> cellBoxes_{};  // row-major, 10 to a row
    QComboBox* columnCountBox_ = nullptr;
    QComboBox* rowCountBox_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    void accept() override;
};

class MatrixSaveDialog : public QDialog {
  public:
    enum Choice { BuiltIn, SaveAs, NotNow };
    MatrixSaveDialog(const QStringList& builtInNames, QWidget* parent = nullptr);

    Choice choice() const;
    int builtInIndex() const;  // 0-based

  private:
    QRadioButton* builtInRadio_ = nullptr;  // 存储为内置行列式
    QRadioButton* saveAsRadio_ = nullptr;   // 另存为
    QRadioButton* notNowRadio_ = nullptr;   // 暂时不保存
    QListWidget* builtInList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace qorvel
