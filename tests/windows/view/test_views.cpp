// The four views, headless: made by the registered factory for the game
// manager's clients and deleted with them, the observer following its seat,
// the chat commands, the box answers, and the states whose windows stay
// hidden.
#include <map>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "session/core/GameManager.h"
#include "session/core/StateIds.h"
#include "session/core/ViewFactory.h"
#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"
#include "windows/view/MessageBoxCallbacks.h"

namespace {

using windowstest::FakeDialogs;
using windowstest::NoResourceWaits;
using windowstest::ViewFixture;
using windowstest::WindowsHost;

// Asks the factory itself, with no manager or client in between, so a failure here points at the
// mapping from kind to class and not at the way views get attached.
TEST(GameViewFactory, MakesTheViewOfEachSessionKind) {
    NoResourceWaits noWaits;
    WindowsHost host;
    GameViewFactory* factory = getGameViewFactory();
    ASSERT_NE(nullptr, factory);
    // The casts sit in lambdas without captures, which convert to plain function pointers. A null
    // view makes dynamic_cast give null, so a kind without a view fails the expectation instead of
    // crashing.
    const struct {
        int32_t kind;
        bool (*is)(vtl::View*);
    } cases[] = {
        {0, [](vtl::View* v) { return dynamic_cast<RingPlayerView*>(v) != nullptr; }},
        {1, [](vtl::View* v) { return dynamic_cast<TourPlayerView*>(v) != nullptr; }},
        {2, [](vtl::View* v) { return dynamic_cast<RingObserverView*>(v) != nullptr; }},
        {3, [](vtl::View* v) { return dynamic_cast<TourObserverView*>(v) != nullptr; }},
    };
    for (const auto& c : cases) {
        // No client takes this view over, so the unique_ptr has to delete it at the end of each
        // pass.
        std::unique_ptr<vtl::View> view(factory->createGameView(c.kind));
        EXPECT_TRUE(c.is(view.get())) << c.kind;
    }
    // The numbers next to the valid range 0 to 3 give null, so there is nothing to delete here.
    EXPECT_EQ(nullptr, factory->createGameView(4));
    EXPECT_EQ(nullptr, factory->createGameView(-1));
}

// The manager with the real client kinds, in states whose views show no
// table window.
class ManagedViewsTest : public ::testing::Test {
protected:
    // The host is a member and already built when this body runs, and the setting is in place
    // before a test body first asks for the manager.
    ManagedViewsTest() { host.infos.startup.frameViews = 1; }
    // The manager goes in the destructor body, while the host, log and dialogs still exist;
    // members are destroyed only afterwards.
    ~ManagedViewsTest() override { GameManager::destroy(); }

    // The first call drops its result: the manager has to be there before the sessions are handed
    // over. Pending work is run last, so a caller can look at clients and views as soon as this
    // returns.
    void setSessions(std::vector<SafePtr<vtl::ActiveSession>> sessions) {
        GameManager::instance();
        host.user().setSessions(std::move(sessions));
        vtl::runPending();
    }
    GameClient* clientOf(const SafePtr<vtl::ActiveSession>& session) {
        return GameManager::instance()->findClient(session.get());
    }
    // Stands in for the confirmation of a closed window. The view's address travels as a plain
    // number and is not dereferenced here, which lets a test send it again after the view is gone.
    void destroyView(vtl::View* view) {
        SafePtr<LobbyRequest> request(new LobbyRequest(2, reinterpret_cast<intptr_t>(view)));
        SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent("mahjong", request.get(), true));
        GameManager::instance()->handleEvent(event.get());
    }

    NoResourceWaits noWaits;
    WindowsHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    FakeDialogs dialogs{false};
};

