/*
 * Builds text grids of the kill or banker lists that several schemes of a formula set give, with
 * one combined list per row. combineSchemes moves the store's cursor to each draw from the start
 * issue on, then to a temporary forecast row. At each of these rows it evaluates the first k
 * formulas of every chosen scheme. compareSchemes does the same for one draw or the forecast and
 * counts how many listed values occur in that draw. SchemeUseList moves scheme names between an
 * in-use list and a usable list. schemeNumberFromName turns those names back into the numbers the
 * request holds.
 */
#include "core/killbanker/scheme_synthesis.h"

#include <algorithm>

#include "core/draws/draw_text.h"
#include "core/engine/formula_evaluator.h"
#include "core/killbanker/forecast_scope.h"
#include "core/killbanker/kill_run.h"
#include "core/text/number_text.h"

namespace qorvel {
namespace {

constexpr const char* kNoSchemeMessage = "请至少选择一个方案";
constexpr const char* kBadSchemeMessage = "方案编号无效: ";
constexpr const char* kBadCountMessage = "公式个数无效";
constexpr const char* kNoSetMessage = "没有可用的公式集";
constexpr const char* kNoDrawsMessage = "没有开奖数据";
constexpr const char* kNoIssueMessage = "期号不存在: ";
// Count of names the dialog starts with; also the number a name ending in "0" maps to.
constexpr int kSchemeNames = 10;

// The distinct values of the scheme's first k formulas at the cursor, within the type's range.
std::vector<int32_t> schemeValues(FormulaEvaluator& evaluator, const SynthesisRequest& request, int scheme,
                                  int lo, int hi) {
    std::vector<int32_t> values;
    for (const auto& formula : request.set->schemeFormulas(scheme, request.formulaCount)) {
        int32_t v = 0;
        // A failed evaluation becomes -1, so it is dropped whenever the range starts at 0 or
        // above, as the custom range does.
        if (!evaluator.evaluate(formula, v)) v = -1;
        // Keeps values in first-seen order and drops repeats within one scheme: formulas giving 5,
        // 3, 5 yield [5, 3].
        if (v >= lo && v <= hi && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    }
    return values;
}

std::string checkRequest(const Workspace& ws, const SynthesisRequest& request) {
    // The set is checked first because the count check below reads its capacity.
    if (!request.set) return kNoSetMessage;
    if (request.schemes.empty()) return kNoSchemeMessage;
    for (int scheme : request.schemes)
        if (scheme < 1 || scheme > kSchemesPerFormulaSet) return kBadSchemeMessage + std::to_string(scheme);
    if (request.formulaCount < 1 || request.formulaCount > request.set->kind.capacity)
        return kBadCountMessage;
    int draws = ws.mainStore.count();
    while (draws >= 1 && ws.mainStore.row(draws).fields[0] == kForecastIssue) --draws;
    if (draws < 1) return kNoDrawsMessage;
    return {};
}

int rowOfIssue(const DrawStore& store, int issue) {
    for (int r = 1; r <= store.count(); ++r)
        if (store.row(r).fields[0] == issue) return r;
    // Rows are numbered from 1, so 0 means the issue was not found.
    return 0;
}

// The lists of every scheme in use and the combined list at the cursor.
struct SchemeLists {
    std::vector<std::vector<int32_t>> schemes;
    // Repeats across schemes are kept: [5, 3] and [3, 7] give [5, 3, 3, 7], and this list is
    // passed as is to the text and ordering helpers.
    std::vector<int32_t> all;  // every scheme's distinct values one after another
};

SchemeLists listsAtCursor(Workspace& ws, FormulaEvaluator& evaluator, const SynthesisRequest& request) {
    int lo = 0, hi = 0;
    synthesisRange(request.type, ws.params, lo, hi);
    SchemeLists lists;
    for (int scheme : request.schemes) {
        lists.schemes.push_back(schemeValues(evaluator, request, scheme, lo, hi));
        lists.all.insert(lists.all.end(), lists.schemes.back().begin(), lists.schemes.back().end());
    }
    return lists;
}

}  // namespace

KillPage synthesisPage(SynthesisType type) {
    switch (type) {
        case SynthesisType::MainKill:
            return KillPage::MainKill;
        case SynthesisType::SpecialKill:
            return KillPage::SpecialKill;
        case SynthesisType::MainBanker:
            return KillPage::MainBanker;
        case SynthesisType::CustomKill:
            return KillPage::CustomKill;
    }
    // Reached only for a value outside the listed enumerators.
    return KillPage::MainKill;
}

void synthesisRange(SynthesisType type, const TypeParams& params, int& lo, int& hi) {
    switch (type) {
        case SynthesisType::SpecialKill:
            lo = params.specialFrom;
            hi = params.specialTo;
            return;
        case SynthesisType::CustomKill:
            lo = 0;
            hi = kCustomListMaxValue;
            return;
        // Covers both the main kill and the main banker type.
        default:
            lo = params.mainFrom;
            hi = params.mainTo;
    }
}

SynthesisResult combineSchemes(Workspace& ws, const SynthesisRequest& request) {
    SynthesisResult result;
    if (auto error = checkRequest(ws, request); !error.empty()) {
        result.error = error;
        return result;
    }
    DrawStore& store = ws.mainStore;
    int draws = store.count();
    while (draws >= 1 && store.row(draws).fields[0] == kForecastIssue) --draws;
    // An issue that is not found gives row 0, and one past the last real draw is out of range;
    // both are refused below.
    const int startRow = request.startIssue == 0 ? 1 : rowOfIssue(store, request.startIssue);
    if (startRow < 1 || startRow > draws) {
        result.error = kNoIssueMessage + std::to_string(request.startIssue);
        return result;
    }
    const bool custom = request.type == SynthesisType::CustomKill;
    int lo = 0, hi = 0;
    synthesisRange(request.type, ws.params, lo, hi);

    TextGrid& g = result.grid;
    // Serial, issue, numbers, one column per scheme, then the combined column: two schemes give 6
    // columns.
    g.columns = 3 + static_cast<int>(request.schemes.size()) + 1;
    // Header, each draw from startRow to the last, then the forecast: 50 draws from row 41 give 1
    // + 10 + 1 = 12 rows.
    g.rows = 1 + (draws - startRow + 1) + 1;
    g.cells.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns), {});
    g.at(0, 0) = "序号";
    g.at(0, 1) = "期号";
    g.at(0, 2) = "开奖号码";
    for (std::size_t s = 0; s < request.schemes.size(); ++s)
        g.at(0, 3 + static_cast<int>(s)) = "方案" + std::to_string(request.schemes[s]);
    g.at(0, g.columns - 1) = kCombinedCaption;

