/*
 * Builds and replaces the dual result set: match pairs main results with special groups
 * sequentially, randomly or in all pairs, randomDualTickets draws whole tickets from the lottery's
 * ranges, and the remaining functions render, save, load and print the set. Every producer builds
 * a fresh DualResultSet and moves it over the caller's set only through filled, so a refusal made
 * through refused leaves the existing set untouched and reports its current count. Sequential and
 * all-pairs matching split the main tickets into shares whose vectors are joined in share order;
 * random matching stays on one thread so that a seeded generator repeats its draws.
 */
#include "core/combos/dual_match.h"

#include <algorithm>

#include "core/combos/condition_file.h"
#include "core/combos/result_file.h"
#include "core/combos/work_shares.h"
#include "core/text/number_text.h"

namespace qorvel {

const char* const kDualLimitMessage = "双区组合后得到的注数不能超过50000条，请缩小过滤范围";
const char* const kNoMainResultsMessage = "主区没有过滤结果，请先在主区号码中得出过滤结果";
const char* const kEmptyFieldMessage = "不能为空";

namespace {

// Upper clamp for N, the main numbers taken per ticket in match and randomDualTickets.
constexpr int kMaxTicketMainNumbers = 7;
// Pairs below this many are made on one thread: starting threads would cost more than they save.
constexpr int64_t kPairsPerThread = int64_t{1} << 13;

// Copies the first n numbers of slot k, widening each byte to int32; match passes k as a 1-based
// main result index.
std::vector<int32_t> mainNumbers(const ResultSet& results, int k, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(results.slot(k).bytes[static_cast<std::size_t>(i)]);
    return out;
}

// A refusal carries only the message and the count of the untouched dual set; statusText stays
// empty.
MatchOutcome refused(std::string message, const DualResultSet& dual) {
    MatchOutcome outcome;
    outcome.refused = true;
    outcome.message = std::move(message);
    outcome.count = dual.count();
    return outcome;
}

// Moves the new set over the caller's set, dropping whatever it held, and reports the new count
// with its status text.
MatchOutcome filled(DualResultSet& dual, DualResultSet&& made) {
    dual = std::move(made);
    MatchOutcome outcome;
    outcome.count = dual.count();
    outcome.statusText = dualStatusText(outcome.count);
    return outcome;
}

// count different numbers of from..to drawn uniformly, ascending (all of the range when it is smaller).
std::vector<int32_t> drawDistinct(int from, int to, int count, std::mt19937& random) {
    std::vector<int32_t> picked;
    if (to < from) return picked;
    count = std::min(count, to - from + 1);
    std::uniform_int_distribution<int> pick(from, to);
    while (static_cast<int>(picked.size()) < count) {
        const int v = pick(random);
        if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

// Shuffles from..to by swapping each position with a uniformly drawn one and keeps the last n, sorted.
std::vector<int32_t> shuffledPick(int from, int to, int n, std::mt19937& random) {
    // The empty check must come first, because the position distribution needs list.size() − 1 ≥
    // 0. Example: 1..5 with n = 3 shuffles the five values and returns the last three, sorted.
    std::vector<int32_t> list;
    for (int v = from; v <= to; ++v) list.push_back(v);
    if (list.empty()) return list;
    std::uniform_int_distribution<std::size_t> position(0, list.size() - 1);
    for (std::size_t p = 0; p < list.size(); ++p) std::swap(list[p], list[position(random)]);
    // Clamping n keeps the iterator arithmetic on the next line inside the list.
    n = std::clamp(n, 0, static_cast<int>(list.size()));
    std::vector<int32_t> picked(list.end() - n, list.end());
    std::sort(picked.begin(), picked.end());
    return picked;
}

}  // namespace

const char* matchModeCaption(MatchMode mode) {
    switch (mode) {
        case MatchMode::Sequential:
            return "顺序匹配";
        case MatchMode::Random:
            return "随机匹配";
        case MatchMode::AllPairs:
            return "全组合匹配";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

bool DualResultSet::append(DualTicket ticket) {
    // The single place the kMaxDualTickets cap is enforced; callers that checked their counts
    // beforehand discard the result.
    if (count() >= kMaxDualTickets) return false;
    tickets_.push_back(std::move(ticket));
    return true;
}

std::string DualResultSet::remove(int k) {
    // k is 1-based like at(); out of range returns the message constant and leaves the set
    // unchanged, success returns an empty string.
    if (k < 1 || k > count()) return kSelectRowToDeleteMessage;
    tickets_.erase(tickets_.begin() + (k - 1));
    return {};
}

std::string DualResultSet::replace(int k, DualTicket ticket) {
    if (k < 1 || k > count()) return kSelectRowToModifyMessage;
    tickets_[static_cast<std::size_t>(k - 1)] = std::move(ticket);
    return {};
}

std::string dualStatusText(int count) {
    return "超强组号  已得到双区组合数有" + std::to_string(count) + "个";
}

std::string noSpecialResultsMessage(const std::string& specialLabel) {
    return specialLabel + "没有过滤结果，请先得出" + specialLabel + "过滤结果";
}

MatchOutcome match(MatchMode mode, const ResultSet& mainResults, int mainCount,
                   const SpecialResultSet& specials, int specialCount, const std::string& specialLabel,
                   std::mt19937& random, DualResultSet& dual, int threads) {
    // p and q are int64 so that p × q for all-pairs matching cannot overflow int before the limit
    // test.
    const int64_t p = mainResults.count(), q = specials.count();
    // Checks run in order: the limit first, so an oversized main set is refused with
    // kDualLimitMessage even when the special set is empty. Sequential and random modes make one
    // pair per main ticket, so only p is compared there.
    if ((mode == MatchMode::AllPairs && p * q > kMaxDualTickets) || p > kMaxDualTickets)
        return refused(kDualLimitMessage, dual);
    if (p <= 0) return refused(kNoMainResultsMessage, dual);
    if (q <= 0) return refused(noSpecialResultsMessage(specialLabel), dual);

    const int n = std::clamp(mainCount, 1, kMaxTicketMainNumbers);
    const int m = std::clamp(specialCount, 1, kMaxSpecialGroupNumbers);
    DualResultSet made;
    // The counts were checked against the limit above, so every append fits.
    if (mode == MatchMode::Random) {
        // q > 0 is guaranteed by the checks above, so the range 1..q is valid; draws happen in
        // main order, one per main ticket.
        std::uniform_int_distribution<int> drawSpecial(1, static_cast<int>(q));
        for (int i = 1; i <= p; ++i)
            (void)made.append({mainNumbers(mainResults, i, n), specials.numbers(drawSpecial(random), m), 0});
        return filled(dual, std::move(made));
    }
    // Total work is p × pairsPerMain, which sizes the thread count; the shares divide the main
    // tickets, so there are never more shares than p.
    const int64_t pairsPerMain = mode == MatchMode::AllPairs ? q : 1;
    const int shares =
        static_cast<int>(std::min<int64_t>(threadsFor(threads, p * pairsPerMain, kPairsPerThread), p));
    std::vector<std::vector<DualTicket>> parts(static_cast<std::size_t>(shares));
    // Each share writes only its own parts entry, so shares need no locking. The loop covers first
    // + 1..last, the 1-based main indices of the share, which is last − first tickets, matching
    // the reserve.
    forEachShare(shares, p, [&](int share, int64_t first, int64_t last) {
        std::vector<DualTicket>& part = parts[static_cast<std::size_t>(share)];
        part.reserve(static_cast<std::size_t>((last - first) * pairsPerMain));
        for (int64_t i = first + 1; i <= last; ++i) {
            const std::vector<int32_t> main = mainNumbers(mainResults, static_cast<int>(i), n);
            if (mode == MatchMode::Sequential) {
                // Example with q = 3: mains 1, 2, 3, 4, 5 get specials 1, 2, 3, 1, 2.
                part.push_back({main, specials.numbers(static_cast<int>((i - 1) % q) + 1, m), 0});
            } else {
                for (int j = 1; j <= q; ++j) part.push_back({main, specials.numbers(j, m), 0});
            }
        }
    });
    // Parts are appended in share order, keeping each share's tickets in main index order.
    made.tickets().reserve(static_cast<std::size_t>(p * pairsPerMain));
    for (std::vector<DualTicket>& part : parts)
        for (DualTicket& t : part) (void)made.append(std::move(t));
    return filled(dual, std::move(made));
}

MatchOutcome randomDualTickets(std::optional<int> count, const TypeParams& params, std::mt19937& random,
                               DualResultSet& dual) {
    // An empty optional gives the default count, a negative one gives 0, and the resulting empty
    // set still replaces dual.
    const int k = std::max(count.value_or(kDefaultDualRandomCount), 0);
    if (k > kMaxDualTickets) return refused(kDualLimitMessage, dual);
    const int n = std::clamp(params.mainCount, 1, kMaxTicketMainNumbers);
    // Unlike match, the special count may clamp to 0, giving tickets without special numbers.
    const int m = std::clamp(params.specialCount, 0, kMaxSpecialGroupNumbers);
    DualResultSet made;
    for (int i = 0; i < k; ++i) {
        DualTicket t;
        t.main = shuffledPick(params.mainFrom, params.mainTo, n, random);
        t.special = drawDistinct(params.specialFrom, params.specialTo, m, random);
        (void)made.append(std::move(t));  // k is within the limit, checked above
    }
    return filled(dual, std::move(made));
}

// Headers follow mainCount and specialCount, while row cells come from each ticket's own vectors.
DualResultGrid dualResultGrid(const DualResultSet& dual, int mainCount, int specialCount,
                              const std::string& mainLabel, const std::string& specialLabel,
                              bool levelsShown) {
    DualResultGrid grid;
    grid.headers.push_back("序号");
    for (int i = 1; i <= mainCount; ++i) grid.headers.push_back(mainLabel + std::to_string(i));
    if (specialCount == 1) {
        grid.headers.push_back(specialLabel);
    } else {
        for (int i = 1; i <= specialCount; ++i) grid.headers.push_back(specialLabel + std::to_string(i));
    }
    if (levelsShown) grid.headers.push_back("中奖情况");
    for (int k = 1; k <= dual.count(); ++k) {
        const DualTicket& t = dual.at(k);
        std::vector<std::string> row{"第" + std::to_string(k) + "条"};
        for (int32_t v : t.main) row.push_back(twoDigitText(v));
        for (int32_t v : t.special) row.push_back(twoDigitText(v));
        if (levelsShown) row.push_back(dualLevelText(t.level));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

Status saveDualResults(const std::filesystem::path& path, const DualResultSet& dual, int mainCount,
                       int specialCount) {
    // Negative counts become 0. The callback fills one row of n + m values per call and returns
    // false once k passes the last ticket; zero-filling means a ticket shorter than n or m leaves
    // zeros, and longer vectors are cut.
    const int n = std::max(mainCount, 0), m = std::max(specialCount, 0);
    int k = 0;
    return writeResultFile(path, n + m, [&](std::vector<int32_t>& row) {
        if (++k > dual.count()) return false;
        const DualTicket& t = dual.at(k);
        std::fill(row.begin(), row.end(), 0);
        for (int i = 0; i < n && i < static_cast<int>(t.main.size()); ++i)
            row[static_cast<std::size_t>(i)] = t.main[static_cast<std::size_t>(i)];
        for (int i = 0; i < m && i < static_cast<int>(t.special.size()); ++i)
            row[static_cast<std::size_t>(n + i)] = t.special[static_cast<std::size_t>(i)];
        return true;
    });
}

Status loadDualResults(const std::filesystem::path& path, int mainCount, int specialCount,
                       DualResultSet& dual) {
    // Each row is split into its first n values as main numbers and the next m as special numbers.
    const int n = std::max(mainCount, 0), m = std::max(specialCount, 0);
    DualResultSet loaded;
    bool overflow = false;
    // Once the cap is reached, append refuses and overflow is set, but reading continues to the
    // end of the file.
    Status read = readResultFile(path, n + m, [&](const int32_t* row) {
        if (!loaded.append(
                {std::vector<int32_t>(row, row + n), std::vector<int32_t>(row + n, row + n + m), 0}))
            overflow = true;
    });
    // A read failure is returned as is; the set is replaced only after a full read with no
    // overflow.
    if (!read) return read;
    if (overflow) return Failure{kDualLimitMessage};
    dual = std::move(loaded);
    return {};
}

std::vector<std::string> dualPrintLines(const DualResultSet& dual) {
    std::vector<std::vector<int32_t>> rows;
    for (const DualTicket& t : dual.tickets()) {
        std::vector<int32_t> row = t.main;
        row.insert(row.end(), t.special.begin(), t.special.end());
        rows.push_back(std::move(row));
    }
    return printLines(rows, false);
}

}  // namespace qorvel
