/*
 * Turns clicks on the system buttons into calls on the game client, the seat's play or the lobby,
 * and keeps the buttons enabled to match the game. attach comes first: it stores the view, through
 * which client() and session() look up the game afresh on each use, so no game state is kept here.
 * The cashier and history buttons each use one condition for both the click and the update-UI
 * event. Without a view that has a client, the update handlers disable all four buttons.
 */
#include "windows/frame/QXMJSystemPanel.h"

#include <utility>

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "session/core/GameClient.h"
#include "session/seat/SeatPlay.h"
#include "vtl/ActiveSession.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/ClosePolicy.h"
#include "windows/frame/TableCloseRequest.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

// The seat's play while its game is in play; null otherwise.
SeatPlay* seatInPlay(GameClient* client) {
    return client && client->isPlayer() ? seatPlayOf(client) : nullptr;
}

bool canOpenRebuyWindow(GameClient* client) {
    return client && client->canRebuy() && !client->isRebuyWindowOpen();
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXMJSystemPanel, wxPanel);

// Button events are command events and travel up from the button to this table by themselves.
// Cursor events do not propagate, which is why createControls also binds them on each button.
wxBEGIN_EVENT_TABLE(QXMJSystemPanel, wxPanel)
    EVT_PAINT(QXMJSystemPanel::OnPaint)
    EVT_BUTTON(XRCID("ID_MJ_SYSTEM_CASHIER"), QXMJSystemPanel::OnCashier)
    EVT_BUTTON(XRCID("ID_MJ_SYSTEM_HISTORY"), QXMJSystemPanel::OnHistory)
    EVT_BUTTON(XRCID("ID_MJ_SYSTEM_AUTOPLAY"), QXMJSystemPanel::OnAutoPlay)
    EVT_BUTTON(XRCID("ID_MJ_SYSTEM_EXIT"), QXMJSystemPanel::OnExit)
    EVT_UPDATE_UI(XRCID("ID_MJ_SYSTEM_AUTOPLAY"), QXMJSystemPanel::OnUpdateAutoPlay)
    EVT_UPDATE_UI(XRCID("ID_MJ_SYSTEM_CASHIER"), QXMJSystemPanel::OnUpdateCashier)
    EVT_UPDATE_UI(XRCID("ID_MJ_SYSTEM_HISTORY"), QXMJSystemPanel::OnUpdateHistory)
    EVT_UPDATE_UI(XRCID("ID_MJ_SYSTEM_EXIT"), QXMJSystemPanel::OnUpdateExit)
    EVT_SET_CURSOR(QXMJSystemPanel::OnSetCursor)
wxEND_EVENT_TABLE()

QXMJSystemPanel::~QXMJSystemPanel() {
    // The view forgets the panel, whoever destroys it.
    if (GameClientView* view = view_.get())
        if (view->getSystemPanel() == this) view->setSystemPanel(nullptr);
}

// A null view is accepted: the buttons still get their pictures, and the handlers find no client.
void QXMJSystemPanel::attach(GameClientView* view) {
    view_ = view;
    if (view) view->setSystemPanel(this);
    createControls();
}

void QXMJSystemPanel::createControls() {
    // The buttons are children of this panel and are deleted with it, so plain pointers are
    // enough. One that the layout lacks stays null and is skipped below.
    cashierButton_ = findBitmapButton(this, "ID_MJ_SYSTEM_CASHIER");
    historyButton_ = findBitmapButton(this, "ID_MJ_SYSTEM_HISTORY");
    autoPlayButton_ = findBitmapButton(this, "ID_MJ_SYSTEM_AUTOPLAY");
    exitButton_ = findBitmapButton(this, "ID_MJ_SYSTEM_EXIT");
    struct Strip {
        wxBitmapButton* button;
        const char* file;
        int parts;
    };
    // The number is how many parts the strip is divided into, not how many are used: a cashier
    // strip 500 wide gives pictures of 100, and its fifth is left out.
    const Strip strips[] = {{cashierButton_, "mahjongcashier.bmp", 5},
                            {historyButton_, "mahjonghistory.bmp", 4},
                            {exitButton_, "mahjongexit.bmp", 4},
                            {autoPlayButton_, "mahjongautoplay.bmp", 4}};
    for (const Strip& strip : strips) {
        if (!strip.button) continue;
        setButtonBitmaps(loadHostBitmap(strip.file), strip.button, strip.parts);
        // The pointer over a button is the panel's: the buttons cover it.
        strip.button->Bind(wxEVT_SET_CURSOR, &QXMJSystemPanel::OnSetCursor, this);
    }
}