// Runs all four kinds through one manager at once, then empties the session list to see that
// clients and views go together.
TEST_F(ManagedViewsTest, EachKindGetsItsViewAndLosesItWithItsClient) {
    // The players are put in the buy-in state, which accounts for the two dialogs checked below;
    // the observers wait in a state that asks for none.
    auto ring = fakes::makeSession(0, STATE_BUY_IN);
    auto tour = fakes::makeSession(1, STATE_BUY_IN, 7, 12);
    auto ringWatch = fakes::makeSession(2, STATE_REQUEST_OBSERVE);
    auto tourWatch = fakes::makeSession(3, STATE_REQUEST_OBSERVE, 7, 12);
    setSessions({ring, tour, ringWatch, tourWatch});
    const struct {
        SafePtr<vtl::ActiveSession> session;
        bool (*is)(vtl::View*);
    } cases[] = {
        {ring, [](vtl::View* v) { return dynamic_cast<RingPlayerView*>(v) != nullptr; }},
        {tour, [](vtl::View* v) { return dynamic_cast<TourPlayerView*>(v) != nullptr; }},
        {ringWatch, [](vtl::View* v) { return dynamic_cast<RingObserverView*>(v) != nullptr; }},
        {tourWatch, [](vtl::View* v) { return dynamic_cast<TourObserverView*>(v) != nullptr; }},
    };
    for (const auto& c : cases) {
        GameClient* client = clientOf(c.session);
        ASSERT_NE(nullptr, client);
        // Must stop the test on failure, because the next line indexes the first view.
        ASSERT_EQ(1u, client->getViews().size());
        EXPECT_TRUE(c.is(client->getViews()[0])) << c.session->getKind();
    }
    EXPECT_EQ(4u, log.count("Attached to gameclient "));
    // The two seats in their buy-in asked for their buy-in windows and
    // nothing else.
    std::map<std::string, wxSize> asked;
    // The map is keyed by name, so a window asked for twice would merge into one entry. The
    // separate check on the size of dialogs.made catches that.
    for (const auto& made : dialogs.made) {
        EXPECT_EQ(nullptr, made.parent) << made.what;
        asked[made.what] = made.size;
    }
    EXPECT_EQ(2u, dialogs.made.size());
    // The extra parentheses keep the preprocessor from splitting the map at its commas into
    // further macro arguments.
    EXPECT_EQ((std::map<std::string, wxSize>{{"ring buy-in", wxSize(420, 320)},
                                             {"tournament buy-in", wxSize(420, 470)}}),
              asked);

    // Cleared so that the counts below cover the teardown alone.
    log.clear();
    setSessions({});
    EXPECT_TRUE(GameManager::instance()->getClients().empty());
    EXPECT_EQ(4u, log.count("Delete SoundContext OK."));
    EXPECT_EQ(0u, log.count("Delete Frame"));
}

TEST_F(ManagedViewsTest, AViewIsDestroyedOnceHoweverOftenItIsAskedFor) {
    auto ring = fakes::makeSession(0, STATE_BUY_IN);
    setSessions({ring});
    // The raw pointer is kept on purpose: it names the view in both requests, though the view is
    // deleted by the first.
    vtl::View* view = clientOf(ring)->getViews().at(0);
    log.clear();
    destroyView(view);
    EXPECT_TRUE(clientOf(ring)->getViews().empty());
    EXPECT_EQ(1u, log.count("Destroy gameview "));
    EXPECT_EQ(1u, log.count("Removed from model "));
    EXPECT_EQ(1u, log.count("Delete SoundContext OK."));
    destroyView(view);  // the second confirmation of the same close
    // The log is not cleared between the two requests, so a count still at 1 means that the second
    // destroyed nothing.
    EXPECT_EQ(1u, log.count("Destroy gameview "));
    EXPECT_EQ(1u, log.count("request ignored"));
}

// An observer in a state whose table window stays hidden.
class ObserverViewTest : public ViewFixture {
protected:
    ObserverViewTest() : ViewFixture(vtl::ActiveSession::RingObserver, STATE_REQUEST_OBSERVE) {}
    // The observer belongs to this class and is destroyed before the base fixture, so it has to
    // leave the client first.
    ~ObserverViewTest() override { client->removeView(&observer); }

