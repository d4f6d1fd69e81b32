// The indicator-combination views on the sample history: 形态图表 (three indicators) and 指标拼图 (five
// columns) over all 3493 draws, each beside a floor (a bare loop over the rows computing the same kind of
// values), and one window of 形态走势 or 指标组合 (the formula evaluated at 70 draws). The redraw of the two
// charts after a window change is BM_CoordinatePairFrame of bench_drawing.
#include <benchmark/benchmark.h>

#include "core/analysis/trend/combination/combination_window.h"
#include "core/analysis/trend/combination/mosaic.h"
#include "core/analysis/trend/combination/pattern_kinds.h"
#include "core/analysis/trend/combination/pattern_table.h"
#include "core/draws/draw_text.h"
#include "core/text/file_io.h"

namespace {

void loadSample(qorvel::Workspace& ws) {
    auto bytes = qorvel::readFileBytes(QORVEL_SAMPLE_DIR "/ssq.txt");
    auto parsed = qorvel::parseDrawText(bytes.value_or(""), qorvel::TypeParams{});
    qorvel::loadDrawsIntoStore(ws.mainStore, parsed->draws);
    ws.zones = qorvel::buildZoneBounds(ws.params.mainTo);
}

const std::vector<std::string> kTails = {"z_num1_w", "z_num2_w", "z_num3_w"};
const std::vector<qorvel::MosaicEntry> kFiveColumns = {{"z_hz", "和值"},
                                                       {"z_ac", "AC值"},
                                                       {"z_num1_w", "首尾"},
                                                       {"z_hz%3", "和值012路"},
                                                       {"getzf(z_hz)", "和值振幅"}};

// The floor of the pattern table: the three tails and their odd/even pattern straight from the rows.
void BM_PatternTableFloor(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    for (auto _ : state) {
        long sum = 0;
        for (int r = 1; r <= ws.mainStore.count(); ++r) {
            const auto& f = ws.mainStore.row(r).fields;
            sum += (f[1] % 10 % 2) * 4 + (f[2] % 10 % 2) * 2 + f[3] % 10 % 2;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PatternTableFloor)->Unit(benchmark::kMillisecond);

void BM_PatternTableAllDraws(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    for (auto _ : state) {
        auto table = qorvel::buildPatternTable(ws, kTails, 1, ws.mainStore.count());
        benchmark::DoNotOptimize(table.rows.size());
    }
    state.counters["draws"] = ws.mainStore.count();
}
BENCHMARK(BM_PatternTableAllDraws)->Unit(benchmark::kMillisecond);

// The floor of the mosaic: five plain per-draw values from the rows (sum, span, tail, remainder, change).
void BM_MosaicTableFloor(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    for (auto _ : state) {
        long sum = 0;
        int previous = 0;
        for (int r = 1; r <= ws.mainStore.count(); ++r) {
            const auto& f = ws.mainStore.row(r).fields;
            const int total = f[1] + f[2] + f[3] + f[4] + f[5] + f[6];
            sum += total + (f[6] - f[1]) + f[1] % 10 + total % 3 + std::abs(total - previous);
            previous = total;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MosaicTableFloor)->Unit(benchmark::kMillisecond);

void BM_MosaicTableAllDraws(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    for (auto _ : state) {
        auto table = qorvel::buildMosaicTable(ws, kFiveColumns, 1, ws.mainStore.count());
        benchmark::DoNotOptimize(table.rows.size());
    }
}
BENCHMARK(BM_MosaicTableAllDraws)->Unit(benchmark::kMillisecond);

// One window change: the formula at 70 draws from a first draw that moves on every iteration.
void BM_ComboWindow(benchmark::State& state, std::string formula) {
    qorvel::Workspace ws;
    loadSample(ws);
    int first = 1;
    for (auto _ : state) {
        auto window = qorvel::evaluateComboWindow(ws, formula, first);
        benchmark::DoNotOptimize(window.values.data());
        first = first % 3000 + 37;
    }
}
BENCHMARK_CAPTURE(BM_ComboWindow, odd_even_kind0, qorvel::lookupFormula(qorvel::patternCode(kTails, 0)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComboWindow, neighbours_kind12, qorvel::lookupFormula(qorvel::patternCode(kTails, 12)))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComboWindow, group_sum_seven,
                  qorvel::lookupFormula(qorvel::groupCode(
                      {"z_num1", "z_num2", "z_num3", "z_num4", "z_num5", "z_num6", "z_hz"}, 27)))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
