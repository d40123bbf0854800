/*
 * Covers the calls that pass between the table and its foreground movie in both directions.
 * Incoming calls are fired at the movie after a rebuild has installed the handler, and their
 * effect is read from the ring state, the host's message boxes or the events posted to the lobby.
 * Outgoing calls, for chat bubbles and the net status, are compared argument by argument. Missing
 * resources, a missing movie and a missing dispatcher each have a test that nothing is sent.
 */
#include <gtest/gtest.h>

#include <climits>

#include "BridgeFixture.h"
#include "session/ring/PGS_RingGameRest.h"
#include "table/bridge/ActionMovieCalls.h"
#include "table/bridge/ChatBubble.h"
#include "table/builders/NetStatusBuilder.h"
#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"

namespace {

struct CallCase {
    const char* name;
    int32_t state;
    const wchar_t* function;
    size_t requests;   // sent by the state
    bool rebuyChosen;
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

class MovieCalls : public BridgeFixture, public ::testing::WithParamInterface<CallCase> {};

// The state must be entered before the rebuild, because the call handler is installed only once
// the table has a client. enter also drains the requests sent on the way in, so the count below
// belongs to the fired call alone.
TEST_P(MovieCalls, ReachTheStateThatTakesThemAndAreAlwaysAnswered) {
    const CallCase& c = GetParam();
    enter(c.state);
    table.rebuild();
    EXPECT_TRUE(movie().fire(c.function));
    EXPECT_EQ(takeRequests().size(), c.requests);
    // The rebuy choice exists only on the rest state, so rebuyChosen is not compared in the rows
    // for the waiting list.
    if (c.state == STATE_RING_GAME_REST) {
        EXPECT_EQ(current<PGS_RingGameRest>().isRebuyChosen(), c.rebuyChosen);
    }
    EXPECT_TRUE(host.infos.globalUI.boxes.empty());
}

// Start sends its request only from the rest and exit only from the waiting list; in the other
// state the same call is answered and ignored, as is an unknown name. Quitting while resting has
// its own test because it opens a message box, which these cases forbid.
INSTANTIATE_TEST_SUITE_P(
    Calls, MovieCalls,
    ::testing::Values(CallCase{"StartWhileResting", STATE_RING_GAME_REST, L"ringGameStart", 1, false},
                      CallCase{"StartInTheWaitingList", STATE_IN_WAITING_LIST, L"ringGameStart", 0, false},
                      CallCase{"RebuyWhileResting", STATE_RING_GAME_REST, L"ringGameRebuy", 0, true},
                      CallCase{"RebuyInTheWaitingList", STATE_IN_WAITING_LIST, L"ringGameRebuy", 0, false},
                      CallCase{"ExitTheWaitingList", STATE_IN_WAITING_LIST, L"ringGameExit", 1, false},
                      CallCase{"ExitWhileResting", STATE_RING_GAME_REST, L"ringGameExit", 0, false},
                      CallCase{"QuitInTheWaitingList", STATE_IN_WAITING_LIST, L"ringGameQuit", 0, false},
                      CallCase{"UnknownCall", STATE_RING_GAME_REST, L"ringGameDance", 0, false}),
    CaseName());

TEST_F(BridgeFixture, QuitWhileRestingAsksTheHost) {
    // Texts are looked up by number in the module's resources: 703 becomes the question and 430
    // the caption of the box.
    resources.folder->texts = {{703, L"Leave the table?"}, {430, L"Ring game"}};
    enter(STATE_RING_GAME_REST);
    table.rebuild();
    EXPECT_TRUE(movie().fire(L"ringGameQuit"));
    ASSERT_EQ(host.infos.globalUI.boxes.size(), 1u);
    const auto& box = host.infos.globalUI.boxes.front();
    EXPECT_EQ(box.text, L"Leave the table?");
    EXPECT_EQ(box.caption, L"Ring game");
    EXPECT_EQ(box.buttons, 3);
    EXPECT_EQ(box.seconds, -1);
    // The host keeps the callback for the answer; the test never calls it, so no request may have
    // left yet.
    ASSERT_TRUE(box.callback);
    EXPECT_TRUE(takeRequests().empty()) << "nothing happens before the answer";
}

struct NumberCase {
    std::vector<std::wstring> arguments;
    intptr_t value;
};

class LobbyFunction : public BridgeFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(LobbyFunction, PostsTheLeadingNumberToTheLobby) {
    enter(STATE_IN_WAITING_LIST);
    table.rebuild();
    EXPECT_TRUE(movie().fire(L"LobbyFunction", GetParam().arguments));
    ASSERT_EQ(host.dispatcher.posted.size(), 1u);
    // The dispatcher keeps ownership of the posted event; this pointer, like the payload's below,
    // is only borrowed from it.
    auto* event = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted.front().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getTarget(), "lobby");
    EXPECT_TRUE(event->getFlag());
    auto* request = dynamic_cast<vtl::LobbyRequest*>(event->getPayload());
    ASSERT_NE(request, nullptr);
    // The code is the same for every case; only the value comes from the movie's arguments.
    EXPECT_EQ(request->getCode(), 10);
    EXPECT_EQ(request->getValue(), GetParam().value);
}

// Only the first argument counts, so 7 wins over 99. Leading blanks and a sign are accepted and
// reading stops at the first character that is no digit: "12abc" gives 12 and "-3x" gives -3. No
// argument, an empty one or one without a number gives 0, and a number too large for an int is
// clamped to INT_MAX.
INSTANTIATE_TEST_SUITE_P(Arguments, LobbyFunction,
                         ::testing::Values(NumberCase{{L"12abc"}, 12}, NumberCase{{L"abc"}, 0},
                                           NumberCase{{L"7", L"99"}, 7}, NumberCase{{}, 0},
                                           NumberCase{{L""}, 0}, NumberCase{{L" 42"}, 42},
                                           NumberCase{{L"-3x"}, -3},
                                           NumberCase{{L"99999999999"}, INT_MAX}));

TEST_F(BridgeFixture, LobbyFunctionWithoutADispatcherPostsNothing) {
    // Only the registration is replaced; host.dispatcher still exists and would show a post that
    // reached it by another way.
    vtl::installHostObject(vtl::kEventDispatcher, nullptr);
    postLobbyFunction(4);
    EXPECT_TRUE(host.dispatcher.posted.empty());
}

struct BubbleCase {
    int mySeat;
    int seat;
    const wchar_t* image;
    const wchar_t* x;
    const wchar_t* y;
    const wchar_t* offset;
};

class ChatBubbles : public BridgeFixture, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(ChatBubbles, StandByTheSpeakersRelativeSeat) {
    const BubbleCase& c = GetParam();
    tableView.mySeat = c.mySeat;
    // No client is entered, so a bubble needs only the view's seat, the resources and a movie. The
    // markup in the text must arrive unescaped.
    table.showChat(c.seat, L"hi <b>all</b>");
    ASSERT_EQ(movie().getCalls().size(), 1u);
    const vtl::FlashCall& call = movie().getCalls().front();
    EXPECT_EQ(call.name, L"showChat");
    EXPECT_EQ(call.arguments, (std::vector<std::wstring>{L"hi <b>all</b>", std::wstring(L"/res/") + c.image, c.x,
                                                         c.y, L"0", c.offset, L"5"}));
}

// The place follows (seat - mySeat + 4) % 4. Seat 0 seen from seat 3 gives 1, the same bubble as
// seat 2 seen from seat 1. Relative seats 0 and 3 share an image and differ only in y, and
// relative seat 2 alone has an offset of 18.
INSTANTIATE_TEST_SUITE_P(Seats, ChatBubbles,
                         ::testing::Values(BubbleCase{1, 1, L"chat00.png", L"10", L"494", L"0"},
                                           BubbleCase{1, 2, L"chat01.png", L"665", L"219", L"0"},
                                           BubbleCase{1, 3, L"chat02.png", L"575", L"65", L"18"},
                                           BubbleCase{1, 0, L"chat00.png", L"10", L"201", L"0"},
                                           BubbleCase{0, 2, L"chat02.png", L"575", L"65", L"18"},
                                           BubbleCase{3, 0, L"chat01.png", L"665", L"219", L"0"}));

TEST_F(BridgeFixture, ChatWithoutTheModulesResourcesSendsNothing) {
    resources.present = false;
    table.showChat(2, L"hello");
    EXPECT_TRUE(movie().getCalls().empty());
    EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!"));
}

TEST_F(BridgeFixture, ChatWithoutAForegroundMovieSendsNothing) {
    // movie() reads the fixture's window directly and not through the view, so the movie can still
    // be inspected after this.
    tableView.tableWindow = nullptr;
    table.showChat(2, L"hello");
    EXPECT_TRUE(movie().getCalls().empty());
}

// The host's net level as a test sets it.
class NetLevel : public fakes::FakeNetInfo {
public:
    int32_t getNetLevel() override { return level; }
    int32_t level = 1;
};

struct NetStep {
    int64_t at;     // ms on the host clock
    int32_t level;  // the host's level from then on
    const wchar_t* sent;  // the call, or null for none
};

TEST_F(BridgeFixture, TheNetStatusIsCheckedEveryTenSecondsAndSentWhenItChanged) {
    NetLevel net;
    // The override holds a pointer to net, so net is declared before it and outlives it.
    tabletest::InfoOverride infos("NetInfo", &net);
    NetStatusBuilder builder(table);
    // Between checks a change goes unnoticed: the level falls to 0 at 12000 but is sent at 20000,
    // ten seconds after the check at 10000. At 30000 the check finds 0 again and stays silent.
    // Levels 1, 0 and -1 have their own picture files; for 7, which has none, the number itself is
    // passed in that place.
    const NetStep steps[] = {
        {0, 1, nullptr},
        {9999, 1, nullptr},
        {10000, 1, L"setNetStatusEx(\"P0\", \"1\", \"/res/01.swf\", \"55\", \"576\")"},
        {12000, 0, nullptr},
        {19999, 0, nullptr},
        {20000, 0, L"setNetStatusEx(\"P0\", \"0\", \"/res/02.swf\", \"55\", \"576\")"},
        {30000, 0, nullptr},
        {40000, -1, L"setNetStatusEx(\"P0\", \"-1\", \"/res/03.swf\", \"55\", \"576\")"},
        {50000, 7, L"setNetStatusEx(\"P0\", \"7\", \"7\", \"55\", \"576\")"},
    };
    for (const NetStep& step : steps) {
        // Turns the absolute time of a step into the distance still to go, so the steps must be
        // listed in ascending time.
        clock.advance(step.at - vtl::Timer::getTicks());
        net.level = step.level;
        builder.build(BuilderSlot::NetStatus);
        const std::vector<std::wstring> calls = takeCalls();
        if (step.sent) {
            EXPECT_EQ(calls, std::vector<std::wstring>{step.sent}) << "at " << step.at;
        } else {
            EXPECT_TRUE(calls.empty()) << "at " << step.at;
        }
    }
}

TEST_F(BridgeFixture, WithoutAMovieTheNetLevelIsStillKept) {
    tableView.tableWindow = nullptr;
    NetStatusBuilder builder(table);
    clock.advance(10000);
    builder.build(BuilderSlot::NetStatus);
    // The level is stored although no call could be made, unlike the case of missing resources
    // below.
    EXPECT_EQ(builder.getLastLevel(), 1);
}

TEST_F(BridgeFixture, WithoutTheModulesResourcesTheNetStatusWaitsForTheNextCheck) {
    NetStatusBuilder builder(table);
    resources.present = false;
    clock.advance(10000);
    builder.build(BuilderSlot::NetStatus);
    // The failed check has stored no level, so a later check still sees a change to send. The
    // value differs from -1, which is a level the host can report.
    EXPECT_EQ(builder.getLastLevel(), -2);
    EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!"));
    resources.present = true;
    clock.advance(5000);
    builder.build(BuilderSlot::NetStatus);
    // The failed check at 10000 still restarted the ten seconds: at 15000 nothing is tried
    // although the resources are back, and the call goes out at 20000.
    EXPECT_TRUE(movie().getCalls().empty()) << "checked 5 s ago";
    clock.advance(5000);
    builder.build(BuilderSlot::NetStatus);
    EXPECT_EQ(movie().getCalls().size(), 1u);
}

}  // namespace
