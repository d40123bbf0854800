// A mid-game table in a table window shown under Xvfb, frames each drawn on
// the window and, when they put anything there, waited for until the
// display has it: the whole table rebuilt and drawn from nothing, the frame
// after one discard, a frame with nothing changed, a frame where only the
// turn clock ticks, and a frame of the opening (dice, wall, deal); then each
// as a part of the whole table's frame. A row whose frames drew nothing
// where they must draw is refused, and the program ends with 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "RatioReporter.h"
#include "TableBench.h"
#include "model/UpdateFlags.h"
#include "table/layout/TableLayout.h"
#include "table/script/DealScript.h"

namespace {

std::unique_ptr<TableBench> g_bench;

// The frame timer's first interval.
constexpr int kFrameMs = 30;
// Whole openings the opening's row measures, frame by frame.
constexpr int kOpenings = 10;

// What the frames of a row did.
struct FrameTally {
    int64_t frames = 0;
    int64_t drawn = 0;
    size_t mostShown = 0;
    int mostDice = 0;
    int mostWallTiles = 0;

    void add(int64_t drawnInFrame, const TableSight& sight) {
        ++frames;
        drawn += drawnInFrame;
        mostShown = std::max(mostShown, sight.shownObjects);
        mostDice = std::max(mostDice, sight.dice);
        mostWallTiles = std::max(mostWallTiles, sight.wallTiles);
    }
};

// The row's counters: pictures and texts drawn a frame on average, and the
// most objects a frame showed.
void report(benchmark::State& state, const FrameTally& tally) {
    state.counters["drawn"] = tally.frames > 0 ? static_cast<double>(tally.drawn) / tally.frames : 0.0;
    state.counters["shown_objects"] = static_cast<double>(tally.mostShown);
}

void refuse(benchmark::State& state, const std::string& reason) { state.SkipWithError(reason.c_str()); }

// A row whose frames must draw: refused when they drew nothing.
void reportDrawing(benchmark::State& state, const FrameTally& tally, const char* what) {
    report(state, tally);
    if (tally.drawn == 0) refuse(state, std::string("the frames of ") + what + " drew nothing");
}

// Each iteration: `setUp` and its frame untimed, then `frame` timed; what
// the timed frame drew and showed is read untimed.
template <typename SetUp, typename Frame>
FrameTally timeFrames(benchmark::State& state, SetUp setUp, Frame frame) {
    FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        setUp();
        const int64_t before = g_bench->drawnTotal();
        state.ResumeTiming();
        frame();
        state.PauseTiming();
        tally.add(g_bench->drawnTotal() - before, g_bench->sight());
        state.ResumeTiming();
    }
    return tally;
}

// The same frame over and over, too short to pause in: what the frames drew
// is counted over the run, what they showed after it.
template <typename Frame>
FrameTally repeatFrame(benchmark::State& state, Frame frame) {
    const int64_t before = g_bench->drawnTotal();
    for (auto _ : state) frame();
    FrameTally tally;
    tally.frames = static_cast<int64_t>(state.iterations());
    tally.drawn = g_bench->drawnTotal() - before;
    tally.mostShown = g_bench->sight().shownObjects;
    return tally;
}

// From a table that showed nothing: every tile, discard and widget of the
// round appears, as when a round is shown again after a resync.
void BM_WholeTable(benchmark::State& state) {
    const FrameTally tally = timeFrames(
        state,
        [] {
            g_bench->clear();
            g_bench->present(true);
        },
        [] {
            g_bench->showRound(false, UPDATE_GAME_MODEL);
            g_bench->present(true);
        });
    reportDrawing(state, tally, "the whole table");
}

