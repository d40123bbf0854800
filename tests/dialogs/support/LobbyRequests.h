/*
 * Walks a fake dispatcher's posted events and collects, in their order there, the code and value
 * of each LobbyRequest payload addressed to "lobby"; events of other kinds or targets are passed
 * over and the queue stays untouched.
 */
#pragma once
// The requests to the host's lobby that the windows posted, as (code, value).
#include <cstdint>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"

inline std::vector<std::pair<int32_t, intptr_t>> lobbyRequests(const fakes::FakeEventDispatcher& dispatcher) {
    std::vector<std::pair<int32_t, intptr_t>> requests;
    for (const auto& event : dispatcher.posted) {
        auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event.get());
        auto* request = notify ? dynamic_cast<LobbyRequest*>(notify->getPayload()) : nullptr;
        if (request && notify->getTarget() == "lobby") requests.push_back({request->getCode(), request->getValue()});
    }
    return requests;
}