void QXMJSystemPanel::onAutoPlayChanged(bool autoPlayOn) {
    // Takes effect at once; the next update-UI event decides again from canStartAutoPlay.
    if (autoPlayButton_) autoPlayButton_->Enable(!autoPlayOn);
}

GameClient* QXMJSystemPanel::client() const {
    return clientOfView(view_.get());
}

vtl::ActiveSession* QXMJSystemPanel::session() const {
    GameClient* game = client();
    return game ? game->getSession() : nullptr;
}

// A tournament's status page exists for a tournament, not for a series
// whose tournament is not fixed yet.
bool QXMJSystemPanel::isTournamentWithHistory() const {
    GameClient* game = client();
    return game && game->isTournament() && game->getSession() && !game->getSession()->isSeriesEntry();
}

// Draws nothing, but a paint handler has to create the wxPaintDC: on Windows the area otherwise
// stays invalid and paint events keep coming.
void QXMJSystemPanel::OnPaint(wxPaintEvent&) { wxPaintDC validated(this); }

void QXMJSystemPanel::OnCashier(wxCommandEvent&) {
    GameClient* game = client();
    // Asked again at the click, because the client may have changed since the last update-UI
    // event.
    if (canOpenRebuyWindow(game)) game->openRebuyWindow();
}

void QXMJSystemPanel::OnHistory(wxCommandEvent&) {
    if (!isTournamentWithHistory()) return;
    // session() cannot be null here, since isTournamentWithHistory has just tested it. A missing
    // record counts as id 0, and no request is sent.
    const SafePtr<vtl::TournamentRecord> record = session()->getTournamentRecord();
    const int32_t tourId = record ? record->getTourID() : 0;
    if (tourId > 0) postLobbyRequest("lobby", kShowTournamentRequest, tourId);
}

void QXMJSystemPanel::OnAutoPlay(wxCommandEvent&) {
    if (SeatPlay* play = seatInPlay(client())) play->switchAutoPlay();
}

void QXMJSystemPanel::OnExit(wxCommandEvent&) { postTableCloseRequest(this); }

void QXMJSystemPanel::OnUpdateAutoPlay(wxUpdateUIEvent& event) {
    const SeatPlay* play = seatInPlay(client());
    // This handler and the other update handlers keep their button shown and vary only whether it
    // is enabled.
    event.Show(true);
    event.Enable(play && play->canStartAutoPlay());
}

void QXMJSystemPanel::OnUpdateCashier(wxUpdateUIEvent& event) {
    event.Show(true);
    event.Enable(canOpenRebuyWindow(client()));
}

void QXMJSystemPanel::OnUpdateHistory(wxUpdateUIEvent& event) {
    event.Show(true);
    event.Enable(isTournamentWithHistory());
}

void QXMJSystemPanel::OnUpdateExit(wxUpdateUIEvent& event) {
    event.Show(true);
    event.Enable(canExitTable(client()));
}

void QXMJSystemPanel::OnSetCursor(wxSetCursorEvent& event) {
    // Reached for the panel itself and, through the bindings in createControls, for its buttons.
    if (GameClientView* view = view_.get())
        view->onSystemPanelSetCursor(event);
    else
        event.Skip();  // the normal cursor
}
