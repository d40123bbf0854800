// A mid-game table in a table window shown under Xvfb, frames each drawn on
// the window and, when they put anything there, waited for until the
// display has it: the whole table rebuilt and drawn from nothing, the frame
// after one discard, a frame with nothing changed, a frame where only the
// turn clock ticks, and a frame of the opening (dice, wall, deal); then each
// as a part of the whole table's frame.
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

// The frame timer's first interval.
constexpr int kFrameMs = 30;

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

// The round stands; only the seconds of the turn clock change, which the
// foreground movie shows.
void BM_ClockTick(benchmark::State& state) {
    g_bench->showRound(true, GM_UPDATE_STEP);
    g_bench->present(true);
    for (auto _ : state) {
        g_bench->tickClock();
        g_bench->present(true);
    }
    report(state);
}

// 30 ms of the opening and the frame the frame timer draws for them, from
// its first step to its last, over and over: the dice roll and fly, the wall
// appears, the tiles are dealt and sorted.
void BM_OpeningFrame(benchmark::State& state) {
    g_bench->showRound(false, UPDATE_GAME_MODEL);
    g_bench->present(true);
    for (auto _ : state) {
        if (!g_bench->openingRuns()) {
            state.PauseTiming();
            g_bench->startOpening();
            state.ResumeTiming();
        }
        g_bench->advance(kFrameMs);
    }
    report(state);
}

BENCHMARK(BM_WholeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterOneDiscard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpeningFrame)->Unit(benchmark::kMicrosecond);

void printRatios(const RatioReporter& runs) {
    const double whole = runs.time("BM_WholeTable");
    if (whole <= 0) return;
    struct Part {
        const char* name;
        const char* benchmark;
    };
    const Part parts[] = {{"nothing changed", "BM_NothingChanged"},
                          {"one discard", "BM_AfterOneDiscard"},
                          {"clock tick", "BM_ClockTick"},
                          {"opening frame", "BM_OpeningFrame"}};
    std::printf("of the whole table's frame:");
    for (const Part& part : parts) std::printf(" %s %.3f", part.name, runs.time(part.benchmark) / whole);
    std::printf("\n");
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
