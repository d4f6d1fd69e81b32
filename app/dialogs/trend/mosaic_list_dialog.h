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

    QLineEdit* e_code = nullptr;  // "指标代码："
    QLineEdit* e_name = nullptr;  // "指标命名："
    QPushButton* b_fzsr = nullptr;
    QPushButton* b_add = nullptr;     // "添加"
    QPushButton* b_insert = nullptr;  // "插入"
    QPushButton* b_modify = nullptr;  // "修改"
    QPushButton* b_delete = nullptr;  // "删除"
    QPushButton* b_clear = nullptr;   // "清空"

  protected:
    void aboutToEdit() override { clearFields(); }

  private:
    QString entryText() const;
    void clearFields();
};

}  // namespace qorvel
