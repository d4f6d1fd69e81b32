/*
 * Maps the five per-type formula-set files, plain formula files and custom kill records onto
 * in-memory FormulaSet vectors. A FormulaSet stores its ten schemes back to back in one vector, so
 * scheme s, index i sits at (s-1)*capacity+(i-1). formula, setFormula, schemeFormulas and
 * importIntoScheme all use that layout, and inSet guards the writes and reads that must not throw.
 * loadFormulaSet starts from defaultSet, writes the defaults out when the file is missing and
 * otherwise lays the file's lines over them. Writers join lines as GBK and go through
 * writeFileAtomically, while formulaLinesFromBytes tries UTF-8 before falling back to GBK.
 */
#include "core/killbanker/formula_set_files.h"

#include <algorithm>
#include <system_error>

#include "core/text/file_io.h"
#include "core/text/number_text.h"

namespace qorvel {
namespace {

// Builds a set of ten schemes of kind.capacity copies of the default formula, e.g. 300 lines for a
// kind of capacity 30.
FormulaSet defaultSet(const FormulaSetKind& kind) {
    FormulaSet set;
    set.kind = kind;
    set.formulas.assign(static_cast<std::size_t>(kSchemesPerFormulaSet * kind.capacity),
                        std::string(kDefaultSetFormula));
    return set;
}

}  // namespace

const std::string& FormulaSet::formula(int scheme, int index) const {
    // Uses the back-to-back layout, so with capacity 60 scheme 2 index 1 is slot 60. Only the
    // vector end is checked, through at(), which throws std::out_of_range past it; an index above
    // the capacity lands in the next scheme.
    return formulas.at(static_cast<std::size_t>((scheme - 1) * kind.capacity + (index - 1)));
}

namespace {
bool inSet(const FormulaSet& set, int scheme, int index) {
    // The slot is formed in long long, and the index range check keeps an index from spilling into
    // the next scheme's slots.
    const auto at = static_cast<long long>(scheme - 1) * set.kind.capacity + (index - 1);
    return scheme >= 1 && scheme <= kSchemesPerFormulaSet && index >= 1 && index <= set.kind.capacity &&
           at < static_cast<long long>(set.formulas.size());
}
}  // namespace

bool FormulaSet::setFormula(int scheme, int index, std::string text) {
    if (!inSet(*this, scheme, index)) return false;
    formulas[static_cast<std::size_t>((scheme - 1) * kind.capacity + (index - 1))] = std::move(text);
    return true;
}

std::vector<std::string> FormulaSet::schemeFormulas(int scheme, int count) const {
    std::vector<std::string> out;
    // The loop stops at the first position inSet rejects, so a scheme outside 1..10 or a count
    // below 1 gives an empty list.
    for (int i = 1; i <= std::min(count, kind.capacity) && inSet(*this, scheme, i); ++i)
        out.push_back(formula(scheme, i));
    return out;
}

int FormulaSet::importIntoScheme(int scheme, const std::vector<std::string>& lines) {
    if (!inSet(*this, scheme, 1)) return 0;
    // Extra lines are dropped and missing ones leave the later formulas as they were: 80 lines
    // into capacity 60 takes 60, while 5 lines change only indices 1..5.
    const int taken = std::min(static_cast<int>(lines.size()), kind.capacity);
    for (int i = 1; i <= taken; ++i) (void)setFormula(scheme, i, lines[static_cast<std::size_t>(i - 1)]);
    return taken;
}

const FormulaSetKind* findFormulaSetKind(std::string_view prefix) {
    for (const auto& kind : kFormulaSetKinds)
        if (kind.prefix == prefix) return &kind;
    return nullptr;
}

int formulaSetKindIndex(std::string_view prefix) {
    const FormulaSetKind* kind = findFormulaSetKind(prefix);
    // The pointer points into kFormulaSetKinds, so its distance from data() is the kind's
    // position.
    return kind ? static_cast<int>(kind - kFormulaSetKinds.data()) : -1;
}

std::filesystem::path formulaSetPath(const std::filesystem::path& folder, const FormulaSetKind& kind,
                                     int type) {
    // For prefix "hmsh" and type 3 this gives "save\hmsh3.txt" below the program folder.
    return programPath(folder, "save\\" + std::string(kind.prefix) + std::to_string(type) + ".txt");
}

Status saveFormulaSet(const std::filesystem::path& folder, int type, const FormulaSet& set) {
    return writeFileAtomically(formulaSetPath(folder, set.kind, type), joinGbkLines(set.formulas));
}

Status loadFormulaSet(const std::filesystem::path& folder, const FormulaSetKind& kind, int type,
                      FormulaSet& set) {
    // Resetting first means every return below, failures included, leaves the set holding at least
    // the defaults.
    set = defaultSet(kind);
    const auto path = formulaSetPath(folder, kind, type);
    auto bytes = readFileIfPresent(path);
    if (!bytes) return Failure{bytes.error()};
    // A missing file is created with the defaults, and that write's status becomes the result.
    if (!*bytes) return saveFormulaSet(folder, type, set);
    auto lines = readGbkLines(**bytes);
    // A short file keeps the defaults after its last line; lines past the set's size are ignored.
    const std::size_t usable = std::min(lines.size(), set.formulas.size());
    for (std::size_t i = 0; i < usable; ++i) set.formulas[i] = std::move(lines[i]);
    return {};
}

Status loadFormulaSets(const std::filesystem::path& folder, int type,
                       std::array<FormulaSet, kFormulaSetKinds.size()>& sets) {
    Status first;
    for (std::size_t k = 0; k < kFormulaSetKinds.size(); ++k) {
        Status loaded = loadFormulaSet(folder, kFormulaSetKinds[k], type, sets[k]);
        // first starts as success and takes only the first failure; later sets are still loaded.
        if (first && !loaded) first = std::move(loaded);
    }
    return first;
}

namespace {

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte decides the sequence length: 0xxxxxxx takes none, 110xxxxx one, 1110xxxx
        // two, 11110xxx three continuation bytes; any other lead byte rejects the text.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence that would run past the end of the text rejects it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        // CR, LF and CRLF each end a line: "a\r\nb\n" gives "a" and "b", "a\n\nb" keeps the empty
        // middle line, and a final terminator adds no empty line.
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(from, end - from));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        from = end + 1;
    }
    return lines;
}

