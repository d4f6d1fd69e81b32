/*
 * Keeps an in-memory list of formula lines, edited by index and persisted through the formula file
 * helpers. It also maps a chosen indicator list item to its catalogue range.
 */
#include "core/killbanker/formula_collection.h"

#include <algorithm>

#include "core/engine/indicator_catalogue.h"
#include "core/killbanker/formula_set_files.h"
#include "core/text/number_text.h"

namespace qorvel {

std::string FormulaCollection::caption() const {
    return "已收集公式" + std::to_string(formulas_.size()) + "条";
}

void FormulaCollection::add(std::string_view text) {
    const auto trimmed = trimBlanks(text);
    if (!trimmed.empty()) formulas_.emplace_back(trimmed);
}

std::string FormulaCollection::modify(int index, std::string_view text) {
    // The caller shows the returned text; an empty string means the line was replaced.
    if (index < 0 || index >= static_cast<int>(formulas_.size())) return kSelectFormulaFirstMessage;
    // Unlike add, a text that trims to empty still replaces the line, leaving an empty entry.
    formulas_[static_cast<std::size_t>(index)] = std::string(trimBlanks(text));
    return {};
}

bool FormulaCollection::remove(int index) {
    if (index < 0 || index >= static_cast<int>(formulas_.size())) return false;
    formulas_.erase(formulas_.begin() + index);
    return true;
}

Status FormulaCollection::save(const std::string& fileName) const {
    return writeFormulaFile(fileName, formulas_);
}

Status FormulaCollection::load(const std::filesystem::path& path) {
    auto lines = readFormulaFile(path);
    if (!lines) return Failure{lines.error()};
    // The list is replaced only after the read succeeded.
    formulas_ = std::move(*lines);
    return {};
}

ValueRange rangeForIndicatorItem(Workspace& ws, std::string_view item, ValueRange current) {
    // With no space, find gives npos and the whole item is the code.
    const std::string_view code = item.substr(0, item.find(' '));
    const CatalogueEntry* entry = findCatalogueEntry(code);
    if (!entry) return current;
    lookupIndicator(ws, code);
    // Bounds outside 0..999 are pulled to the nearest end, matching the dialog's lists.
    auto clampValue = [](int32_t v) { return std::clamp<int32_t>(v, 0, kCustomRangeLast); };
    return {clampValue(rangeValue(entry->minimum, ws.params)),
            clampValue(rangeValue(entry->maximum, ws.params))};
}

}  // namespace qorvel
