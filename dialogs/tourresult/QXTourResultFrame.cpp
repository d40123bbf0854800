/*
 * Runs the tournament result frame, a shaped window built from a layout. The constructor loads the
 * shape's bitmap, creates the frame, applies the shape and sets the icon; attachPanel then finds
 * the panel and gives it the view. Presses and motion go to a drag helper, and showing the frame
 * places it relative to its parent and, for a tournament seat, sets the title.
 */
#include "dialogs/tourresult/QXTourResultFrame.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/tourresult/QXTourResultPanel.h"
#include "dialogs/tourresult/TourResultFacts.h"
#include "layouts/Frame.h"
#include "windows/helpers/FrameClose.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/WindowHelpers.h"

wxBEGIN_EVENT_TABLE(QXTourResultFrame, wxFrame)
    EVT_LEFT_DOWN(QXTourResultFrame::OnLeftDown)
    EVT_MOTION(QXTourResultFrame::OnMotion)
    EVT_LEFT_UP(QXTourResultFrame::OnLeftUp)
    EVT_LEFT_DCLICK(QXTourResultFrame::OnDoubleClick)
    EVT_MOUSE_CAPTURE_LOST(QXTourResultFrame::OnCaptureLost)
    EVT_SHOW(QXTourResultFrame::OnShow)
    EVT_CLOSE(QXTourResultFrame::OnClose)
wxEND_EVENT_TABLE()

QXTourResultFrame::QXTourResultFrame(GameClientView* view, wxWindow* parent, int, const wxString&,
                                     const wxPoint&, const wxSize&, long)
    : view_(view), shape_(loadHostBitmap("tourresultbk.png")) {
    // The shape's bitmap first: on this toolkit a frame's border and shape
    // are what it was created with.
    createFromLayout(parent);
    // This position lasts when there is no parent; with one, OnShow moves the frame to its offset.
    Centre(wxBOTH);
    shape_.apply(*this, kShapedStyle);
    applyIcon();
}

QXTourResultFrame::~QXTourResultFrame() {
    // wxWidgets requires a window to give up the capture before it is destroyed, which matters
    // when the frame goes in the middle of a drag.
    if (HasCapture()) ReleaseMouse();
}

void QXTourResultFrame::createFromLayout(wxWindow* parent) {
    if (loadLayoutFrame(*this, parent, "ID_TOURRESULT_FRAME")) return;
    wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
    // The window still has to exist, so that it can be shown and closed.
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, frameSize(),
           shape_.hasBitmap() ? kShapedStyle : long(wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT));
}

void QXTourResultFrame::applyIcon() {
    const wxBitmap* bitmap = loadHostBitmap("logo.ico");
    if (!bitmap || !bitmap->IsOk()) return;
    wxIcon icon;
    icon.CopyFromBitmap(*bitmap);
    SetIcon(icon);
}

// The constructor doesn't call this, so the panel has no view until a caller does.
void QXTourResultFrame::attachPanel() {
    panel_ = dynamic_cast<QXTourResultPanel*>(FindWindow(wxXmlResource::GetXRCID("ID_TOURRESULT_PANEL")));
    if (panel_) panel_->attach(view_.get());
}

void QXTourResultFrame::OnLeftDown(wxMouseEvent& event) { drag_.onLeftDown(*this, event, dragStrip()); }

void QXTourResultFrame::OnMotion(wxMouseEvent& event) { drag_.onMotion(*this, event); }

void QXTourResultFrame::OnLeftUp(wxMouseEvent&) { drag_.onLeftUp(*this); }

// wxWidgets sends the double click in place of the second press, so OnLeftDown doesn't start
// another drag here.
void QXTourResultFrame::OnDoubleClick(wxMouseEvent& event) {
    if (dragStrip().Contains(event.GetPosition())) shape_.toggle(*this, kShapedStyle);
}

void QXTourResultFrame::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void QXTourResultFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    const TourResultFacts facts = readTourResultFacts(view_.get());
    // The title depends on the final rank, so it is chosen at show time and not at construction.
    // Without a tournament seat the frame keeps the title it has.
    if (facts.tournamentSeat) SetTitle(loadString("mahjong", tourResultTitleId(facts.finalRank)));
    if (wxWindow* parent = GetParent()) Move(parent->GetPosition() + offsetFromParent());
}

void QXTourResultFrame::OnClose(wxCloseEvent& event) { destroyOrVeto(*this, event); }
