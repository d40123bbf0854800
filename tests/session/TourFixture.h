#pragma once
// A tournament seat's client on the fake host, a lobby that knows the
// tournament and a manual clock. The states that play the game stand in as
// test states, so that only the tournament seat's own states are under test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "RingFixture.h"
#include "StateCase.h"
#include "TestClients.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

// The lobby of a tournament test: series, tournament types and players'
// entries besides the base fake's records.
class TourLobby : public fakes::FakeLobbyInfo {
public:
    std::map<int32_t, SafePtr<vtl::TournamentRecord>> bySeries;
    std::map<int32_t, SafePtr<vtl::TournamentInfoModel>> seriesInfos;
    std::map<std::pair<int32_t, int32_t>, SafePtr<vtl::TournamentState>> types;  // (id, selector)
    std::map<std::pair<int32_t, int16_t>, SafePtr<vtl::PlayerEntry>> entries;    // (TourID, entry)
    bool withInfos = true;

    SafePtr<vtl::TournamentRecord> getTournamentBySeries(int32_t id, int32_t) override;
    SafePtr<vtl::TournamentInfoModel> getTournamentInfo(int32_t id) override;
    SafePtr<vtl::TournamentInfoModel> getSeriesInfo(int32_t id, int32_t) override;
    bool getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t id, int32_t selector) override;
    SafePtr<vtl::PlayerEntry> getPlayerEntry(int32_t tourId, int16_t entryId) override;
};

class TourInfos : public fakes::FakeInfoManager {
public:
    TourLobby tourLobby;
    vtl::Info* getInfo(const std::string& name, int flag) override;
};

// A tournament case also checks the notice its message leaves.
struct ExpectedNotice {
    static constexpr int kNone = -1000;
    int type = kNone;
};
using TourCase = StateCase<ExpectedNotice>;

class TourFixture : public ::testing::Test {
public:
    static constexpr int32_t kTourID = 500;
    static constexpr int32_t kAccount = 5;
    static constexpr int64_t kSessionID = 88;

    // Text forms of the requests the client sends.
    static std::string registration(const std::wstring& text, bool ticket);
    static std::string unregistration();
    static std::string idRequest(int16_t type, int32_t id);

protected:
    TourFixture();
    ~TourFixture() override;

    // Makes the client with its session in that state code and enters it;
    // what the entry sent is dropped.
    void start(int32_t code);
    void drop();
    int deliver(const std::string& text, int match = 0);
    std::vector<std::string> takeRequests();
    std::vector<uint32_t> takeFlags();
    std::string actionText() const;
    int noticeType() const;
    // The tournament's status byte in the lobby's state record.
    void setTourStatus(uint8_t status);
    // A session info of the SessionID, Base and Ante with the user on seat 1
    // and a player on every seat (entry ids 11..14).
    SafePtr<SessionInfo> seatedInfo(int64_t sessionId, int64_t base, int64_t ante);
    // The state tables' hooks (StateTable).
    void beforeCase(const ExpectedNotice&);
    void afterCase(const ExpectedNotice& notice);

    template <class State>
    State& current() {
        auto* state = dynamic_cast<State*>(client->getCurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }

    fakes::FakeHost host;
    TourInfos infos;
    SafePtr<AccountUserInfo> user{new AccountUserInfo};
    TourLobby& lobby = infos.tourLobby;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    fakes::Journal journal;
    std::vector<std::unique_ptr<StateRegistration>> standIns;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<vtl::TournamentRecord> record;
    SafePtr<vtl::TournamentState> tourState{new vtl::TournamentState};
    SafePtr<TournamentGameClient> client;
    fakes::RecordingView view{"view", &journal};
};