// The round model applied one more discard: the drawn tile leaves the hand,
// a discard and the latest discard appear.
void BM_AfterOneDiscard(benchmark::State& state) {
    const FrameTally tally = timeFrames(
        state,
        [] {
            g_bench->showRound(false, GM_UPDATE_STEP);
            g_bench->present(true);
        },
        [] {
            g_bench->showRound(true, GM_UPDATE_STEP | GM_UPDATE_TURN);
            g_bench->present(true);
        });
    reportDrawing(state, tally, "one discard");
}

// A paint with nothing new: the render pass and the composition only.
void BM_NothingChanged(benchmark::State& state) {
    g_bench->showRound(true, GM_UPDATE_STEP);
    g_bench->present(true);
    report(state, repeatFrame(state, [] { g_bench->present(false); }));
}

// The round stands; only the seconds of the turn clock change, which the
// foreground movie shows.
void BM_ClockTick(benchmark::State& state) {
    g_bench->showRound(true, GM_UPDATE_STEP);
    g_bench->present(true);
    report(state, repeatFrame(state, [] {
               g_bench->tickClock();
               g_bench->present(true);
           }));
}

// Why an opening's frames do not show the opening: nothing drawn, no dice
// or not the whole wall; empty when they do.
std::string openingFault(const FrameTally& opening) {
    if (opening.drawn == 0) return "drew nothing";
    if (opening.mostDice < 2) return "never showed both dice";
    if (opening.mostWallTiles < DealScript::kWallTiles)
        return "showed at most " + std::to_string(opening.mostWallTiles) + " wall tiles, not the whole wall of " +
               std::to_string(DealScript::kWallTiles);
    return std::string();
}

// 30 ms of the opening and the frames the table draws for them, from its
// first step to its last, over whole openings, each after a new deal: the
// dice roll and fly, the wall appears, the tiles are dealt and sorted. Each
// frame is timed alone (manual time), so that what it showed is read
// untimed; every opening must draw, show both dice and the whole wall.
void BM_OpeningFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    g_bench->showRound(false, UPDATE_GAME_MODEL);
    g_bench->present(true);
    FrameTally all;
    FrameTally opening;
    int openings = 0;
    std::string fault;
    // The opening that ended is judged before the next one starts.
    auto judge = [&] {
        const std::string why = openingFault(opening);
        if (fault.empty() && !why.empty()) fault = "the frames of opening " + std::to_string(openings) + " " + why;
        opening = FrameTally();
    };
    auto start = [&] {
        ++openings;
        std::string reason;
        if (fault.empty() && !g_bench->startOpening(reason)) fault = reason;
        return fault.empty();
    };
    bool running = start();
    for (auto _ : state) {
        if (running && !g_bench->openingRuns()) {
            judge();
            running = start();
        }
        if (!running) {
            refuse(state, fault);
            break;
        }
        const int64_t before = g_bench->drawnTotal();
        const Clock::time_point begin = Clock::now();
        g_bench->advance(kFrameMs);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        const int64_t drawn = g_bench->drawnTotal() - before;
        const TableSight sight = g_bench->sight();
        all.add(drawn, sight);
        opening.add(drawn, sight);
    }
    if (running && !g_bench->openingRuns()) judge();
    report(state, all);
    if (running && !fault.empty()) refuse(state, fault);
}

BENCHMARK(BM_WholeTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterOneDiscard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

// The opening's row measures whole openings: its frames are counted from
// the round's own deal.
void registerOpeningFrame() {
    benchmark::RegisterBenchmark("BM_OpeningFrame", BM_OpeningFrame)
        ->UseManualTime()
        ->Iterations(static_cast<benchmark::IterationCount>(kOpenings) * g_bench->openingFrames(kFrameMs))
        ->Unit(benchmark::kMicrosecond);
}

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
    for (const Part& part : parts) {
        const double time = runs.time(part.benchmark);
        if (time > 0) std::printf(" %s %.3f", part.name, time / whole);
    }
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
    } else if (!runBenchmarks(argc, argv, registerOpeningFrame, printRatios)) {
        status = 1;
    }
    g_bench.reset();
    return status;
}
