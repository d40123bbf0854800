#pragma once
// The game manager on the fake host with test kinds for the four session
// kinds and recording views made through the registered factories.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "FakeHost.h"
#include "TestClients.h"
#include "session/core/ClientKinds.h"
#include "session/core/GameManager.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

class ManagerFixture : public ::testing::Test {
protected:
    ManagerFixture() {
        for (int32_t kind = 0; kind < 4; ++kind)
            kinds.emplace_back(new ClientKindRegistration(
                kind, [this](GameManager& owner, vtl::ActiveSession& session) {
                    SafePtr<fakes::TestClient> client(
                        new fakes::TestClient(&owner, &session, stateIds, &journal));
                    if (onClientMade) onClientMade(*client);
                    return GameClientPtr(client);
                }));
    }
    ~ManagerFixture() override { GameManager::destroy(); }

    GameManager& manager() { return *GameManager::instance(); }

    // The host's list changes; its update reaches the manager from the loop.
    void setSessions(std::vector<SafePtr<vtl::ActiveSession>> sessions) {
        manager();
        host.user().setSessions(std::move(sessions));
        vtl::runPending();
    }

    fakes::TestClient* client(const SafePtr<vtl::ActiveSession>& session) {
        return static_cast<fakes::TestClient*>(manager().findClient(session.get()));
    }

    fakes::FakeHost host;
    vtl::ManualClock clock;
    fakes::RecordingViewFactory factory;
    fakes::Journal journal;
    std::vector<int32_t> stateIds = {3, 4, 16, 33, 48, 49, 50, 65};
    std::function<void(fakes::TestClient&)> onClientMade;
    std::vector<std::unique_ptr<ClientKindRegistration>> kinds;
    vtl::LogCapture log;
};
