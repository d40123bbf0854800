// The lines that tell what the game clients hand their views, as the
// development host prints them.
#include "RingFixture.h"
#include "TourFixture.h"
#include "model/TourAction.h"
#include "model/UpdateFlags.h"
#include "session/probes/ClientWatch.h"
#include "session/core/GameManager.h"
#include "session/core/RoundActions.h"
#include "session/core/SyncAction.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourInfoListAction.h"

// A view of a client, as the windows' views are; its class name is what the
// watch tells.
class ClientWatchTestView : public vtl::View {};

namespace {

struct Described {
    ClientActionPtr action;
    const char* line;
};

// The result and the text are no constructor arguments, so they are set on the finished action, as
// a server's answer would fill them.
SafePtr<RebuyAction> rebuy(int32_t seat, bool failed, bool asked, uint8_t result,
                           const wchar_t* text) {
    SafePtr<RebuyAction> action(new RebuyAction(seat, failed, asked));
    action->result = result;
    action->text = text;
    return action;
}

// The entries stay default-made, because the described line tells only how many there are.
SafePtr<TourInfoListAction> lists(size_t a, size_t b) {
    SafePtr<TourInfoListAction> action(new TourInfoListAction);
    action->listA.resize(a);
    action->listB.resize(b);
    return action;
}

// An empty rebuy text drops the text part of the line altogether. In quoted texts a quote and a
// backslash each get a backslash in front and a line break becomes \n, so one action stays on one
// line and a text cannot pass for the words after it.
TEST(ClientWatch, DescribesEachKindOfClientActionOnOneLine) {
    const Described cases[] = {
        {new ReadyAction(2, true), "P2 is ready"},
        {new ReadyAction(1, false), "P1 is not ready"},
        {rebuy(0, true, false, 5, L""), "P0 rebuy failed, result 5, in game"},
        {rebuy(1, false, true, 0, L"me"), "P1 rebuy ok, result 0, asked between games, text \"me\""},
        {new AwardAction(L"Gold cup", L"Final"), "award \"Gold cup\" \"Final\""},
        // A server's text ends where its quote does.
        {new AwardAction(L"Gold\" \"cup", L"a\\\nb"), "award \"Gold\\\" \\\"cup\" \"a\\\\\\nb\""},
        {rebuy(1, false, true, 0, L"x\", asked"), "P1 rebuy ok, result 0, asked between games, text \"x\\\", asked\""},
        {lists(2, 1), "tournament lists of 2 and 1 entries"},
        {new TimeoutAction(3), "Timeout , autoretry =3"},
        {new SyncAction(0, 1, 2), "Sync , synctype =0, rejoin = 1, flag = 2"},
        {new GameOverConfirmAction(1, 0), "Game Over Confirm, confirm = 1, responding = 0"},
        {new NewGameAction(1), "New Game (really new ? 1)"},
    };
    for (const Described& c : cases) EXPECT_EQ(describeClientAction(*c.action), c.line);
}

// The line is copied into a string, so it can be read after the callback has returned, whatever
// becomes of the caller's buffer.
struct Told {
    const void* session;
    std::string line;
};

// The context must be the vector given when the watch was started; the cast back is unchecked.
void keep(void* context, const void* session, const char* line) {
    static_cast<std::vector<Told>*>(context)->push_back({session, line});
}

class WatchedRing : public RingFixture {
protected:
    // The watch stops before the manager goes, and both happen while told still exists: members
    // are destroyed only after this body, so no late line is written into a dead vector.
    ~WatchedRing() override {
        watchClients(nullptr, nullptr);
        GameManager::destroy();
    }
    // The state code is set first because the client is made in it. The manager must exist before
    // the session list changes, and the client is there only once the pending work has run.
    GameClient& managed() {
        session->setStateCode(STATE_IN_WAITING_LIST);
        GameManager::instance();
        host.user().setSessions({session});
        vtl::runPending();
        return *GameManager::instance()->findClient(session.get());
    }
    std::vector<Told> told;
};

// The view count is compared around the watch to show that watching does not add a view to the
// client. Two watch calls followed by one action must give one line, not two.
TEST_F(WatchedRing, TellsTheClientActionsOfEveryManagedClientWithoutBeingAView) {
    GameClient& client = managed();
    const size_t views = client.getViews().size();
    watchClients(&keep, &told);
    watchClients(&keep, &told);  // a client is watched once
    EXPECT_EQ(client.getViews().size(), views);
    client.setClientAction(new TimeoutAction(2));
    client.update(UPDATE_REFRESH);  // not an action: not told
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].session, session.get());
    EXPECT_EQ(told[0].line, "client action: Timeout , autoretry =2");

    // A null callback ends the watch, so the next action leaves the count at 1.
    watchClients(nullptr, nullptr);
    client.setClientAction(new TimeoutAction(1));
    EXPECT_EQ(told.size(), 1u);
}

