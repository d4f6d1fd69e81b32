// Files that exist but cannot be read, made so for any user: root reads a file whatever its permission
// bits say, so the tests put a folder, or a symbolic link that points at itself, where the file belongs.
#pragma once

#include <filesystem>

namespace qorvel::testing {

enum class Unreadable { Folder, LinkLoop };
inline constexpr Unreadable kUnreadableKinds[] = {Unreadable::Folder, Unreadable::LinkLoop};

void makeUnreadable(const std::filesystem::path& path, Unreadable kind);
// Whether what makeUnreadable put at path is still there as it was.
bool stillUnreadable(const std::filesystem::path& path, Unreadable kind);

}  // namespace qorvel::testing
