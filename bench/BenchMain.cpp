#include "BenchMain.h"

#include <cstdio>
#include <string>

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

namespace {

// The program's file name, for the lines it writes on stderr.
std::string programName(int argc, char** argv) {
    if (argc < 1 || !argv[0]) return "bench";
    const std::string path = argv[0];
    return path.substr(path.rfind('/') + 1);  // npos + 1 is the whole text
}

}  // namespace

bool runBenchmarks(int& argc, char** argv, const std::function<void()>& beforeRuns,
                   const std::function<void(const RatioReporter&)>& afterRuns) {
    const std::string program = programName(argc, argv);
    benchmark::Initialize(&argc, argv);
    beforeRuns();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    afterRuns(reporter);
    benchmark::Shutdown();
    for (const std::string& reason : reporter.refused)
        std::fprintf(stderr, "%s: refused: %s\n", program.c_str(), reason.c_str());
    return reporter.refused.empty();
}
