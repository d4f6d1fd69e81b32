/*
 * Builds data tables 1, 2 and 3 of the draws. Each table is a list of columns, each pairing a
 * caption with a function that turns a RowContext into a cell's text. buildDataTable fills one
 * RowContext per store row, holding the main and special numbers copied out of the row's fields
 * after the issue, and asks every column for its cell. Table 1 reads number patterns and catalogue
 * indicators, table 2 reads size, zone and remainder ratios, and table 3 reads the cold, warm and
 * hot classification of the main zone and the special zone.
 */
#include "core/analysis/trend/data_tables.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "core/analysis/trend/temperature_window.h"
#include "core/engine/indicators.h"
#include "core/text/number_text.h"
#include "core/views/view_text.h"

namespace qorvel {
namespace {

constexpr int kTails = 10;
constexpr int kRoads = 3;
constexpr const char* kListEnd = ",";
constexpr const char* kRunSeparator = " | ";
constexpr int kZoneSplits[] = {3, 5, 7};
constexpr int kRemainderDivisors[] = {3, 4, 5};
constexpr const char* kZoneCaptions[] = {"三区比", "五区比", "七区比"};
constexpr const char* kRemainderCaptions[] = {"除三余数比", "除四余数比", "除五余数比"};

// One draw's numbers and what the cells read about it.
struct RowContext {
    // Workspace and draw context are shared by every row; r is the 1-based store row.
    const Workspace& ws;
    const DrawContext& c;
    int r;
    // The row's numbers in stored order: main numbers first, then specials.
    std::vector<int> mains, specials;
};

using CellFunction = std::function<std::string(const RowContext&)>;

struct Column {
    std::string caption;
    CellFunction cell;
};

std::vector<int> numbersWhere(const std::vector<int>& numbers, const std::function<bool(int)>& keep) {
    std::vector<int> out;
    // The kept numbers stay in their original order.
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(out), keep);
    return out;
}

std::string joinGroups(const std::vector<std::vector<int>>& groups) {
    std::string text;
    for (const auto& g : groups) {
        // Groups are separated by " | " and the numbers inside a group by ",".
        if (!text.empty()) text += kRunSeparator;
        text += numbersJoined(g, ",");
    }
    return text;
}

// A damaged draw can hold any 32-bit numbers, so spans, sums and differences are taken in 64 bits.
int64_t difference(int a, int b) {
    return int64_t{a} - b;
}

// Like the two-digit texts of the number lists, for values that may leave 32 bits.
std::string wideTwoDigitText(int64_t n) {
    // Only 0…9 gain a leading zero: 7 gives "07", while −3 and 12 stay as they are.
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

// Runs follow the stored order; 3, 4, 5, 9, 12, 13 gives the runs [3, 4, 5] and [12, 13], and a
// lone number forms no run.
std::string consecutiveRuns(const std::vector<int>& numbers) {
    std::vector<std::vector<int>> runs;
    std::vector<int> run;
    for (int n : numbers) {
        // A break in the run keeps the run only if it holds at least two numbers.
        if (!run.empty() && difference(n, run.back()) != 1) {
            if (run.size() >= 2) runs.push_back(run);
            run.clear();
        }
        run.push_back(n);
    }
    if (run.size() >= 2) runs.push_back(run);
    return joinGroups(runs);
}

// Groups come in tail order 0…9; 3, 13, 23, 7, 17 gives [3, 13, 23] and [7, 17].
std::string sameTailGroups(const std::vector<int>& numbers) {
    std::vector<std::vector<int>> groups;
    for (int t = 0; t < kTails; ++t) {
        // A negative number has a negative remainder here, so it joins no group.
        auto g = numbersWhere(numbers, [t](int n) { return n % kTails == t; });
        if (g.size() >= 2) groups.push_back(std::move(g));
    }
    return joinGroups(groups);
}

std::string adjacentGaps(const std::vector<int>& numbers) {
    std::string text;
    // Each gap is a number minus the one before it; 2, 5, 11 gives "03,06,".
    for (std::size_t i = 1; i < numbers.size(); ++i)
        text += wideTwoDigitText(difference(numbers[i], numbers[i - 1])) + kListEnd;
    return text;
}

std::string neighboursOfPrevious(const RowContext& x) {
    // The first draw has no previous draw, so its cell is empty.
    if (!x.c.hasPrevious(x.r)) return {};
    const int32_t* before = x.c.mainNumbers(x.r - 1);
    return numbersFollowedBy(numbersWhere(x.mains,
                                          [&](int n) {
                                              for (int i = 0; i < x.c.mainCount; ++i)
                                                  if (std::abs(difference(n, before[i])) == 1) return true;
                                              return false;
                                          }),
                             kListEnd);
}

int64_t sum(const std::vector<int>& numbers) {
    int64_t s = 0;
    for (int n : numbers) s += n;
    return s;
}

// Unlike sum, the tail sum stays in int because each term is a remainder.
int tailSum(const std::vector<int>& numbers) {
    int s = 0;
    for (int n : numbers) s += n % kTails;
    return s;
}

CellFunction code(std::string_view name) {
    // The entry is looked up once, when the column is made; a name missing from the catalogue
    // shows kUnknownIndicator on every row.
    const CatalogueEntry* entry = findCatalogueEntry(name);
    return [entry](const RowContext& x) {
        return std::to_string(entry ? kernelValue(x.c, x.r, entry->kernel, entry->arg) : kUnknownIndicator);
    };
}

CellFunction split(const std::function<bool(int)>& first) {
    return [first](const RowContext& x) {
        const int a = static_cast<int>(numbersWhere(x.mains, first).size());
        // The first part counts the numbers that meet the test and the second the rest, e.g. 3 odd
        // of 5 gives {3, 2}.
        return ratioText({a, static_cast<int>(x.mains.size()) - a});
    };
}

CellFunction listWhere(const std::function<bool(int)>& keep) {
    return [keep](const RowContext& x) { return numbersFollowedBy(numbersWhere(x.mains, keep), kListEnd); };
}

std::vector<Column> tableOneColumns() {
    auto odd = [](int n) { return n % 2 != 0; };
    auto even = [](int n) { return n % 2 == 0; };
    auto prime = [](int n) { return isPrime(n); };
    auto composite = [](int n) { return !isPrime(n); };
    return {
        {"跨度",
         [](const RowContext& x) {
             // The last main number minus the first, 0 when there are none.
             return std::to_string(x.mains.empty() ? 0 : difference(x.mains.back(), x.mains.front()));
         }},
        {"尾组个数", code("z_wzgs")},
        {"连号组数", code("z_lmzs")},
        {"重复号数", code("z_cmgs")},
        {"邻号组数", code("z_nmzs")},
        {"主区奇偶比", split(odd)},
        {"主区奇数号", listWhere(odd)},
        {"主区偶数号", listWhere(even)},
        {"主区质合比", split(prime)},
        {"主区质数号", listWhere(prime)},
        {"主区合数号", listWhere(composite)},
        {"主区连续号", [](const RowContext& x) { return consecutiveRuns(x.mains); }},
        {"主区同尾号", [](const RowContext& x) { return sameTailGroups(x.mains); }},
        {"主区邻位间距", [](const RowContext& x) { return adjacentGaps(x.mains); }},
        {"最大邻位间距", code("z_zdjj")},
        {"最小邻位间距", code("z_zxjj")},
        {"邻位间距个数", code("z_jjgs")},
        {"和值", [](const RowContext& x) { return std::to_string(sum(x.mains)); }},
        {"和值012路", [](const RowContext& x) { return std::to_string(sum(x.mains) % kRoads); }},
        {"尾和", [](const RowContext& x) { return std::to_string(tailSum(x.mains)); }},
        {"尾和012路", [](const RowContext& x) { return std::to_string(tailSum(x.mains) % kRoads); }},
        {"邻位号", neighboursOfPrevious},
    };
}

std::vector<Column> tableTwoColumns() {
    std::vector<Column> columns;
    columns.push_back({"小大比", [](const RowContext& x) {
                           // Numbers up to the second entry of the two-zone split count as small;
                           // with no such entry the bound is 0.
                           const int bound =
                               x.ws.zones.forCount(2).size() > 1 ? x.ws.zones.forCount(2)[1] : 0;
                           return split([bound](int n) { return n <= bound; })(x);
                       }});
    for (int k = 0; k < 3; ++k)
        columns.push_back({kZoneCaptions[k], [zones = kZoneSplits[k]](const RowContext& x) {
                               std::vector<int> counts(static_cast<std::size_t>(zones), 0);
                               for (int n : x.mains) {
                                   const int z = x.ws.zones.zoneOf(zones, n);
                                   // A number whose zone is below 1 is not counted.
                                   if (z >= 1) ++counts[z - 1];
                               }
                               return ratioText(counts);
                           }});
    for (int k = 0; k < 3; ++k)
        columns.push_back({kRemainderCaptions[k], [d = kRemainderDivisors[k]](const RowContext& x) {
                               std::vector<int> counts(static_cast<std::size_t>(d), 0);
                               // abs folds a negative remainder into 0…d − 1.
                               for (int n : x.mains) ++counts[std::abs(n % d)];
                               return ratioText(counts);
                           }});
    return columns;
}

// The five temperature columns of one zone; numbers(x) picks the zone's numbers of the draw.
void addTemperatureColumns(std::vector<Column>& columns, const std::string& prefix, bool special) {
    // Picks the main or the special temperature rule for this zone's columns.
    auto rule = [special](const RowContext& x) {
        return special ? specialTemperatureRule(x.ws.params, x.ws.coldHot)
                       : mainTemperatureRule(x.ws.params, x.ws.coldHot);
    };
    auto drawn = [special](const RowContext& x) -> const std::vector<int>& {
        return special ? x.specials : x.mains;
    };
    // The classification that stood before this draw: at the previous draw, the first draw by itself.
    auto before = [rule](const RowContext& x) {
        // The classification after the previous draw, so a draw is judged by what came before it;
        // row 1 is judged by itself.
        return temperaturesAt(*x.c.store, rule(x), std::max(x.r - 1, 1));
    };
    auto ofKind = [before, drawn](Temperature kind) {
        return [=](const RowContext& x) {
            const auto t = before(x);
            return numbersFollowedBy(
                numbersWhere(drawn(x),
                             [&](int n) { return n >= 1 && n < static_cast<int>(t.size()) && t[n] == kind; }),
                kListEnd);
        };
    };
    columns.push_back({prefix + "冷温热比", [before, drawn](const RowContext& x) {
                           const auto t = before(x);
                           std::vector<int> counts(3, 0);  // cold, warm, hot
                           for (int n : drawn(x))
                               if (n >= 1 && n < static_cast<int>(t.size()))
                                   ++counts[2 - static_cast<int>(t[n])];
                           return ratioText(counts);
                       }});
    columns.push_back({prefix + "本期开奖冷号", ofKind(Temperature::Cold)});
    columns.push_back({prefix + "本期开奖温号", ofKind(Temperature::Warm)});
    columns.push_back({prefix + "本期开奖热号", ofKind(Temperature::Hot)});
    columns.push_back({prefix + "下期冷温热号", [rule](const RowContext& x) {
                           // The classification at this draw itself, the one the next draw will be
                           // judged by.
                           const auto t = temperaturesAt(*x.c.store, rule(x), x.r);
                           std::vector<int> lists[3];  // indexed by tile: hot, warm, cold
                           for (int n = 1; n < static_cast<int>(t.size()); ++n)
                               lists[static_cast<int>(t[n])].push_back(n);
                           return "冷号：" + numbersFollowedBy(lists[2], kListEnd) + " 温号：" +
                                  numbersFollowedBy(lists[1], kListEnd) + " 热号：" +
                                  numbersFollowedBy(lists[0], kListEnd);
                       }});
}

std::vector<Column> tableThreeColumns(const Workspace& ws) {
    std::vector<Column> columns;
    addTemperatureColumns(columns, "", false);
    addTemperatureColumns(columns, ws.specialLabel(), true);
    return columns;
}

}  // namespace

std::vector<std::string> numberCaptions(const Workspace& ws) {
    std::vector<std::string> captions;
    for (int i = 1; i <= ws.params.mainCount; ++i) captions.push_back(ws.mainLabel() + std::to_string(i));
    // A single special gets the bare label, and several get numbered labels; none adds nothing.
    if (ws.params.specialCount == 1) captions.push_back(ws.specialLabel());
    if (ws.params.specialCount > 1)
        for (int i = 1; i <= ws.params.specialCount; ++i)
            captions.push_back(ws.specialLabel() + std::to_string(i));
    return captions;
}

DataTable buildDataTable(const Workspace& ws, int table) {
    DataTable out;
    std::vector<Column> columns;
    if (table == 1) columns = tableOneColumns();
    if (table == 2) columns = tableTwoColumns();
    if (table == 3) columns = tableThreeColumns(ws);
    // A table number other than 1, 2 or 3 gives an empty table with no header.
    if (columns.empty()) return out;

    out.header = {"期数"};
    for (auto& caption : numberCaptions(ws)) out.header.push_back(caption);
    for (const auto& column : columns) out.header.push_back(column.caption);

    // The draw context is made once and shared by every row.
    const DrawContext c = drawContext(ws);
    const DrawStore& store = ws.mainStore;
    for (int r = 1; r <= store.count(); ++r) {
        RowContext x{ws, c, r, {}, {}};
        const auto& f = store.row(r).fields;
        // fields[0] is the issue, followed by mainCount main numbers and then specialCount
        // specials.
        x.mains.assign(f.begin() + 1, f.begin() + 1 + c.mainCount);
        x.specials.assign(f.begin() + 1 + c.mainCount, f.begin() + 1 + c.mainCount + c.specialCount);
        std::vector<std::string> cells = {issueCaption(f[0])};
        for (int n : x.mains) cells.push_back(twoDigitText(n));
        for (int n : x.specials) cells.push_back(twoDigitText(n));
        for (const auto& column : columns) cells.push_back(column.cell(x));
        out.rows.push_back(std::move(cells));
    }
    return out;
}

}  // namespace qorvel
