#pragma once
// A seat's client whose in-game states are the real ones, on the fake host
// and a manual clock; the states outside play stand in. Game messages are
// built field by field as the server lays them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/round_fixture.h"
#include "FakeHost.h"
#include "TestClients.h"
#include "model/GameModel.h"
#include "session/seat/AGS_Gaming.h"
#include "session/seat/PlayerGameClient.h"
#include "session/core/StateIds.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

using testing_round::DealSpec;
using testing_round::OptionSpec;
using testing_round::SeatSpec;
using testing_round::TingSpec;

// The real states of play for the session kind, stand-ins for the others.
class SeatClient : public PlayerGameClient {
public:
    SeatClient(vtl::ActiveSession* session, fakes::Journal* journal);
};

// Every client action the client handed to its views, as text.
class ActionRecorder : public vtl::View {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override;
    std::vector<std::string> take();

private:
    std::vector<std::string> texts_;
};

// Public, so that the cases of a table can set the fixture up.
class InPlayFixture : public ::testing::Test {
public:
    static constexpr int64_t kGameID = 9001;
    static constexpr int64_t kSessionID = 77;
    // Seat 0's tiles in the standard deal: 1B1 is code 0, 2B1 code 4 ...
    static constexpr uint16_t k1B = 0, k2B = 4, k3B = 8, k4B = 12;

    explicit InPlayFixture(int32_t kind = vtl::ActiveSession::RingSeat);
    ~InPlayFixture() override;

    // The client with the user on seat 0, entered in that state.
    void start(int32_t code);
    // Dealt in Game init: state 49 with the opening window open.
    void deal(const DealSpec& spec = testing_round::standardDeal());
    // Dealt and the opening window over: the user (the dealer) must discard.
    void play(const DealSpec& spec = testing_round::standardDeal());

    int deliver(const vtl::MessagePtr& message, int match = 0);
    int deliver(const std::string& text, int match = 0);
    static vtl::MessagePtr parse(const std::string& text);

    static vtl::MessagePtr dealMessage(const DealSpec& spec, uint8_t mySeat = 0,
                                       int16_t type = 0x33);
    static vtl::MessagePtr action(uint8_t seat, int16_t code, uint16_t tile = 0);
    static vtl::MessagePtr draw(uint8_t seat, uint16_t tile, uint8_t fromTail = 0);
    // Offers the user these options and ting options with the message.
    static vtl::MessagePtr offering(vtl::MessagePtr message, const std::vector<OptionSpec>& options,
                                    const std::vector<TingSpec>& tings = {});

    AGS_Gaming& gaming();
    GameModel& model();
    // Text forms of the requests sent so far; the list is cleared.
    std::vector<std::string> takeRequests();
    std::vector<std::string> addresses() const;
    std::vector<uint32_t> takeFlags();
    std::string actionText() const;

    fakes::FakeHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    fakes::Journal journal;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<SeatClient> client;
    fakes::RecordingView view{"view", &journal};
    ActionRecorder actions;
};
