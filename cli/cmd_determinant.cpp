// The command "hns": what the 行列式 sub-page shows and hands over — the determinant laid over every draw
// (table), the count tab's self-set condition (selfset), the three filter assistants' series (assistant)
// and the empty-line and pattern exports with the order they give the filter (export).
#include <ostream>

#include "cli/view_args.h"
#include "core/analysis/trend/determinant/determinant_conditions.h"
#include "core/analysis/trend/determinant/determinant_layout.h"
#include "core/engine/composite_codes.h"
#include "core/text/number_text.h"

namespace qorvel::cli {
namespace {

constexpr const char* kDeterminantUsage =
    "hns table|selfset|assistant|export [--size 5x5|3x5 | --jz FILE] [--selection N,N,...] [--rows I,I] "
    "[--cols J,J] [--counts TEXT] [--tolerant] [--kind K]";

std::string joined(const std::vector<int>& values, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? separator : "") + std::to_string(values[i]);
    return text;
}

std::string joined32(const std::vector<int32_t>& values, const char* separator) {
    return joined(std::vector<int>(values.begin(), values.end()), separator);
}

// The determinant the options choose: the regular order at "5 X 5" or "自定义", or a matrix file.
Result<Determinant> chosenDeterminant(const ViewArgs& a) {
    Determinant d;
    if (a.has("--jz")) {
        if (a.has("--size")) return Failure{"--size 不能与 --jz 同用"};
        if (Status read = readMatrixFile(a.options.at("--jz"), d); !read) return Failure{read.error()};
        return d;
    }
    const std::string size = a.has("--size") ? a.options.at("--size") : "5x5";
    if (size != "5x5" && size != "3x5") return Failure{"--size 只能是 5x5 或 3x5: " + size};
    d.columns = size == "5x5" ? 5 : 3;
    return d;
}

std::string cellText(int v) {
    return v == kEmptyCell ? std::string() : twoDigitText(v);
}

void printLayout(std::ostream& out, const std::string& issue, const Determinant& d,
                 const DeterminantHits& hits) {
    std::string cells;
    for (int i = 1; i <= d.rows; ++i)
        for (int j = 1; j <= d.columns; ++j)
            if (hits.cells[static_cast<std::size_t>((i - 1) * d.columns + j - 1)])
                cells += (cells.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(j);
    out << issue << '\t' << cells << '\t' << joined(hits.emptyRows, ",") << '\t'
        << joined(hits.emptyColumns, ",");
}

int runTable(CliContext& ctx, const ViewArgs& a, const Determinant& d) {
    DeterminantSelection selection{};
    if (a.has("--selection")) {
        const auto ticked = wholeNumberList(a.options.at("--selection"));
        if (!ticked) return badArgument(ctx, "--selection 需要逗号分隔的 0…99");
        for (int n : *ticked) {
            if (n < 0 || n > kEmptyCell) return badArgument(ctx, "--selection 需要逗号分隔的 0…99");
            selection[static_cast<std::size_t>(n)] = true;
        }
    }
    const Workspace& ws = *ctx.workspace;
    auto& out = *ctx.out;
    out << "name\t" << d.name << "\nsize\t" << d.columns << '\t' << d.rows << '\n';
    for (int i = 1; i <= d.rows; ++i) {
        out << "row\t" << i;
        for (int j = 1; j <= d.columns; ++j) out << '\t' << cellText(d.cell(i, j));
        out << '\n';
    }
    out << "期号\t命中\t空行\t空列\t空行个数\t空列个数\t空行+空列个数\t行组合形态\t列组合形态\n";
    std::vector<int32_t> numbers(static_cast<std::size_t>(ws.params.mainCount));
    for (int r = 1; r <= ws.mainStore.count(); ++r) {
        const DrawRecord& row = ws.mainStore.row(r);
        for (int i = 0; i < ws.params.mainCount; ++i)
            numbers[static_cast<std::size_t>(i)] = row.fields[static_cast<std::size_t>(i + 1)];
        const int32_t issue = row.fields[0];
        printLayout(out, issue == kForecastIssue ? "预测区" : std::to_string(issue), d, drawHits(d, numbers));
        for (int kind = 0; kind <= 2; ++kind)
            out << '\t' << emptyLineCount(kind, d.columns, d.rows, numbers, d.order);
        for (int kind = 0; kind <= 1; ++kind)
            out << '\t' << linePattern(kind, d.columns, d.rows, numbers, d.order);
        out << '\n';
    }
    if (a.has("--selection")) {
        printLayout(out, "选号区", d, selectionHits(d, selection));
        out << "\t\t\t\t\t\n";
    }
    return 0;
}

// The ticked rows and columns of --rows and --cols.
std::optional<TickedLines> tickedLines(const ViewArgs& a, std::string& error) {
    TickedLines t;
    for (const auto& [name, boxes] : {std::pair{"--rows", &t.rows}, std::pair{"--cols", &t.columns}}) {
        if (!a.has(name)) continue;
        const auto lines = wholeNumberList(a.options.at(name));
        if (!lines) {
            error = std::string(name) + " 需要逗号分隔的 1…11";
            return std::nullopt;
        }
        for (int line : *lines) {
            if (line < 1 || line > kLineBoxes) {
                error = std::string(name) + " 需要逗号分隔的 1…11";
                return std::nullopt;
            }
            (*boxes)[static_cast<std::size_t>(line - 1)] = true;
        }
    }
    return t;
}

std::string countsText(const ViewArgs& a) {
    return a.has("--counts") ? a.options.at("--counts") : std::string();
}

int runSelfSet(CliContext& ctx, const ViewArgs& a, const Determinant& d) {
    std::string error;
    const auto ticked = tickedLines(a, error);
    if (!ticked) return badArgument(ctx, error);
    const auto result = exportCountCondition(d, *ticked, countsText(a), a.flag("--tolerant"),
                                             ctx.workspace->params.mainCount);
    if (const auto* refusal = std::get_if<Refusal>(&result)) return pageMessage(ctx, *refusal);
    const CountExport& e = std::get<CountExport>(result);
    *ctx.out << "group\t" << joined(e.condition.numbers, ",") << "\ncounts\t"
             << joined32(e.condition.counts, ",") << "\nline\t" << e.line << "\nmessage\t" << e.message
             << '\n';
    return 0;
}

std::optional<int> kindOption(CliContext& ctx, const ViewArgs& a, int highest, int& status) {
    std::string error;
    const auto kind = boundedOption(a, "--kind", 0, highest, 0, error);
    if (!kind) status = badArgument(ctx, error);
    return kind;
}

int runAssistant(CliContext& ctx, const ViewArgs& a, const Determinant& d, const std::string& which) {
    Workspace& ws = *ctx.workspace;
    int status = 0;
    if (which == "count") {
        std::string error;
        const auto ticked = tickedLines(a, error);
        if (!ticked) return badArgument(ctx, error);
        const auto result = countAssistant(ws.mainStore, d, *ticked, ws.params.mainCount);
        if (const auto* refusal = std::get_if<Refusal>(&result)) return pageMessage(ctx, *refusal);
        printHandOver(*ctx.out, std::get<DissectionInput>(result), ws.mainStore);
        return 0;
    }
    if (which != "empty" && which != "pattern")
        return badArgument(ctx, std::string("用法: ") + kDeterminantUsage);
    const auto kind = kindOption(ctx, a, which == "empty" ? 2 : 1, status);
    if (!kind) return status;
    const DissectionInput input = which == "empty"
                                      ? emptyLineAssistant(ws.mainStore, d, *kind, ws.params.mainCount)
                                      : linePatternAssistant(ws.mainStore, d, *kind, ws.params.mainCount);
    printHandOver(*ctx.out, input, ws.mainStore);
    return 0;
}

int runExport(CliContext& ctx, const ViewArgs& a, const Determinant& d, const std::string& which) {
    int status = 0;
    auto& out = *ctx.out;
    if (which == "empty") {
        const auto kind = kindOption(ctx, a, 2, status);
        if (!kind) return status;
        const auto result = exportEmptyLineCondition(d, *kind, countsText(a), a.flag("--tolerant"));
        if (const auto* refusal = std::get_if<Refusal>(&result)) return pageMessage(ctx, *refusal);
        const EmptyLineExport& e = std::get<EmptyLineExport>(result);
        out << "code\t" << e.condition.formula << "\nvalues\t" << joined32(e.condition.values, ",")
            << "\nline\t" << e.line << "\nmessage\t" << e.message << '\n';
    } else if (which == "pattern") {
        const auto kind = kindOption(ctx, a, 1, status);
        if (!kind) return status;
        out << "code\t" << linePatternCode(*kind, d.columns, d.rows) << '\n';
    } else {
        return badArgument(ctx, std::string("用法: ") + kDeterminantUsage);
    }
    // Both exports hand the order on screen to the filter.
    out << "order\t";
    for (std::size_t p = 0; p < d.order.size(); ++p) out << (p ? "," : "") << int(d.order[p]);
    out << '\n';
    return 0;
}

int runDeterminantCommand(CliContext& ctx) {
    const ViewArgs a =
        parseViewArgs(ctx.args, {"--size", "--jz", "--selection", "--rows", "--cols", "--counts", "--kind"},
                      {"--tolerant"});
    if (!a.error.empty()) return badArgument(ctx, a.error);
    if (a.words.empty()) return badArgument(ctx, std::string("用法: ") + kDeterminantUsage);
    const std::string view = a.words[0];
    const std::size_t wordsWanted = view == "assistant" || view == "export" ? 2 : 1;
    if (a.words.size() != wordsWanted) return badArgument(ctx, std::string("用法: ") + kDeterminantUsage);
    const Result<Determinant> d = chosenDeterminant(a);
    if (!d) return badArgument(ctx, d.error());
    const std::string error = ctx.prepareWorkspace();
    if (!error.empty()) return fail(ctx, error);
    if (view == "table") return runTable(ctx, a, *d);
    if (view == "selfset") return runSelfSet(ctx, a, *d);
    if (view == "assistant") return runAssistant(ctx, a, *d, a.words[1]);
    if (view == "export") return runExport(ctx, a, *d, a.words[1]);
    return badArgument(ctx, std::string("用法: ") + kDeterminantUsage);
}

const CommandRegistration kDeterminantCommand("hns", kDeterminantUsage, runDeterminantCommand);

}  // namespace
}  // namespace qorvel::cli
