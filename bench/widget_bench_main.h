// The main function of the benchmark programs that drive the real widgets: an application on the
// offscreen platform, the benchmarks the command line asks for, then `finish` (which ends the started
// program while the application still exists).
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "tests/app/app_test_support.h"

namespace qorvel::testing {

inline int runWidgetBenchmarks(int argc, char** argv, const std::function<void()>& finish) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietOffscreenWarnings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    finish();
    return 0;
}

}  // namespace qorvel::testing
