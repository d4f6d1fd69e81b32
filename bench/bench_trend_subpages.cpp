// The sub-pages 行列式 and 转换法杀号 in the real widgets on the offscreen platform over the 3493-draw
// sample: a redraw of 50 matrices painted into the picture, the 转换表 tab shown (its 3493 × 203 grid set up
// and the visible part painted), and the kill sheet built through "刷新" with its progress bar and painted.
// The floor is the picture of the same size filled with nothing drawn on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "app/main_window.h"
#include "app/pages/trend/conversion/conversion_kill_tab.h"
#include "app/pages/trend/conversion/conversion_table_tab.h"
#include "app/pages/trend/conversion/conversion_view.h"
#include "app/pages/trend/determinant/determinant_view.h"
#include "app/pages/trend/trend_page.h"
#include "bench/widget_bench_main.h"
#include "tests/app/app_test_support.h"
#include "tests/app/trend_test_support.h"
#include "ui/drawing_host.h"
#include "ui/image_surface.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

std::unique_ptr<StartedProgram> started;

void start() {
    if (started) return;
    started = std::make_unique<StartedProgram>(trend::withHistory(sampleHistory()), false);
    mainWindow->resize(1024, 768);
    mainWindow->show();
}

QWidget* showSubPage(const char* name) {
    start();
    QWidget* page = control<QWidget>(trendPage, name);
    trend::subPages()->setCurrentWidget(page);
    QApplication::processEvents();
    return page;
}

void BM_PictureFloor(benchmark::State& state) {
    auto* picture = control<DrawingHost>(showSubPage("ts_hns"), "i_hns");
    const QSize size = picture->size();
    for (auto _ : state) {
        ImageSurface surface(size.width(), size.height(), picture->devicePixelRatioF());
        surface.fill({0, 0, size.width(), size.height()}, kWhite);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_PictureFloor)->Unit(benchmark::kMillisecond);

void BM_DeterminantRedraw(benchmark::State& state) {
    auto* view = static_cast<DeterminantView*>(showSubPage("ts_hns"));
    control<QComboBox>(view, "cb_hns_showqs")->setCurrentText(QString::number(state.range(0)));
    control<QComboBox>(view, "cb_hns_x_count")->setCurrentText("10");
    view->refresh();
    auto* picture = control<DrawingHost>(view, "i_hns");
    for (auto _ : state) {
        view->drawDeterminants();
        benchmark::DoNotOptimize(picture->picture().constBits());
    }
}
BENCHMARK(BM_DeterminantRedraw)->Arg(14)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ConversionTableShown(benchmark::State& state) {
    auto* view = static_cast<ConversionView*>(showSubPage("ts_zhb1"));
    auto* table = pagePart<ConversionTableTab>(view, "ts_zhb1_table");
    for (auto _ : state) {
        view->refresh();
        const QPixmap shown = table->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_ConversionTableShown)->Unit(benchmark::kMillisecond);

void BM_KillSheetRefresh(benchmark::State& state) {
    auto* view = static_cast<ConversionView*>(showSubPage("ts_zhb1"));
    ConversionKillTab* tab = pagePart<ConversionKillTab>(view, "ts_zhb1sh");
    control<QTabWidget>(view, "pc_zhb1")->setCurrentWidget(tab);
    control<QComboBox>(tab, "cb_zhb1sh_param2")->setCurrentIndex(static_cast<int>(state.range(0)) - 1);
    auto* refresh = control<QPushButton>(tab, "b_zhb1sh_refresh");
    for (auto _ : state) {
        refresh->click();
        const QPixmap shown = tab->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_KillSheetRefresh)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qorvel::testing::runWidgetBenchmarks(argc, argv, [] { started.reset(); });
}
