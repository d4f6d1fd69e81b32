#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_settings.h"
#include "core/workspace/program_folder.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // $QORVEL_HOME is read by runCli; here the executable's folder, or the user's data folder of an
    // installed program.
    qorvel::ProgramFolderFacts facts;
    facts.executableFolder = ec ? std::filesystem::path(".") : exe.parent_path();
    facts.executableFolderWritable = access(facts.executableFolder.c_str(), W_OK) == 0;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) facts.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) facts.userHome = home;
    const std::string folder = qorvel::chooseProgramFolder(facts).string();
    auto settings = qorvel::cli::makeSettingsStore();
    return qorvel::cli::runCli(args, std::cout, std::cerr, settings.get(), folder);
}
