#include "app/status_line.h"

#include "app/main_window.h"

namespace qorvel {

void confirmInStatusBar(const QString& text) {
    if (mainWindow) mainWindow->setStatusText(text);
}

QString savedToText(const QString& what, const QString& file) {
    return QStringLiteral("已保存") + what + QStringLiteral("到 ") + file;
}

}  // namespace qorvel
