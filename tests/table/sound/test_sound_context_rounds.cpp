/*
 * Checks what the sound context asks of the sound service for countdowns, round results,
 * tournament notices and changes of the table frame. The tests follow one pattern: prepare the
 * client, the model and the view, call take() to drop the calls this caused, trigger the context
 * and compare what take() returns next. The trigger is an update() with flags, a frame event or,
 * for the states between games, the manual clock, whose ticks reach the context through the
 * client's attached view. Sounds appear as three numbers, which the cases show to be type, subtype
 * and voice.
 */
#include <string>
#include <vector>

#include "SoundContextFixture.h"
#include "model/ClientAction.h"
#include "model/GameOverRecord.h"
#include "model/TourAction.h"
#include "model/UpdateFlags.h"
#include "session/core/StateIds.h"
#include "session/tournament/TournamentGameClient.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/ActiveSession.h"
#include "vtl/TournamentInfo.h"

namespace {

using Calls = std::vector<std::string>;
using soundtest::SoundContextFixture;

// The loop is asked for again on every ticking second, not just once when the ticking begins.
const Calls kTick = {"loop 4.4.0"};
// A second without a tick is not an empty list: the context still asks for the loop to stop.
const Calls kNoTick = {"stop 4.4.0"};
// The order counts: the loop is stopped before the final sound is played.
const Calls kTimeUp = {"stop 4.4.0", "play 4.0.0"};

// What a countdown of that total sounds like at each second left.
Calls countdownAt(int total, int left) {
    // Short countdowns tick later: a total of 8 ticks at 3, 2 and 1, while a total of 10 or 30
    // ticks from 5 down.
    const int limit = total < 10 ? 3 : 5;
    // Zero is handled ahead of the range test, and a negative rest falls through to the silent
    // case.
    if (left == 0) return kTimeUp;
    return left > 0 && left <= limit ? kTick : kNoTick;
}

// Carries a category and nothing more; the details of a finished round come from the view's
// record.
class ClientActionForTest : public ClientAction {
public:
    explicit ClientActionForTest(int32_t category) : ClientAction(kNoOrigin, category) {}
};

// ---- The user's clock in play ------------------------------------------

struct ClockCase {
    int32_t kind;
    int total;
    int left;
    int viewed;  // the round's active seat is 0
    Calls calls;
};

class PlayClock : public SoundContextFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PlayClock, TicksInTheLastSeconds) {
    const ClockCase& c = GetParam();
    dealRound();
    // An observer's client gets the observing state, the seats the waiting one, so each kind of
    // client is in a state that goes with it.
    makeClient(c.kind, c.kind == vtl::ActiveSession::RingObserver ? STATE_REQUEST_OBSERVE : STATE_WAITING_SESSION);
    // Drops whatever was called while the round and the client were set up, which leaves the
    // update's calls alone in the comparison below.
    take();
    PlayerStatusPtr active = model->getActivePlayerStatus();
    ASSERT_TRUE(active);
    // timerStart holds the total, which decides between the limits of 3 and 5 seconds; Timer holds
    // the seconds left that are compared with that limit.
    active->timerStart = static_cast<int16_t>(c.total);
    active->Timer = static_cast<int16_t>(c.left);
    view.mySeat = c.viewed;
    context->update(GM_UPDATE_TIMERS);
    EXPECT_EQ(take(), c.calls);
}

const int32_t kRing = vtl::ActiveSession::RingSeat;
const int32_t kTour = vtl::ActiveSession::TournamentSeat;

// The values sit on the edges of the rule. With 30 in all, 6 left is silent and 5 ticks; 10 is the
// smallest total with the longer limit, so 5 left ticks there, while 9 in all with 4 left is
// silent. A rest of -1 is no second "time is up".
INSTANTIATE_TEST_SUITE_P(
    Context, PlayClock,
    ::testing::Values(ClockCase{kRing, 30, 6, 0, kNoTick}, ClockCase{kRing, 30, 5, 0, kTick},
                      ClockCase{kRing, 30, 1, 0, kTick}, ClockCase{kRing, 30, 0, 0, kTimeUp},
                      ClockCase{kRing, 30, -1, 0, kNoTick}, ClockCase{kRing, 10, 5, 0, kTick},
                      ClockCase{kRing, 9, 4, 0, kNoTick}, ClockCase{kRing, 8, 4, 0, kNoTick},
                      ClockCase{kRing, 8, 3, 0, kTick}, ClockCase{kRing, 8, 0, 0, kTimeUp},
                      ClockCase{kTour, 15, 2, 0, kTick},
                      // another seat's clock: no tick of mine
                      ClockCase{kRing, 30, 3, 1, kNoTick}, ClockCase{kRing, 30, 0, 2, kNoTick},
                      // an observer hears no clock at all
                      ClockCase{vtl::ActiveSession::RingObserver, 30, 3, 0, {}}));

