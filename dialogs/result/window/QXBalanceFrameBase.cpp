/*
 * Carries what the result frames share: delayed showing, title and place, dragging and closing.
 * When the show timer fires, OnTimer runs the subclass hook, restores a minimised parent and calls
 * Show; the show event then sets the title and position. Derived classes supply the offset and
 * decide whether a close request goes through.
 */
#include "dialogs/result/window/QXBalanceFrameBase.h"

#include "dialogs/common/ParentWindows.h"
#include "dialogs/result/window/ResultTitle.h"
#include "table/sound/SoundContext.h"
#include "vtl/SoundService.h"
#include "windows/helpers/FrameClose.h"

wxBEGIN_EVENT_TABLE(QXBalanceFrameBase, wxFrame)
    EVT_LEFT_DOWN(QXBalanceFrameBase::OnLeftDown)
    EVT_LEFT_UP(QXBalanceFrameBase::OnLeftUp)
    EVT_MOTION(QXBalanceFrameBase::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(QXBalanceFrameBase::OnCaptureLost)
    EVT_CLOSE(QXBalanceFrameBase::OnClose)
    EVT_ACTIVATE(QXBalanceFrameBase::OnActivate)
    EVT_SHOW(QXBalanceFrameBase::OnShow)
wxEND_EVENT_TABLE()

QXBalanceFrameBase::QXBalanceFrameBase(GameOverRecord* gameOver)
    : gameOver_(gameOver), showTimer_({}, kShowTimerId) {
    // The handler holds a bare this, so the timer must not outlive the frame.
    showTimer_.setHandler([this](vtl::Timer&) { OnTimer(); });
}

QXBalanceFrameBase::~QXBalanceFrameBase() {
    showTimer_.stop();
    if (HasCapture()) ReleaseMouse();
}

bool QXBalanceFrameBase::Destroy() {
    // A frame on its way out is not shown any more.
    showTimer_.stop();
    // wxWidgets deletes a top-level window later, at idle time, so a running timer could still
    // fire in between.
    return wxFrame::Destroy();
}

void QXBalanceFrameBase::startShowTimer(int seconds) {
    // The flag is not cleared when the timer fires, so a later call does nothing.
    if (timerStarted_) return;
    timerStarted_ = true;
    showTimer_.start(seconds * 1000, true);
}

void QXBalanceFrameBase::OnTimer() {
    beforeShowing();
    wxWindow* parent = GetParent();
    if (parent && parentWindows().isMinimised(*parent)) parentWindows().restore(*parent);
    Show();
}

void QXBalanceFrameBase::OnShow(wxShowEvent& event) {
    event.Skip();
    // The same event reports hiding, which must not move the frame.
    if (!event.IsShown()) return;
    SetTitle(resultWindowTitle(gameOver_.get()));
    // A parent at (100, 50) and an offset of (164, 122) give (264, 172); without a parent the
    // frame stays where it is.
    if (wxWindow* parent = GetParent()) Move(parent->GetPosition() + parentOffset());
}

void QXBalanceFrameBase::OnLeftDown(wxMouseEvent& event) { drag_.onLeftDown(*this, event, dragStrip()); }

void QXBalanceFrameBase::OnLeftUp(wxMouseEvent&) { drag_.onLeftUp(*this); }

void QXBalanceFrameBase::OnMotion(wxMouseEvent& event) { drag_.onMotion(*this, event); }

void QXBalanceFrameBase::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void QXBalanceFrameBase::OnClose(wxCloseEvent& event) { destroyOrVeto(*this, event, canUserClose()); }

void QXBalanceFrameBase::OnActivate(wxActivateEvent& event) {
    // Skipping lets wxWidgets do its own activation work, such as restoring the focus.
    event.Skip();
    vtl::SoundService* sound = getSoundService(1);
    if (!sound) return;
    if (event.GetActive())
        sound->onOwnerActivated(this);
    else
        sound->onOwnerDeactivated(this);
}
