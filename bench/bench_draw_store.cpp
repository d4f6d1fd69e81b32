// Walking the whole sample history through the draw store's cursor, the access pattern every analysis uses.
#include <benchmark/benchmark.h>

#include "core/draws/draw_text.h"
#include "core/text/file_io.h"

namespace {

qorvel::DrawStore loadSample() {
    qorvel::DrawStore store;
    auto bytes = qorvel::readFileBytes(QORVEL_SAMPLE_DIR "/ssq.txt");
    auto parsed = qorvel::parseDrawText(bytes.value_or(""), qorvel::TypeParams{});
    qorvel::loadDrawsIntoStore(store, parsed->draws);
    return store;
}

void BM_WalkHistory(benchmark::State& state) {
    auto store = loadSample();
    for (auto _ : state) {
        long long sum = 0;
        store.first();
        while (!store.atEnd()) {
            for (int f = 1; f <= 7; ++f) sum += store.field(f);
            store.next();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkHistory);

void BM_GotoIssue(benchmark::State& state) {
    auto store = loadSample();
    int issue = store.row(store.count() / 2).fields[0];
    for (auto _ : state) benchmark::DoNotOptimize(store.gotoIssue(issue));
}
BENCHMARK(BM_GotoIssue);

}  // namespace
