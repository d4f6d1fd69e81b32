#include "core/analysis/trend/combination/combination_presets.h"

#include "core/text/file_io.h"
#include "core/text/number_text.h"

namespace qorvel {

Result<std::vector<std::string>> readPresetFile(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{"无法读取文件: " + path.string()};
    if (!*bytes) {
        // Creating the empty file is a courtesy; a folder that cannot take it leaves the list empty.
        (void)writeFileAtomically(path, {});
        return lines;
    }
    for (const std::string& line : readGbkLines(**bytes))
        if (!trimBlanks(line).empty()) lines.push_back(line);
    return lines;
}

Status writePresetFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    return writeFileAtomically(path, joinGbkLines(lines));
}

std::vector<std::string> presetCodes(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    if (!words.empty()) words.erase(words.begin());  // the preset's name
    return words;
}

std::string presetLine(std::string_view name, std::string_view codes) {
    return std::string(name) + kPresetNameGap + std::string(codes);
}

std::pair<std::string, std::string> splitPresetLine(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, blank)), std::string(trimBlanks(line.substr(blank)))};
}

}  // namespace qorvel
