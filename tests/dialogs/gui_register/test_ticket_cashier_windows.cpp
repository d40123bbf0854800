// The ticket and cashier windows as their layouts make them, with and
// without a view: buttons, their enabled states, the fields, the shape.
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "RegisterWindowFixture.h"
#include "dialogs/cashier/CashierWindow.h"
#include "dialogs/ticket/TicketPurchase.h"
#include "dialogs/ticket/TicketWindow.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/Event.h"

namespace {

using namespace registertest;

// Whether the panel's rules enable the control of that layout id.
bool enabled(wxWindow* panel, const char* id) {
    // Sends the update event by hand, so the answer does not wait for the toolkit's idle time.
    // GetSetEnabled() is true only if a handler called Enable(), so an id without a rule counts as
    // disabled, just like one that a rule switched off.
    wxUpdateUIEvent event(XRCID(id));
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
    return event.GetSetEnabled() && event.GetEnabled();
}

class TicketWindowTest : public RegisterWindowFixture {
protected:
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed load
    // is only recorded here and leaves the panel null. Each test therefore starts by asserting the
    // panel.
    TicketWindowTest() {
        frame = dynamic_cast<QXTicketFrame*>(wxXmlResource::Get()->LoadFrame(nullptr, "ID_TICKET_FRAME"));
        EXPECT_NE(frame, nullptr);
        panel = frame ? frame->getPanel() : nullptr;
        EXPECT_NE(panel, nullptr);
    }
    // The frame was loaded without a parent, so no other window would destroy it.
    ~TicketWindowTest() override {
        if (frame) frame->Destroy();
    }
    void press(const char* id) { click(panel, XRCID(id)); }
    // The order matters: the record gets its ticket kind first, then the buy-in state is entered a
    // second time so that it sees the kind, and the frame receives the view only once the view
    // belongs to the client. The ASSERT leaves this helper only, not the test that called it.
    void tournamentBuyIn(uint8_t ticketKind) {
        seat(vtl::ActiveSession::TournamentSeat, STATE_BUY_IN);
        session->getTournamentRecord()->setTicketKind(ticketKind);
        session->getTournamentRecord()->setSeriesID(3);
        client->changeState(STATE_BUY_IN);  // enters the ticket path by the ticket byte
        ASSERT_TRUE(client->addView(&view));
        frame->setView(&view);
    }
    // The cast to a reference throws std::bad_cast if the client is in another state, so calling
    // this also proves that the buy-in is still current.
    int32_t tickets() { return dynamic_cast<TGS_BuyIn&>(*client->getCurrentState()).getTickets(); }
    // Plays the server's answer: a count of 2 becomes the message "0x00A1 4:i32=2". The last line
    // makes sure the state took the count before a test relies on it.
    void answerTickets(int32_t count) {
        std::string error;
        SafePtr<vtl::Message> answer = vtl::Message::fromString("0x00A1 4:i32=" + std::to_string(count), error);
        client->handleMessage(*answer, 0);
        ASSERT_EQ(tickets(), count);
    }

    QXTicketFrame* frame = nullptr;
    QXTicketPanel* panel = nullptr;
    TourPlayerView view;
};

// Without a view, only the two buttons that need no seat have an effect: one opens a page, the
// other posts a lobby request.
TEST_F(TicketWindowTest, WithoutAViewOnlyTheLobbysButtonsWork) {
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getBackground(), nullptr);
    press("ID_TICKET_GET");
    EXPECT_EQ(host.ui.pages, std::vector<std::wstring>{L"HowToBuyTicket"});
    press("ID_TICKET_SHOW");
    EXPECT_EQ(lobbyRequests(), (std::vector<std::pair<int32_t, intptr_t>>{{5, 0}}));
    for (const char* id : {"ID_TICKET_USE", "ID_TICKET_NOUSE", "ID_TICKET_REFRESH", "ID_TICKET_CLOSE",
                           "ID_TICKET_CANCEL", "ID_TICKET_BUY"})
        press(id);
    // The one posted entry is still the request of ID_TICKET_SHOW; the six buttons pressed since
    // then added nothing to it and sent nothing to the server.
    EXPECT_EQ(host.dispatcher.posted.size(), 1u);
    EXPECT_TRUE(host.connections.connection.sent.empty());
    for (const char* id : {"ID_TICKET_USE", "ID_TICKET_NOUSE", "ID_TICKET_REFRESH"}) EXPECT_FALSE(enabled(panel, id)) << id;
    frame->Show();
    EXPECT_NE(frame->GetLabel(), text(400)) << "no title without a view";
    panel->Refresh();
    panel->Update();
}