// ---- The countdowns of the states between games -------------------------

class StateCountdowns : public SoundContextFixture {
protected:
    // The client in that state, the user on seat 1, the view attached so
    // that the state's ticks reach the context.
    void start(int32_t kind, int32_t code) {
        // The client and its seat are in place before the view is attached, and the final take()
        // clears the calls made on the way. Seat 1 matters to the messages below, whose second
        // byte speaks for it.
        makeClient(kind, code);
        SafePtr<SessionInfo> seated(new SessionInfo);
        seated->setMyIndex(1);
        client->setSessionInfo(seated);
        client->addView(&view);
        take();
    }
    void deliver(const std::string& text) {
        std::string error;
        SafePtr<vtl::Message> message = vtl::Message::fromString(text, error);
        ASSERT_TRUE(message) << error;
        client->handleMessage(*message, 0);
        // Clears the calls the message itself caused, so that seconds() begins with the first tick
        // after it.
        take();
    }
    // The calls of each of the next seconds.
    std::vector<Calls> seconds(int count) {
        std::vector<Calls> heard;
        for (int i = 0; i < count; ++i) {
            // Advancing one second at a time and taking after each step keeps the calls of every
            // second in an entry of their own.
            clock.advance(1000);
            heard.push_back(take());
        }
        return heard;
    }
    static std::vector<Calls> countdown(int total, int seconds) {
        std::vector<Calls> expected;
        // The first entry is heard one second after the start, hence total - 1. For countdown(8,
        // 8) the rest runs from 7 to 0 and ends with the time-up calls; countdown(30, 29) runs
        // from 29 to 1 and stops short of them.
        for (int left = total - 1; left >= total - seconds; --left) expected.push_back(countdownAt(total, left));
        return expected;
    }
};

TEST_F(StateCountdowns, TheBuyInWindowTicksItsLastFiveSeconds) {
    for (int32_t kind : {kRing, kTour}) {
        SCOPED_TRACE(kind);
        // No message is delivered here: the state brings its 30 seconds along by itself.
        start(kind, STATE_BUY_IN);
        EXPECT_EQ(seconds(29), countdown(30, 29)) << "29 seconds left down to 1";
        // The view is taken off this client before the next pass makes another one and attaches
        // the view to that.
        client->removeView(&view);
    }
}

TEST_F(StateCountdowns, TheReadyQuestionTicksUntilTheUserAnswers) {
    start(kRing, STATE_ARE_YOU_READY);
    // Field 7 has one byte for each seat and field 8 the seconds allowed. All zeros means that
    // nobody has answered, so the whole countdown from 8 is heard.
    deliver("0x006B 7:bytes=00000000 8:u8=8");
    EXPECT_EQ(seconds(8), countdown(8, 8)) << "ticks at 3, 2, 1 only; time is up at 0";

    start(kRing, STATE_ARE_YOU_READY);
    deliver("0x006B 7:bytes=00010000 8:u8=8");  // my seat has answered
    EXPECT_EQ(seconds(4), std::vector<Calls>(4, kNoTick));
}

TEST_F(StateCountdowns, TheGoOnQuestionTicksUntilMySeatIsReady) {
    start(kRing, STATE_WAITING_GOON_ACK);
    // The bytes are 01 00 01 00: seats 0 and 2 are ready, and the zero in second place is mine.
    deliver("0x006B 7:bytes=01000100 8:u8=15");  // others are ready, I am not
    EXPECT_EQ(seconds(15), countdown(15, 15));

    start(kRing, STATE_WAITING_GOON_ACK);
    deliver("0x006B 7:bytes=00010000 8:u8=15");
    // Twelve seconds bring the rest from 15 down to 3, well inside the last five, so the silence
    // comes from my seat being ready and not from a countdown that is still too long.
    EXPECT_EQ(seconds(12), std::vector<Calls>(12, kNoTick));
}

