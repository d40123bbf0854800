/*
 * Puts the table window together inside the layout's panel and undoes the links when it goes.
 * attach creates the table and the layout of the right area, connects the title, chat and system
 * panels, makes the optional movie, then starts the table and picks the right-hand panel that fits
 * the session. The destructor withdraws the table and the movie from the view. In between, the
 * panel paints the background and passes mouse events in the drag strip to its parent.
 */
#include "windows/frame/QXMahjongPanel.h"

#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "session/core/GameClient.h"
#include "table/window/tblTable.h"
#include "vtl/ActiveSession.h"
#include "vtl/FlashContainer.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/frame/TablePanelParts.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

namespace {

// A static inside a function is built on first use, so a maker can be set however early. Until one
// is set it is empty, and attach makes no movie.
QXMahjongPanel::RankInfoMovieMaker& rankInfoMovieMaker() {
    static QXMahjongPanel::RankInfoMovieMaker maker;
    return maker;
}

// Tab, Enter and the arrows reach the table and the movies unchanged: no
// window between them and the frame turns them into dialog navigation.
void stopTabTraversal(wxWindow* window) {
    if (window) window->SetWindowStyleFlag(window->GetWindowStyleFlag() & ~wxTAB_TRAVERSAL);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXMahjongPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXMahjongPanel, wxPanel)
    EVT_ERASE_BACKGROUND(QXMahjongPanel::OnEraseBackground)
    EVT_LEFT_DOWN(QXMahjongPanel::OnMouse)
    EVT_LEFT_UP(QXMahjongPanel::OnMouse)
    EVT_MOTION(QXMahjongPanel::OnMouse)
    EVT_PAINT(QXMahjongPanel::OnPaint)
wxEND_EVENT_TABLE()

void QXMahjongPanel::setRankInfoMovieMaker(RankInfoMovieMaker maker) { rankInfoMovieMaker() = std::move(maker); }

// The bitmap is only borrowed: this class never deletes it.
QXMahjongPanel::QXMahjongPanel() : background_(loadHostBitmap("mahjongbak.bmp")) {}

QXMahjongPanel::~QXMahjongPanel() {
    // The view forgets what this panel gave it, whoever destroys the panel.
    if (GameClientView* view = view_.get()) {
        // The view is cleared only if it still names this panel's movie, and likewise the table
        // below; anything another panel has registered since then stays.
        if (rankInfoMovie_ && view->getRankInfoMovie() == rankInfoMovie_.get()) view->setRankInfoMovie(nullptr);
        if (table_ && view->getTableWindow() == static_cast<ITableWindow*>(table_)) view->setTableWindow(nullptr);
    }
    layout_.reset();
    if (rankInfoMovie_) {
        // The call handler is removed before the movie is released, so the container cannot call a
        // handler that is going away.
        if (vtl::IFlashContainer* movie = rankInfoMovie_->getContainer()) movie->SetCallHandler(nullptr, nullptr);
        rankInfoMovie_.reset();
    }
}

wxWindow* QXMahjongPanel::findLayoutWindow(const char* layoutId) const {
    return FindWindow(wxXmlResource::GetXRCID(layoutId));
}

void QXMahjongPanel::attach(GameClientView* view) {
    view_ = view;
    // The table is a child window and is deleted by the toolkit, hence the plain pointer. The next
    // call puts it in the placeholder's place, which can change its parent.
    table_ = new tblTable(this, wxXmlResource::GetXRCID("ID_MAHJONG_VIEW"));
    wxXmlResource::Get()->AttachUnknownControl("ID_MAHJONG_VIEW", table_, this);
    // Made and sized before the panels below, which receive a plain pointer to it; layout_ keeps
    // the ownership.
    layout_ = std::make_unique<RightAreaLayout>();
    layout_->setSize(rightAreaSize());

    if (auto* title = dynamic_cast<AttachablePanel*>(findLayoutWindow("ID_MAHJONG_TITLE_PANEL")))
        title->attach(view);
    if (wxWindow* chat = findLayoutWindow("ID_MAHJONG_CHAT_PANEL")) {
        if (auto* panel = dynamic_cast<RightColumnPanel*>(chat)) {
            panel->attach(view);
            panel->setLayout(layout_.get());
        }
        // Hidden even when the window is not of the expected class; the system panel and the
        // chosen right-hand panel are treated the same way.
        chat->Hide();
    }
    if (wxWindow* system = findLayoutWindow("ID_MAHJONG_SYSTEM_PANEL")) {
        if (auto* panel = dynamic_cast<AttachablePanel*>(system)) panel->attach(view);
        system->Hide();
    }
    if (rankInfoMovieMaker()) {
        // The movie belongs to this panel; the view gets only a pointer, which the destructor
        // takes back.
        rankInfoMovie_ = rankInfoMovieMaker()(this, view);
        if (view) view->setRankInfoMovie(rankInfoMovie_.get());
    }
    // The table starts after the title, chat and system panels and the movie have been connected
    // to the view.
    attachTable(view);
    attachRightColumn(view);
    // Last: every child added so far turned the flag on again.
    stopTabTraversal(this);
    // The table may sit in the placeholder's container instead of directly in this panel, and that
    // container would take the keys as well.
    if (table_->GetParent() != this) stopTabTraversal(table_->GetParent());
}

void QXMahjongPanel::attachTable(GameClientView* view) {
    // In the placeholder's place the table carries the placeholder's name.
    auto* table = dynamic_cast<tblTable*>(FindWindow(wxString("ID_MAHJONG_VIEW")));
    // Falls back to the numeric layout id when no table is found under the name.
    if (!table) table = dynamic_cast<tblTable*>(findLayoutWindow("ID_MAHJONG_VIEW"));
    if (table) table->init(view);
}

void QXMahjongPanel::attachRightColumn(GameClientView* view) {
    GameClient* client = clientOfView(view);
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    // Without a session the kind of game is unknown, so both panels are left as the layout made
    // them.
    if (!session) return;
    const int32_t kind = session->getKind();
    const bool tournament =
        kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver;
    // A session that is neither a tournament nor a ring game also leaves both panels alone.
    if (!tournament && !session->isRingGame()) return;
    wxWindow* player = findLayoutWindow("ID_MAHJONG_PLAYER_PANEL");
    wxWindow* rank = findLayoutWindow("ID_MAHJONG_ZORVRANK_PANEL");
    // The panel of the other kind of game stays out of the way.
    if (wxWindow* unused = tournament ? player : rank) {
        unused->Hide();
        unused->Disable();
    }
    // For a tournament observer this is the rank panel, and the player panel has just been hidden
    // and disabled; in a ring game it is the other way round.
    wxWindow* used = tournament ? rank : player;
    if (!used) return;
    if (auto* panel = dynamic_cast<RightColumnPanel*>(used)) {
        panel->attach(view);
        panel->setLayout(layout_.get());
        if (tournament)
            layout_->layoutRankPanel(rankPanelRect());
        else
            layout_->layout(playerPanelRect());
    }
    used->Hide();
}

vtl::IFlashContainer* QXMahjongPanel::getRankInfoMovie() const {
    return rankInfoMovie_ ? rankInfoMovie_->getContainer() : nullptr;
}

void QXMahjongPanel::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // The strip is tested in the panel's own coordinates: a press at (400, 12) is passed on, one
    // at (400, 30) is not, because the strip ends at row 29.
    if (!QXMahjongFrame::dragStrip().Contains(event.GetPosition()) || !GetParent()) return;
    wxMouseEvent copy(event);
    // The skip mark set above belongs to this panel's handling; the copy starts without it and
    // reaches the parent later, from the event queue.
    copy.Skip(false);
    wxPostEvent(GetParent()->GetEventHandler(), copy);
}

void QXMahjongPanel::OnPaint(wxPaintEvent&) {
    // Created even when there is no background, because the painted area has to be validated.
    wxPaintDC dc(this);
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
}

// Handling the event without drawing keeps the toolkit from clearing the panel before OnPaint
// draws, which would flicker.
void QXMahjongPanel::OnEraseBackground(wxEraseEvent&) {}