// Follows the count from unknown to 2: the use button is off before the answer and on after it.
// Pressing it moves the client on to registering, where asking for the count again is no longer
// offered.
TEST_F(TicketWindowTest, WithTicketsTheUserRegistersWithOne) {
    ASSERT_NE(panel, nullptr);
    tournamentBuyIn(2);
    EXPECT_FALSE(enabled(panel, "ID_TICKET_USE"));  // the count is not known yet
    answerTickets(2);
    EXPECT_TRUE(enabled(panel, "ID_TICKET_USE"));
    EXPECT_TRUE(enabled(panel, "ID_TICKET_REFRESH"));
    EXPECT_FALSE(enabled(panel, "ID_TICKET_NOUSE")) << "ticket byte 2 takes tickets only";
    frame->Show();
    EXPECT_EQ(frame->GetLabel(), text(400));
    panel->Refresh();
    panel->Update();
    press("ID_TICKET_USE");
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
    EXPECT_FALSE(enabled(panel, "ID_TICKET_REFRESH"));
}

// Ticket kind 3 with a count of 0 leaves paying as the way in, whereas kind 2 in the test above
// keeps that button disabled.
TEST_F(TicketWindowTest, WithoutTicketsTheUserPaysOrAsksAgain) {
    ASSERT_NE(panel, nullptr);
    tournamentBuyIn(3);
    answerTickets(0);
    EXPECT_FALSE(enabled(panel, "ID_TICKET_USE"));
    EXPECT_TRUE(enabled(panel, "ID_TICKET_NOUSE"));
    // Drops the earlier traffic, so the single 0xA0 message counted below can only come from the
    // refresh button.
    host.connections.connection.sent.clear();
    press("ID_TICKET_REFRESH");
    EXPECT_EQ(sent(0xA0).size(), 1u);
    // Asking again discards the old answer: the 0 becomes -1, the value for a count not yet known.
    EXPECT_EQ(tickets(), -1);
    press("ID_TICKET_NOUSE");
    EXPECT_FALSE(dynamic_cast<TGS_BuyIn&>(*client->getCurrentState()).isTicketMode());
}

TEST_F(TicketWindowTest, BuyingHandsTheLobbyTheSeriesAndTheTournament) {
    ASSERT_NE(panel, nullptr);
    tournamentBuyIn(2);
    press("ID_TICKET_BUY");
    ASSERT_EQ(host.dispatcher.posted.size(), 1u);
    auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted[0].get());
    // A failed first cast leaves the request null as well, so the one assertion below covers both
    // casts before notify is used.
    auto* request = notify ? dynamic_cast<TicketPurchaseRequest*>(notify->getPayload()) : nullptr;
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(notify->getTarget(), "lobby");
    // 3 is the series set in tournamentBuyIn(); 500 is not set in this class but comes with the
    // fixture's session.
    EXPECT_EQ(request->getPurchase()->getSeriesId(), 3);
    EXPECT_EQ(request->getPurchase()->getTourId(), 500);
}

