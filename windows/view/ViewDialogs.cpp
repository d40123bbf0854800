/*
 * Makes, shows, hides and forgets a view's secondary windows. Each window is held by a plain
 * pointer that stays null until the factory has made it, and again after its destruction. The view
 * watches every window made here, and forget clears the matching pointer when one goes, so that
 * later calls do not reach a deleted window.
 */
#include "windows/view/ViewDialogs.h"

#include <wx/intl.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewFrame.h"

namespace {

constexpr long kRegisterFrameStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER;
// Floating on the parent requires a parent window, which is why showTingOption makes this window
// only when the table window exists.
constexpr long kTingOptionFrameStyle =
    wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;

// Once per window kind and process: until the dialogs register their
// factories the views ask on every update.
void warnNothingMade(const char* what, bool& warned) {
    if (warned) return;
    warned = true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!No " << what << " window is registered; nothing is shown";
}

// The caller's pointer is cleared before Destroy, so anything that runs during the destruction
// already finds null.
void destroyTopLevel(wxWindow*& window) {
    if (!window) return;
    wxWindow* going = window;
    window = nullptr;
    going->Destroy();
}

}  // namespace

// Hiding a window that was never made does nothing. If the factory returns null, frame stays null
// and the next show tries again; warned only limits the log line.
void ViewDialogs::showRegister(bool show, wxWindow*& frame, RegisterFrameMaker make, int width,
                               int height, const char* what, bool& warned) {
    if (frame) {
        frame->Show(show);
        return;
    }
    if (!show) return;
    frame = make(view_, nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, height),
                 kRegisterFrameStyle);
    if (!frame) return warnNothingMade(what, warned);
    view_.watchDestruction(frame);
    frame->Show(true);
}

void ViewDialogs::showPublicGameRegister(bool show) {
    static bool warned = false;
    showRegister(show, publicGameRegister_, makePublicGameRegisterFrame, 420, 320,
                 "ring-game buy-in", warned);
}

void ViewDialogs::showTournamentRegister(bool show) {
    static bool warned = false;
    showRegister(show, tournamentRegister_, makeTournamentRegisterFrame, 420, 470,
                 "tournament buy-in", warned);
}

void ViewDialogs::showTingOption(bool show) {
    if (!show) {
        if (tingOption_) tingOption_->getWindow()->Show(false);
        return;
    }
    // Comes before the window is fetched, because showing the table may be what creates the
    // parent.
    view_.showMahjongFrame(true);
    wxWindow* frame = view_.frame_->window();
    if (!tingOption_ && frame) {
        tingOption_ = makeTingOptionFrame(view_, frame, kTingOptionFrameId,
                                          wxGetTranslation("QXTingOptionFrame"), wxPoint(537, 511),
                                          wxSize(281, 72), kTingOptionFrameStyle);
        static bool warned = false;
        if (!tingOption_) return warnNothingMade("ting option", warned);
        view_.watchDestruction(tingOption_->getWindow());
    }
    if (!tingOption_) return;
    tingOption_->clearFlags();
    tingOption_->getWindow()->Show(false);
}

bool ViewDialogs::isPublicGameRegisterShown() const { return isShownWindow(publicGameRegister_); }

bool ViewDialogs::isTournamentRegisterShown() const { return isShownWindow(tournamentRegister_); }

bool ViewDialogs::isTingOptionShown() const {
    return tingOption_ && isShownWindow(tingOption_->getWindow());
}

void ViewDialogs::getTingFlags(bool& autoGang, bool& ziMoOnly) const {
    const bool shown = isTingOptionShown();
    // The shown test goes first, so tingOption_ is not dereferenced when null.
    autoGang = shown && tingOption_->getAutoGang();
    ziMoOnly = shown && tingOption_->getZiMoOnly();
}

void ViewDialogs::forget(wxWindow* window) {
    if (window == publicGameRegister_) publicGameRegister_ = nullptr;
    if (window == tournamentRegister_) tournamentRegister_ = nullptr;
    if (tingOption_ && window == tingOption_->getWindow()) tingOption_ = nullptr;
}

void ViewDialogs::destroyRegisterWindows() {
    destroyTopLevel(publicGameRegister_);
    destroyTopLevel(tournamentRegister_);
}
