#include "app/help_page.h"

#include <QDir>
#include <QFileInfo>

#include "app/app_state.h"
#include "app/dialogs/text_viewer.h"
#include "app/help_text.h"
#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr const char* kHelpFile = "database\\help.htm";
constexpr const char* kCurrentFolderHelp = "help.htm";

}  // namespace

QString helpFilePath() {
    return programFile(kHelpFile);
}

QString ensureHelpPage() {
    if (QFileInfo::exists(helpFilePath())) return {};
    return fromUtf8(writeFileAtomically(workspace().file(kHelpFile), utf8ToGbk(kHelpHtml)).error());
}

void openHelp(QWidget* parent) {
    if (QFileInfo::exists(helpFilePath()))
        openTextDocument(helpFilePath(), parent);
    else
        showMessage(QStringLiteral("帮助文件丢失"), parent);
    const QString local = QDir::current().absoluteFilePath(kCurrentFolderHelp);
    if (QFileInfo::exists(local)) platform().shell->open(local);
}

}  // namespace qorvel
