#include "core/draws/draw_text.h"

#include <algorithm>
#include <sstream>

#include "core/draws/history_edit.h"
#include "core/text/number_text.h"
#include "core/workspace/workspace.h"

namespace qorvel {

Result<ParsedDrawText> parseDrawText(std::string_view text, const TypeParams& params) {
    ParsedDrawText result;
    const int needed = 1 + params.mainCount + params.specialCount;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimBlanks(text.substr(pos, end - pos));
        ++lineNo;
        pos = end + 1;
        if (line.empty()) continue;
        DrawFields fields{};
        int n = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) ++i;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != ',') ++j;
            if (j == i) break;
            auto value = parseWholeNumber(line.substr(i, j - i));
            if (!value)
                return Failure{"第" + std::to_string(lineNo) +
                               "行不是数字: " + std::string(line.substr(i, j - i))};
            if (n < kDrawFields) fields[n] = *value;
            ++n;
            i = j;
        }
        if (n < needed) return Failure{"第" + std::to_string(lineNo) + "行号码个数不足"};
        result.draws.push_back(fields);
        result.lines.push_back(lineNo);
    }
    return result;
}

Status checkDrawTextRanges(const ParsedDrawText& parsed, const Workspace& ws) {
    for (std::size_t i = 0; i < parsed.draws.size(); ++i) {
        // The forecast row holds no drawn numbers yet (the analysis pages write it with zeros), and a store
        // that holds it loads, so its numbers are not held to the ranges.
        if (parsed.draws[i][0] == kForecastIssue) continue;
        if (auto fault = findRangeFault(ws.params, parsed.draws[i])) {
            const int line = i < parsed.lines.size() ? parsed.lines[i] : static_cast<int>(i) + 1;
            return Failure{"第" + std::to_string(line) + "行: " + rangeFaultMessage(ws, *fault)};
        }
    }
    return {};
}

std::string numbersText(const DrawFields& fields, int first, int count, std::string_view between,
                        std::string_view after) {
    const int last = std::min(first + count, kDrawFields) - 1;
    std::string text;
    for (int i = first; i <= last; ++i) {
        text += twoDigitText(fields[static_cast<std::size_t>(i)]);
        text += i < last ? between : after;
    }
    return text;
}

std::string drawNumbersText(const DrawFields& fields, int mainCount, int specialCount,
                            const DrawTextStyle& style) {
    std::string text = numbersText(fields, 1, mainCount, style.between, style.after);
    if (specialCount > 0) {
        text += style.beforeSpecials;
        text += numbersText(fields, 1 + mainCount, specialCount, style.between, style.after);
    }
    return text;
}

void loadDrawsIntoStore(DrawStore& store, const std::vector<DrawFields>& draws) {
    (void)store.clear(false);
    for (const auto& d : draws) {
        store.append();
        store.mutableRow(store.cursor()).fields = d;
    }
    store.last();
}

}  // namespace qorvel
