/*
 * Reads, writes and builds the matrix orders of determinants. Matrix files are split into lines,
 * as UTF-8 when the bytes pass the check and through the GBK reader otherwise. They are parsed
 * into a copy of the target, so a size failure leaves the target untouched, and are written back
 * as GBK. The random order shuffles only the first C × R positions of the regular order. Cell
 * texts from the design dialog are brought to two characters before their value is taken, and the
 * determinant list file is created with its defaults when it is missing.
 */
#include "core/analysis/trend/determinant/determinant.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <sstream>

#include "core/text/file_io.h"
#include "core/text/number_text.h"
#include "core/workspace/workspace.h"

namespace qorvel {
namespace {

constexpr const char* kMatrixSizeMessage = "矩阵文件的列数和行数应为1到10的整数：";
constexpr const char* kMatrixUnreadableMessage = "无法读取矩阵文件：";

// Checks only the byte layout: a lead byte fixes how many continuation bytes follow, and each of
// those must have the form 10xxxxxx.
bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xE  ? 2
                          : (c >> 3) == 0x1E ? 3
                                             : -1;
        // extra counts the continuation bytes, and i + extra must still lie inside s, so a
        // three-byte lead in the last two bytes fails.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Matrix files are GBK; one saved by a UTF-8 editor is read as it is.
std::vector<std::string> decodeLines(std::string_view bytes) {
    // The BOM is dropped before the check, so a UTF-8 file saved with a BOM still takes the UTF-8
    // path.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!isValidUtf8(bytes)) return readGbkLines(bytes);
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        // Splits on \r\n, a lone \r or a lone \n: "a\r\nb" gives "a" and "b", "a\n\nb" gives "a",
        // "" and "b", and a final line break adds no empty line.
        std::size_t end = bytes.find_first_of("\r\n", from);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(from, end - from));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
        from = end + 1;
    }
    return lines;
}

// The integer a line starts with (after blanks); the rest of the line is ignored.
std::optional<long long> leadingInteger(const std::string& line) {
    // Stream extraction skips leading blanks and stops at the first non-digit, so "5 columns"
    // gives 5, while "x5" gives nothing.
    std::istringstream in(line);
    long long v = 0;
    if (!(in >> v)) return std::nullopt;
    return v;
}

// A whole token that is an integer, optionally signed.
std::optional<long long> integerToken(const std::string& token) {
    // Tokens come from stream extraction here and so are never empty. A limit of 18 digits keeps
    // std::stoll inside long long, and a lone sign or any non-digit is refused.
    std::size_t i = (token[0] == '-' || token[0] == '+') ? 1 : 0;
    if (i >= token.size() || token.size() - i > 18) return std::nullopt;
    for (std::size_t k = i; k < token.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(token[k]))) return std::nullopt;
    return std::stoll(token);
}

}  // namespace

Determinant::Determinant() : order(regularOrder()) {}

MatrixOrder regularOrder() {
    MatrixOrder order{};
    for (int p = 0; p < kMatrixCells; ++p) order[static_cast<std::size_t>(p)] = static_cast<uint8_t>(p + 1);
    return order;
}

// Positions past N keep 1, 2, … of the regular order, and a size of zero or less returns the
// regular order unchanged. Each swap picks a position from 0…N−1, so for a 10 × 10 matrix the
// value 100 can land in any cell.
MatrixOrder randomOrder(int columns, int rows, uint32_t seed) {
    MatrixOrder order = regularOrder();
    const int n = std::clamp(columns * rows, 0, kMatrixCells);
    if (n == 0) return order;
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pick(0, n - 1);
    for (int p = 0; p < n; ++p)
        std::swap(order[static_cast<std::size_t>(p)], order[static_cast<std::size_t>(pick(generator))]);
    return order;
}

std::string normaliseCellText(const std::string& text) {
    if (text == kEmptyCellText) return std::to_string(kEmptyCell);
    // Characters, not bytes: a typed Chinese character counts as one.
    std::vector<std::string> chars;
    // Lead bytes from 0xC0, 0xE0 and 0xF0 upward start characters of 2, 3 and 4 bytes, and any
    // other byte counts alone.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        chars.push_back(text.substr(i, len));
        i += len;
    }
    // Example: "7" gives "07" and "123" gives "23", while "" gives "0", which normalisedCellValue
    // then turns into -1.
    if (chars.size() < 2) return "0" + text;
    return chars[chars.size() - 2] + chars[chars.size() - 1];
}

