// Scenario files of the development host: any text is either a scenario or
// one "file:line: reason" per malformed line, never both, never a crash. The
// files it may include are a few of our own and the input itself.
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Scenario.h"
#include "ScenarioWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::map<std::string, std::string> files = {
        {"part.scn", "session p kind=1 to=8\nsessions p\nranking to=8 count=3 Ann:5 Bo:0:9\n"},
        {"loop.scn", "include loop.scn\n"},
        {"bad.scn", "tick X 2\n"},
        {"again.scn", text},
    };
    const auto reader = [&files](const std::string& path, std::string& out) {
        auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    };
    // The file a report or a step names.
    const auto known = [&files](const std::string& location) {
        const std::string file = location.substr(0, location.find(':'));
        return file == "fuzz.scn" || files.count(file) != 0;
    };
    devhost::Scenario scenario;
    std::vector<std::string> errors;
    const bool parsed = devhost::parseScenario(text, "fuzz.scn", scenario, errors, reader);
    FUZZ_REQUIRE(parsed == errors.empty(), errors.size() << " errors, parsed " << parsed);
    if (!parsed) {
        FUZZ_REQUIRE(scenario.steps.empty(), "a refused scenario keeps no steps");
        for (const std::string& error : errors) FUZZ_REQUIRE(known(error), error);
        return 0;
    }
    for (const devhost::Step& step : scenario.steps) {
        FUZZ_REQUIRE(step.line >= 1, "line " << step.line);
        FUZZ_REQUIRE(known(devhost::stepLocation(scenario, step)), devhost::stepLocation(scenario, step));
        if (step.kind == devhost::Step::Type)
            FUZZ_REQUIRE(!step.control.empty() && !step.typed.empty(), "line " << step.line);
        if (step.kind == devhost::Step::Tick)
            FUZZ_REQUIRE(step.code == 0 || step.code == 1, "line " << step.line << ": tick " << step.code);
        if (step.kind == devhost::Step::Check && step.check == devhost::Step::CheckWindow)
            FUZZ_REQUIRE(!step.control.empty(), "line " << step.line << ": a window without a name");
        if (step.kind == devhost::Step::Ranking)
            FUZZ_REQUIRE(step.lobbyData.tourId >= 1 &&
                             int64_t(step.lobbyData.from) + int64_t(step.lobbyData.rows.size()) <=
                                 devhost::kHighestRank,
                         "line " << step.line << ": rows past the highest rank");
        if (step.kind == devhost::Step::Prizes)
            for (const devhost::PrizeData& prize : step.lobbyData.prizes)
                FUZZ_REQUIRE(prize.firstRank >= 1 && prize.lastRank >= prize.firstRank,
                             "line " << step.line << ": prize places " << prize.firstRank << ".."
                                     << prize.lastRank);
        const bool messageStep = step.kind == devhost::Step::Server ||
                                 step.kind == devhost::Step::Expect ||
                                 step.kind == devhost::Step::Forbid ||
                                 step.kind == devhost::Step::Never;
        if (messageStep) FUZZ_REQUIRE(step.message, "line " << step.line << " has no message");
        FUZZ_REQUIRE(!step.scoped || !step.server.empty(), "line " << step.line << ": empty server");
        if (step.kind == devhost::Step::Pause)
            FUZZ_REQUIRE(step.milliseconds >= 0 && step.milliseconds <= devhost::kLongestPauseMs,
                         "line " << step.line << ": pause " << step.milliseconds);
        if (step.kind == devhost::Step::Screenshot)
            FUZZ_REQUIRE(devhost::isPngFileName(step.file), "line " << step.line << ": " << step.file);
        if (step.kind == devhost::Step::Movie)
            FUZZ_REQUIRE(!step.movie.empty() && !step.function.empty() &&
                             step.movie.find(L'/') == std::wstring::npos,
                         "line " << step.line << ": a movie call without a movie file or function");
        (void)devhost::stepLocation(scenario, step);
    }
    return 0;
}