    ForecastRowScope forecast(store);
    FormulaEvaluator evaluator(ws);
    for (int r = 1; r < g.rows; ++r) {
        const bool isForecast = r == g.rows - 1;
        // Grid row r maps to store row startRow + r − 1, so row 1 is the start issue; the last
        // grid row uses the forecast row.
        store.setCursor(isForecast ? forecast.row() : startRow + r - 1);
        if (isForecast) {
            g.at(r, 1) = kForecastRowCaption;
        } else {
            // The serial is the grid row, so it restarts at 1 from the start issue rather than
            // following the store.
            g.at(r, 0) = std::to_string(r);
            g.at(r, 1) = std::to_string(store.field(0));
            g.at(r, 2) = drawNumbersText(store.row(store.cursor()).fields, ws.params.mainCount,
                                         ws.params.specialCount);
        }
        const SchemeLists lists = listsAtCursor(ws, evaluator, request);
        for (std::size_t s = 0; s < lists.schemes.size(); ++s)
            g.at(r, 3 + static_cast<int>(s)) =
                valueListText(lists.schemes[s], lo, hi, request.display, custom);
        g.at(r, g.columns - 1) = valueListText(lists.all, lo, hi, request.display, custom);
        // Only the forecast row's combined list is returned as values; the other rows exist only
        // as text.
        if (isForecast) result.combined = orderedListValues(lists.all, lo, hi, request.display);
    }
    return result;
}