int normalisedCellValue(const std::string& normalised) {
    // Only exactly two ASCII digits pass: "05" is 5 and "99" is 99, while "0" or a two-byte
    // character gives -1.
    if (normalised.size() != 2 || !std::isdigit(static_cast<unsigned char>(normalised[0])) ||
        !std::isdigit(static_cast<unsigned char>(normalised[1])))
        return -1;
    return (normalised[0] - '0') * 10 + (normalised[1] - '0');
}

Status parseMatrixLines(const std::vector<std::string>& lines, Determinant& into) {
    const auto columns = lines.size() > 1 ? leadingInteger(lines[1]) : std::nullopt;
    const auto rows = lines.size() > 2 ? leadingInteger(lines[2]) : std::nullopt;
    const auto side = [](std::optional<long long> v) { return v && *v >= 1 && *v <= kMatrixMaxSide; };
    if (!side(columns) || !side(rows)) return Failure{kMatrixSizeMessage};
    // Because the work is done on a copy, a size failure returns before into changes, and
    // positions the file never reaches keep into's earlier values.
    Determinant read = into;
    read.name = lines[0];
    read.columns = static_cast<int>(*columns);
    read.rows = static_cast<int>(*rows);
    int p = 0;
    for (std::size_t l = 3; l < lines.size() && p < kMatrixCells; ++l) {
        std::istringstream in(lines[l]);
        std::string token;
        while (p < kMatrixCells && in >> token) {
            const auto v = integerToken(token);
            // A token that is not an integer ends the read without a failure, and the values read
            // up to it are kept.
            if (!v) {
                into = read;
                return {};
            }
            // A negative value such as -1 is stored as 255.
            read.order[static_cast<std::size_t>(p++)] = static_cast<uint8_t>(*v & 0xFF);
        }
    }
    into = read;
    return {};
}

Status readMatrixFile(const std::filesystem::path& path, Determinant& into) {
    const auto bytes = readFileBytes(path);
    if (!bytes) return Failure{kMatrixUnreadableMessage + path.string()};
    if (Status parsed = parseMatrixLines(decodeLines(*bytes), into); !parsed)
        return Failure{parsed.error() + path.string()};
    return {};
}

std::vector<std::string> matrixFileLines(const Determinant& d) {
    std::vector<std::string> lines = {d.name, std::to_string(d.columns), std::to_string(d.rows)};
    for (int i = 1; i <= d.rows; ++i) {
        std::string line;
        // Cells are taken row by row from the order, and each line ends with a blank after its
        // last cell.
        for (int j = 1; j <= d.columns; ++j) line += twoDigitText(d.cell(i, j)) + " ";
        lines.push_back(line);
    }
    return lines;
}

Status writeMatrixFile(const std::filesystem::path& path, const Determinant& d) {
    return writeFileAtomically(path, joinGbkLines(matrixFileLines(d)));
}

std::string builtInDeterminantFile(int k) {
    return "save\\inthns" + std::to_string(k) + ".jz";
}

std::vector<std::string> defaultDeterminantList() {
    std::vector<std::string> names = {kRegularDeterminantName};
    for (int k = 1; k <= kBuiltInDeterminants; ++k)
        names.push_back(kBuiltInDeterminantPrefix + std::to_string(k));
    return names;
}

Result<std::vector<std::string>> loadDeterminantList(const Workspace& ws) {
    // An empty outer result means the read failed, and an empty inner one means the file is
    // missing.
    const std::filesystem::path path = ws.file(kDeterminantListFile);
    const auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{"无法读取行列式列表：" + path.string()};
    if (!*bytes) {
        std::vector<std::string> names = defaultDeterminantList();
        // The defaults are returned only after they have been written, and a write failure passes
        // on its own message.
        if (Status written = writeFileAtomically(path, joinGbkLines(names)); !written)
            return Failure{written.error()};
        return names;
    }
    // An existing file is returned line for line, with no check for the regular name or the
    // built-in names.
    return decodeLines(**bytes);
}

Status writeDeterminantList(const Workspace& ws, const std::vector<std::string>& builtInNames) {
    // The regular name is always the first line, and any copy of it in builtInNames is written
    // again after it.
    std::vector<std::string> lines = {kRegularDeterminantName};
    lines.insert(lines.end(), builtInNames.begin(), builtInNames.end());
    return writeFileAtomically(ws.file(kDeterminantListFile), joinGbkLines(lines));
}

}  // namespace qorvel
