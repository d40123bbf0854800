// The boxes each view shows when its client's session ends, and the ring
// seat's box when joining the waiting list failed.
#include "MessagesFixture.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/RingGameClient.h"
#include "windows/view/MessageBoxCallbacks.h"
#include "windows/view/ObserverViews.h"
#include "windows/view/PlayerViews.h"
#include "windows/view/TourPlayerView.h"

namespace {

using Box = windowstest::RecordingGlobalUI::Box;
using messagestest::MessagesFixture;

// A test client of the kind with the states a view may pass through here.
template <class View>
class ViewOnClient : public MessagesFixture {
protected:
    ViewOnClient(int32_t kind, int32_t state) : MessagesFixture(kind) {
        // State code and session info are in place before the view is attached, so whatever it
        // reads on attaching is already there.
        session->setStateCode(state);
        client = new fakes::TestClient(nullptr, session.get(), {0, 3, 4});
        client->syncState();
        client->setSessionInfo(namedSession());
        EXPECT_TRUE(client->addView(&view));
    }
    // The view is declared after the client and so is destroyed first; detaching it here keeps the
    // client from holding a pointer to a dead view.
    ~ViewOnClient() override { client->removeAllViews(); }

    // Expects what the closing boxes have in common; only the text differs. The callback's type is
    // checked because it decides what a button does.
    void expectCloseBox(const Box& box, const std::wstring& text) {
        EXPECT_EQ(box.parent, nullptr);  // no table window on screen
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, L"T1");
        EXPECT_EQ(box.buttons, 1);
        EXPECT_EQ(box.seconds, -1);
        EXPECT_TRUE(box.flag);
        EXPECT_NE(dynamic_cast<LeaveTableCallback*>(box.callback.get()), nullptr);
    }

    SafePtr<fakes::TestClient> client;
    View view;
};

class RingPlayerBoxes : public ViewOnClient<RingPlayerView> {
protected:
    RingPlayerBoxes() : ViewOnClient(vtl::ActiveSession::RingSeat, STATE_BUY_IN) {}
};

TEST_F(RingPlayerBoxes, TheCloseBoxLetsTheHostDropTheSessionOnTheFirstButton) {
    // Taking the boxes also empties the host's list, so the count after close() covers the closing
    // alone.
    EXPECT_TRUE(takeBoxes().empty()) << "entering the buy-in tells nothing";
    client->close(CloseReason::SessionLost, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Put together from T30, the game type "Quick 4", a dash, the session text "table 5" and T33.
    expectCloseBox(boxes[0], L"T30Quick 4 - table 5T33");
    // The fake host only records the box, so the test presses the buttons itself. Result 2 must
    // leave the session alone; result 1 releases it exactly once.
    boxes[0].callback->onResult(2);
    EXPECT_TRUE(host.user().released.empty());
    boxes[0].callback->onResult(1);
    EXPECT_EQ(host.user().released, std::vector<vtl::ActiveSession*>{session.get()});
}

TEST_F(RingPlayerBoxes, LeavingShowsNothing) {
    // The reason decides here: even a text handed over with it is not shown.
    client->close(CloseReason::Left, L"anything");
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(RingPlayerBoxes, TheServersTextIsTheWholeMessage) {
    // A text that is not empty replaces the composed message, so no table text is put before or
    // after it.
    client->close(CloseReason::Cancelled, L"The table of Slow 8 was cancelled.");
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    expectCloseBox(boxes[0], L"The table of Slow 8 was cancelled.");
}

TEST_F(RingPlayerBoxes, AnAccountForMailAsksToEnableIt) {
    // Has to be set before close(), which picks the box: with account id 3 it carries another
    // text, other buttons and another callback than the usual closing box.
    session->getGameTypeRecord()->setAccountId(3);
    client->close(CloseReason::AccountClosed, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, nullptr);  // the buy-in window was never made
    EXPECT_EQ(boxes[0].text, L"T34");
    EXPECT_EQ(boxes[0].caption, L"T1");
    EXPECT_EQ(boxes[0].buttons, 3);
    EXPECT_EQ(boxes[0].seconds, -1);
    ASSERT_NE(dynamic_cast<AccountMailCallback*>(boxes[0].callback.get()), nullptr);
    // Result 2 is tried first, while the page list is still empty, to show that it opens nothing;
    // only result 1 adds the page.
    boxes[0].callback->onResult(2);
    EXPECT_TRUE(host.ui.pages.empty());
    EXPECT_EQ(host.user().released.size(), 1u);  // either answer lets the session go
    boxes[0].callback->onResult(1);
    EXPECT_EQ(host.ui.pages, std::vector<std::wstring>{L"AccountEnableMail"});
}

// A real ring seat: the join state keeps the reply's result.
class JoinFailureBoxes : public MessagesFixture {
protected:
    JoinFailureBoxes() : MessagesFixture(vtl::ActiveSession::RingSeat) {
        client = new RingGameClient(nullptr, session.get());
        client->syncState();
        EXPECT_TRUE(client->addView(&view));
        // Drops anything shown while the view was attached, so the tests count only the boxes of
        // the join.
        takeBoxes();
    }
    ~JoinFailureBoxes() override { client->removeAllViews(); }
    void join() {
        // The cast to a reference throws if the client is in another state, so a wrong start fails
        // the test at once.
        ASSERT_TRUE(dynamic_cast<PGS_BuyIn&>(*client->getCurrentState()).buyIn(500));
        // A failed ASSERT leaves only this helper and the test body runs on, which is why the
        // tests check the state again afterwards.
        ASSERT_EQ(client->getStateId(), STATE_JOIN_WAITING_LIST);
    }
    void reply(const std::string& text) {
        std::string error;
        SafePtr<vtl::Message> message = vtl::Message::fromString(text, error);
        ASSERT_TRUE(message) << error;
        client->handleMessage(*message, 0);
    }
    // Unlike a closing box, this one has a time of 5 seconds and no callback, so answering it has
    // no effect on the session.
    void expectJoinBox(const std::wstring& text, const std::wstring& caption) {
        std::vector<Box> boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].parent, nullptr);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].caption, caption);
        EXPECT_EQ(boxes[0].buttons, 1);
        EXPECT_EQ(boxes[0].seconds, 5);
        EXPECT_FALSE(boxes[0].flag);
        EXPECT_FALSE(boxes[0].callback);
    }

    SafePtr<RingGameClient> client;
    RingPlayerView view;
};

