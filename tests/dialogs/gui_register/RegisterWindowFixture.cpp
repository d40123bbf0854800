/*
 * Picks the lobby requests out of the events the fake dispatcher has recorded, as pairs of code
 * and value in the recorded order; other events and targets are skipped, and nothing is removed.
 */
#include "RegisterWindowFixture.h"

#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"

namespace registertest {

std::vector<std::pair<int32_t, intptr_t>> RegisterWindowFixture::lobbyRequests() const {
    std::vector<std::pair<int32_t, intptr_t>> requests;
    for (const auto& event : host.dispatcher.posted) {
        auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event.get());
        auto* request = notify ? dynamic_cast<LobbyRequest*>(notify->getPayload()) : nullptr;
        if (request && notify->getTarget() == "lobby") requests.push_back({request->getCode(), request->getValue()});
    }
    return requests;
}

}  // namespace registertest
