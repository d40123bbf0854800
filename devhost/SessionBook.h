#pragma once
// The scenario's sessions by name: each is an ActiveSession record with the
// game type or tournament record of its kind, watched so that every change
// the module writes into it is told.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostLobbyInfo.h"
#include "Reporter.h"
#include "Scenario.h"
#include "vtl/ActiveSession.h"

namespace devhost {

class SessionBook {
public:
    SessionBook(HostLobbyInfo& lobby, const Reporter& reporter);
    SessionBook(const SessionBook&) = delete;
    SessionBook& operator=(const SessionBook&) = delete;
    ~SessionBook();

    // Makes the record of a definition (the scenario never defines a name twice).
    SafePtr<vtl::ActiveSession> define(const SessionDefinition& definition);
    // Null for a name never defined.
    SafePtr<vtl::ActiveSession> find(const std::string& name) const;
    // "the session's name", or "" when it is none of the book's.
    std::string nameOf(const vtl::ActiveSession* session) const;

    // "kind=0 state=16 ss=77 gm=0 gt=1 to=0 se=0 server=..."
    static std::string describe(const vtl::ActiveSession& session);

private:
    class Watcher;
    HostLobbyInfo& lobby_;
    const Reporter& reporter_;
    std::map<std::string, SafePtr<vtl::ActiveSession>> sessions_;
    std::vector<std::unique_ptr<Watcher>> watchers_;
};

}  // namespace devhost
