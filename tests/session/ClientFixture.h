#pragma once
// A test client on a ring seat's session with a recording view, on the
// fake host and a manual clock.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "TestClients.h"
#include "model/GameModel.h"
#include "model/SessionInfo.h"
#include "session/core/StateIds.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

class ClientFixture : public ::testing::Test {
protected:
    explicit ClientFixture(int32_t kind = vtl::ActiveSession::RingSeat,
                           int32_t code = STATE_IN_WAITING_LIST,
                           std::vector<int32_t> states = fakes::TestClient::defaultStates())
        : session(fakes::makeSession(kind, code)),
          client(new fakes::TestClient(nullptr, session.get(), states, &journal)) {
        client->addView(&view);
    }

    fakes::TestState& state(int32_t id) { return *client->state(id); }

    // A session info with the user on seat 0 at the game server.
    SafePtr<SessionInfo> sessionInfo(int64_t gameID = 9001, int64_t sessionID = 77) {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->GameID = gameID;
        info->SessionID = sessionID;
        info->serverAddress = L"game-server";
        info->sessionText = L"table 5";
        info->setMyIndex(0);
        return info;
    }

    // Session info and a round model, so that the client may chat.
    void enterGame() {
        client->setSessionInfo(sessionInfo());
        client->setGameModel(9001, SafePtr<GameModel>(new GameModel(client.get())));
    }

    std::vector<uint32_t> takeFlags() {
        std::vector<uint32_t> flags;
        flags.swap(view.flags);
        return flags;
    }

    fakes::FakeHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    fakes::Journal journal;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<fakes::TestClient> client;
    fakes::RecordingView view{"view", &journal};
};
