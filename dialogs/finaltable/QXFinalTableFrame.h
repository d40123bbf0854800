#pragma once
#include <wx/frame.h>

#include "windows/DialogFactory.h"
#include "windows/helpers/StripDrag.h"

class QXFinalTablePanel;

// The tournament's final table as a borderless satellite of the table
// window, shaped by its background picture and dragged by a strip along its
// top. Its buttons only hide it; it goes with the table window.
class QXFinalTableFrame : public wxFrame, public FinalTableWindow {
public:
    static constexpr long kShapedStyle = 0x20001a;  // no border, shaped, on its parent, no task-bar button
    static constexpr int kDragStripHeight = 30;

    QXFinalTableFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                      const wxSize& size, long style);
    ~QXFinalTableFrame() override;

    // FinalTableWindow
    wxWindow* getWindow() override { return this; }
    void setTournament(int64_t tourId) override;

    QXFinalTablePanel* getPanel() const { return panel_; }
    // The background picture gave the frame its shape.
    bool isShaped() const { return shaped_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnNothing(wxEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnHide(wxCommandEvent& event);

    QXFinalTablePanel* panel_ = nullptr;
    const wxBitmap* background_ = nullptr;  // the host's
    StripDrag drag_;
    bool shaped_ = false;
};
