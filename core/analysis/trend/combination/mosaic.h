// 指标拼图: the mosaic list (one column per entry: a formula and its caption), its "*.zbz" files and the
// mosaic table of the draws of a range with one column per entry.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/trend/combination/pattern_table.h"
#include "core/text/result.h"
#include "core/workspace/workspace.h"

namespace qorvel {

inline constexpr const char* kDefaultMosaicFile = "database\\zbzh.zbz";
inline constexpr const char* kMosaicFileFilter = "指标组合格式文件(*.zbz)|*.zbz";
inline constexpr const char* kMosaicExtension = ".zbz";

struct MosaicEntry {
    std::string formula;  // empty: a column that only carries its caption
    std::string caption;
    bool operator==(const MosaicEntry&) const = default;
};

// One line of a mosaic file or of the list editor: the formula before the first blank and the trimmed
// rest as caption; a formula alone (or followed only by blanks) is its own caption; a line beginning with
// a blank is a caption alone.
MosaicEntry parseMosaicLine(std::string_view line);
// The line an entry is written as: formula, a blank and the caption; " " + caption without a formula.
std::string mosaicLine(const MosaicEntry& entry);

// The entries of a file's lines: CR dropped, blank lines skipped.
std::vector<MosaicEntry> parseMosaicLines(const std::vector<std::string>& lines);

// Reads a "*.zbz" file, GBK or UTF-8. A missing file gives no entries; one that exists but cannot be read
// is a failure.
Result<std::vector<MosaicEntry>> readMosaicFile(const std::filesystem::path& path);
// Writes the entries as GBK lines, atomically.
Status writeMosaicFile(const std::filesystem::path& path, const std::vector<MosaicEntry>& entries);

// A name chosen for a mosaic file, with ".zbz" appended when it does not contain it.
std::string withMosaicExtension(const std::string& name);

// "期数", "开奖号", one column per entry; for rows fromRow…toRow every formula's value. A failing formula
// ends the table before its draw with "公式有误:" + the evaluator's text. The cursor is returned.
ComboTable buildMosaicTable(Workspace& ws, const std::vector<MosaicEntry>& entries, int fromRow, int toRow);

}  // namespace qorvel
