#include "core/workspace/program_folder.h"

#include <system_error>

namespace qorvel {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolderName = "qorvel";

}  // namespace

std::optional<fs::path> installedDataFolder(const fs::path& executableFolder) {
    if (executableFolder.filename() != "bin") return std::nullopt;
    const fs::path shared = executableFolder.parent_path() / "share" / kDataFolderName;
    std::error_code error;
    if (!fs::is_directory(shared, error)) return std::nullopt;
    return shared;
}

bool isInstalledLayout(const fs::path& executableFolder) {
    return installedDataFolder(executableFolder).has_value();
}

fs::path chooseProgramFolder(const ProgramFolderFacts& facts) {
    if (!facts.qorvelHome.empty()) return fs::path(facts.qorvelHome);
    // Root may write to /usr/bin, yet an installed program must not keep the user's data there.
    if (facts.executableFolderWritable && !isInstalledLayout(facts.executableFolder))
        return facts.executableFolder;
    if (!facts.xdgDataHome.empty() && fs::path(facts.xdgDataHome).is_absolute())
        return fs::path(facts.xdgDataHome) / kDataFolderName;
    return fs::path(facts.userHome) / ".local" / "share" / kDataFolderName;
}

bool isFirstStart(const fs::path& programFolder) {
    std::error_code error;
    const fs::path database = programFolder / "database";
    if (!fs::is_directory(database, error)) return true;
    for (const fs::directory_entry& entry : fs::directory_iterator(database, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "cps.typ" || (name.rfind("basedata", 0) == 0 && entry.path().extension() == ".rec"))
            return false;
    }
    return true;
}

std::optional<SampleHistories> sampleHistoriesToOffer(const ProgramFolderFacts& facts,
                                                      const fs::path& programFolder) {
    if (!facts.qorvelHome.empty()) return std::nullopt;
    const std::optional<fs::path> shared = installedDataFolder(facts.executableFolder);
    if (!shared || !isFirstStart(programFolder)) return std::nullopt;
    SampleHistories samples{*shared / "sample" / "ssq.txt", *shared / "sample" / "dlt.txt"};
    std::error_code error;
    if (!fs::is_regular_file(samples.ssq, error) || !fs::is_regular_file(samples.dlt, error))
        return std::nullopt;
    return samples;
}

}  // namespace qorvel
