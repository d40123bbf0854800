#pragma once
// A scenario: the server's side of a session, one step a line. The whole
// file is parsed before anything runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

struct Step {
    enum Kind { Server, Expect, Pause, Session, Sessions, Lobby, Click, Act };
    Kind kind = Server;
    int line = 0;
    std::string text;  // the line without its comment, for reports

    SafePtr<vtl::Message> message;      // Server, Expect
    int64_t milliseconds = 0;           // Pause
    SessionDefinition session;                // Session
    std::vector<std::string> sessions;  // Sessions: the whole active list, in order
    int32_t lobbyCode = 0;              // Lobby
    int64_t lobbyValue = 0;             //   a number, unless lobbySession names a session
    std::string lobbySession;
    int x = 0, y = 0;                   // Click, in table coordinates
    std::string actSession;             // Act: the session whose user acts
    std::string actLine;                //   and what it does ("discard 1B")
};

struct Scenario {
    std::string file;
    std::vector<Step> steps;
};

// Parses `text` read from `file`. On failure `errors` holds one
// "file:line: reason" per malformed line and `out` is left empty.
bool parseScenario(const std::string& text, const std::string& file, Scenario& out,
                   std::vector<std::string>& errors);

// Reads and parses a scenario file; a missing file is one error naming it.
bool loadScenario(const std::string& path, Scenario& out, std::vector<std::string>& errors);

// "file:line"
std::string stepLocation(const Scenario& scenario, const Step& step);

}  // namespace devhost
