// Command prize: the main prize check of a result file against a draw of the history, printed as the
// number of tickets per hit count.
#include <ostream>

#include "cli/cli.h"
#include "core/combos/result_file.h"
#include "core/combos/result_ops.h"
#include "core/text/number_text.h"

namespace qorvel::cli {
namespace {

constexpr const char* kPrizeUsage = "prize RESULTFILE ISSUE [--threads N]";
constexpr int kMostThreads = 256;

int runPrize(CliContext& ctx) {
    int threads = 0;
    if (ctx.args.size() == 4 && ctx.args[2] == "--threads") {
        const auto n = parseWholeNumber(ctx.args[3]);
        if (!n || *n < 1 || *n > kMostThreads)
            return fail(ctx,
                        "--threads 需要1到" + std::to_string(kMostThreads) + "之间的整数: " + ctx.args[3]);
        threads = *n;
        ctx.args.resize(2);
    }
    if (ctx.args.size() != 2) return fail(ctx, std::string("用法: ") + kPrizeUsage);
    const auto issue = parseWholeNumber(ctx.args[1]);
    if (!issue) return fail(ctx, "期号无效: " + ctx.args[1]);
    std::string error = ctx.prepareWorkspace();
    if (!error.empty()) return fail(ctx, error);

    Workspace& ws = *ctx.workspace;
    const int mainCount = ws.params.mainCount;
    ResultSet results;
    if (Status loaded = loadMainResults(ctx.args[0], mainCount, results); !loaded)
        return fail(ctx, loaded.error());

    DrawStore& store = ws.mainStore;
    const int position = store.cursor();
    if (!store.gotoIssue(*issue)) return fail(ctx, "没有这一期: " + ctx.args[1]);
    std::vector<int32_t> drawMain;
    for (int i = 1; i <= mainCount; ++i) drawMain.push_back(store.field(i));
    store.setCursor(position);

    const std::vector<int> perHits = mainPrizeCheck(results, mainCount, drawMain, threads);
    for (std::size_t h = 0; h < perHits.size(); ++h) *ctx.out << h << "\t" << perHits[h] << "\n";
    return 0;
}

const CommandRegistration kPrize("prize", kPrizeUsage, runPrize);

}  // namespace
}  // namespace qorvel::cli
