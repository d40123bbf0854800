// A mid-game table in a table window shown under Xvfb, three frames each
// presented on the window and waited for: the whole table rebuilt and drawn
// from nothing, the frame after one discard, a frame with nothing changed;
// then how the three compare.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "RatioReporter.h"
#include "TableBench.h"
#include "model/UpdateFlags.h"
#include "table/layout/TableLayout.h"

namespace {

std::unique_ptr<TableBench> g_bench;

void report(benchmark::State& state) {
    state.counters["drawn"] = g_bench->lastDrawn();
    state.counters["shown_objects"] = static_cast<double>(g_bench->shownObjects());
}

// From a table that showed nothing: every tile, discard and widget of the
// round appears, as when a round is shown again after a resync.
void BM_WholeTable(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_bench->clear();
        g_bench->present(true);
        state.ResumeTiming();
        g_bench->showRound(false, UPDATE_GAME_MODEL);
        g_bench->present(true);
    }
    report(state);
}

// The round model applied one more discard: the drawn tile leaves the hand,
// a discard and the latest discard appear.
void BM_AfterOneDiscard(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_bench->showRound(false, GM_UPDATE_STEP);
        g_bench->present(true);
        state.ResumeTiming();
        g_bench->showRound(true, GM_UPDATE_STEP | GM_UPDATE_TURN);
        g_bench->present(true);
    }
    report(state);
}

// A paint with nothing new: the render pass and the composition only.
void BM_NothingChanged(benchmark::State& state) {
    g_bench->showRound(true, GM_UPDATE_STEP);
    g_bench->present(true);
    for (auto _ : state) g_bench->present(false);
    report(state);
}

BENCHMARK(BM_WholeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterOneDiscard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

void printRatios(const RatioReporter& runs) {
    const double whole = runs.time("BM_WholeTable"), discard = runs.time("BM_AfterOneDiscard"),
                 none = runs.time("BM_NothingChanged");
    if (whole <= 0 || discard <= 0 || none <= 0) return;
    std::printf("whole table/one discard = %.1f, whole table/nothing changed = %.1f, "
                "one discard/nothing changed = %.1f\n", whole / discard, whole / none, discard / none);
}

}  // namespace

int main(int argc, char** argv) {
    BenchDisplay display("bench_table");
    if (!display.isOk()) return 1;
    initTableMetrics();
    initTilePositions();

    int status = 0;
    g_bench = std::make_unique<TableBench>();
    std::string reason;
    if (!g_bench->ready(reason)) {
        std::fprintf(stderr, "bench_table: %s\n", reason.c_str());
        status = 1;
    } else {
        runBenchmarks(argc, argv, [] {}, printRatios);
    }
    g_bench.reset();
    return status;
}
