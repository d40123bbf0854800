/*
 * Creates the shaped table window, passes window events on to the view's parts, and takes itself
 * down in a fixed order. The constructor builds the window from the layout and the background;
 * attachPanel then connects the table panel to the view. Closing goes a long way round: OnClose
 * vetoes the event and has requestTableClose post a request, directly or after the user's answer,
 * and the frame goes later with its view. Destroy and the destructor both end in tearDown, which
 * works only once. The view is looked up through the weak view_ each time and may be null.
 */
#include "windows/frame/QXMahjongFrame.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/region.h>
#include <wx/xrc/xmlres.h>

#include "layouts/Frame.h"
#include "session/core/GameClient.h"
#include "table/sound/SoundContext.h"
#include "vtl/EventDispatcher.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/frame/ClosePolicy.h"
#include "windows/frame/CloseTableCommand.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/view/ViewLinks.h"

namespace {

constexpr int kChatInputId = 1234;
constexpr int kLeaveTableText = 429;
constexpr int kLeaveTableCaption = 430;
constexpr int kDestroyViewCommand = 2;

// The region covers the pixels of the bitmap that are not magenta, so the magenta ones lie outside
// the window.
wxRegion shapeOf(const wxBitmap& background) { return wxRegion(background, wxColour(255, 0, 255)); }

}  // namespace

wxIMPLEMENT_CLASS(QXMahjongFrame, wxFrame);

wxBEGIN_EVENT_TABLE(QXMahjongFrame, wxFrame)
    EVT_LEFT_DOWN(QXMahjongFrame::OnLeftDown)
    EVT_LEFT_UP(QXMahjongFrame::OnLeftUp)
    EVT_MOTION(QXMahjongFrame::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(QXMahjongFrame::OnCaptureLost)
    EVT_CLOSE(QXMahjongFrame::OnClose)
    EVT_SHOW(QXMahjongFrame::OnShow)
    EVT_ACTIVATE(QXMahjongFrame::OnActivate)
    EVT_MOVE(QXMahjongFrame::OnMove)
    EVT_MOVING(QXMahjongFrame::OnMove)
    EVT_ICONIZE(QXMahjongFrame::OnIconize)
wxEND_EVENT_TABLE()

QXMahjongFrame::QXMahjongFrame(GameClientView* view, wxWindow* parent, int, const wxString&,
                               const wxPoint&, const wxSize&, long)
    : view_(view) {
    SetMaxSize(wxSize(kMaxWidth, kMaxHeight));
    // The shape first: on this toolkit a frame's border and shape are what
    // it was created with.
    const wxBitmap* background = loadHostBitmap("mahjongbak.bmp");
    // An invalid bitmap counts as a missing one from here on, so the later steps test only the
    // pointer.
    if (background && !background->IsOk()) background = nullptr;
    // The base class was default-constructed, so the window itself exists only after this call;
    // centring, shaping and the icon depend on it.
    createFromLayout(parent, background);
    Centre(wxBOTH);
    if (background) applyBackground(*background);
    applyIcon();
}

void QXMahjongFrame::createFromLayout(wxWindow* parent, const wxBitmap* background) {
    if (loadLayoutFrame(*this, parent, "ID_MAHJONG_FRAME")) return;
    wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
    // Without its layout the frame still has to exist: an empty one, shaped
    // when the background is there.
    Create(parent, wxID_ANY, wxGetTranslation("QXMahjongFrame"), wxDefaultPosition,
           wxSize(kMaxWidth, 738), background ? kShapedStyle : long(wxDEFAULT_FRAME_STYLE));
}

void QXMahjongFrame::applyBackground(const wxBitmap& background) {
    SetSize(background.GetWidth(), background.GetHeight());
    // SetShape works only on a frame with wxFRAME_SHAPED. Comparing with the whole mask adds the
    // style when either of its two flags is missing from the layout.
    if ((GetWindowStyleFlag() & kShapedStyle) != kShapedStyle)
        SetWindowStyleFlag(GetWindowStyleFlag() | kShapedStyle);
    // Stays false when the toolkit refuses the shape, even though the background was loaded.
    shaped_ = SetShape(shapeOf(background));
}

void QXMahjongFrame::applyIcon() {
    const wxBitmap* bitmap = loadHostBitmap("logo1.ico");
    if (!bitmap || !bitmap->IsOk()) return;
    wxIcon icon;
    icon.CopyFromBitmap(*bitmap);
    SetIcon(icon);
}

// Covers a frame that is deleted without Destroy; after Destroy the call returns at once.
QXMahjongFrame::~QXMahjongFrame() { tearDown(); }

bool QXMahjongFrame::Destroy() {
    tearDown();
    return wxFrame::Destroy();
}

void QXMahjongFrame::tearDown() {
    // The flag is set before any work, so a nested call made during the teardown also returns
    // here.
    if (tornDown_) return;
    tornDown_ = true;
    VTL_LOG(vtl::kLogInfo) << "Deleting QXMahjongFrame " << static_cast<const void*>(this);
    // A window must not be destroyed while it holds the mouse capture.
    if (HasCapture()) ReleaseMouse();
    VTL_LOG(vtl::kLogInfo) << "Deleting QXMahjongPanel " << static_cast<const void*>(panel_.get());
    // The panel goes before the view is told: its destructor takes its table and its movie back
    // from the view.
    if (panel_) panel_->Destroy();
    panel_ = nullptr;
    GameClientView* view = view_.get();
    if (!view) return;
    // Once view_ is cleared, OnShow can no longer reach the sound context, so the hiding is
    // reported here.
    if (SoundContext* sound = view->getSoundContext()) {
        VTL_LOG(vtl::kLogInfo) << "SoundContext onFrameShow " << static_cast<const void*>(sound);
        sound->onFrameShow(false);
    }
    // Cleared before the call, so that getView returns null and requestTableClose does nothing if
    // the view calls back into the frame.
    view_ = nullptr;
    view->onFrameDestroyed(this);
}

void QXMahjongFrame::attachPanel(GameClientView* view) {
    // A layout without the panel leaves panel_ null, and the view is then not attached to anything
    // here.
    panel_ = dynamic_cast<QXMahjongPanel*>(FindWindow(wxXmlResource::GetXRCID("ID_MAHJONG_PANEL")));
    if (panel_) panel_->attach(view);
}

void QXMahjongFrame::requestTableClose() {
    GameClientView* view = view_.get();
    // The dispatcher is tested before the flag is set: an attempt without one does not use up the
    // single request, and a later attempt can still post it.
    if (closeRequested_ || !view || !vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher)) return;
    closeRequested_ = true;
    // The game manager knows its views as vtl::View.
    postLobbyRequest("mahjong", kDestroyViewCommand,
                     reinterpret_cast<intptr_t>(static_cast<vtl::View*>(view)));
}

