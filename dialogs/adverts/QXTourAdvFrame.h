#pragma once
#include <memory>

#include <wx/frame.h>

#include "vtl/FlashContainer.h"

class wxDC;
class wxFont;
class wxMouseEvent;
class wxPaintEvent;
class wxSetCursorEvent;
class wxShowEvent;

// A satellite frame beside the table window that shows an advertising
// movie; without a movie it shows a notice that leads to the movie
// player's download page. Made in two steps, as the toolkit's frame is
// (Create).
class QXTourAdvFrame : public wxFrame {
public:
    static wxPoint offsetFromParent() { return wxPoint(269, 351); }
    static wxPoint noticePosition() { return wxPoint(30, 30); }
    static wxColour noticeColour() { return wxColour(3, 147, 255); }
    static constexpr int kNoticeText = 659;
    static wxFont noticeFont();

    ~QXTourAdvFrame() override;

    // The frame owns the movie from now on (null: none).
    void setMovie(std::unique_ptr<vtl::IFlashContainer> movie);
    vtl::IFlashContainer* getMovie() const { return movie_.get(); }
    // What the paint draws without a movie, into any context: a rectangle
    // over the client area with the context's pen and brush, and the notice.
    void paintNotice(wxDC& dc);

private:
    void OnShow(wxShowEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    std::unique_ptr<vtl::IFlashContainer> movie_;

    wxDECLARE_EVENT_TABLE();
};
