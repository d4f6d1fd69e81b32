#include "tests/core/unreadable.h"

namespace qorvel::testing {

void makeUnreadable(const std::filesystem::path& path, Unreadable kind) {
    std::filesystem::create_directories(path.parent_path());
    if (kind == Unreadable::Folder)
        std::filesystem::create_directories(path / "kept");
    else
        std::filesystem::create_symlink(path.filename(), path);
}

bool stillUnreadable(const std::filesystem::path& path, Unreadable kind) {
    if (kind == Unreadable::Folder) return std::filesystem::is_directory(path / "kept");
    return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == path.filename();
}

}  // namespace qorvel::testing
