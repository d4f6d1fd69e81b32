/*
 * Holds the pointer to the running program's AppState and hands out its parts through accessors.
 * Every accessor dereferences that pointer without a check, so installAppState must have installed
 * a state before any of them is called. The formula evaluator is built over the installed
 * workspace on its first request. The program folder is chosen from environment and file-system
 * facts gathered here.
 */
#include "app/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qorvel {
namespace {

AppState* g_state = nullptr;

}  // namespace

AppState& appState() {
    return *g_state;
}
Workspace& workspace() {
    return g_state->ws;
}
SettingsStore& settingsStore() {
    return *g_state->settings;
}

FormulaEvaluator& formulaEvaluator() {
    // Built only when the main window has not set formulas already, so both paths share one
    // evaluator.
    if (!g_state->formulas) g_state->formulas = std::make_unique<FormulaEvaluator>(g_state->ws);
    return *g_state->formulas;
}

AppState* installAppState(AppState* state) {
    // The previous pointer is handed back so the caller can reinstall it later; passing nullptr
    // leaves no state installed.
    AppState* previous = g_state;
    g_state = state;
    return previous;
}

ProgramFolderFacts programFolderFacts() {
    ProgramFolderFacts facts;
    facts.qorvelHome = qEnvironmentVariable("QORVEL_HOME").toStdString();
    const QString executableFolder = QCoreApplication::applicationDirPath();
    facts.executableFolder = executableFolder.toStdString();
    facts.executableFolderWritable = QFileInfo(executableFolder).isWritable();
    facts.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    facts.userHome = QDir::homePath().toStdString();
    return facts;
}

QString programFolderFromEnvironment() {
    const std::filesystem::path folder = chooseProgramFolder(programFolderFacts());
    // absolutePath resolves a relative result against the process's current directory.
    return QDir(QString::fromStdString(folder.string())).absolutePath();
}

QString programFile(const char* relative) {
    return QString::fromStdString(workspace().file(relative).string());
}

}  // namespace qorvel
