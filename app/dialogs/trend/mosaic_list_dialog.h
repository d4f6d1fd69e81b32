// MosaicListDialog: the indicator list editor "指标组合设置" of 指标拼图 — a formula ("指标代码：", with
// "辅助输入") and a name ("指标命名："), and the list of entries, each the formula, a blank and the name.
#pragma once

#include "app/dialogs/trend/line_list_dialog.h"

class QLineEdit;

namespace qorvel {

class MosaicListDialog : public LineListDialog {
  public:
    explicit MosaicListDialog(QWidget* parent = nullptr);

    void addEntry();
    void insertEntry();
    void modifyEntry();
    void deleteEntry();
    void clearEntries();
    // A click on an entry splits it at its first blank into the two fields.
    void entryClicked();

  protected:
    void aboutToEdit() override { clearFields(); }

  private:
    QLineEdit* formulaField_ = nullptr;    // "指标代码："
    QLineEdit* nameField_ = nullptr;       // "指标命名："
    QPushButton* assistButton_ = nullptr;  // "辅助输入"
    QPushButton* addButton_ = nullptr;     // "添加"
    QPushButton* insertButton_ = nullptr;  // "插入"
    QPushButton* modifyButton_ = nullptr;  // "修改"
    QPushButton* deleteButton_ = nullptr;  // "删除"
    QPushButton* clearButton_ = nullptr;   // "清空"

    QString entryText() const;
    void clearFields();
};

}  // namespace qorvel