// The manager is destroyed while the watch still runs. The new client serves the same session, so
// a leftover of the first watch would show as a second line.
TEST_F(WatchedRing, AClientThatGoesTakesItsWatchAlong) {
    managed();
    watchClients(&keep, &told);
    GameManager::destroy();  // deletes the watched client
    GameClient& again = managed();
    watchClients(&keep, &told);
    again.setClientAction(new TimeoutAction(1));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].line, "client action: Timeout , autoretry =1");
}

// Keeps only this test's own view class, since the probe may tell of other views too. The match is
// on the whole line, so it also fixes the wording.
std::vector<Told> liveViews() {
    std::vector<Told> all, views;
    mahjong_tell_live_views(&keep, &all);
    for (const Told& t : all)
        if (t.line == "view not deleted: ClientWatchTestView") views.push_back(t);
    return views;
}

// Both views are added before the watch starts, so it has to pick up views that a client already
// has.
TEST_F(WatchedRing, TellsEveryViewSeenThatStillExistsWithItsSession) {
    GameClient& client = managed();
    auto* attached = new ClientWatchTestView;
    auto* detached = new ClientWatchTestView;
    client.addView(attached);
    client.addView(detached);
    watchClients(&keep, &told);
    ASSERT_EQ(liveViews().size(), 2u);
    EXPECT_EQ(liveViews()[0].session, session.get());

    // A view taken off its client but never deleted is still told.
    client.removeView(detached);
    EXPECT_EQ(liveViews().size(), 2u);
    // Once removed, the view is no longer deleted with the client, so the test deletes it; only
    // then does it leave the list.
    delete detached;
    EXPECT_EQ(liveViews().size(), 1u);

    GameManager::destroy();  // deletes the client with its views
    EXPECT_TRUE(liveViews().empty());
}

// The same view goes from untold to told to untold without being touched: only starting and
// stopping the watch changes the answer.
TEST_F(WatchedRing, AViewIsNotedOnlyWhileTheWatchRuns) {
    GameClient& client = managed();
    client.addView(new ClientWatchTestView);
    EXPECT_TRUE(liveViews().empty());  // never watched
    watchClients(&keep, &told);
    EXPECT_EQ(liveViews().size(), 1u);
    watchClients(nullptr, nullptr);  // stopping forgets what was noted
    EXPECT_TRUE(liveViews().empty());
}

class WatchedTour : public TourFixture {
protected:
    // Same order as for the ring seat: no callback may run once told is gone.
    ~WatchedTour() override {
        watchClients(nullptr, nullptr);
        GameManager::destroy();
    }
    std::vector<Told> told;
};

// Starts the watch through mahjong_watch_clients instead of watchClients, with the same callback
// and context.
TEST_F(WatchedTour, TellsTheTournamentNotices) {
    session->setStateCode(STATE_WAITING_TOURNAMENT);
    GameManager::instance();
    user->setSessions({session});
    vtl::runPending();
    // Tournament notices are set on the tournament client, so the cast also checks that the
    // manager made that kind; a null stops the test before it is used.
    auto* tour = dynamic_cast<TournamentGameClient*>(GameManager::instance()->findClient(session.get()));
    ASSERT_NE(tour, nullptr);
    mahjong_watch_clients(&keep, &told);
    tour->setTourAction(new TourAction(303, 7));
    tour->setTourAction(nullptr);  // no notice: nothing to tell
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].line, "tournament notice 303, value 7");
}

}  // namespace
