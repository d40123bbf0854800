/*
 * Keeps a copy of each request sent, once in a full record and once in a queue of those not yet
 * taken. Taking a request shortens the queue; the record keeps it.
 */
#include "ScriptedConnection.h"

#include <algorithm>

#include "vtl/Log.h"
#include "vtl/Text.h"

namespace devhost {

bool ScriptedConnection::send(vtl::Message* message, const std::wstring& serverAddress) {
    if (!message) {
        VTL_LOG(vtl::kLogError) << "Connection: nothing to send to \"" << serverAddress << "\"";
        return false;
    }
    SentRequest request{SafePtr<vtl::Message>(new vtl::Message(*message)), serverAddress};
    reporter_.line("request " + message->toString() + " to \"" + vtl::toAnsi(serverAddress) +
                   "\"");
    sent_.push_back(request);
    pending_.push_back(std::move(request));
    return true;
}

bool requestMatches(const SentRequest& request, const vtl::Message& pattern,
                    const std::wstring* server) {
    return (!server || request.server == *server) && request.message->matches(pattern);
}

bool ScriptedConnection::take(const vtl::Message& pattern, std::vector<SentRequest>& skipped,
                              const std::wstring* server) {
    skipped.clear();
    auto match = std::find_if(pending_.begin(), pending_.end(), [&](const SentRequest& r) {
        return requestMatches(r, pattern, server);
    });
    // The queue is untouched up to here, so a miss loses nothing.
    if (match == pending_.end()) return false;
    std::deque<SentRequest> kept;
    for (auto it = pending_.begin(); it != match; ++it) {
        // With A to s1, B to s2 and C to s1 pending, taking C for s1 puts A in `skipped` and keeps
        // B, still ahead of what followed C.
        if (!server || it->server == *server)
            skipped.push_back(*it);
        else
            kept.push_back(*it);
    }
    kept.insert(kept.end(), match + 1, pending_.end());
    pending_.swap(kept);
    return true;
}

}  // namespace devhost
