// 组件: chooses the number classifications of the dissection page's property table. "<<" takes the chosen
// available component into use, ">>" puts the chosen used one back (never the last); closing the dialog by
// "关闭" or its window rebuilds the workspace's number class table in the used list's order.
#pragma once

#include <QDialog>

#include "core/analysis/dissection/dissection_property.h"

class QListWidget;
class QPushButton;

namespace qorvel {

class ComponentDialog : public QDialog {
  public:
    explicit ComponentDialog(QWidget* parent = nullptr);

    const ComponentChoice& choice() const { return choice_; }
    void done(int result) override;

  private:
    QListWidget* usedList_ = nullptr;       // 当前使用组件:
    QListWidget* availableList_ = nullptr;  // 可使用组件:
    QPushButton* useButton_ = nullptr;      // <<
    QPushButton* releaseButton_ = nullptr;  // >>
    QPushButton* closeButton_ = nullptr;

    void showChoice(int usedRow, int availableRow);

    ComponentChoice choice_;
};

}  // namespace qorvel
