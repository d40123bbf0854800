/*
 * Paints the cashier panel, fills its fields and hands button presses to the cashier functions,
 * which hold the rules. The client is looked up through the weak view reference at each event, so
 * no account state is kept here and a destroyed view reads as null. Typed text goes to
 * cashierConfirm, and update events ask cashierButtons what to enable. The frame at the end owns
 * the window's shape and receives mouse events forwarded by the panel.
 */
#include "dialogs/cashier/CashierWindow.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/cashier/CashierContext.h"
#include "dialogs/cashier/CashierLines.h"
#include "dialogs/ticket/TextDrawing.h"
#include "session/core/GameClient.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kCaptionText = 2;
constexpr int32_t kLobbyCashierCode = 4;
const wxSize kLineFont(6, 12);
const wxColour kLineColour(35, 112, 150);

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXCashierPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXCashierPanel, wxPanel)
    EVT_PAINT(QXCashierPanel::OnPaint)
    EVT_ERASE_BACKGROUND(QXCashierPanel::OnEraseBackground)
    EVT_BUTTON(XRCID("ID_CASHIER_MIN"), QXCashierPanel::OnMinimise)
    EVT_BUTTON(XRCID("ID_CASHIER_CLOSE"), QXCashierPanel::OnCancel)
    EVT_BUTTON(XRCID("ID_CASHIER_CANCEL"), QXCashierPanel::OnCancel)
    EVT_BUTTON(XRCID("ID_CASHIER_CASHIER"), QXCashierPanel::OnLobbyCashier)
    EVT_BUTTON(XRCID("ID_BRINGALL_CASHIER"), QXCashierPanel::OnBringAll)
    EVT_BUTTON(XRCID("ID_CASHIER_OK"), QXCashierPanel::OnConfirm)
    EVT_BUTTON(XRCID("ID_CASHIER_REFRESH"), QXCashierPanel::OnRefresh)
    EVT_UPDATE_UI(XRCID("ID_CASHIER_OK"), QXCashierPanel::OnUpdateOk)
    EVT_UPDATE_UI(XRCID("ID_CASHIER_REFRESH"), QXCashierPanel::OnUpdateRefresh)
    EVT_UPDATE_UI(XRCID("ID_CASHIER_CANCEL"), QXCashierPanel::OnUpdateCancel)
    EVT_UPDATE_UI(XRCID("ID_CASHIER_CLOSE"), QXCashierPanel::OnUpdateCancel)
    EVT_LEFT_DOWN(QXCashierPanel::OnMouse)
    EVT_LEFT_UP(QXCashierPanel::OnMouse)
    EVT_MOTION(QXCashierPanel::OnMouse)
    EVT_LEFT_DCLICK(QXCashierPanel::OnMouse)
    EVT_SET_CURSOR(QXCashierPanel::OnSetCursor)
wxEND_EVENT_TABLE()

QXCashierPanel::QXCashierPanel() : background_(loadHostBitmap(kBackgroundFile)) {}

GameClient* QXCashierPanel::client() const {
    return clientOfView(view_.get());
}

// Null when the layout lacks the control or has another kind of window under that id, so callers
// test the result.
wxTextCtrl* QXCashierPanel::getAmountField() const {
    return dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("ID_CASHIER_AMOUNT")));
}

wxTextCtrl* QXCashierPanel::getSecondField() const {
    return dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("ID_CASHIER_TEXT")));
}

wxWindow* QXCashierPanel::getFocusControl() const { return FindWindow(XRCID("ID_CASHIER_OK")); }

void QXCashierPanel::refresh() {
    if (!view_) return;
    const CashierAmount written = cashierAmount(client());
    if (!written.write) return;
    wxTextCtrl* amount = getAmountField();
    // ChangeValue sends no text event, unlike SetValue, so filling in the amount does not pass for
    // an edit by the user.
    if (amount) amount->ChangeValue(std::to_wstring(written.amount));
    if (wxTextCtrl* second = getSecondField()) {
        if (written.clearSecondField) second->ChangeValue(wxString());
        if (written.hideSecondField) second->Hide();
    }
    if (wxWindow* focus = getFocusControl()) focus->SetFocus();
}

void QXCashierPanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
    for (const CashierLine& line : cashierLines(client())) {
        drawText(loadString("mahjong", line.labelId), dc, line.at, kLineFont, "Arial", kLineColour, false);
        if (!line.value.empty())
            drawText(line.value, dc, wxPoint(kCashierValueColumn, line.at.y), kLineFont, "Arial", kLineColour, true);
    }
}

