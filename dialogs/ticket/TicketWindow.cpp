/*
 * Runs the ticket window: the panel paints the ticket facts over a host bitmap and turns button
 * clicks into buy-in, client or lobby actions. The frame passes its view to the panel, and both
 * hold it weakly, so the pointer reads null once the view is destroyed. Handlers that need the
 * client look it and its state up afresh at the event, and the update handlers enable the use,
 * refresh and pay buttons by tests of the same kind.
 */
#include "dialogs/ticket/TicketWindow.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/register/RegisterFacts.h"
#include "dialogs/ticket/TextDrawing.h"
#include "dialogs/ticket/TicketLines.h"
#include "dialogs/ticket/TicketPurchase.h"
#include "session/core/HostServices.h"
#include "session/core/StateIds.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/UserInfo.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"

using namespace registerfacts;

namespace {

constexpr int kTitleText = 400;
constexpr int32_t kLobbyShowTickets = 5;
const wxColour kTextColour(3, 139, 178);

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXTicketPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXTicketPanel, wxPanel)
    EVT_PAINT(QXTicketPanel::OnPaint)
    EVT_BUTTON(XRCID("ID_TICKET_GET"), QXTicketPanel::OnGet)
    EVT_BUTTON(XRCID("ID_TICKET_SHOW"), QXTicketPanel::OnShowTickets)
    EVT_BUTTON(XRCID("ID_TICKET_USE"), QXTicketPanel::OnUse)
    EVT_BUTTON(XRCID("ID_TICKET_NOUSE"), QXTicketPanel::OnNoUse)
    EVT_BUTTON(XRCID("ID_TICKET_REFRESH"), QXTicketPanel::OnRefresh)
    EVT_BUTTON(XRCID("ID_TICKET_CLOSE"), QXTicketPanel::OnCancel)
    EVT_BUTTON(XRCID("ID_TICKET_CANCEL"), QXTicketPanel::OnCancel)
    EVT_BUTTON(XRCID("ID_TICKET_BUY"), QXTicketPanel::OnBuy)
    EVT_UPDATE_UI(XRCID("ID_TICKET_USE"), QXTicketPanel::OnUpdateUse)
    EVT_UPDATE_UI(XRCID("ID_TICKET_REFRESH"), QXTicketPanel::OnUpdateRefresh)
    EVT_UPDATE_UI(XRCID("ID_TICKET_NOUSE"), QXTicketPanel::OnUpdateNoUse)
wxEND_EVENT_TABLE()

QXTicketPanel::QXTicketPanel() : background_(loadHostBitmap(kBackgroundFile)) {}

GameClient* QXTicketPanel::client() const {
    return clientOfView(view_.get());
}

// Null unless the client is of a tournament kind and in the buy-in state, so the use, pay and
// refresh handlers do nothing when a click arrives in another state.
TGS_BuyIn* QXTicketPanel::tournamentBuyIn() const {
    GameClient* c = client();
    if (!c || !isTournamentKind(kindOf(*c)) || c->getStateId() != STATE_BUY_IN) return nullptr;
    return currentAs<TGS_BuyIn>(*c);
}

void QXTicketPanel::OnPaint(wxPaintEvent&) {
    // Made before the early return, because wxWidgets requires a paint handler to create a
    // wxPaintDC even if it draws nothing.
    wxPaintDC dc(this);
    if (!background_ || !background_->IsOk()) return;
    // The full-size sub-bitmap is a working copy: the background belongs to the host, and drawing
    // straight on it would leave old counts and seconds under the new ones.
    wxBitmap composed =
        background_->GetSubBitmap(wxRect(0, 0, background_->GetWidth(), background_->GetHeight()));
    TicketFacts facts;
    if (readTicketFacts(client(), facts)) {
        // The memory context lives in this block so that it lets go of the bitmap before
        // DrawBitmap uses it.
        wxMemoryDC memory(composed);
        for (const TicketText& text : ticketPanelTexts(facts))
            drawText(text.text, memory, text.at, text.fontPixels, text.face, kTextColour, text.bold);
    }
    dc.DrawBitmap(composed, 0, 0, true);
}

