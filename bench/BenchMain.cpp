#include "BenchMain.h"

#include <cstdio>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "WxToolkit.h"
#include "vtl/Log.h"

BenchDisplay::BenchDisplay(const char* program) : ok_(startGuiToolkit(program)) {
    if (!ok_) {
        std::fprintf(stderr, "%s needs a display (run it under xvfb-run -a)\n", program);
        return;
    }
    vtl::g_level = vtl::kLogError;  // the per-frame timing lines would cost more than some frames
    startSceneServices();
}

BenchDisplay::~BenchDisplay() {
    if (!ok_) return;
    stopSceneServices();
    stopGuiToolkit();
}

void runBenchmarks(int& argc, char** argv, const std::function<void()>& beforeRuns,
                   const std::function<void(const RatioReporter&)>& afterRuns) {
    benchmark::Initialize(&argc, argv);
    beforeRuns();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    afterRuns(reporter);
    benchmark::Shutdown();
}