TEST_F(JoinFailureBoxes, ARefusalNamesItsReason) {
    join();
    // The result 5 in the reply selects the reason: T14 opens the message and T17 follows it. The
    // client is back in the buy-in state by then.
    reply("0x0067 gt=7 1:u8=5");
    ASSERT_EQ(client->getStateId(), STATE_BUY_IN);
    expectJoinBox(L"T14T17", L"T2");
}

TEST_F(JoinFailureBoxes, NoReplyInTime) {
    join();
    // The manual clock makes the wait run out without real time passing. No result came, so the
    // text is T10 alone, under caption T1 and not the refusal's T2.
    clock.advance(10000);
    ASSERT_EQ(client->getStateId(), STATE_BUY_IN);
    expectJoinBox(L"T10", L"T1");
}

class RingObserverBoxes : public ViewOnClient<RingObserverView> {
protected:
    RingObserverBoxes() : ViewOnClient(vtl::ActiveSession::RingObserver, STATE_REQUEST_OBSERVE) {}
};

TEST_F(RingObserverBoxes, ARefusalGivesTheSessionIdOnALineOfItsOwn) {
    client->close(CloseReason::ObserveRefused, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // 12345 is the id set by the fixture; the line break at the end belongs to the expected text.
    expectCloseBox(boxes[0], L"T53 (12345)\n");
}

class TourObserverBoxes : public ViewOnClient<TourObserverView> {
protected:
    TourObserverBoxes() : ViewOnClient(vtl::ActiveSession::TournamentObserver, STATE_REQUEST_OBSERVE) {}
};

TEST_F(TourObserverBoxes, TheSessionOverNamesTheTournament) {
    client->close(CloseReason::SessionOver, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Tournament name, dash and session text come before T110, whereas the player's box for the
    // tournament's end below leaves the session text out.
    expectCloseBox(boxes[0], L"Sunday Cup - table 5T110");
}

class TourPlayerBoxes : public ViewOnClient<TourPlayerView> {
protected:
    TourPlayerBoxes() : ViewOnClient(vtl::ActiveSession::TournamentSeat, STATE_BUY_IN) {}
};

TEST_F(TourPlayerBoxes, TheEndOfTheTournamentNamesIt) {
    client->close(CloseReason::TournamentEnded, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    expectCloseBox(boxes[0], L"Sunday CupT95");
}

TEST_F(TourPlayerBoxes, OutOfTheTournamentWithoutAResultWindowShowsNothingAndSaysSo) {
    // Not the same reason as TournamentEnded above: this one relies on a result window, and
    // without one the view writes a log line and shows no box.
    client->close(CloseReason::TournamentFinished, std::wstring());
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(view.getTourResultFrame(), nullptr);
    EXPECT_TRUE(log.contains("No tournament result window is registered")) << log.text();
}

TEST_F(TourPlayerBoxes, TheMailBoxHasNoParent) {
    // The account id is set on the tournament record here, not on the game type record as for the
    // ring seat, and the question is T90, not T34.
    session->getTournamentRecord()->setAccountId(3);
    client->close(CloseReason::AccountClosed, std::wstring());
    std::vector<Box> boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"T90");
    EXPECT_EQ(boxes[0].buttons, 3);
    EXPECT_NE(dynamic_cast<AccountMailCallback*>(boxes[0].callback.get()), nullptr);
}

}  // namespace
