/*
 * Shows either a movie or a clickable notice, and movie_ alone decides which. While it is null the
 * frame paints the notice, shows the hand cursor and opens the download page on a click. Once
 * setMovie has given it a movie, painting draws nothing and mouse and cursor events pass on to the
 * default handling.
 */
#include "dialogs/adverts/QXTourAdvFrame.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/font.h>

#include "dialogs/adverts/AdvertAddresses.h"
#include "dialogs/common/WebBrowser.h"
#include "windows/helpers/WindowHelpers.h"

wxBEGIN_EVENT_TABLE(QXTourAdvFrame, wxFrame)
    EVT_SHOW(QXTourAdvFrame::OnShow)
    EVT_PAINT(QXTourAdvFrame::OnPaint)
    EVT_LEFT_UP(QXTourAdvFrame::OnLeftUp)
    EVT_SET_CURSOR(QXTourAdvFrame::OnSetCursor)
wxEND_EVENT_TABLE()

wxFont QXTourAdvFrame::noticeFont() {
    return wxFont(wxSize(6, 14), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, "Arial");
}

QXTourAdvFrame::~QXTourAdvFrame() {
    // The movie's player window goes before the frame's other children.
    movie_.reset();
}

void QXTourAdvFrame::setMovie(std::unique_ptr<vtl::IFlashContainer> movie) {
    movie_ = std::move(movie);
    Refresh();
}

void QXTourAdvFrame::paintNotice(wxDC& dc) {
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    dc.SetFont(noticeFont());
    dc.SetTextForeground(noticeColour());
    dc.DrawText(loadString("mahjong", kNoticeText), noticePosition());
}

void QXTourAdvFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    // Placed anew at every showing, in screen coordinates: a parent at (100, 50) puts the frame at
    // (369, 401).
    if (wxWindow* parent = GetParent()) Move(parent->GetPosition() + offsetFromParent());
}

void QXTourAdvFrame::OnPaint(wxPaintEvent&) {
    // Made even when a movie leaves nothing to draw: a paint handler must create it, or Windows
    // keeps the area invalid and sends paint events again.
    wxPaintDC dc(this);
    if (!movie_) paintNotice(dc);
}

void QXTourAdvFrame::OnLeftUp(wxMouseEvent& event) {
    if (movie_) {
        event.Skip();
        return;
    }
    openInBrowser(playerDownloadAddress());
}

void QXTourAdvFrame::OnSetCursor(wxSetCursorEvent& event) {
    if (movie_) {
        event.Skip();
        return;
    }
    event.SetCursor(wxCursor(wxCURSOR_HAND));
}