    // Reads names[0] to names[3], so callers must pass four entries. A null entry leaves that seat
    // without a player.
    static SafePtr<SessionInfo> seats(std::vector<const wchar_t*> names) {
        SafePtr<SessionInfo> info(new SessionInfo);
        for (int seat = 0; seat < 4; ++seat) {
            if (!names[seat]) continue;
            PlayerInfoPtr player(new PlayerInfo);
            player->Name = names[seat];
            info->setPlayer(seat, player);
        }
        return info;
    }
    // Seat and session record are set before addView, so the view finds both while attaching. A
    // failed ASSERT leaves only this helper, not the calling test.
    void attachWatching(int32_t seat, const SafePtr<SessionInfo>& info) {
        session->setObservedSeat(seat);
        client->setSessionInfo(info);
        ASSERT_TRUE(client->addView(&observer));
    }

    RingObserverView observer;
};

TEST_F(ObserverViewTest, AttachingTakesTheSeatChosenAtTheHost) {
    // Seat 3 is empty here and still accepted, since others sit at the table. Choices outside 0 to
    // 3, such as 7 and -2, fall back to seat 0.
    const struct {
        int32_t chosen, seat;
    } cases[] = {{2, 2}, {3, 3}, {0, 0}, {7, 0}, {-2, 0}};
    for (const auto& c : cases) {
        // One observer serves all cases, so it is detached before it is attached again; on the
        // first pass there is nothing to detach.
        client->removeView(&observer);
        attachWatching(c.chosen, seats({L"ann", L"bob", L"cy", nullptr}));
        EXPECT_EQ(c.seat, observer.getMySeat()) << c.chosen;
    }
    EXPECT_TRUE(log.contains("Attached to gameclient "));
}

TEST_F(ObserverViewTest, FollowsItsPlayerWhenTheSeatsChange) {
    using Names = std::vector<const wchar_t*>;
    const Names nobody = {nullptr, nullptr, nullptr, nullptr};
    // A watched player is followed by name, and seat 0 is the fallback when he is gone. From an
    // empty seat the view shifts as far as the player who stayed: Ann going from 1 to 2 is one
    // step on, so seat 3 wraps to 0; Ann going from 2 to 1 takes seat 2 to 1.
    const struct {
        const char* what;
        int32_t watched;
        Names before, after;
        int seat;
    } cases[] = {
        {"Bob moves from 2 to 0", 2, {L"ann", nullptr, L"bob", nullptr}, {L"bob", L"ann", nullptr, nullptr}, 0},
        {"Bob moves from 0 to 3", 0, {L"bob", nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr, L"bob"}, 3},
        {"Bob stays at 1", 1, {nullptr, L"bob", nullptr, nullptr}, {L"ann", L"bob", nullptr, nullptr}, 1},
        {"Bob leaves", 2, {nullptr, nullptr, L"bob", nullptr}, {L"ann", nullptr, nullptr, nullptr}, 0},
        {"an empty seat turns with Ann", 3, {nullptr, L"ann", nullptr, nullptr}, {nullptr, nullptr, L"ann", nullptr}, 0},
        {"an empty seat, Ann one back", 2, {nullptr, nullptr, L"ann", nullptr}, {nullptr, L"ann", nullptr, nullptr}, 1},
        {"an empty seat, Ann gone", 3, {nullptr, L"ann", nullptr, nullptr}, {L"bob", nullptr, nullptr, nullptr}, 0},
    };
    for (const auto& c : cases) {
        client->removeView(&observer);
        attachWatching(c.watched, seats(c.before));
        // Checks the starting seat first; otherwise the rows expecting 0 could pass without any
        // move.
        ASSERT_EQ(c.watched, observer.getMySeat()) << c.what;
        client->setSessionInfo(seats(c.after));
        EXPECT_EQ(c.seat, observer.getMySeat()) << c.what;
        // Vacated seats must read as empty text, so a name left over from the earlier record
        // fails.
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(c.after[seat] ? c.after[seat] : L"", observer.getSeatNames()[seat]) << c.what;
    }
    // At an empty table there is nobody to follow: the view looks from seat 0
    // from its attachment on.
    client->removeView(&observer);
    attachWatching(2, seats(nobody));
    EXPECT_EQ(0, observer.getMySeat());
}

