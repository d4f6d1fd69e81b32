// The pages as the user meets them, in the real widgets on the offscreen platform over the 3493-draw
// sample: the program started until the trend chart's first view is drawn, that first view alone, the
// trend page opened from the menu with its window painted, and the
// dissection page — openDissection of getylz(getzf(z_hz)) with its first view drawn (the series computed
// beforehand), a switch to each sub-page with its picture drawn, the two value tables for a narrow-range
// indicator, the omission table and value distribution of the first main number, and one scroll step of
// the signal chart and of the value distribution.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/trend/indicator_trend_view.h"
#include "app/pages/trend/trend_page.h"
#include "bench/widget_bench_main.h"
#include "core/engine/custom_indicators.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

const DrawRows& sample() {
    static const DrawRows rows = sampleHistory();
    return rows;
}

// Draws what the widget shows, as a paint of the window would.
void drawShown(QWidget* widget) {
    const QPixmap picture = widget->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
}

IndicatorTrendView* trendView() {
    return control<IndicatorTrendView>(trendPage, "ts_zbzs");
}

void BM_StartToFirstTrendView(benchmark::State& state) {
    TestHome home;
    trend::withHistory(sample())(home);
    RecordingPlatform platform;
    for (auto _ : state) {
        auto session = std::make_unique<ProgramSession>();
        session->start(false);
        mainWindow->resize(1024, 768);
        control<DrawingHost>(trendView(), "i_zbzs")->picture();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstTrendView)->Unit(benchmark::kMillisecond)->Iterations(5);

// One started program for the benchmarks below, made when the first of them runs (after the start
// benchmark, which needs the program's windows to itself) and ended before the application.
struct Program {
    Program() : program(trend::withHistory(sample()), false) {
        mainWindow->resize(1024, 768);
        mainWindow->show();
        dissection = std::make_unique<DissectionPage>();
        dissection->resize(1024, 700);
        dissection->show();
    }
    StartedProgram program;
    std::unique_ptr<DissectionPage> dissection;
};

std::unique_ptr<Program> started;

Program& program() {
    if (!started) started = std::make_unique<Program>();
    return *started;
}

void BM_TrendFirstView(benchmark::State& state) {
    program();
    IndicatorTrendView* view = trendView();
    auto* chart = control<DrawingHost>(view, "i_zbzs");
    for (auto _ : state) {
        view->refresh();
        chart->picture();
    }
}
BENCHMARK(BM_TrendFirstView)->Unit(benchmark::kMillisecond);

// "综合分析" closed and opened again from the menu, as at start: the tab shown and its first view drawn.
void BM_OpenTrendPage(benchmark::State& state) {
    program();
    for (auto _ : state) {
        state.PauseTiming();
        mainWindow->closeAllPages();
        QApplication::processEvents();
        state.ResumeTiming();
        mainWindow->openPage(PageId::trend);
        drawShown(trendPage);
    }
}
BENCHMARK(BM_OpenTrendPage)->Unit(benchmark::kMillisecond);

DissectionInput dissectionInput(const std::string& formula = "getylz(getzf(z_hz))") {
    program();
    Workspace& ws = workspace();
    const DissectionSeries series = computeDissectionSeries(ws, formula);
    DissectionInput input;
    for (int r = 1; r <= ws.mainStore.count(); ++r) input.series.push_back(ws.mainStore.row(r).value);
    input.seriesMin = *std::min_element(input.series.begin(), input.series.end());
    input.seriesMax = *std::max_element(input.series.begin(), input.series.end());
    input.title = formula;
    input.formula = formula;
    input.cursorRow = std::max(1, ws.mainStore.count() - 36);
    benchmark::DoNotOptimize(series.ok);
    return input;
}

DissectionPage& dissectionPage() {
    return *program().dissection;
}

QTabWidget* subPages(DissectionPage& page) {
    return control<QTabWidget>(&page, "pc_zbpxz");
}

void BM_OpenDissection(benchmark::State& state) {
    const DissectionInput input = dissectionInput();
    DissectionPage& page = dissectionPage();
    for (auto _ : state) {
        page.openDissection(input);
        drawShown(subPages(page)->currentWidget());
    }
}
BENCHMARK(BM_OpenDissection)->Unit(benchmark::kMillisecond);

// Switching to the sub-page of index state.range(0) from another one, with its picture drawn, on the
// dissection of `formula`.
void switchDissectionSubPage(benchmark::State& state, const std::string& formula) {
    DissectionPage& page = dissectionPage();
    page.openDissection(dissectionInput(formula));
    const int target = static_cast<int>(state.range(0));
    if (target >= subPages(page)->count()) {
        state.SkipWithError("no such sub-page");
        return;
    }
    state.SetLabel(subPages(page)->tabText(target).toStdString());
    const int away = target == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        subPages(page)->setCurrentIndex(away);
        state.ResumeTiming();
        subPages(page)->setCurrentIndex(target);
        drawShown(subPages(page)->currentWidget());
    }
}

void BM_SwitchDissectionSubPage(benchmark::State& state) {
    switchDissectionSubPage(state, "getylz(getzf(z_hz))");
}
BENCHMARK(BM_SwitchDissectionSubPage)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

// The value tables with every cell in use: xc21 (the gap between the first two main numbers, 1 … 32) fits
// 遗漏分布图表, whose table the formula above is too wide for.
void BM_SwitchDissectionNarrowTable(benchmark::State& state) {
    switchDissectionSubPage(state, "xc21");
}
BENCHMARK(BM_SwitchDissectionNarrowTable)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The omission table and the value distribution of the first main number: a series of 1 … 28 whose table
// fits, next to the wide formula above.
void BM_SwitchDissectionFirstNumber(benchmark::State& state) {
    switchDissectionSubPage(state, "z_num1");
}
BENCHMARK(BM_SwitchDissectionFirstNumber)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// One step of the value distribution's scroll bar with its picture drawn again.
void BM_DistributionScrollStep(benchmark::State& state) {
    DissectionPage& page = dissectionPage();
    page.openDissection(dissectionInput());
    subPages(page)->setCurrentWidget(control<QWidget>(&page, "ts_sjfb"));
    auto* bar = control<QScrollBar>(&page, "sb_sjfb");
    auto* host = control<DrawingHost>(&page, "im_sjfb");
    int step = -1;
    for (auto _ : state) {
        if (bar->value() == bar->maximum() || bar->value() == bar->minimum()) step = -step;
        bar->setValue(bar->value() + step);
        host->picture();
    }
}
BENCHMARK(BM_DistributionScrollStep)->Unit(benchmark::kMillisecond);

void BM_SignalChartScrollStep(benchmark::State& state) {
    DissectionPage& page = dissectionPage();
    page.openDissection(dissectionInput());
    subPages(page)->setCurrentIndex(0);
    auto* bar = control<QScrollBar>(&page, "sb_ftc");
    auto* host = control<DrawingHost>(&page, "im_ftc");
    int step = 1;
    for (auto _ : state) {
        if (bar->value() == bar->maximum() || bar->value() == bar->minimum()) step = -step;
        bar->setValue(bar->value() + step);
        host->picture();
    }
}
BENCHMARK(BM_SignalChartScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qorvel::testing::runWidgetBenchmarks(argc, argv, [] { started.reset(); });
}
