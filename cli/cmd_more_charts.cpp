// Commands that print what the more-charts page's tables show: patterns (综合形态) and pairs (相生相克).
// Output is UTF-8, tab-separated, one record a line.
#include <ostream>

#include "cli/cli.h"
#include "cli/view_args.h"
#include "core/analysis/more_charts/pair_affinity.h"
#include "core/analysis/more_charts/pattern_table.h"
#include "core/text/number_text.h"

namespace qorvel::cli {
namespace {

constexpr const char* kPatternsUsage = "patterns [--class C] [--divisor 6..10] [--no-tails] [--hide]";

// The class radios by their captions, in the order of PatternClassKind.
constexpr const char* kClassCaptions[] = {"大小",     "大中小",   "奇偶",     "质合",
                                          "除三余数", "除四余数", "除五余数", "除"};

std::optional<PatternClassKind> classKind(const std::string& caption) {
    for (int k = 0; k < static_cast<int>(std::size(kClassCaptions)); ++k)
        if (caption == kClassCaptions[k]) return static_cast<PatternClassKind>(k);
    return std::nullopt;
}

int runPatterns(CliContext& ctx) {
    ViewArgs a = parseViewArgs(ctx.args, {"--class", "--divisor"}, {"--no-tails", "--hide"});
    if (!a.error.empty()) return badArgument(ctx, a.error);
    if (!a.words.empty()) return badArgument(ctx, std::string("用法: ") + kPatternsUsage);
    PatternTableOptions options;
    if (a.has("--class")) {
        const std::optional<PatternClassKind> kind = classKind(a.options["--class"]);
        if (!kind)
            return badArgument(ctx,
                               "--class 需要 大小、大中小、奇偶、质合、除三余数、除四余数、除五余数 或 除");
        options.kind = *kind;
    }
    std::string error;
    const auto divisor =
        boundedOption(a, "--divisor", kPatternDivisorFrom, kPatternDivisorTo, kPatternDivisorFrom, error);
    if (!divisor) return badArgument(ctx, error);
    options.divisor = *divisor;
    options.tails = !a.flag("--no-tails");
    options.hideGaps = a.flag("--hide");
    error = ctx.prepareWorkspace();
    if (!error.empty()) return fail(ctx, error);

    const PatternTable table = buildPatternTable(*ctx.workspace, options);
    std::vector<std::string> header = table.header;
    // A hidden gap column keeps its place, empty in the header too.
    if (options.hideGaps) header[static_cast<std::size_t>(table.gapColumn())].clear();
    auto& out = *ctx.out;
    out << joinTabs(header) << '\n';
    for (const auto& row : table.rows) out << joinTabs(row) << '\n';
    return 0;
}

constexpr const char* kPairsUsage = "pairs [--near N|所有 | --from ISSUE --to ISSUE] [--xs L] [--xk L]";

int runPairs(CliContext& ctx) {
    ViewArgs a = parseViewArgs(ctx.args, {"--near", "--from", "--to", "--xs", "--xk"}, {});
    if (!a.error.empty()) return badArgument(ctx, a.error);
    if (!a.words.empty()) return badArgument(ctx, std::string("用法: ") + kPairsUsage);
    const bool custom = a.has("--from") || a.has("--to");
    if (custom && a.has("--near")) return badArgument(ctx, "--near 不能与 --from/--to 同用");
    if (custom && !(a.has("--from") && a.has("--to"))) return badArgument(ctx, "--from 与 --to 需要一起给出");
    const std::string near = a.has("--near") ? a.options["--near"] : kDefaultNearChoice;
    // As on the statistics views, a count of draws is at least one: "近0期" would be a table over no draws.
    if (nearChoiceDraws(near, 0) < 1 && trimBlanks(near) != kAllDrawsChoice)
        return badArgument(ctx, "--near 需要期数或\"所有\": " + near);
    std::string error;
    const auto affine = boundedOption(a, "--xs", 0, kPairLimitMax, kDefaultAffineLimit, error);
    if (!affine) return badArgument(ctx, error);
    const auto hostile = boundedOption(a, "--xk", 0, kPairLimitMax, kDefaultHostileLimit, error);
    if (!hostile) return badArgument(ctx, error);
    error = ctx.prepareWorkspace();
    if (!error.empty()) return fail(ctx, error);
    const Workspace& ws = *ctx.workspace;
    const DrawStore& store = ws.mainStore;

    PairDrawRange range = nearDrawsRange(store, near);
    if (custom) {
        const int from = issueRowOption(a, "--from", store, 0, error);
        const int to = issueRowOption(a, "--to", store, 0, error);
        if (error.empty()) error = reversedRangeError(a, from, to);
        if (!error.empty()) return badArgument(ctx, error);
        range = customDrawsRange(store, store.row(from).fields[0], store.row(to).fields[0]);
    }
    const PairAffinity pairs = pairAffinity(store, ws.params, range, *affine, *hostile);
    auto& out = *ctx.out;
    for (int b = 1; b <= pairs.highest; ++b) out << '\t' << b;
    out << '\n';
    for (int a1 = 1; a1 <= pairs.highest; ++a1) {
        out << a1;
        for (int b = 1; b <= pairs.highest; ++b) out << '\t' << pairs.cellText(a1, b);
        out << '\n';
    }
    out << affineCountText(static_cast<int>(pairs.affine.size())) << '\n';
    for (const std::string& line : pairs.affine) out << "相生\t" << line << '\n';
    out << hostileCountText(static_cast<int>(pairs.hostile.size())) << '\n';
    for (const std::string& line : pairs.hostile) out << "相克\t" << line << '\n';
    return 0;
}

const CommandRegistration kPatterns("patterns", kPatternsUsage, runPatterns);
const CommandRegistration kPairs("pairs", kPairsUsage, runPairs);

}  // namespace
}  // namespace qorvel::cli
