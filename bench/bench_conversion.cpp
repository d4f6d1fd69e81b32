// The computations of the 转换法杀号 and 行列式 sub-pages on the 3493-draw sample: the 转换表 with all 200
// levels, the kill sheet with levels 1…30 and 1…200, and one page of 50 determinant matrices laid out and
// drawn on a surface that only counts its calls. Each has a floor measured in the same run: reading the
// indicator's values and writing a table of the same size, and for the kill sheet the same plus one pass over
// each level looking for runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/analysis/trend/conversion/conversion_kill.h"
#include "core/analysis/trend/conversion/conversion_table.h"
#include "core/analysis/trend/determinant/determinant_drawing.h"
#include "core/draws/draw_text.h"
#include "core/text/file_io.h"
#include "core/workspace/workspace.h"

namespace {

void loadSample(qorvel::Workspace& ws) {
    auto bytes = qorvel::readFileBytes(QORVEL_SAMPLE_DIR "/ssq.txt");
    auto parsed = qorvel::parseDrawText(bytes.value_or(""), qorvel::TypeParams{});
    qorvel::loadDrawsIntoStore(ws.mainStore, parsed->draws);
    ws.zones = qorvel::buildZoneBounds(ws.params.mainTo);
}

// The floor: the values read and a rows × (levels + 1) table written with something cheap per cell.
void BM_ConversionFloor(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<int32_t> values = qorvel::indicatorValues(ws, "z_num1", 1, ws.mainStore.count());
        std::vector<int32_t> cells;
        cells.reserve(values.size() * static_cast<std::size_t>(levels + 1));
        for (int32_t v : values)
            for (int k = 0; k <= levels; ++k) cells.push_back(v + k);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_ConversionFloor)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ConversionTable(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    for (auto _ : state) {
        const qorvel::ConversionTable t =
            qorvel::buildConversionTable(ws, "z_num1", static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(t.cascade.rows());
    }
    state.counters["draws"] = ws.mainStore.count();
}
BENCHMARK(BM_ConversionTable)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_KillSheet(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    const qorvel::KillRange range{"z_num1", 1, static_cast<int>(state.range(0)), 1, ws.mainStore.count()};
    for (auto _ : state) {
        const qorvel::KillSheet sheet = qorvel::buildKillSheet(ws, range);
        benchmark::DoNotOptimize(sheet.correctRows);
    }
}
BENCHMARK(BM_KillSheet)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

// Counts the calls and draws nothing: what the renderer itself costs.
class CountingSurface : public qorvel::DrawSurface {
  public:
    int width() const override { return 1000; }
    int height() const override { return 500; }
    void fill(const qorvel::Rect&, qorvel::Colour) override { ++calls; }
    void line(qorvel::Point, qorvel::Point, const qorvel::Pen&) override { ++calls; }
    void rectangle(const qorvel::Rect&, const qorvel::Pen&, const qorvel::Brush&) override { ++calls; }
    void ellipse(const qorvel::Rect&, const qorvel::Pen&, const qorvel::Brush&) override { ++calls; }
    qorvel::TextSize measureText(const std::string& text, const qorvel::Font&) override {
        return {static_cast<int>(text.size()) * 6, 12};
    }
    void text(qorvel::Point, const std::string&, const qorvel::Font&) override { ++calls; }
    void ballTile(int, int, const qorvel::Rect&, qorvel::CopyMode) override { ++calls; }
    std::unique_ptr<qorvel::DrawSurface> createBitmap(int, int) override { return nullptr; }
    bool canReuseBitmap(const qorvel::DrawSurface&) const override { return false; }
    void copyFrom(const qorvel::DrawSurface&, const qorvel::Rect&, const qorvel::Rect&,
                  qorvel::CopyMode) override {}
    long calls = 0;
};

void BM_DeterminantPage(benchmark::State& state) {
    qorvel::Workspace ws;
    loadSample(ws);
    const qorvel::Determinant d;
    const qorvel::DeterminantSelection selection{};
    CountingSurface surface;
    for (auto _ : state) {
        ws.mainStore.last();
        ws.mainStore.moveBy(2 - 50);
        const auto page = qorvel::determinantPage(ws.mainStore, 50, ws.params.mainCount);
        benchmark::DoNotOptimize(qorvel::drawDeterminants(surface, {&d, &page, &selection, 50, 10}));
    }
    state.counters["calls"] = static_cast<double>(surface.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeterminantPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
