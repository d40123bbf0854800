#pragma once
// A game client kind, states and views for tests, each writing what happens
// to it into a shared journal.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/ResultCodes.h"
#include "session/core/ViewFactory.h"
#include "vtl/ModelView.h"

namespace fakes {

using Journal = std::vector<std::string>;

class TestState : public GameState {
public:
    using Process = std::function<int(TestState&, const vtl::Message&)>;
    using Accept = std::function<bool(const vtl::Message&, int)>;

    TestState(GameClient& client, int32_t id, Journal* journal = nullptr)
        : GameState(client, id), journal_(journal) {}

    // Without one, process gives MSG_DONE; without an accept rule the base's.
    Process onProcess;
    Accept onAccept;
    std::function<void(TestState&)> onEntered;
    std::vector<int32_t> timeouts;
    int processed = 0;

    int process(const vtl::Message& message) override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void prepare() override;
    bool accept(const vtl::Message& message, int match) override;
    void onTimeout(int32_t tag) override;

private:
    void note(const std::string& what);
    Journal* journal_;
};

// A kind of client with a test state for each id given.
class TestClient : public GameClient {
public:
    static const std::vector<int32_t>& defaultStates();

    TestClient(GameManager* owner, vtl::ActiveSession* session,
               const std::vector<int32_t>& stateIds = defaultStates(), Journal* journal = nullptr,
               int32_t mode = MODE_RING_SEAT);
    ~TestClient() override;

    TestState* state(int32_t id) const;
    void onStateChanged(int32_t previousId, int32_t newId) override;

    static int alive;  // clients not yet destroyed

private:
    Journal* journal_;
};

// Records every update it gets and how often it was activated.
class RecordingView : public vtl::View {
public:
    explicit RecordingView(std::string label = "view", Journal* journal = nullptr)
        : label(std::move(label)), journal_(journal) {}
    ~RecordingView() override;

    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void activate() override { ++activations; }

    std::string label;
    std::vector<uint32_t> flags;
    int activations = 0;
    static std::vector<std::string> destroyed;  // labels, in order of deletion

private:
    Journal* journal_;
};

// The windows' and the console's factories for tests: recording views
// labelled "game<kind>" and "console<kind>". Registered while it lives.
class RecordingViewFactory : public GameViewFactory, public ConsoleFactory {
public:
    RecordingViewFactory();
    ~RecordingViewFactory() override;

    vtl::View* createGameView(int32_t sessionKind) override;
    vtl::View* createConsoleView(int32_t sessionKind) override;
    void createLobbyConsole() override { ++lobbyConsoles; }

    int lobbyConsoles = 0;
};

}  // namespace fakes
