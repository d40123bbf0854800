/*
 * Gives the buy-in and registration windows their shared behaviour: a frame cut to a bitmap's
 * outline, dragged by a strip, with its panel looked up on demand. The constructor leaves the
 * wxFrame uncreated, so a derived frame has to call createShaped before the window can be used.
 * From then on toolkit events drive it: showing runs onShowing and, with a view, the panel's
 * refresh and then onBecameVisible, which sets the title. setView reaches the panel only if there
 * is one by then.
 */
#include "dialogs/register/RegisterFrameBase.h"

#include <wx/bitmap.h>
#include <wx/msgdlg.h>
#include <wx/region.h>

#include "dialogs/register/RegisterMovieCalls.h"
#include "session/core/GameClient.h"
#include "windows/helpers/FrameClose.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"

const wchar_t* const QXRegisterFrameBase::kMissingResourcesText =
    L"\u60A8\u7684\u90E8\u5206\u8D44\u6E90\u65E0\u6CD5\u627E\u5230\uFF0C\u8BF7\u66F4\u65B0\u65B0\u7684\u5BA2\u6237\u7AEF\uFF01";

wxBEGIN_EVENT_TABLE(QXRegisterFrameBase, wxFrame)
    EVT_LEFT_DOWN(QXRegisterFrameBase::OnLeftDown)
    EVT_LEFT_UP(QXRegisterFrameBase::OnLeftUp)
    EVT_MOTION(QXRegisterFrameBase::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(QXRegisterFrameBase::OnCaptureLost)
    EVT_CLOSE(QXRegisterFrameBase::OnClose)
    EVT_ACTIVATE(QXRegisterFrameBase::OnActivate)
    EVT_SHOW(QXRegisterFrameBase::OnShow)
wxEND_EVENT_TABLE()

QXRegisterFrameBase::QXRegisterFrameBase(const wxRect& dragStrip) : dragStrip_(dragStrip) {}

QXRegisterFrameBase::~QXRegisterFrameBase() {
    // The toolkit asserts when a window is destroyed while holding the mouse capture, so a capture
    // still held is given back first.
    if (HasCapture()) ReleaseMouse();
}

void QXRegisterFrameBase::createShaped(wxWindow* parent, int id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style,
                                       const std::string& shapeFile) {
    // Loaded before Create because it decides the style. An invalid bitmap counts as missing, so
    // it too brings the message box and the caller's own style.
    const wxBitmap* shape = loadHostBitmap(shapeFile);
    if (shape && !shape->IsOk()) shape = nullptr;
    if (!shape)
        // Through the host, which answers it without blocking where nobody
        // can (a test, a run without windows).
        showHostMessageBox(nullptr, kMissingResourcesText,
                           wxGetTranslation(wxMessageBoxCaptionStr).ToStdWstring(), 1, -1);
    Create(parent, id, title, position, size, shape ? kShapedStyle : style);
    if (shape) applyShape(shape);
}

bool QXRegisterFrameBase::applyShape(const wxBitmap* bitmap) {
    // True only if the toolkit accepted the region; a bare SetShape failure leaves the earlier
    // shape alone.
    shaped_ = bitmap && bitmap->IsOk() && SetShape(wxRegion(*bitmap, wxColour(255, 0, 255)));
    if (!bitmap || !bitmap->IsOk()) SetShape(wxRegion());
    return shaped_;
}

RegisterPanelLink* QXRegisterFrameBase::getPanelLink() {
    // A panel a layout made is found among the children.
    for (wxWindowList::compatibility_iterator node = GetChildren().GetFirst(); !panel_ && node;
         node = node->GetNext())
        panel_ = dynamic_cast<RegisterPanelLink*>(node->GetData());
    // A found panel is kept, so later calls skip the search; while there is none, the next call
    // searches again and can find a panel created since.
    return panel_;
}

void QXRegisterFrameBase::setView(GameClientView* view) {
    view_ = view;
    if (RegisterPanelLink* panel = getPanelLink()) panel->setView(view);
}

void QXRegisterFrameBase::OnLeftDown(wxMouseEvent& event) { drag_.onLeftDown(*this, event, dragStrip_); }

void QXRegisterFrameBase::OnLeftUp(wxMouseEvent&) { drag_.onLeftUp(*this); }

void QXRegisterFrameBase::OnMotion(wxMouseEvent& event) { drag_.onMotion(*this, event); }

// Handled though empty: the toolkit asserts if a capturing window ignores the loss.
void QXRegisterFrameBase::OnCaptureLost(wxMouseCaptureLostEvent&) {}

// The window goes with its client's state or its view.
void QXRegisterFrameBase::OnClose(wxCloseEvent& event) { destroyOrVeto(*this, event); }

void QXRegisterFrameBase::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (RegisterPanelLink* panel = getPanelLink()) panel->focusMovie();
}

void QXRegisterFrameBase::OnShow(wxShowEvent& event) {
    event.Skip();
    // The event also comes when the window is hidden.
    if (!event.IsShown()) return;
    onShowing();
    if (!getView()) return;
    if (RegisterPanelLink* panel = getPanelLink()) panel->refresh();
    onBecameVisible();
}

void QXRegisterFrameBase::onBecameVisible() {
    GameClientView* view = getView();
    GameClient* client = clientOfView(view);
    if (client) SetLabel(loadString("mahjong", registerTitleTextId(*client)));
}
