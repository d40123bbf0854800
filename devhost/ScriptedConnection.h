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

    // Finds the first request not taken yet that matches `pattern` (and goes
    // to `server`, when one is given) and takes it together with every earlier
    // one to the same server (any server when none is given); those are
    // returned in `skipped`. False, and nothing taken, when none matches.
    bool take(const vtl::Message& pattern, std::vector<SentRequest>& skipped,
              const std::wstring* server = nullptr);
    const std::deque<SentRequest>& pending() const { return pending_; }
    // Every request sent so far, taken or not, in order.
    const std::vector<SentRequest>& sent() const { return sent_; }

private:
    const Reporter& reporter_;
    std::deque<SentRequest> pending_;
    std::vector<SentRequest> sent_;
};

// The request matches the pattern and, when a server is given, goes there.
bool requestMatches(const SentRequest& request, const vtl::Message& pattern,
                    const std::wstring* server);

}  // namespace devhost