void QXTicketPanel::OnGet(wxCommandEvent&) {
    if (vtl::GlobalUI* ui = hostGlobalUI()) ui->openPage(L"HowToBuyTicket");
}

void QXTicketPanel::OnShowTickets(wxCommandEvent&) { postLobbyRequest("lobby", kLobbyShowTickets, 0); }

void QXTicketPanel::OnUse(wxCommandEvent&) {
    if (TGS_BuyIn* buyIn = tournamentBuyIn()) buyIn->registerWithTicket();
}

void QXTicketPanel::OnNoUse(wxCommandEvent&) {
    if (TGS_BuyIn* buyIn = tournamentBuyIn()) buyIn->beginBuyIn();
}

void QXTicketPanel::OnRefresh(wxCommandEvent&) {
    TGS_BuyIn* buyIn = tournamentBuyIn();
    // An observer also passes tournamentBuyIn, so the seat kind is tested here.
    if (buyIn && kindOf(buyIn->getClient()) == vtl::ActiveSession::TournamentSeat) buyIn->queryBuyIn();
}

// With a view but no client, the view is told to drop its register window. With a client, the game
// is left only from a tournament's buy-in state; while registering, the click does nothing.
void QXTicketPanel::OnCancel(wxCommandEvent&) {
    GameClientView* view = view_.get();
    if (!view) return;
    GameClient* c = view->getGameClient();
    if (!c) {
        view->showTournamentRegister(false);
        return;
    }
    if (isTournamentKind(kindOf(*c)) && c->getStateId() == STATE_BUY_IN) c->close(CloseReason::Left, std::wstring());
}

void QXTicketPanel::OnBuy(wxCommandEvent&) {
    GameClient* c = client();
    if (!c || kindOf(*c) != vtl::ActiveSession::TournamentSeat) return;
    SafePtr<vtl::TournamentRecord> tournament = c->getSession()->getTournamentRecord();
    vtl::UserInfo* user = hostUserInfo();
    if (tournament && user && user->isLoggedIn())
        postTicketPurchase(tournament->getSeriesID(), tournament->getTourID());
}

void QXTicketPanel::OnUpdateUse(wxUpdateUIEvent& event) {
    GameClient* c = client();
    auto* buyIn = c && c->getStateId() == STATE_BUY_IN ? currentAs<TGS_BuyIn>(*c) : nullptr;
    // A count of 0 and an unknown, negative count both leave the button disabled.
    event.Enable(buyIn && buyIn->getTickets() > 0);
}

void QXTicketPanel::OnUpdateRefresh(wxUpdateUIEvent& event) {
    GameClient* c = client();
    const int32_t kind = c ? kindOf(*c) : -1;
    const bool seat = kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::TournamentSeat;
    event.Enable(seat && c->getStateId() == STATE_BUY_IN);
}

void QXTicketPanel::OnUpdateNoUse(wxUpdateUIEvent& event) {
    GameClient* c = client();
    SafePtr<vtl::TournamentRecord> tournament = c ? c->getSession()->getTournamentRecord() : nullptr;
    // A tournament is found only through a client, so the first test also guards the use of c.
    event.Enable(tournament && c->getStateId() == STATE_BUY_IN && paysWithoutTicket(tournament->getTicketKind()));
}

wxIMPLEMENT_DYNAMIC_CLASS(QXTicketFrame, wxFrame);

wxBEGIN_EVENT_TABLE(QXTicketFrame, wxFrame)
    EVT_SHOW(QXTicketFrame::OnShow)
wxEND_EVENT_TABLE()

QXTicketPanel* QXTicketFrame::getPanel() const {
    return dynamic_cast<QXTicketPanel*>(FindWindow(XRCID("ID_TICKET_PANEL")));
}

// Call this after the layout is loaded: the panel is looked up by its id now, and one that isn't
// there yet gets no view.
void QXTicketFrame::setView(GameClientView* view) {
    view_ = view;
    if (QXTicketPanel* panel = getPanel()) panel->setView(view);
}

void QXTicketFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown() && view_) SetLabel(loadString("mahjong", kTitleText));
}
