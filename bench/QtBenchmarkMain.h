// The main of the benchmarks that need the windows: a QApplication on the
// offscreen platform around Google Benchmark's usual run.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

namespace ozmira {

inline int RunWindowBenchmarks(int argc, char** argv) {
  // Measured without a display: the painting is Qt's raster engine either way.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ozmira