ComparisonResult compareSchemes(Workspace& ws, const SynthesisRequest& request, int issue) {
    ComparisonResult result;
    if (auto error = checkRequest(ws, request); !error.empty()) {
        result.error = error;
        return result;
    }
    DrawStore& store = ws.mainStore;
    const int row = issue == 0 ? 0 : rowOfIssue(store, issue);
    // Row 0 means not found; the forecast marker is refused as an issue because issue 0 already
    // selects the forecast.
    if (issue != 0 && (row == 0 || issue == kForecastIssue)) {
        result.error = kNoIssueMessage + std::to_string(issue);
        return result;
    }
    const bool custom = request.type == SynthesisType::CustomKill;
    const bool banker = request.type == SynthesisType::MainBanker;
    int lo = 0, hi = 0;
    synthesisRange(request.type, ws.params, lo, hi);

    ForecastRowScope forecast(store);
    // The cursor must be placed before the lists are taken, since every formula is evaluated at
    // the cursor.
    store.setCursor(issue == 0 ? forecast.row() : row);
    FormulaEvaluator evaluator(ws);
    std::vector<int32_t> drawn;
    if (issue != 0) {
        result.drawText = drawNumbersText(store.row(row).fields, ws.params.mainCount, ws.params.specialCount);
        int32_t target = -1;
        // The target is only evaluated for the custom type; a failure leaves -1.
        if (custom && !evaluator.evaluate(request.target, target)) target = -1;
        result.targetValue = target;
        // For the forecast, drawn stays empty, so every hit count there is 0 and is shown as
        // unknown instead.
        drawn = drawTestValues(synthesisPage(request.type), ws.params, store.row(row), target).values;
    } else {
        result.drawText = kNotDrawnYet;
    }
    const SchemeLists lists = listsAtCursor(ws, evaluator, request);

    TextGrid& g = result.grid;
    g.columns = 4;
    g.rows = 1 + static_cast<int>(request.schemes.size()) + 1;
    g.cells.assign(static_cast<std::size_t>(g.rows) * 4, {});
    g.at(0, 0) = "方案";
    g.at(0, 1) = banker ? "推荐列表" : "杀号列表";
    g.at(0, 2) = banker ? "推荐个数" : "杀号个数";
    g.at(0, 3) = banker ? "正确个数" : "杀错个数";
    // Fills one row. The count column counts the ordered list. The last column counts how many of
    // the ordered values occur in the draw, which means correct picks for a banker list and
    // wrongly killed numbers for a kill list.
    auto fill = [&](int r, std::string name, const std::vector<int32_t>& values) {
        const auto ordered = orderedListValues(values, lo, hi, request.display);
        g.at(r, 0) = std::move(name);
        g.at(r, 1) = valueListText(values, lo, hi, request.display, custom);
        g.at(r, 2) = std::to_string(ordered.size());
        const auto hits = std::count_if(ordered.begin(), ordered.end(), [&](int32_t v) {
            return std::find(drawn.begin(), drawn.end(), v) != drawn.end();
        });
        g.at(r, 3) = issue == 0 ? std::string(kUnknownCount) : std::to_string(hits);
    };
    for (std::size_t s = 0; s < request.schemes.size(); ++s)
        fill(1 + static_cast<int>(s), "方案" + std::to_string(request.schemes[s]), lists.schemes[s]);
    fill(g.rows - 1, kCombinedCaption, lists.all);
    result.combined = orderedListValues(lists.all, lo, hi, request.display);
    return result;
}

// All names start in use and the usable list is empty, so moveIn fails until something is moved
// out.
SchemeUseList::SchemeUseList() {
    for (int s = 1; s <= kSchemeNames; ++s) inUse_.push_back("方案" + std::to_string(s));
}

bool SchemeUseList::moveIn(int index) {
    if (index < 0 || index >= static_cast<int>(usable_.size())) return false;
    // The item is appended, so the order of schemes in use, and of the grid columns, follows the
    // order of moves.
    inUse_.push_back(usable_[static_cast<std::size_t>(index)]);
    usable_.erase(usable_.begin() + index);
    return true;
}

bool SchemeUseList::moveOut(int index) {
    // Refuses to empty the in-use list, so at least one name stays in use.
    if (index < 0 || index >= static_cast<int>(inUse_.size()) || inUse_.size() == 1) return false;
    usable_.push_back(inUse_[static_cast<std::size_t>(index)]);
    inUse_.erase(inUse_.begin() + index);
    return true;
}

std::vector<int> SchemeUseList::schemes() const {
    std::vector<int> out;
    for (const auto& name : inUse_)
        if (auto s = schemeNumberFromName(name)) out.push_back(*s);
    return out;
}

std::optional<int> schemeNumberFromName(std::string_view name) {
    if (name.empty() || name.back() < '0' || name.back() > '9') return std::nullopt;
    const int digit = name.back() - '0';
    // Only the last character is read: "方案10" ends in '0' and gives 10, and "方案3" gives 3.
    return digit == 0 ? kSchemeNames : digit;
}

}  // namespace qorvel
