#include "core/analysis/trend/combination/mosaic.h"

#include <algorithm>

#include "core/engine/derived_series.h"
#include "core/engine/evaluation_memo.h"
#include "core/engine/formula.h"
#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "core/text/number_text.h"

namespace qorvel {

namespace {

// True when the bytes are well-formed UTF-8 holding at least one multi-byte character: such a file was
// saved as UTF-8, since GBK text of Chinese characters practically never forms valid UTF-8.
bool looksLikeUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) >> 6) != 0x2)
                return false;
        multiByte = multiByte || extra > 0;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return multiByte;
}

std::vector<std::string> textLines(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!looksLikeUtf8(bytes)) return readGbkLines(bytes);
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

MosaicEntry parseMosaicLine(std::string_view line) {
    MosaicEntry e;
    if (!line.empty() && line.front() == ' ') {
        e.caption = std::string(trimBlanks(line));
        return e;
    }
    const std::size_t blank = line.find(' ');
    e.formula = std::string(line.substr(0, blank));
    e.caption = blank == std::string_view::npos ? std::string() : std::string(trimBlanks(line.substr(blank)));
    if (e.caption.empty()) e.caption = e.formula;
    return e;
}

std::string mosaicLine(const MosaicEntry& entry) {
    return entry.formula + " " + entry.caption;
}

std::vector<MosaicEntry> parseMosaicLines(const std::vector<std::string>& lines) {
    std::vector<MosaicEntry> entries;
    for (std::string line : lines) {
        std::erase(line, '\r');
        if (trimBlanks(line).empty()) continue;
        entries.push_back(parseMosaicLine(line));
    }
    return entries;
}

Result<std::vector<MosaicEntry>> readMosaicFile(const std::filesystem::path& path) {
    const auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{"无法读取文件: " + path.string()};
    if (!*bytes) return std::vector<MosaicEntry>{};
    return parseMosaicLines(textLines(**bytes));
}

Status writeMosaicFile(const std::filesystem::path& path, const std::vector<MosaicEntry>& entries) {
    std::vector<std::string> lines;
    for (const MosaicEntry& e : entries) lines.push_back(mosaicLine(e));
    return writeFileAtomically(path, joinGbkLines(lines));
}

std::string withMosaicExtension(const std::string& name) {
    return name.find(kMosaicExtension) == std::string::npos ? name + kMosaicExtension : name;
}

ComboTable buildMosaicTable(Workspace& ws, const std::vector<MosaicEntry>& entries, int fromRow, int toRow) {
    ComboTable t;
    t.header = {"期数", "开奖号"};
    for (const MosaicEntry& e : entries) t.header.push_back(e.caption);
    DrawStore& store = ws.mainStore;
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, store.count());
    CursorReturn back(store);
    HistoryPass pass(ws);
    for (int r = fromRow; r <= toRow; ++r) {
        store.setCursor(r);
        std::vector<std::string> row = {std::to_string(store.row(r).fields[0]), rowNumbersText(ws, r, "-")};
        for (const MosaicEntry& e : entries) {
            if (e.formula.empty()) {
                row.emplace_back();
                continue;
            }
            int32_t v = 0;
            std::string error;
            if (!evaluateFormula(ws, e.formula, v, &error)) {
                t.error = kFormulaFaultPrefix + error;
                return t;
            }
            row.push_back(std::to_string(v));
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace qorvel
