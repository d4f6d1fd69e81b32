#include "text/file_io.h"

#include <fstream>
#include <random>
#include <system_error>

#include "text/gbk.h"

namespace qorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunkBytes = 1 << 16;

std::string readFailure(const fs::path& path) {
    return "无法读取文件 " + path.string();
}

std::string writeFailure(const fs::path& path) {
    return "写入文件失败 " + path.string();
}

// Writes every piece to temp; false when any write failed.
bool writePieces(const fs::path& temp, const std::function<bool(std::string& chunk)>& produce) {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::string chunk;
    bool more = true;
    while (more && out) {
        chunk.clear();
        more = produce(chunk);
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    out.flush();
    out.close();
    return !out.fail();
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
    if (status.type() == fs::file_type::not_found) return std::optional<std::string>{};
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
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::random_device rd;
    fs::path temp = path;
    temp += ".tmp" + std::to_string(rd() % 1000000);
    if (!writePieces(temp, produce)) {
        fs::remove(temp, ec);
        return Failure{writeFailure(path)};
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return Failure{writeFailure(path)};
    }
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
