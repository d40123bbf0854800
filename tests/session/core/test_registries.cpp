/*
 * Checks the registries that turn a session kind, and for states also a state id, into an object.
 * A registration is a scoped object: its maker applies while it lives, and what was there before
 * comes back when it goes out of scope, so the tests use nested blocks to look at both sides. The
 * last test leaves the registry aside and adds a second state of the same id straight to a client.
 */
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "TestClients.h"
#include "session/core/ClientKinds.h"
#include "session/core/GameManager.h"
#include "session/core/StateRegistry.h"
#include "vtl/Log.h"

using vtl::ActiveSession;

namespace {

// The expected log text spells this value out as "session kind 42", so the two have to change
// together.
constexpr int32_t kTestKind = 42;  // a session kind nothing else registers

class NamedState : public fakes::TestState {
public:
    NamedState(GameClient& client, int32_t id) : fakes::TestState(client, id) {}
};

// A client whose states come from the registry, in the order given.
class RegisteredClient : public fakes::TestClient {
public:
    // The empty list keeps the base from making states of its own, so what the client holds comes
    // from the registry alone.
    RegisteredClient(GameManager* owner, ActiveSession* session, const std::vector<int32_t>& order)
        : fakes::TestClient(owner, session, {}) {
        made = addRegisteredStates(*this, kTestKind, order);
    }
    int made = 0;
};

}  // namespace

TEST(ClientKinds, RegistrationLastsForItsLifetimeAndRestores) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(kTestKind, 16);
    GameManager& manager = *GameManager::instance();
    EXPECT_FALSE(makeGameClient(kTestKind, manager, *session));
    {
        ClientKindRegistration outer(kTestKind, clientMaker<fakes::TestClient>());
        GameClientPtr made = makeGameClient(kTestKind, manager, *session);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->getOwner(), &manager);
        EXPECT_EQ(made->getSession(), session.get());
        {
            // A null result looks the same as having no maker at all; this count proves that the
            // inner maker was asked.
            int inner = 0;
            ClientKindRegistration replacing(kTestKind, [&](GameManager&, ActiveSession&) {
                ++inner;
                return GameClientPtr();
            });
            EXPECT_FALSE(makeGameClient(kTestKind, manager, *session));
            EXPECT_EQ(inner, 1);
        }
        EXPECT_TRUE(makeGameClient(kTestKind, manager, *session));  // the outer one is back
    }
    EXPECT_FALSE(makeGameClient(kTestKind, manager, *session));
    GameManager::destroy();
}

TEST(StateRegistry, StatesAreMadeInTheKindsOrder) {
    fakes::FakeHost host;
    vtl::LogCapture log;
    auto session = fakes::makeSession(kTestKind, 16);
    StateRegistration a({kTestKind, kTestKind + 1}, 16, stateMaker<NamedState>());
    StateRegistration b({kTestKind}, 48, stateMaker<NamedState>());
    std::vector<int32_t> madeOrder;
    StateRegistration c({kTestKind}, 4, [&](GameClient& client, int32_t id) {
        madeOrder.push_back(id);
        return std::unique_ptr<GameState>(new NamedState(client, id));
    });

    // Id 99 has no maker: it is logged and passed over, and the ids after it are still made, which
    // gives 3 out of 4.
    SafePtr<RegisteredClient> client(new RegisteredClient(nullptr, session.get(), {4, 99, 16, 48}));
    EXPECT_EQ(client->made, 3);
    EXPECT_TRUE(client->hasState(4) && client->hasState(16) && client->hasState(48));
    EXPECT_FALSE(client->hasState(99));
    EXPECT_TRUE(log.contains("No state of 99 registered for session kind 42"));
    EXPECT_EQ(client->getState(16)->getId(), 16);
    EXPECT_TRUE(dynamic_cast<NamedState*>(client->getState(4)));
    EXPECT_EQ(madeOrder, (std::vector<int32_t>{4}));
    EXPECT_TRUE(client->syncState());
    EXPECT_EQ(client->getStateId(), 16);
}

TEST(StateRegistry, RegistrationRestoresWhatItReplaced) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(kTestKind, 16);
    {
        StateRegistration temporary({kTestKind}, 16, stateMaker<NamedState>());
        SafePtr<RegisteredClient> client(new RegisteredClient(nullptr, session.get(), {16}));
        EXPECT_EQ(client->made, 1);
    }
    // Nothing was registered for id 16 before the block, so nothing is what comes back.
    SafePtr<RegisteredClient> client(new RegisteredClient(nullptr, session.get(), {16}));
    EXPECT_EQ(client->made, 0);
}

TEST(StateRegistry, ASecondStateOfAnIdReplacesTheFirst) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(ActiveSession::RingSeat, 16);
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, session.get(), {16}));
    // Makes state 16 the current one, so that the replacement below hits the state in use.
    client->syncState();
    GameState* first = client->getState(16);
    client->addState(std::unique_ptr<GameState>(new NamedState(*client, 16)));
    // The old pointer serves for comparing addresses only and must not be dereferenced after the
    // replacement.
    EXPECT_NE(client->getState(16), first);
    EXPECT_EQ(client->getCurrentState(), nullptr);  // the replaced one was current
    EXPECT_TRUE(client->changeState(16));
}
