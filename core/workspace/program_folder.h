// Where the program keeps its data. A program run from its build or unpacked folder keeps its files beside
// the executable; an installed program, whose folder is the system's and not the user's, keeps them in the
// user's data folder, so upgrades never touch them.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace qorvel {

// What the choice depends on, gathered by the caller so that the rule itself can be tested.
struct ProgramFolderFacts {
    std::string qorvelHome;                  // $QORVEL_HOME, empty when unset
    std::filesystem::path executableFolder;  // the folder the running executable lies in
    bool executableFolderWritable = true;    // whether this user may create files there
    std::string xdgDataHome;                 // $XDG_DATA_HOME, empty when unset
    std::string userHome;                    // $HOME
};

// An installed executable lies in a "bin" folder beside "share/qorvel".
[[nodiscard]] bool isInstalledLayout(const std::filesystem::path& executableFolder);

// The folder holding the shared files of an installed program ("share/qorvel" beside "bin"); nothing for a
// program that is not installed.
[[nodiscard]] std::optional<std::filesystem::path> installedDataFolder(
    const std::filesystem::path& executableFolder);

// $QORVEL_HOME when set; else the executable's folder when it can be written and is not an installed
// layout; else $XDG_DATA_HOME/qorvel, or ~/.local/share/qorvel without it.
[[nodiscard]] std::filesystem::path chooseProgramFolder(const ProgramFolderFacts& facts);

// True when the program folder holds nothing of the user's yet: no type table and no draw file. Only then
// may the program offer the bundled sample histories.
[[nodiscard]] bool isFirstStart(const std::filesystem::path& programFolder);

// The bundled sample histories an installed program offers on its first start.
struct SampleHistories {
    std::filesystem::path ssq;  // 双色球
    std::filesystem::path dlt;  // 超级大乐透
};

// The sample histories to offer: only for an installed program without $QORVEL_HOME, whose program folder
// holds nothing of the user's yet and whose shared folder holds both samples.
[[nodiscard]] std::optional<SampleHistories> sampleHistoriesToOffer(
    const ProgramFolderFacts& facts, const std::filesystem::path& programFolder);

}  // namespace qorvel
