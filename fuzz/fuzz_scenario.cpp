// Scenario files of the development host: any text is either a scenario or
// one "file:line: reason" per malformed line, never both, never a crash, and
// never endless work. The files it may include are a few of our own, the
// input itself, and a few that are no plain files (a FIFO nobody writes, a
// folder, an endless device), read from the disk by the host's own reader.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "Scenario.h"
#include "ScenarioWords.h"

namespace {

// tree0.scn to tree15.scn, each including the next ten times: expanded, the
// whole would be 10^15 steps.
void addIncludeTree(std::map<std::string, std::string>& files) {
    const int last = devhost::kDeepestInclude - 1;
    for (int k = 0; k < last; ++k) {
        std::string& text = files["tree" + std::to_string(k) + ".scn"];
        for (int i = 0; i < 10; ++i) text += "include tree" + std::to_string(k + 1) + ".scn\n";
    }
    files["tree" + std::to_string(last) + ".scn"] = "pause 1\n";
}

// The names an include may give for files on the disk, and their paths: a
// folder of the target's own holding a FIFO, removed at the end.
class DiskFiles {
public:
    DiskFiles() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/fuzz_scenario-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        const std::string fifo = folder_ + "/fifo.scn";
        if (mkfifo(fifo.c_str(), 0600) == 0) paths_["fifo.scn"] = fifo;
        paths_["folder.scn"] = folder_;
        paths_["/dev/zero"] = "/dev/zero";
    }
    ~DiskFiles() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    const std::string* find(const std::string& name) const {
        auto it = paths_.find(name);
        return it == paths_.end() ? nullptr : &it->second;
    }

private:
    std::string folder_;
    std::map<std::string, std::string> paths_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;
    static const DiskFiles disk;

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> files = {
        {"part.scn", "session p kind=1 to=8\nsessions p\nranking to=8 count=3 Ann:5 Bo:0:9\n"},
        {"loop.scn", "include loop.scn\n"},
        {"bad.scn", "tick X 2\n"},
        {"again.scn", text},
    };
    addIncludeTree(files);
    const auto reader = [&files](const std::string& path, std::string& out, std::string& why) {
        auto it = files.find(path);
        if (it != files.end()) {
            out = it->second;
            return true;
        }
        const std::string* real = disk.find(path);
        return real && devhost::readScenarioFile(*real, out, why);
    };
    // The file a report or a step names.
    const auto known = [&files](const std::string& location) {
        const std::string file = location.substr(0, location.find(':'));
        return file == "fuzz.scn" || files.count(file) != 0;
    };
    devhost::Scenario scenario;
    std::vector<std::string> errors;
    // The host's checks with smaller bounds: the include tree stops after a
    // thousand steps, not a hundred thousand, and the fuzzer goes on.
    const devhost::ScenarioBounds bounds{1000, 64u << 10};
    const bool parsed = devhost::parseScenario(text, "fuzz.scn", scenario, errors, reader, bounds);
    FUZZ_REQUIRE(parsed == errors.empty(), errors.size() << " errors, parsed " << parsed);
    FUZZ_REQUIRE(scenario.steps.size() <= size_t(bounds.steps) &&
                     errors.size() <= size_t(bounds.steps) + 1,
                 scenario.steps.size() << " steps, " << errors.size() << " errors");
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
