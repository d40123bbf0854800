// The server messages of whole games through the game manager, as the host
// delivers them: with the log off, with every record of level 7 written to a
// file, and with the game text log on; beside them the rounds' messages on
// the round model alone. Prints messages per second and the cost of a
// message, and how the manager's cost compares with the model's.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameReplay.h"
#include "Scenario.h"
#include "vtl/Log.h"

namespace {

namespace fs = std::filesystem;

// Whole games of the development host's scenarios.
const char* const kScenarios[] = {"ring.scn", "draw.scn"};

std::vector<devhost::Scenario>& scenarios() {
    static std::vector<devhost::Scenario> loaded;
    return loaded;
}

fs::path workDir() {
    static const fs::path dir = fs::temp_directory_path() / "bench_game_manager";
    return dir;
}

class FileSink : public vtl::LogSink {
public:
    explicit FileSink(const fs::path& path) : out_(path, std::ios::out | std::ios::trunc) {}
    void write(int, const std::string&, const std::string& line) override { out_ << line << '\n'; }

private:
    std::ofstream out_;
};

class NullSink : public vtl::LogSink {
public:
    void write(int, const std::string&, const std::string&) override {}
};

// The log as a mode sets it, restored when the run ends.
class LogSetting {
public:
    LogSetting(int level, std::shared_ptr<vtl::LogSink> sink)
        : previousSink_(vtl::logSink()), previousLevel_(vtl::g_level) {
        vtl::setLogSink(std::move(sink));
        vtl::g_level = level;
    }
    ~LogSetting() {
        vtl::setLogSink(previousSink_);
        vtl::g_level = previousLevel_;
    }

private:
    std::shared_ptr<vtl::LogSink> previousSink_;
    int previousLevel_;
};

constexpr int kLogOff = 0;  // below every level the module writes

// What each benchmark measured over all its iterations, for the summary.
std::map<std::string, ReplayTimes>& totals() {
    static std::map<std::string, ReplayTimes> byName;
    return byName;
}

void finish(benchmark::State& state, const std::string& name, const ReplayTimes& times) {
    totals()[name] = times;
    if (times.messages == 0) return;
    state.counters["msgs_per_s"] = times.messages / times.seconds;
    state.counters["us_per_msg"] = times.seconds * 1e6 / times.messages;
    state.counters["us_per_round_msg"] = times.roundSeconds * 1e6 / times.roundMessages;
    // A replay that went astray measures something else than whole games.
    if (times.invalid) state.SkipWithError("a message was refused on the way");
}

template <class Replay>
void run(benchmark::State& state, const std::string& name, Replay replay) {
    ReplayTimes all;
    for (auto _ : state) {
        ReplayTimes one;
        for (const devhost::Scenario& scenario : scenarios()) one.add(replay(scenario));
        state.SetIterationTime(one.seconds);
        all.add(one);
    }
    finish(state, name, all);
}

void BM_RoundModel(benchmark::State& state) {
    LogSetting log(kLogOff, std::make_shared<NullSink>());
    run(state, "round model", [](const devhost::Scenario& s) { return replayRoundModel(s); });
}

void BM_ManagerLogOff(benchmark::State& state) {
    LogSetting log(kLogOff, std::make_shared<NullSink>());
    run(state, "manager, log off",
        [](const devhost::Scenario& s) { return replayThroughManager(s, ReplaySettings{}); });
}

void BM_ManagerLevel7ToFile(benchmark::State& state) {
    LogSetting log(7, std::make_shared<FileSink>(workDir() / "module.log"));
    run(state, "manager, level 7 to a file",
        [](const devhost::Scenario& s) { return replayThroughManager(s, ReplaySettings{}); });
}

void BM_ManagerGameLog(benchmark::State& state) {
    LogSetting log(kLogOff, std::make_shared<NullSink>());
    const fs::path games = workDir() / "games";
    run(state, "manager, game text log on", [&games](const devhost::Scenario& s) {
        // A fresh folder each time, so that every game starts its own file.
        fs::remove_all(games);
        fs::create_directories(games);
        return replayThroughManager(s, ReplaySettings{games.string()});
    });
}

BENCHMARK(BM_RoundModel)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManagerLogOff)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManagerLevel7ToFile)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManagerGameLog)->UseManualTime()->Unit(benchmark::kMicrosecond);

void printSummary() {
    const auto& t = totals();
    auto model = t.find("round model");
    if (model == t.end() || model->second.roundMessages == 0) return;
    const double modelPerMessage = model->second.roundSeconds / model->second.roundMessages;
    std::printf("\n%-28s %12s %12s %16s %12s\n", "", "msgs/s", "us/msg", "us/round msg",
                "x model");
    for (const auto& entry : t) {
        const ReplayTimes& r = entry.second;
        if (r.messages == 0 || r.roundMessages == 0) continue;
        const double perRound = r.roundSeconds / r.roundMessages;
        std::printf("%-28s %12.0f %12.2f %16.2f %12.2f\n", entry.first.c_str(),
                    r.messages / r.seconds, r.seconds * 1e6 / r.messages, perRound * 1e6,
                    perRound / modelPerMessage);
    }
    auto off = t.find("manager, log off");
    if (off != t.end() && off->second.roundMessages > 0) {
        const double ratio = off->second.roundSeconds / off->second.roundMessages / modelPerMessage;
        std::printf("\na round message through the manager with the log off costs %.2f times "
                    "the round model's work (goal: at most 3)\n", ratio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::create_directories(workDir());
    for (const char* name : kScenarios) {
        devhost::Scenario scenario;
        std::vector<std::string> errors;
        const std::string path = std::string(BENCH_SCENARIO_DIR) + "/" + name;
        if (!devhost::loadScenario(path, scenario, errors)) {
            for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
        scenarios().push_back(std::move(scenario));
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    fs::remove_all(workDir());
    return 0;
}
