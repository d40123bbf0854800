#pragma once
// A ring seat's client on the fake host and a manual clock. The states that
// play the game stand in as test states, so that only the ring seat's states
// outside play are under test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "StateCase.h"
#include "TestClients.h"
#include "model/SessionInfo.h"
#include "session/ring/RingGameClient.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

// The user's accounts as a test sets them: a refresh is answered once the
// test calls answer().
class AccountUserInfo : public fakes::FakeUserInfo {
public:
    int32_t requestAccount(int32_t account) override {
        requested.push_back(account);
        return ++lastRequest;
    }
    int32_t getAccountSerial(int32_t) override { return answeredSerial; }
    int32_t getAccountState(int32_t) override { return accountState; }
    int64_t getBalance(int32_t) override { return balance; }

    // The host's answer to the last request (or an older one).
    void answer(int32_t state, int64_t value, int32_t serial = -1) {
        accountState = state;
        balance = value;
        answeredSerial = serial < 0 ? lastRequest : serial;
        update(0);
    }

    std::vector<int32_t> requested;
    int32_t lastRequest = 0;
    int32_t answeredSerial = 0;
    int32_t accountState = 1;
    int64_t balance = 0;
};

// The module's string table, installed while it lives.
class ModuleTexts : public vtl::ResourceManager {
public:
    class Texts : public vtl::ModuleResource {
    public:
        std::map<int32_t, std::wstring> texts;
        std::wstring getFilePath(const std::wstring&) override { return {}; }
        std::string getFilePathA(const std::string&) override { return {}; }
        std::wstring getTextFilePath(const std::wstring&) override { return {}; }
        std::wstring getText(int32_t id) override {
            auto it = texts.find(id);
            return it == texts.end() ? std::wstring() : it->second;
        }
    };

    ModuleTexts() { vtl::installHostObject(vtl::kResourceManager, this); }
    ~ModuleTexts() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        return module == "mahjong" ? SafePtr<vtl::ModuleResource>(mahjong) : SafePtr<vtl::ModuleResource>();
    }

    SafePtr<Texts> mahjong{new Texts};
};

// A ring case may start with a table of four players, the user on seat 1.
enum class RingSetup { Plain, Seated };
using ProcessCase = StateCase<RingSetup>;

class RingFixture : public ::testing::Test {
protected:
    static constexpr int32_t kGameType = 7;
    static constexpr int32_t kAccount = 2;

    RingFixture();
    ~RingFixture() override;

    // Makes the client with its session in that state code and enters it.
    void start(int32_t code);
    // The client's message handling, as the manager calls it.
    int deliver(const std::string& text, int match = 0);
    static SafePtr<vtl::Message> message(const std::string& text);

    // The text forms of the requests sent so far; the list is cleared.
    std::vector<std::string> takeRequests();
    std::vector<std::string> addresses() const;
    // The flags the client's view saw so far; the list is cleared.
    std::vector<uint32_t> takeFlags();
    std::string actionText() const;

    // A table of "ann", "me", "bob" and "cy": the user on seat 1.
    void seatPlayers();
    // The state tables' hooks (StateTable).
    void beforeCase(RingSetup setup);
    void afterCase(RingSetup) {}

    template <class State>
    State& current() {
        auto* state = dynamic_cast<State*>(client->getCurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }
    template <class State>
    State& stateOf(int32_t id) {
        return *dynamic_cast<State*>(client->getState(id));
    }
    fakes::TestState& standIn(int32_t id) { return *static_cast<fakes::TestState*>(client->getState(id)); }

    fakes::FakeHost host;
    SafePtr<AccountUserInfo> user{new AccountUserInfo};
    vtl::ManualClock clock;
    vtl::LogCapture log;
    fakes::Journal journal;
    std::vector<std::unique_ptr<StateRegistration>> standIns;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<vtl::GameTypeRecord> gameType;
    SafePtr<RingGameClient> client;
    fakes::RecordingView view{"view", &journal};
};