// A null record must neither reset the watched seat nor wipe the names, even after a following
// update.
TEST_F(ObserverViewTest, WithoutASessionRecordTheSeatsStayAsTheyWere) {
    attachWatching(2, seats({L"ann", nullptr, L"bob", nullptr}));
    client->setSessionInfo(SafePtr<SessionInfo>());
    client->update(8);
    EXPECT_EQ(2, observer.getMySeat());
    EXPECT_EQ(L"bob", observer.getSeatNames()[2]);
}

TEST_F(ObserverViewTest, ObserveCommandsTurnTheTable) {
    attachWatching(0, seats({L"ann", L"bob", L"cy", nullptr}));
    // The rows build on each other: a refused line expects the seat left by the row before.
    // Matching is exact, so a capital letter or a double space is refused. North is accepted
    // although seat 3 is empty.
    const struct {
        const wchar_t* line;
        bool command;
        int seat;  // afterwards
    } cases[] = {
        {L"observe west", true, 2},  {L"observe north", true, 3}, {L"Observe west", false, 3},
        {L"observe south", true, 1}, {L"observe east", true, 0},  {L"observe  west", false, 0},
        {L"kill the bot", false, 0},
    };
    for (const auto& c : cases) {
        // Flags are reset for each line, so the value compared below comes from this line alone,
        // and a refused line must leave it at 0.
        observer.clearDirty();
        EXPECT_EQ(c.command, observer.isChatCommand(c.line));
        EXPECT_EQ(c.command, observer.doChatCommand(c.line));
        EXPECT_EQ(c.seat, observer.getMySeat());
        EXPECT_EQ(c.command ? 0x4000u : 0u, observer.getDirtyFlags());
    }
    // Turning the table is local to the view: nothing goes out on the connection.
    EXPECT_TRUE(host.connections.connection.sent.empty());
}

// The answers of the close boxes.
class BoxAnswerTest : public ViewFixture {};

// Only answer 1 gives the session up; 2 and 0 must leave it alone.
TEST_F(BoxAnswerTest, LeaveTable) {
    const struct {
        int answer;
        size_t released;
    } cases[] = {{1, 1}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        // The host lives through all cases, so its record of releases is emptied before each.
        host.user().released.clear();
        windowstest::HeadlessPlayerView seat;
        ASSERT_TRUE(client->addView(&seat));
        SafePtr<vtl::MessageBoxCallback> callback(new LeaveTableCallback(&seat));
        callback->onResult(c.answer);
        EXPECT_EQ(c.released, host.user().released.size()) << c.answer;
        client->removeView(&seat);
    }
}

// Both answers release the session; the answer decides only whether the account page opens as
// well.
TEST_F(BoxAnswerTest, AccountMail) {
    const struct {
        int answer;
        size_t pages;
    } cases[] = {{1, 1}, {2, 0}};
    for (const auto& c : cases) {
        host.user().released.clear();
        host.ui.pages.clear();
        windowstest::HeadlessPlayerView seat;
        ASSERT_TRUE(client->addView(&seat));
        SafePtr<vtl::MessageBoxCallback> callback(new AccountMailCallback(&seat));
        callback->onResult(c.answer);
        EXPECT_EQ(1u, host.user().released.size()) << c.answer;
        // Stops the test on a wrong count, which protects the index into pages below.
        ASSERT_EQ(c.pages, host.ui.pages.size());
        if (c.pages) {
            EXPECT_EQ(L"AccountEnableMail", host.ui.pages[0]);
        }
        client->removeView(&seat);
    }
}

TEST_F(BoxAnswerTest, AnAnswerAfterTheViewWentDoesNothing) {
    // Declared outside the block so that both callbacks outlive the view they were made for.
    SafePtr<vtl::MessageBoxCallback> leave, mail;
    {
        windowstest::HeadlessPlayerView seat;
        ASSERT_TRUE(client->addView(&seat));
        leave = new LeaveTableCallback(&seat);
        mail = new AccountMailCallback(&seat);
        // Detached before the block ends and destroys the view. The callbacks are then answered
        // with 1, the answer that has visible effects while the view lives, so silence proves they
        // noticed.
        client->removeView(&seat);
    }
    leave->onResult(1);
    mail->onResult(1);
    EXPECT_TRUE(host.user().released.empty());
    EXPECT_TRUE(host.ui.pages.empty());
}

}  // namespace