// The rebuy question's countdown is heard by the seats that are not asked:
// they wait for those that are.
TEST_F(StateCountdowns, TheRebuyQuestionTicksForTheSeatsThatWait) {
    start(kRing, STATE_WAITING_REBUY);
    // A byte of 1 in field 3 marks a seat that is not asked, and field 15 gives the seconds. With
    // 10 in all, 9 to 6 left are silent and 5 to 1 tick.
    deliver("0x006D 3:bytes=00010000 15:u8=10");  // seat 1 (mine) is not asked
    EXPECT_EQ(seconds(9), countdown(10, 9));

    start(kRing, STATE_WAITING_REBUY);
    deliver("0x006D 3:bytes=00000000 15:u8=10");  // every seat is asked
    // Six seconds reach a rest of 4, where a seat that waits would already hear the tick.
    EXPECT_EQ(seconds(6), std::vector<Calls>(6, kNoTick));

    start(kTour, STATE_WAITING_REBUY);  // a tournament's seats hear none
    deliver("0x006D 3:bytes=00010000 15:u8=10");
    EXPECT_EQ(seconds(6), std::vector<Calls>(6, kNoTick));
}

// Both at once: the round's clock is the one heard.
TEST_F(StateCountdowns, TheRoundsClockComesBeforeTheStates) {
    start(kRing, STATE_BUY_IN);  // 30 seconds left: no tick
    dealRound();
    view.mySeat = 0;
    model->getActivePlayerStatus()->timerStart = 15;
    model->getActivePlayerStatus()->Timer = 2;
    // Both flags together give a single call. The round's clock has 2 of 15 seconds left and
    // ticks, whereas the state's countdown would have asked for a stop.
    context->update(GM_UPDATE_TIMERS | UPDATE_TICK);
    EXPECT_EQ(take(), kTick);
    // Without the timers flag the state's countdown is the one that counts, and with its 30
    // seconds it stops the loop.
    context->update(UPDATE_TICK);
    EXPECT_EQ(take(), kNoTick);
}

TEST_F(StateCountdowns, AnObserverHearsNoCountdown) {
    start(vtl::ActiveSession::RingObserver, STATE_REQUEST_OBSERVE);
    context->update(UPDATE_TICK);
    EXPECT_EQ(take(), Calls{});
}

// ---- The round's result and the other client actions --------------------

struct ResultCase {
    const char* name;
    int32_t endKind;
    // 255 stands for no winner. A winner equal to the feeder means that the winning tile was
    // self-drawn.
    uint8_t winner;
    uint8_t feeder;
    int viewed;
    int64_t chips;  // the viewed seat's win chips
    Calls calls;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class RoundResult : public SoundContextFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RoundResult, TellsTheViewedSeatHowItWent) {
    const ResultCase& c = GetParam();
    makeClient(kRing, STATE_WAITING_SESSION);
    SafePtr<GameOverRecord> record(new GameOverRecord);
    record->endKind = c.endKind;
    record->HUPosition = c.winner;
    record->FirePosition = c.feeder;
    // An unknown seat of -1 has no entry in winChips, so its chips are not stored.
    if (c.viewed >= 0 && c.viewed < 4) record->winChips[c.viewed] = c.chips;
    // The view gets a plain pointer, so the record held in this test has to outlive the update.
    view.record = record.get();
    view.mySeat = c.viewed;
    client->setClientAction(ClientActionPtr(new ClientActionForTest(CAT_GAMEOVER)));
    take();
    context->update(UPDATE_CLIENT_ACTION);
    EXPECT_EQ(take(), c.calls);
}