// Left empty so that the toolkit does not clear the panel before OnPaint draws the bitmap, which
// would flicker.
void QXCashierPanel::OnEraseBackground(wxEraseEvent&) {}

void QXCashierPanel::OnMinimise(wxCommandEvent&) {}

// A true answer from cashierCancel leaves the register as it is; false hides it.
void QXCashierPanel::OnCancel(wxCommandEvent&) {
    GameClientView* view = view_.get();
    if (view && !cashierCancel(view->getGameClient())) view->showPublicGameRegister(false);
}

void QXCashierPanel::OnLobbyCashier(wxCommandEvent&) { postLobbyRequest("lobby", kLobbyCashierCode, 0); }

void QXCashierPanel::OnBringAll(wxCommandEvent&) {
    // Through the host: no modal box where nobody can answer it.
    showHostMessageBox(nullptr, wxGetTranslation("all cashier").ToStdWstring(),
                       wxGetTranslation(wxMessageBoxCaptionStr).ToStdWstring(), 1, -1);
}

void QXCashierPanel::OnConfirm(wxCommandEvent&) {
    if (!view_) return;
    wxTextCtrl* amount = getAmountField();
    wxTextCtrl* second = getSecondField();
    // A field the layout lacks is passed as empty text. A result of 0 means there is no message to
    // show.
    const int box = cashierConfirm(client(), amount ? amount->GetValue().ToStdWstring() : std::wstring(),
                                   second ? second->GetValue().ToStdWstring() : std::wstring());
    if (box) showTextBox(GetParent(), box, kCaptionText, 1, -1);
}

void QXCashierPanel::OnRefresh(wxCommandEvent&) { cashierRefresh(client()); }

// With keep set, Enable is not called and the toolkit leaves the button in its present state.
void QXCashierPanel::OnUpdateOk(wxUpdateUIEvent& event) {
    const CashierButtons buttons = cashierButtons(client());
    if (!buttons.keep) event.Enable(buttons.ok);
}

void QXCashierPanel::OnUpdateRefresh(wxUpdateUIEvent& event) {
    const CashierButtons buttons = cashierButtons(client());
    if (!buttons.keep) event.Enable(buttons.refresh);
}

void QXCashierPanel::OnUpdateCancel(wxUpdateUIEvent& event) { event.Enable(cashierButtons(client()).cancel); }

// Skipping first lets the panel's own handling go on. Inside the strip, y from 0 to 29, a copy is
// queued for the parent and handled after this returns. Its position stays in panel coordinates,
// which fit the frame's strip only while the panel sits at the frame's origin.
void QXCashierPanel::OnMouse(wxMouseEvent& event) {
    event.Skip();
    if (GetParent() && forwardStrip().Contains(event.GetPosition()))
        GetParent()->GetEventHandler()->AddPendingEvent(event);
}

void QXCashierPanel::OnSetCursor(wxSetCursorEvent& event) {
    if (!view_) {
        event.Skip();
        return;
    }
    GameClient* c = client();
    // A cashier context gives the normal cursor and a seat without one the hourglass; skipping
    // leaves the choice to the toolkit.
    if (cashierContext(c) != CashierContext::None)
        event.SetCursor(*wxSTANDARD_CURSOR);
    else if (isSeat(c))
        event.SetCursor(*wxHOURGLASS_CURSOR);
    else
        event.Skip();
}

wxIMPLEMENT_DYNAMIC_CLASS(QXCashierFrame, wxFrame);

wxBEGIN_EVENT_TABLE(QXCashierFrame, QXRegisterFrameBase)
    EVT_LEFT_DCLICK(QXCashierFrame::OnDoubleClick)
wxEND_EVENT_TABLE()

QXCashierFrame::QXCashierFrame() : QXRegisterFrameBase(wxRect(0, 0, 360, 30)) {}

// A null bitmap takes the shape off. If none was loaded, both branches pass null.
void QXCashierFrame::toggleShape() { applyShape(isShaped() ? nullptr : shapeBitmap_); }

void QXCashierFrame::OnDoubleClick(wxMouseEvent& event) {
    if (getDragStrip().Contains(event.GetPosition())) toggleShape();
}

void QXCashierFrame::onShowing() {
    if (shapeTried_) return;
    // Set before loading, so a failed load is not repeated at each show, and a shape the user took
    // off stays off when the window is shown again.
    shapeTried_ = true;
    shapeBitmap_ = loadHostBitmap(QXCashierPanel::kBackgroundFile);
    applyShape(shapeBitmap_);
}