std::string withTextExtension(std::string name, std::string_view extension) {
    // The extension is searched for anywhere in the name, so "x.txt.bak" gets nothing appended.
    if (name.find(extension) == std::string::npos) name += extension;
    return name;
}

}  // namespace

Result<std::vector<std::string>> readFormulaFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return Failure{bytes.error()};
    return readGbkLines(*bytes);
}

std::vector<std::string> formulaLinesFromBytes(std::string_view bytes) {
    // Drops a UTF-8 byte order mark so it neither ends up in the first formula nor affects the
    // UTF-8 check.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (isValidUtf8(bytes)) return splitLines(bytes);
    return readGbkLines(bytes);
}

Status writeFormulaFile(const std::string& fileName, const std::vector<std::string>& formulas) {
    return writeFileAtomically(withTextExtension(fileName, ".txt"), joinGbkLines(formulas));
}

Result<CustomKillSet> loadCustomKillSet(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return Failure{bytes.error()};
    const auto lines = readGbkLines(*bytes);
    const std::size_t recordLines =
        static_cast<std::size_t>(kCustomKillHeaderLines + kSchemesPerFormulaSet * kCustomKillCapacity);
    if (lines.size() < static_cast<std::size_t>(kCustomKillHeaderLines))
        return Failure{"自定义杀号文件内容不完整: " + path.string()};
    // Records follow one another; the last one that holds at least its three header lines wins.
    std::size_t first = (lines.size() - 1) / recordLines * recordLines;
    // For 2006 lines first is 2005/1003*1003 = 1003, the second record. For 1004 lines first is
    // also 1003, but only one line is left there, so first drops back to 0.
    if (lines.size() - first < static_cast<std::size_t>(kCustomKillHeaderLines)) first -= recordLines;
    const auto from = parseWholeNumber(lines[first + 1]);
    const auto to = parseWholeNumber(lines[first + 2]);
    if (!from || !to) return Failure{"自定义杀号文件的取值范围有误: " + path.string()};
    CustomKillSet loaded;
    // The target line is trimmed of blanks; the next two lines must parse as whole numbers.
    loaded.target = std::string(trimBlanks(lines[first]));
    loaded.from = *from;
    loaded.to = *to;
    const std::size_t end = std::min(lines.size(), first + recordLines);
    // A record cut short leaves the default formula in the slots after its last line.
    for (std::size_t i = first + kCustomKillHeaderLines; i < end; ++i)
        loaded.set.formulas[i - first - kCustomKillHeaderLines] = lines[i];
    return loaded;
}

Status saveCustomKillSet(const std::string& fileName, const CustomKillSet& set) {
    // Three header lines and then all formulas, the layout loadCustomKillSet reads back as one
    // record.
    std::vector<std::string> lines{set.target, std::to_string(set.from), std::to_string(set.to)};
    lines.insert(lines.end(), set.set.formulas.begin(), set.set.formulas.end());
    return writeFileAtomically(withTextExtension(fileName, ".scs"), joinGbkLines(lines));
}

}  // namespace qorvel