// The first half uses a view that no client knows, where closing can only hide the registration.
// tournamentBuyIn() then gives the frame the fixture's own view, so the frame no longer points to
// the local one when that goes out of scope.
TEST_F(TicketWindowTest, CancelLeavesTheBuyInAndWithoutAClientHidesTheRegistration) {
    ASSERT_NE(panel, nullptr);
    TourPlayerView alone;
    alone.showTournamentRegisterFrame(true);
    ASSERT_NE(alone.getTournamentRegisterFrame(), nullptr);
    frame->setView(&alone);
    press("ID_TICKET_CLOSE");
    EXPECT_FALSE(alone.isTournamentRegisterShown());
    tournamentBuyIn(0);
    press("ID_TICKET_CANCEL");
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

class CashierWindowTest : public RegisterWindowFixture {
protected:
    // The panel is looked up by its layout id and cast to its class, so a layout that names
    // another class fails here and not later in a test.
    CashierWindowTest() {
        frame = dynamic_cast<QXCashierFrame*>(wxXmlResource::Get()->LoadFrame(nullptr, "ID_CASHIER_FRAME"));
        EXPECT_NE(frame, nullptr);
        panel = frame ? dynamic_cast<QXCashierPanel*>(frame->FindWindow(XRCID("ID_CASHIER_PANEL"))) : nullptr;
        EXPECT_NE(panel, nullptr);
    }
    ~CashierWindowTest() override {
        if (frame) frame->Destroy();
    }
    // Unlike the ticket buy-in there is no record to fill; the view joins the client first and is
    // then handed to the frame.
    void ringBuyIn() {
        seat(vtl::ActiveSession::RingSeat, STATE_BUY_IN);
        ASSERT_TRUE(client->addView(&view));
        frame->setView(&view);
    }
    QXCashierFrame* frame = nullptr;
    QXCashierPanel* panel = nullptr;
    RingPlayerView view;
};

TEST_F(CashierWindowTest, ShownItWritesTheAmountAndTakesItsShape) {
    ASSERT_NE(panel, nullptr);
    ringBuyIn();
    ASSERT_NE(panel->getAmountField(), nullptr);
    ASSERT_NE(panel->getSecondField(), nullptr);
    ASSERT_NE(panel->getFocusControl(), nullptr);
    frame->Show();
    // Nobody typed this amount: the window fills the field itself by the time it is shown.
    EXPECT_EQ(panel->getAmountField()->GetValue(), "400");
    EXPECT_EQ(frame->GetLabel(), text(401));
    EXPECT_TRUE(frame->isShaped());
    // A double click toggles the shape, so the same event sent twice turns it off and on again. It
    // goes straight to the frame's handler and needs no real mouse.
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    twice.SetPosition(wxPoint(100, 10));
    frame->GetEventHandler()->ProcessEvent(twice);
    EXPECT_FALSE(frame->isShaped());
    frame->GetEventHandler()->ProcessEvent(twice);
    EXPECT_TRUE(frame->isShaped());
    // Close() returns false when the close event is vetoed.
    EXPECT_FALSE(frame->Close()) << "the system close is refused";
    panel->Refresh();
    panel->Update();
}

TEST_F(CashierWindowTest, ConfirmChecksTheAmountAndTheBalance) {
    ASSERT_NE(panel, nullptr);
    ringBuyIn();
    frame->Show();
    EXPECT_FALSE(enabled(panel, "ID_CASHIER_OK")) << "the balance is not known yet";
    EXPECT_TRUE(enabled(panel, "ID_CASHIER_CANCEL"));
    // ChangeValue() sends no text event, unlike SetValue(), so the panel learns the new amount by
    // reading the field on the click.
    panel->getAmountField()->ChangeValue("lots");
    click(panel, XRCID("ID_CASHIER_OK"));
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, frame);
    // The amount is checked before the balance: "lots" is refused as text even though the balance
    // is still unknown.
    EXPECT_EQ(boxes[0].text, text(425));
    EXPECT_EQ(boxes[0].caption, text(2));
    // With 1000 as the answer the button becomes enabled. Of the next two amounts, 5000 exceeds it
    // and brings the box with text 426, while 800 fits and moves the client on without a box.
    token->answer(1, 1000);
    EXPECT_TRUE(enabled(panel, "ID_CASHIER_OK"));
    panel->getAmountField()->ChangeValue("5000");
    click(panel, XRCID("ID_CASHIER_OK"));
    boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text(426));
    panel->getAmountField()->ChangeValue("800");
    click(panel, XRCID("ID_CASHIER_OK"));
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(client->getStateId(), STATE_JOIN_WAITING_LIST);
}

// No view is set here: the lobby's cashier and the bring-all box work all the same, while the
// buttons that act on a seat stay disabled.
TEST_F(CashierWindowTest, TheLobbysCashierAndTheBringAllBox) {
    ASSERT_NE(panel, nullptr);
    click(panel, XRCID("ID_CASHIER_CASHIER"));
    EXPECT_EQ(lobbyRequests(), (std::vector<std::pair<int32_t, intptr_t>>{{4, 0}}));
    click(panel, XRCID("ID_BRINGALL_CASHIER"));
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "through the host, never a modal box of the toolkit";
    EXPECT_EQ(boxes[0].text, L"all cashier");
    EXPECT_EQ(boxes[0].parent, nullptr);
    for (const char* id : {"ID_CASHIER_OK", "ID_CASHIER_REFRESH", "ID_CASHIER_CANCEL", "ID_CASHIER_CLOSE"})
        EXPECT_FALSE(enabled(panel, id)) << id;
}

TEST_F(CashierWindowTest, TheCursorShowsWhetherTheSeatCanUseTheCashier) {
    ASSERT_NE(panel, nullptr);
    ringBuyIn();
    // The handler writes its answer into the event, so each question needs a fresh one. The same
    // panel answers with the standard cursor in the buy-in state and with the hourglass once the
    // client has left it.
    wxSetCursorEvent inContext;
    panel->GetEventHandler()->ProcessEvent(inContext);
    EXPECT_TRUE(inContext.GetCursor().IsSameAs(*wxSTANDARD_CURSOR));
    client->changeState(STATE_JOIN_WAITING_LIST);
    wxSetCursorEvent outside;
    panel->GetEventHandler()->ProcessEvent(outside);
    EXPECT_TRUE(outside.GetCursor().IsSameAs(*wxHOURGLASS_CURSOR));
}

}  // namespace
