// Scenario files of the development host: any text is either a scenario or
// one "file:line: reason" per malformed line, never both, never a crash.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Scenario.h"
#include "ScenarioWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    devhost::Scenario scenario;
    std::vector<std::string> errors;
    const bool parsed = devhost::parseScenario(text, "fuzz.scn", scenario, errors);
    FUZZ_REQUIRE(parsed == errors.empty(), errors.size() << " errors, parsed " << parsed);
    if (!parsed) {
        FUZZ_REQUIRE(scenario.steps.empty(), "a refused scenario keeps no steps");
        for (const std::string& error : errors)
            FUZZ_REQUIRE(error.rfind("fuzz.scn:", 0) == 0, error);
        return 0;
    }
    for (const devhost::Step& step : scenario.steps) {
        FUZZ_REQUIRE(step.line >= 1, "line " << step.line);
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
