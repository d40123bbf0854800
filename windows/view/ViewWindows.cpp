// The windows a game client view makes, shows, hides and destroys.
#include <wx/intl.h>
#include <wx/toplevel.h>

#include "model/ClientAction.h"
#include "vtl/Display.h"
#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

namespace {

constexpr long kMahjongFrameStyle =
    wxCAPTION | wxBORDER_NONE | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER;
constexpr long kRegisterFrameStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER;
// wxFRAME_FLOAT_ON_PARENT needs a parent window, so showTingOptionFrame makes sure of the table
// window before it uses this style.
constexpr long kTingOptionFrameStyle =
    wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;

// Once per window kind and process: until the dialogs register their
// factories the views ask on every update.
void warnNothingMade(const char* what, bool& warned) {
    // The flag belongs to the caller, which keeps one static per window kind, so all views share
    // it: three failed requests for the ring-game buy-in log one line, and the tournament buy-in
    // can still log its own.
    if (warned) return;
    warned = true;
    vtl::Log(7) << "Warning!!!No " << what << " window is registered; nothing is shown";
}

bool isShownWindow(const wxWindow* window) { return window && window->IsShown(); }

}  // namespace

wxWindow* GameClientView::frameWindow() const { return mahjongFrame_; }

wxWindow* GameClientView::getGameFrame() const { return frameWindow(); }

// An existing window is only shown or hidden. Without one, a hide request does nothing, and a show
// request makes the window if windowsAllowed agrees, so callers must expect mahjongFrame_ to be
// null even after asking for a show.
void GameClientView::showMahjongFrame(bool show) {
    if (mahjongFrame_) {
        mahjongFrame_->Show(show);
        return;
    }
    if (!show || !vtl::windowsAllowed("table window")) return;
    mahjongFrame_ = new QXMahjongFrame(this, nullptr, wxID_ANY, wxGetTranslation("QXMahjongFrame"),
                                       wxPoint(0, 0), wxSize(1024, 738), kMahjongFrameStyle);
    // Bound before attachPanel, so that a window destroyed during that call still reports its end
    // and mahjongFrame_ does not keep a dead pointer.
    watchDestruction(mahjongFrame_);
    mahjongFrame_->attachPanel(this);
    // attachPanel may have lost the window again (a layout it could not load).
    if (mahjongFrame_) mahjongFrame_->Show(true);
}

// The frame parameter is a reference to the view's own member, so the window made here is the one
// onFrameDestroyEvent later compares and clears. After that, the next show makes a new window.
void GameClientView::showRegisterFrame(bool show, wxWindow*& frame, RegisterFrameMaker make,
                                       int width, int height, const char* what, bool& warned) {
    if (frame) {
        frame->Show(show);
        return;
    }
    if (!show) return;
    frame = make(*this, nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, height),
                 kRegisterFrameStyle);
    // The member stays null when nothing is made, so each later show asks the maker again, and a
    // factory registered in the meantime takes effect.
    if (!frame) return warnNothingMade(what, warned);
    watchDestruction(frame);
    frame->Show(true);
}

void GameClientView::showPublicGameRegisterFrame(bool show) {
    static bool warned = false;
    showRegisterFrame(show, publicGameRegisterFrame_, makePublicGameRegisterFrame, 420, 320,
                      "ring-game buy-in", warned);
}

void GameClientView::showTournamentRegisterFrame(bool show) {
    static bool warned = false;
    showRegisterFrame(show, tournamentRegisterFrame_, makeTournamentRegisterFrame, 420, 470,
                      "tournament buy-in", warned);
}

