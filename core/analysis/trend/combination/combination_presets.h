// The preset lists of the combination views: "save\zbzhfx.txt" (指标组合, a name and up to seven codes)
// and "save\zbzhxt.txt" (形态走势 and 形态图表, a name and up to three codes), one preset a line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/result.h"

namespace qorvel {

inline constexpr const char* kGroupPresetFile = "save\\zbzhfx.txt";
inline constexpr const char* kPatternPresetFile = "save\\zbzhxt.txt";
inline constexpr const char* kPresetNameGap = "        ";  // eight blanks between a name and its codes

// The lines of a preset file (blank lines skipped); a missing file is created empty. A file that exists but
// cannot be read is a failure and is left alone.
Result<std::vector<std::string>> readPresetFile(const std::filesystem::path& path);
// Rewrites the file from the lines, atomically.
Status writePresetFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The words of a preset line after its name (the line splits at runs of blanks).
std::vector<std::string> presetCodes(std::string_view line);

// The line the preset editor writes: name, eight blanks, the codes as given.
std::string presetLine(std::string_view name, std::string_view codes);
// The name and the codes of a line for the editor: split at its first blank, the rest trimmed.
std::pair<std::string, std::string> splitPresetLine(std::string_view line);

}  // namespace qorvel
