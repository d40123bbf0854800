#pragma once
// A scenario: the server's side of a session, one step a line. The whole
// file is parsed before anything runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HostRecordFields.h"
#include "LobbyData.h"
#include "vtl/Message.h"

namespace devhost {

// The values of one active session as a scenario gives them; what is not
// given keeps the record's default.
struct SessionDefinition {
    std::string name;  // the scenario's own name for the session
    int32_t kind = 0;  // 0 ring seat, 1 tournament seat, 2 ring observer, 3 tournament observer
    int32_t state = 0;
    int64_t sessionId = 0;
    int64_t gameId = 0;
    int32_t gameTypeId = 0;
    int32_t tourId = 0;
    int32_t seriesId = 0;
    std::wstring server;  // server address of the session's game type or tournament
    int32_t rest = -1;    // the rest flag of its game type; -1 when not given
};

// The longest pause a scenario may ask for: the host clock is never advanced
// past its range.
constexpr int64_t kLongestPauseMs = 24LL * 60 * 60 * 1000;  // one day

struct Step {
    enum Kind {
        Server, Expect, Forbid, Never, Pause, Session, Sessions, Lobby, Click, Press, Act,
        Check, State, GameType, Tournament, Account, Answer, Screenshot, Movie, Type, Tick,
        FinalTable, Ranking, Series, TourState, Prizes
    };
    enum CheckKind { CheckResult, CheckState, CheckClosed, CheckWindow };
    // Check window: what is asked of the window.
    enum WindowState { Shown, Hidden, Enabled, Disabled, Absent };
    static constexpr int32_t kLeaveToTimeout = -1;  // Answer: the box's time-out answers

    Kind kind = Server;
    std::string source;  // the scenario file the line is in (an included file names itself)
    int line = 0;
    std::string text;  // the line without its comment, for reports

    SafePtr<vtl::Message> message;      // Server, Expect, Forbid, Never
    bool scoped = false;                // Expect, Forbid, Never: only requests to
    std::wstring server;                //   this server address are looked at
    int64_t milliseconds = 0;           // Pause
    SessionDefinition session;          // Session
    std::vector<std::string> sessions;  // Sessions: the whole active list, in order
    int32_t lobbyCode = 0;              // Lobby
    int64_t lobbyValue = 0;             //   a number, unless lobbySession names a session
    std::string lobbySession;
    int x = 0, y = 0;                   // Click, in table coordinates
    std::string button;                 // Press: the button's layout name
    std::string actSession;             // Act: the session whose user acts
    std::string actLine;                //   and what it does ("discard 1B")
    CheckKind check = CheckResult;      // Check
    std::string target;                 // Check (state, closed), State: the session
    int32_t code = 0;                   // Check: the value; State: the state code;
                                        //   Answer: the button (or kLeaveToTimeout)
    bool hasText = false;               // Check closed: the close text is compared
    std::wstring closeText;
    int32_t recordId = 0;               // GameType: GameTypeID; Account: account id
    int32_t tourId = 0, seriesId = 0;   // Tournament
    std::vector<Setting> settings;      // GameType, Tournament, Account
    std::string file;                   // Screenshot: the PNG file to write
    std::wstring movie;                 // Movie: the movie's file name ("action.swf"),
    std::wstring function;              //   the function it calls
    std::vector<std::wstring> arguments;  //   and the call's arguments
    std::string control;                // Type, Tick: the control's name; Check window:
                                        //   a class, a layout name or a title
    std::wstring typed;                 // Type: the keys, '\n' for Enter
    WindowState windowState = Shown;    // Check window
    LobbyData lobbyData;                // FinalTable, Ranking, Series, Prizes; TourState
                                        //   (its ids; the fields are in `settings`)
};

struct Scenario {
    std::string file;
    std::vector<Step> steps;
};

// Reads a file an `include` step names into `text`; false when it cannot,
// with the reason in `why` (as the system gives it: "No such file or directory").
using ScenarioReader =
    std::function<bool(const std::string& path, std::string& text, std::string& why)>;
// Reads the file from the disk: a plain file of at most kLargestScenarioFile
// bytes; a folder, a FIFO or a device is refused without being read.
bool readScenarioFile(const std::string& path, std::string& text, std::string& why);

// An include names its file relative to the including file's folder; files
// include each other at most this deep.
constexpr int kDeepestInclude = 16;
// The bounds of what a scenario may ask the parser to read, far above any
// real one (the longest holds a few hundred steps in 17 KB): a file's size;
// over the whole scenario, its includes expanded (a file counted each time it
// is included), the lines of steps (an include and a malformed line count
// too) and the text read.
constexpr size_t kLargestScenarioFile = 4u << 20;
constexpr int kMostScenarioSteps = 100000;
constexpr size_t kMostScenarioText = 64u << 20;

// The whole scenario's bounds; smaller ones let a fuzzer reach them quickly.
struct ScenarioBounds {
    int steps = kMostScenarioSteps;
    size_t text = kMostScenarioText;
};

// Parses `text` read from `file`; `include` steps read their files with
// `reader`. A UTF-8 byte order mark that begins a file is skipped; a step word
// holding one is malformed. On failure `errors` holds one "file:line: reason"
// per malformed line (of whichever file holds it) and `out` is left empty.
bool parseScenario(const std::string& text, const std::string& file, Scenario& out,
                   std::vector<std::string>& errors,
                   const ScenarioReader& reader = readScenarioFile,
                   const ScenarioBounds& bounds = ScenarioBounds());

// Reads and parses a scenario file, within the bounds above; a missing file
// is one error naming it.
bool loadScenario(const std::string& path, Scenario& out, std::vector<std::string>& errors);

// "file:line", of the file that holds the step
std::string stepLocation(const Scenario& scenario, const Step& step);

}  // namespace devhost
