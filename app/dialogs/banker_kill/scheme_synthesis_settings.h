// SchemeSynthesisSettings: the settings dialog "方案组合设置" of the scheme synthesis — which schemes are in
// use.
#pragma once

#include <QDialog>

#include "core/killbanker/scheme_synthesis.h"

class QListWidget;
class QPushButton;

namespace qorvel {

class SchemeSynthesisSettings : public QDialog {
  public:
    explicit SchemeSynthesisSettings(QWidget* parent = nullptr);

    // Opens modally on the list; closing by any means keeps the choice (the dialog has no cancel).
    void edit(SchemeUseList& list);

    void moveIn();   // "<<"
    void moveOut();  // ">>"

  private:
    QListWidget* inUseList_ = nullptr;   // 当前使用组件:
    QListWidget* usableList_ = nullptr;  // 可使用组件:
    QPushButton* moveInButton_ = nullptr;
    QPushButton* moveOutButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    void refresh();

    SchemeUseList* list_ = nullptr;
};

inline SchemeSynthesisSettings* schemeSynthesisSettings = nullptr;

}  // namespace qorvel
