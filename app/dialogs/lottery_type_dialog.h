// LotteryTypeDialog: the type dialog ("彩种") — one radio per slot, the editors of the selected slot,
// "确定修改" to store the editors into the slot and save the type file, and "确定" to close with the selected
// slot.
#pragma once

#include <QDialog>
#include <array>

#include "core/types/lottery_type.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qorvel {

constexpr int kShownTypeRadios = 7;  // slots 0..6 are offered; the other radios stay hidden
constexpr int kRangeListMax = 49;

class LotteryTypeDialog : public QDialog {
  public:
    explicit LotteryTypeDialog(QWidget* parent = nullptr);

    // Closing by the title bar (or Escape) counts as OK; only the hidden "取消" cancels.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    // Loads slot n into the editors and makes it the current type.
    void selectSlot(int n);
    void enableSpecialEditors();
    // "确定修改": stores the editors into the current slot and saves all slots.
    void applyEditors();

    std::array<QRadioButton*, kTypeSlots> typeRadios_{};  // object names rb0 .. rb20
    QLineEdit* typeNameField_ = nullptr;
    QComboBox* mainFromBox_ = nullptr;
    QComboBox* mainToBox_ = nullptr;
    QPushButton* applyChangesButton_ = nullptr;  // 确定修改
    QPushButton* okButton_ = nullptr;            // 确定
    QComboBox* mainCountBox_ = nullptr;
    QLabel* mainCountLabel_ = nullptr;  // "开奖主号个数：N个" of the selected slot
    QComboBox* specialCountBox_ = nullptr;
    QComboBox* specialFromBox_ = nullptr;
    QComboBox* specialToBox_ = nullptr;
    QCheckBox* hasSpecialCheck_ = nullptr;
    QComboBox* typeKindBox_ = nullptr;
    QCheckBox* selectAtStartCheck_ = nullptr;
    QPushButton* cancelButton_ = nullptr;  // 取消
};

inline LotteryTypeDialog* lotteryTypeDialog = nullptr;

}  // namespace qorvel
