#include "ScriptedConnection.h"

#include "vtl/Log.h"
#include "vtl/Text.h"

namespace devhost {

bool ScriptedConnection::send(vtl::Message* message, const std::wstring& serverAddress) {
    if (!message) {
        vtl::Log(6) << "Connection: nothing to send to \"" << serverAddress << "\"";
        return false;
    }
    SentRequest request{SafePtr<vtl::Message>(new vtl::Message(*message)), serverAddress};
    reporter_.line("request " + message->toString() + " to \"" + vtl::toAnsi(serverAddress) +
                   "\"");
    pending_.push_back(std::move(request));
    return true;
}

bool ScriptedConnection::take(const vtl::Message& pattern, std::vector<SentRequest>& skipped) {
    skipped.clear();
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (!pending_[i].message->matches(pattern)) continue;
        skipped.assign(pending_.begin(), pending_.begin() + i);
        pending_.erase(pending_.begin(), pending_.begin() + i + 1);
        return true;
    }
    return false;
}

}  // namespace devhost