void GameClientView::showTingOptionFrame(bool show) {
    if (!show) {
        if (tingOptionFrame_) tingOptionFrame_->getWindow()->Show(false);
        return;
    }
    // The table window becomes the parent of the ting option window. This call also brings back a
    // table window that was hidden.
    showMahjongFrame(true);
    // The table window can still be missing here, when windowsAllowed refused it or attachPanel
    // lost it. Nothing is made or logged then, and the later null test ends the call.
    if (!tingOptionFrame_ && mahjongFrame_) {
        tingOptionFrame_ = makeTingOptionFrame(*this, frameWindow(), kTingOptionFrameId,
                                               wxGetTranslation("QXTingOptionFrame"),
                                               wxPoint(537, 511), wxSize(281, 72), kTingOptionFrameStyle);
        static bool warned = false;
        if (!tingOptionFrame_) return warnNothingMade("ting option", warned);
        watchDestruction(tingOptionFrame_->getWindow());
    }
    if (!tingOptionFrame_) return;
    tingOptionFrame_->clearFlags();
    tingOptionFrame_->getWindow()->Show(false);
}

bool GameClientView::isTingOptionFrameShown() const {
    return tingOptionFrame_ && isShownWindow(tingOptionFrame_->getWindow());
}
bool GameClientView::isMahjongFrameShown() const { return isShownWindow(frameWindow()); }
bool GameClientView::isRankPanelShown() const {
    return rankPanel_ && isShownWindow(rankPanel_->getPanelWindow());
}
bool GameClientView::isPublicGameRegisterShown() const { return isShownWindow(publicGameRegisterFrame_); }
bool GameClientView::isTournamentRegisterShown() const { return isShownWindow(tournamentRegisterFrame_); }
bool GameClientView::isTitlePanelShown() const {
    return titlePanel_ && isShownWindow(titlePanel_->getPanelWindow());
}

void GameClientView::watchDestruction(wxWindow* window) {
    // The binding goes by itself when the view goes first.
    if (window) window->Bind(wxEVT_DESTROY, &GameClientView::onFrameDestroyEvent, this);
}

// Destroy events travel up from child windows to the frame that is bound, so this also runs when a
// mere button or panel inside it goes. Hence the comparison with each member: a window that
// matches none of them changes nothing.
void GameClientView::onFrameDestroyEvent(wxWindowDestroyEvent& event) {
    // Skipping lets the other handlers of this event run as well.
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (!window) return;
    if (window == frameWindow()) {
        vtl::Log(7) << "Frame " << objectIdentifier(window) << " destroyed, its view forgets it";
        onFrameDestroyed(window);
    }
    if (window == publicGameRegisterFrame_) publicGameRegisterFrame_ = nullptr;
    if (window == tournamentRegisterFrame_) tournamentRegisterFrame_ = nullptr;
    // The null test comes first because onFrameDestroyed, a few lines up, may just have cleared
    // this member.
    if (tingOptionFrame_ && window == tingOptionFrame_->getWindow()) tingOptionFrame_ = nullptr;
}

void GameClientView::onFrameDestroyed(wxWindow* frame) {
    // With no table window frameWindow() is null, so the null test keeps a null argument from
    // counting as a match.
    if (!frame || frame != frameWindow()) return;
    mahjongFrame_ = nullptr;
    tableWindow_ = nullptr;
    rankPanel_ = nullptr;
    playerPanel_ = nullptr;
    systemPanel_ = nullptr;
    chatPanel_ = nullptr;
    titlePanel_ = nullptr;
    // The ting option window is a child of the table window and goes with it. The two buy-in
    // windows are made without a parent, so their pointers stay.
    tingOptionFrame_ = nullptr;
    rankInfoMovie_ = nullptr;
}

void GameClientView::destroyMahjongFrame() {
    wxWindow* frame = frameWindow();
    // Forgetting comes first, so the destroy events raised below no longer match the table window
    // or the ting option window, and code called during the teardown finds no panels to use.
    onFrameDestroyed(frame);
    // The table, the panels and the child windows go now, while the view
    // they call still exists; the empty frame goes when the loop is idle.
    frame->DestroyChildren();
    frame->Destroy();
}

void GameClientView::destroyTopLevel(wxWindow*& window) {
    if (!window) return;
    wxWindow* going = window;
    // Cleared before Destroy, which for a top-level window may only take effect later. A show
    // request in between then makes a new window instead of reviving the old one, and the old
    // one's late destroy event does not match the new pointer.
    window = nullptr;
    going->Destroy();
}