// Besides the frame's own presses, this receives those that QXMahjongPanel::OnMouse posts to its
// parent.
void QXMahjongFrame::OnLeftDown(wxMouseEvent& event) { drag_.onLeftDown(*this, event, dragStrip()); }

void QXMahjongFrame::OnMotion(wxMouseEvent& event) { drag_.onMotion(*this, event); }

void QXMahjongFrame::OnLeftUp(wxMouseEvent&) { drag_.onLeftUp(*this); }

// Empty but needed: wxWidgets asserts when a window loses the mouse capture and does not handle
// this event.
void QXMahjongFrame::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void QXMahjongFrame::OnClose(wxCloseEvent& event) {
    GameClientView* view = view_.get();
    switch (judgeTableClose(event.CanVeto(), clientOfView(view))) {
    // Skipping lets the toolkit's own close handler destroy the frame. The return keeps clear of
    // the Veto below, which is not allowed on a close that cannot be vetoed.
    case CloseVerdict::ToolkitDefault: event.Skip(); return;
    case CloseVerdict::CloseNow: requestTableClose(); break;
    case CloseVerdict::Ignore: break;
    case CloseVerdict::AskFirst:
        // The event is vetoed whatever the user will say; the answer 1 comes back through
        // CloseTableCommand::onResult and leads to requestTableClose.
        showTextBox(this, kLeaveTableText, kLeaveTableCaption, 3, -1, new CloseTableCommand(this));
        break;
    }
    event.Veto();  // the table goes when the game manager deletes its view
}

void QXMahjongFrame::moveTingOptionWindow(const wxPoint& framePosition) {
    GameClientView* view = view_.get();
    if (!view || !view->isTingOptionFrameShown()) return;
    // A frame at (100, 50) puts the window at (637, 561).
    if (wxWindow* window = view->getTingOptionFrame()->getWindow()) window->Move(framePosition + tingOptionOffset());
}

// Serves both the moving and the moved event, so the ting option window follows during a drag as
// well as after it.
void QXMahjongFrame::OnMove(wxMoveEvent& event) {
    event.Skip();
    moveTingOptionWindow(event.GetPosition());
}

void QXMahjongFrame::OnIconize(wxIconizeEvent& event) {
    event.Skip();
    GameClientView* view = view_.get();
    if (!view) return;
    RankPanelLink* rank = view->getRankPanel();
    if (event.IsIconized()) {
        // A minimised table does not follow the lobby's rankings.
        if (rank) rank->detachViews();
        return;
    }
    if (rank) rank->attachViews();
    // The iconize event carries no position, so the restored frame is asked for its own.
    moveTingOptionWindow(GetPosition());
}

void QXMahjongFrame::focusChatInput() {
    GameClientView* view = view_.get();
    wxWindow* chat = view ? view->getChatPanel() : nullptr;
    // A missing view, chat panel or input leaves the focus where it is.
    if (wxWindow* input = chat ? chat->FindWindow(kChatInputId) : nullptr) input->SetFocus();
}

void QXMahjongFrame::OnShow(wxShowEvent& event) {
    if (event.IsShown()) focusChatInput();
    GameClientView* view = view_.get();
    if (SoundContext* sound = view ? view->getSoundContext() : nullptr) sound->onFrameShow(event.IsShown());
}

void QXMahjongFrame::OnActivate(wxActivateEvent& event) {
    GameClientView* view = view_.get();
    SoundContext* sound = view ? view->getSoundContext() : nullptr;
    if (!sound) return;
    // The focus moves only on activation; the sound context hears of both changes.
    if (event.GetActive()) focusChatInput();
    sound->onFrameActivate(event.GetActive());
}