// With a winner on a discard, the winner and the feeder have sounds of their own and the others go
// by their chips: seat 0 with 0 hears 1.8.0, seat 2 with -5 hears 1.9.0. An unknown seat hears
// nothing, except after a self-drawn win, where it gets the loser's 1.9.0. A winner of 1 with a
// feeder of 255 is silent even for the winner.
INSTANTIATE_TEST_SUITE_P(
    Context, RoundResult,
    ::testing::Values(
        ResultCase{"NoSettlement", GameOverRecord::NoSettlement, 1, 3, 1, 100, {}},
        ResultCase{"NoWinnerLost", GameOverRecord::Settled, 255, 255, 2, -50, {"play 1.9.0"}},
        ResultCase{"NoWinnerEven", GameOverRecord::Settled, 255, 255, 2, 0, {"play 1.8.0"}},
        ResultCase{"NoWinnerGained", GameOverRecord::Settled, 255, 255, 0, 30, {"play 1.8.0"}},
        ResultCase{"NoWinnerUnknownSeat", GameOverRecord::Settled, 255, 255, -1, 0, {}},
        ResultCase{"SelfDrawnWon", GameOverRecord::Settled, 2, 2, 2, 90, {"play 1.7.0"}},
        ResultCase{"SelfDrawnLost", GameOverRecord::Settled, 2, 2, 0, -30, {"play 1.9.0"}},
        ResultCase{"SelfDrawnUnknownSeat", GameOverRecord::Settled, 2, 2, -1, 0, {"play 1.9.0"}},
        ResultCase{"DiscardWon", GameOverRecord::Settled, 1, 3, 1, 60, {"play 1.7.0"}},
        ResultCase{"DiscardFed", GameOverRecord::Settled, 1, 3, 3, -60, {"play 1.10.0"}},
        ResultCase{"DiscardBystanderEven", GameOverRecord::Settled, 1, 3, 0, 0, {"play 1.8.0"}},
        ResultCase{"DiscardBystanderLost", GameOverRecord::Settled, 1, 3, 2, -5, {"play 1.9.0"}},
        ResultCase{"DiscardUnknownSeat", GameOverRecord::Settled, 1, 3, -1, 0, {}},
        ResultCase{"AnnouncedIsSettled", GameOverRecord::Announced, 1, 3, 1, 60, {"play 1.7.0"}},
        ResultCase{"WinnerWithoutFeeder", GameOverRecord::Settled, 1, 255, 1, 60, {}}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(SoundContextFixture, OtherClientActionsAndTheMissingRecord) {
    makeClient(kRing, STATE_WAITING_SESSION);
    const std::vector<std::pair<int32_t, Calls>> cases = {
        {CAT_GAMEOVER, {}},  // no game-over record
        {CAT_WAITINGACK, {"play 4.2.0"}},
        {CAT_ACK, {}}, {CAT_REBUY, {}}, {CAT_CHAT, {}}, {CAT_NEWGAME, {}}, {CAT_TIMEOUT, {}},
        {CAT_SYNC, {}}, {CAT_SYSMSG, {}}, {CAT_GAMEOVER_CONFIRM, {}}, {CAT_TOUR_INFO_LIST, {}}, {CAT_AWARD, {}},
    };
    for (const auto& [category, calls] : cases) {
        client->setClientAction(ClientActionPtr(new ClientActionForTest(category)));
        take();
        context->update(UPDATE_CLIENT_ACTION);
        EXPECT_EQ(take(), calls) << category;
    }
    // An update may also arrive when the client has no action at all; that is silent too.
    client->setClientAction(ClientActionPtr());
    context->update(UPDATE_CLIENT_ACTION);
    EXPECT_EQ(take(), Calls{});
}

// ---- Tournament notices --------------------------------------------------

struct NoticeCase {
    int32_t type;
    int recordType;  // of the tournament-info model's record; -1 for none
    int32_t finishCode;
    Calls calls;
};

class TournamentNotice : public SoundContextFixture, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(TournamentNotice, IsAnnounced) {
    const NoticeCase& c = GetParam();
    SafePtr<vtl::TournamentInfoModel> info = host.infos.lobby.getTournamentInfo(500);
    // With -1 the model is left without a record, which is a different case from a record of
    // another type.
    if (c.recordType >= 0) {
        SafePtr<vtl::TournamentRecord> record(new vtl::TournamentRecord);
        record->setTourID(500);
        record->setType(static_cast<uint8_t>(c.recordType));
        info->setRecord(record);
    }
    makeClient(kTour, STATE_WAITING_SESSION);
    auto* tour = dynamic_cast<TournamentGameClient*>(client.get());
    ASSERT_NE(tour, nullptr);
    // The finish code makes a difference to type 3: a 1 gives 5.6.0, while 0 and -1 both give
    // 5.4.0.
    tour->getStatus().finishCode = c.finishCode;
    tour->setTourAction(SafePtr<TourAction>(new TourAction(c.type, 0)));
    take();
    context->update(UPDATE_TOUR_NOTICE);
    EXPECT_EQ(take(), c.calls) << c.type;
}

std::vector<NoticeCase> noticeCases() {
    // Type 1 is announced just when the record's type is 1; a record of type 2 or none at all
    // keeps it silent. Type 2 needs no record.
    std::vector<NoticeCase> cases = {
        {1, 1, -1, {"play 5.0.0"}}, {1, 2, -1, {}}, {1, -1, -1, {}},
        {2, -1, -1, {"play 5.1.0"}},
        {3, -1, 1, {"play 5.6.0"}}, {3, -1, 0, {"play 5.4.0"}}, {3, -1, -1, {"play 5.4.0"}},
        {50, -1, -1, {"play 5.5.0"}},
    };
    for (int32_t type : {10, 15, 20, 40, 100}) cases.push_back({type, -1, -1, {"play 5.2.0"}});
    for (int32_t type : {11, 16, 21, 41, 51}) cases.push_back({type, -1, -1, {"play 5.3.0"}});
    for (int32_t type : {304, 305, 306}) cases.push_back({type, -1, -1, {"play 5.7.0"}});
    // These types must stay silent. Several are direct neighbours of announced ones, such as 303
    // and 307 on either side of 304 to 306, so a range drawn too wide would show.
    for (int32_t type : {0, 4, 5, 7, 52, 300, 301, 303, 307, 308}) cases.push_back({type, -1, -1, {}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Context, TournamentNotice, ::testing::ValuesIn(noticeCases()));

TEST_F(SoundContextFixture, OnlyATournamentSeatHearsNotices) {
    makeClient(vtl::ActiveSession::TournamentObserver, STATE_REQUEST_OBSERVE);
    take();
    // No take() follows this update, so a sound for the observer would be cleared by the one after
    // the next makeClient and go unnoticed there.
    context->update(UPDATE_TOUR_NOTICE);
    makeClient(kTour, STATE_WAITING_SESSION);
    take();
    context->update(UPDATE_TOUR_NOTICE);  // no notice yet
    EXPECT_EQ(take(), Calls{});
}

// ---- The table frame -----------------------------------------------------

TEST_F(SoundContextFixture, TheFrameShownHiddenActivatedAndDeactivated) {
    context->onFrameShow(true);
    context->onFrameActivate(false);
    context->onFrameActivate(true);
    context->onFrameShow(false);
    EXPECT_EQ(take(), (Calls{"list 3.1.0 3.0.0", "deactivated", "activated", "stop all"}));

    // The switch holds back the list and the activation, but deactivating and hiding still reach
    // the service.
    view.soundEnabled = false;  // the view's own switch
    context->onFrameShow(true);
    context->onFrameActivate(true);
    context->onFrameActivate(false);
    context->onFrameShow(false);
    EXPECT_EQ(take(), (Calls{"deactivated", "stop all"}));
}

TEST_F(SoundContextFixture, AnEmptyListIsNotHandedOn) {
    writeSounds(false);
    makeContext();
    // Replacing the context makes the old one stop its sounds, and that call is not part of this
    // test.
    take();
    context->onFrameShow(true);
    EXPECT_EQ(take(), Calls{});
    context->onFrameShow(false);
    EXPECT_EQ(take(), Calls{"stop all"});
}

TEST_F(SoundContextFixture, WithoutFrameOrServiceNothingIsCalled) {
    for (bool withFrame : {false, true}) {
        view.frame = withFrame ? frame : nullptr;
        // Exactly one of the two is absent in each pass: first the frame, with the service there,
        // then the service, with the frame there.
        services.withSound = withFrame ? false : true;
        context->onFrameShow(true);
        context->onFrameShow(false);
        context->onFrameActivate(true);
        context->onFrameActivate(false);
        context->playClickSound();
        // Destroying a context normally gives "stop all"; without a frame or a service even that
        // call is left out.
        makeContext();  // the old one goes
        EXPECT_EQ(take(), Calls{}) << withFrame;
    }
}

TEST_F(SoundContextFixture, GoingStopsEverySoundOfTheFrame) {
    context.reset();
    // The view must not keep a pointer to the context that was just destroyed.
    view.context = nullptr;
    EXPECT_EQ(take(), Calls{"stop all"});
}

}  // namespace
