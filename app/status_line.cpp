#include "app/status_line.h"

#include "app/u_main.h"

namespace qorvel {

void confirmInStatusBar(const QString& text) {
    if (f_main) f_main->setStatusText(text);
}

QString savedToText(const QString& what, const QString& file) {
    return QStringLiteral("已保存") + what + QStringLiteral("到 ") + file;
}

}  // namespace qorvel
