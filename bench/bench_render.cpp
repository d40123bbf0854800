// Renders a scene of a table's size three ways: everything, one changed
// tile, nothing changed; then prints how the three compare.
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "BenchScene.h"
#include "RatioReporter.h"

namespace {

constexpr int kTiles = 150;

// Builds a scene the first time a count is asked for and hands out the same one afterwards. The
// library may call a benchmark function several times while it settles the iteration count, and
// those calls then reuse the scene. The benchmarks also share it, with whatever state the last one
// left.
BenchScene& scene(int offstage) {
    static std::map<int, std::unique_ptr<BenchScene>> scenes;
    auto& s = scenes[offstage];
    if (!s) s = std::make_unique<BenchScene>(kTiles, offstage);
    return *s;
}

// Called after the loop, so the counts are those of the last frame alone, not a sum over the
// iterations.
void report(benchmark::State& state, BenchScene& s) {
    auto counts = s.renderer().lastCounts();
    state.counters["drawn"] = counts.images + counts.texts;
    state.counters["scene_items"] = static_cast<double>(s.itemCount());
}

void BM_FullRedraw(benchmark::State& state) {
    BenchScene& s = scene(static_cast<int>(state.range(0)));
    for (auto _ : state) s.render({{0, 0, BenchScene::kWidth, BenchScene::kHeight}});
    report(state, s);
}

void BM_OneTileChanged(benchmark::State& state) {
    BenchScene& s = scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The nudge is timed along with the render.
        s.nudgeOneTile();
        s.render();
    }
    report(state, s);
}

void BM_NothingChanged(benchmark::State& state) {
    BenchScene& s = scene(static_cast<int>(state.range(0)));
    // An untimed frame first, to take up changes that another benchmark left pending in the shared
    // scene.
    s.render();
    for (auto _ : state) s.render();
    report(state, s);
}

// Arg: tiles kept in the scene outside the window, beyond the 150 shown.
BENCHMARK(BM_FullRedraw)->Arg(0)->Arg(450)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneTileChanged)->Arg(0)->Arg(450)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NothingChanged)->Arg(0)->Arg(450)->Unit(benchmark::kMicrosecond);

// Rows are looked up by name and argument, as in BM_FullRedraw/450.
void printRatios(const std::map<std::string, double>& t, const char* arg) {
    auto get = [&](const char* name) {
        auto it = t.find(std::string(name) + "/" + arg);
        // Zero marks a row without a time, such as one filtered out; the check below then prints
        // nothing and no division by zero happens.
        return it == t.end() ? 0.0 : it->second;
    };
    double full = get("BM_FullRedraw"), one = get("BM_OneTileChanged"), none = get("BM_NothingChanged");
    if (full <= 0 || one <= 0 || none <= 0) return;
    std::printf("scene with %s tiles beyond the window: full/one-tile = %.1f, full/nothing = %.1f, "
                "one-tile/nothing = %.1f\n", arg, full / one, full / none, one / none);
}

}  // namespace

int main(int argc, char** argv) {
    BenchDisplay display("bench_render");
    // Without a display the program ends before a scene is built.
    if (!display.isOk()) return 1;
    const bool reported = runBenchmarks(
        argc, argv, [] { std::printf("tiles cut from: %s\n", scene(0).artSource().c_str()); },
        [](const RatioReporter& reporter) {
            printRatios(reporter.times, "0");
            printRatios(reporter.times, "450");
        });
    return reported ? 0 : 1;
}
