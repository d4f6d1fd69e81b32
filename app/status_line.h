// The main window's status bar as the place where a command confirms what it did ("已导入2期",
// "已保存377045注到 …"), so a save or an import that succeeded does not pass without a word.
#pragma once

#include <QString>

namespace qorvel {

// Shows the text in the status bar of the main window; does nothing when there is none.
void confirmInStatusBar(const QString& text);

// "已保存" + what + "到 " + file: the confirmation of a save.
QString savedToText(const QString& what, const QString& file);

}  // namespace qorvel
