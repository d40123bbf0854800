#pragma once
// Host object 0x707: the connection whose server is the scenario. What the
// module sends is kept, in order, until the scenario's expectations take it.
#include <deque>
#include <string>
#include <vector>

#include "Reporter.h"
#include "vtl/ConnectionManager.h"

namespace devhost {

struct SentRequest {
    SafePtr<vtl::Message> message;  // a copy, as it was when sent
    std::wstring server;
};

class ScriptedConnection : public vtl::Connection, public vtl::ConnectionManager {
public:
    explicit ScriptedConnection(const Reporter& reporter) : reporter_(reporter) {}

    bool send(vtl::Message* message, const std::wstring& serverAddress) override;
    vtl::Connection* getConnection() override { return this; }

    // Finds the first request not taken yet that matches `pattern` and takes
    // it together with every earlier one (those are returned in `skipped`).
    // False, and nothing taken, when none matches.
    bool take(const vtl::Message& pattern, std::vector<SentRequest>& skipped);
    const std::deque<SentRequest>& pending() const { return pending_; }

private:
    const Reporter& reporter_;
    std::deque<SentRequest> pending_;
};

}  // namespace devhost
