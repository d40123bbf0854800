/*
 * Gives the result frames dragging by a client-area strip, a guarded close and sound activation. A
 * press in the strip captures the mouse and stores the grab offset, motion moves the frame while
 * the capture lasts, and release ends it.
 */
#include "dialogs/resultwindow/QXBalanceFrameBase.h"

#include "table/sound/SoundContext.h"
#include "vtl/SoundService.h"

wxBEGIN_EVENT_TABLE(QXBalanceFrameBase, wxFrame)
    EVT_LEFT_DOWN(QXBalanceFrameBase::OnLeftDown)
    EVT_LEFT_UP(QXBalanceFrameBase::OnLeftUp)
    EVT_MOTION(QXBalanceFrameBase::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(QXBalanceFrameBase::OnCaptureLost)
    EVT_CLOSE(QXBalanceFrameBase::OnClose)
    EVT_ACTIVATE(QXBalanceFrameBase::OnActivate)
wxEND_EVENT_TABLE()

QXBalanceFrameBase::~QXBalanceFrameBase() {
    if (HasCapture()) ReleaseMouse();
}

void QXBalanceFrameBase::OnLeftDown(wxMouseEvent& event) {
    if (!dragStrip().Contains(event.GetPosition())) return;
    if (!HasCapture()) CaptureMouse();
    // The grab point relative to the frame's corner: a frame at (100, 100) pressed at screen (150,
    // 110) stores (50, 10), so a motion to (170, 115) moves it to (120, 105).
    dragOffset_ = ClientToScreen(event.GetPosition()) - GetPosition();
}

void QXBalanceFrameBase::OnLeftUp(wxMouseEvent&) {
    if (HasCapture()) ReleaseMouse();
}

void QXBalanceFrameBase::OnMotion(wxMouseEvent& event) {
    // Only a drag that began in the strip holds the capture.
    if (event.Dragging() && event.LeftIsDown() && HasCapture())
        Move(ClientToScreen(event.GetPosition()) - dragOffset_);
}

// wxWidgets asserts when a capturing window leaves this event unhandled. Nothing needs resetting,
// as OnMotion tests HasCapture itself.
void QXBalanceFrameBase::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void QXBalanceFrameBase::OnClose(wxCloseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    if (canUserClose() || !event.CanVeto()) {
        Destroy();
        return;
    }
    event.Veto();
}

void QXBalanceFrameBase::OnActivate(wxActivateEvent& event) {
    event.Skip();
    vtl::SoundService* sound = getSoundService(1);
    if (!sound) return;
    if (event.GetActive())
        sound->onOwnerActivated(this);
    else
        sound->onOwnerDeactivated(this);
}
