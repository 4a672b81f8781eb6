#pragma once
// The main of a benchmark that needs a Qt application: the application lives on main's stack, so that
// it is gone before the objects Qt made while it ran are destroyed at exit. A static application would
// outlive them (and one made in a benchmark would keep pointers to that benchmark's own argc and argv).
#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace bench_support {

template <typename Application>
int RunWithApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
