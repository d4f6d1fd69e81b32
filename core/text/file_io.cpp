#include "core/text/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "core/text/gbk.h"

namespace qorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 1 << 16;
// Links are followed at most this many steps, so a loop of links ends in an error.
constexpr int kMaxLinkSteps = 40;
// A temporary is the target's name, this marker and up to kTempDigits random digits.
constexpr const char* kTempMarker = ".tmp";
constexpr std::size_t kTempDigits = 6;
constexpr unsigned kTempRange = 1000000;
// A temporary name taken by another save is tried again with new digits this many times.
constexpr int kTempAttempts = 16;

std::string readFailure(const fs::path& path) {
    return "无法读取文件 " + path.string();
}

std::string writeFailure(const fs::path& path) {
    return "写入文件失败 " + path.string();
}

// A write beyond the file-size limit would end the whole program with SIGXFSZ; ignored, the write fails
// with an error instead, the temporary is removed and the save reports it like any other failed write.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// The file a save of path replaces: path itself, or the end of its chain of symbolic links, so a link the
// user made keeps pointing at a file that receives the new content.
Result<fs::path> saveTarget(const fs::path& path) {
    fs::path target = path;
    for (int step = 0; step < kMaxLinkSteps; ++step) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return Failure{writeFailure(path)};
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Failure{writeFailure(path)};
}

// Whether an existing file may be replaced. The write bits are checked for every user, root included: a
// file made read-only was protected on purpose, whoever runs the program. access() adds what the bits of
// another owner, an access list or a read-only mount say for an ordinary user.
bool mayReplace(const fs::path& target, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(target.c_str(), W_OK) == 0;
}

bool isOwnTemporary(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.size() > prefix.size() + kTempDigits) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Removes a temporary unless a save in some process still holds its lock, that is, is still writing it.
void removeIfAbandoned(const fs::path& temp) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    std::error_code ec;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) fs::remove(temp, ec);
    ::close(fd);
}

// Removes the temporaries an earlier save of the same file left when it was killed half-way, and leaves
// those another process is writing at this moment.
void removeStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTempMarker;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (isOwnTemporary(it->path().filename().string(), prefix)) removeIfAbandoned(it->path());
    }
}

// Gives the new file the permission bits and, where allowed, the owner of the file it replaces.
void keepAttributes(const fs::path& temp, const struct stat& old) {
    std::error_code ec;
    fs::permissions(temp, static_cast<fs::perms>(old.st_mode & 07777), ec);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::chown(temp.c_str(), old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; an ordinary user's save keeps its own ownership.
        }
    }
}

// Whether the open file fd is still the one named path: a clean-up in another process may have removed
// the name between its creation and its lock.
bool stillNamed(int fd, const fs::path& path) {
    struct stat byDescriptor {};
    struct stat byName {};
    return ::fstat(fd, &byDescriptor) == 0 && ::stat(path.c_str(), &byName) == 0 &&
           byDescriptor.st_dev == byName.st_dev && byDescriptor.st_ino == byName.st_ino;
}

// Creates a fresh temporary beside target and locks it for as long as the returned descriptor is open, so
// that the clean-up of another save of the same file leaves it alone; -1 when none could be made.
int createLockedTemporary(const fs::path& target, fs::path& temp) {
    std::random_device rd;
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        temp = target;
        temp += kTempMarker + std::to_string(rd() % kTempRange);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX) == 0 && stillNamed(fd, temp)) return fd;
        ::close(fd);
    }
    return -1;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes every piece to the temporary open as fd; false when any write failed.
bool writePieces(int fd, const std::function<bool(std::string& chunk)>& produce) {
    std::string chunk;
    bool more = true;
    while (more) {
        chunk.clear();
        more = produce(chunk);
        if (!writeAll(fd, chunk)) return false;
    }
    return true;
}

// Whether path is missing only because a symbolic link on the way to it points nowhere (at a drive that
// is not mounted, say). Such a file is not missing: defaults written there would land beside the link's
// absent target, so it is treated as a file that cannot be read.
bool missingBehindDanglingLink(const fs::path& path) {
    fs::path step = path;
    while (!step.empty()) {
        std::error_code ec;
        const fs::file_status own = fs::symlink_status(step, ec);
        if (own.type() != fs::file_type::not_found)
            return fs::is_symlink(own) && fs::status(step, ec).type() == fs::file_type::not_found;
        if (step == step.parent_path()) break;
        step = step.parent_path();
    }
    return false;
}

}  // namespace

Result<std::string> readFileBytes(const fs::path& path) {
    auto present = readFileIfPresent(path);
    if (!present) return Failure{present.error()};
    if (!*present) return Failure{readFailure(path)};
    return std::move(**present);
}

Result<std::optional<std::string>> readFileIfPresent(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        if (missingBehindDanglingLink(path)) return Failure{readFailure(path)};
        return std::optional<std::string>{};
    }
    if (ec || status.type() == fs::file_type::directory) return Failure{readFailure(path)};
    // The stream reports read errors through its state; the catch covers a library that throws instead,
    // so no reader of a data file can end the program on a bad disk or a strange path.
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return Failure{readFailure(path)};
        std::string bytes;
        std::vector<char> buffer(kReadChunkBytes);
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return Failure{readFailure(path)};
        return std::optional<std::string>(std::move(bytes));
    } catch (const std::exception&) {
        return Failure{readFailure(path)};
    }
}

Status writeFileAtomically(const fs::path& path, std::string_view bytes) {
    return writeFileAtomicallyStreamed(path, [bytes](std::string& chunk) {
        chunk.append(bytes);
        return false;
    });
}

Status writeFileAtomicallyStreamed(const fs::path& path,
                                   const std::function<bool(std::string& chunk)>& produce) {
    ignoreFileSizeSignal();
    const Result<fs::path> resolved = saveTarget(path);
    if (!resolved) return Failure{resolved.error()};
    const fs::path& target = *resolved;
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return Failure{"无法写入文件 " + path.string()};
    if (replacing && !mayReplace(target, old)) return Failure{"文件只读，不能写入 " + path.string()};
    removeStaleTemporaries(target);
    fs::path temp;
    const int fd = createLockedTemporary(target, temp);
    if (fd < 0) return Failure{writeFailure(path)};
    // The lock on the temporary is held until it is renamed into place or removed.
    bool saved = writePieces(fd, produce);
    if (saved && replacing) keepAttributes(temp, old);
    if (saved) {
        fs::rename(temp, target, ec);
        saved = !ec;
    }
    if (!saved) fs::remove(temp, ec);
    ::close(fd);
    if (!saved) return Failure{writeFailure(path)};
    return {};
}

std::vector<std::string> readGbkLines(std::string_view gbkBytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < gbkBytes.size(); ++i) {
        char c = gbkBytes[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(gbkToUtf8(gbkBytes.substr(start, i - start)));
        if (c == '\r' && i + 1 < gbkBytes.size() && gbkBytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < gbkBytes.size()) lines.push_back(gbkToUtf8(gbkBytes.substr(start)));
    return lines;
}

std::string joinGbkLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += utf8ToGbk(line);
        out += "\r\n";
    }
    return out;
}

std::filesystem::path programPath(const std::filesystem::path& folder, std::string_view relative) {
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return folder / rel;
}

}  // namespace qorvel
