// What each view tells the user when its client's session ends, and the
// ring seat's failed join of a waiting list.
#include <wx/intl.h>

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_JoinWaitingList.h"
#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/messages/SessionEndTexts.h"
#include "windows/view/MessageBoxCallbacks.h"
#include "windows/view/ObserverViews.h"
#include "windows/view/PlayerViews.h"
#include "windows/view/TourPlayerView.h"

namespace {

constexpr int kCloseCaption = 1;
constexpr int kJoinFailureSeconds = 5;
constexpr long kTourResultStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT;

std::wstring T(int id) { return loadString("mahjong", id); }

// The parent for a close box: a table window that is not shown is not used, and the box then has
// no parent.
wxWindow* shownTableWindow(GameClientView& view) {
    return view.isMahjongFrameShown() ? view.getMahjongFrame() : nullptr;
}

// The close box, whose first button lets the host drop the session.
void showCloseBox(GameClientView& view, const std::wstring& text) {
    // The host takes over the callback and releases it after the answer, so it is not deleted
    // here.
    showHostMessageBox(shownTableWindow(view), text, T(kCloseCaption), 1, -1, new LeaveTableCallback(&view));
}

void showAccountMailBox(GameClientView& view, wxWindow* parent, const std::wstring& text) {
    showHostMessageBox(parent, text, T(kCloseCaption), 3, -1, new AccountMailCallback(&view));
}

// The close message of a view by its table of texts. False when the message
// is not one of the common boxes (the caller's own window).
bool showCloseMessage(GameClientView& view, const CloseMessage& message, wxWindow* mailParent) {
    // None counts as dealt with, so the caller does nothing more; TourResult is the one kind
    // handed back.
    switch (message.box) {
    case CloseBox::None: return true;
    case CloseBox::Text: showCloseBox(view, message.text); return true;
    case CloseBox::AccountMail: showAccountMailBox(view, mailParent, message.text); return true;
    case CloseBox::TourResult: return false;
    }
    return true;
}

void showJoinFailure(GameClientView& view, GameClient& client) {
    // The result is read from the client's join state. When the client has no state of that type
    // the cast gives null and the result counts as 0, which leads to text 10.
    auto* join = dynamic_cast<PGS_JoinWaitingList*>(client.getState(STATE_JOIN_WAITING_LIST));
    const JoinFailure failure = joinFailureMessage(join ? join->getJoinResult() : 0);
    // No callback is passed: the answer changes nothing, and the box goes by itself after five
    // seconds.
    showHostMessageBox(view.getPublicGameRegisterFrame(), failure.text, T(failure.captionId), 1,
                       kJoinFailureSeconds);
}

void openTourResult(TourPlayerView& view, int32_t previousId) {
    // Coming from the exception state, the table window is shown before it becomes the result
    // window's parent.
    if (previousId == STATE_TOURNAMENT_EXCEPTION) view.showMahjongFrame(true);
    wxWindow* frame = makeTourResultFrame(view, view.getMahjongFrame(), wxID_ANY,
                                          wxGetTranslation("QXTourResultFrame"), wxPoint(0, 0),
                                          wxSize(400, 360), kTourResultStyle);
    // The window may be null when none is registered. Only the first such end is logged, and the
    // view's result frame is left as it was.
    if (!frame) {
        static bool warned = false;
        if (!warned) VTL_LOG(vtl::kLogInfo) << "Warning!!!No tournament result window is registered; nothing is shown";
        warned = true;
        return;
    }
    // A child of the table window, which takes it along; the view holds it weakly.
    view.setTourResultFrame(frame);
    frame->Show(true);
}

}  // namespace

// Two moves matter here: from the waiting-list join back to the buy-in, and the session's end.
// What showCloseMessage returns can be ignored, since the ring texts never ask for the tournament
// result window.
void RingPlayerView::onStateChanged(int32_t currentId, int32_t previousId) {
    GameClient* client = getGameClient();
    if (!client) return;
    if (currentId == STATE_BUY_IN && previousId == STATE_JOIN_WAITING_LIST) showJoinFailure(*this, *client);
    if (currentId != STATE_TO_BE_DESTROYED) return;
    showCloseMessage(*this, ringPlayerCloseMessage(readCloseFacts(*client)), getPublicGameRegisterFrame());
}

void TourPlayerView::onStateChanged(int32_t currentId, int32_t previousId) {
    GameClient* client = getGameClient();
    if (!client || currentId != STATE_TO_BE_DESTROYED) return;
    // Only reason 4 without a server text gives false. With a server text the same reason shows
    // the ordinary close box, and no result window opens.
    if (!showCloseMessage(*this, tourPlayerCloseMessage(readCloseFacts(*client)), nullptr))
        openTourResult(*this, previousId);
}

void RingObserverView::onStateChanged(int32_t currentId, int32_t) {
    GameClient* client = getGameClient();
    // The mail parent is null because the observers' messages are only ever Text or None.
    if (client && currentId == STATE_TO_BE_DESTROYED)
        showCloseMessage(*this, ringObserverCloseMessage(readCloseFacts(*client)), nullptr);
}

void TourObserverView::onStateChanged(int32_t currentId, int32_t) {
    // An id outside 0 to 15, such as -1 or 16, brings up the table window and returns before the
    // client is looked at, so this works without a client too.
    if (currentId < 0 || currentId > 15) {
        showMahjongFrame(true);
        return;
    }
    GameClient* client = getGameClient();
    if (client && currentId == STATE_TO_BE_DESTROYED)
        showCloseMessage(*this, tourObserverCloseMessage(readCloseFacts(*client)), nullptr);
}
