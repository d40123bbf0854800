#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/frame.h>
#include <wx/weakref.h>

#include "dialogs/common/FrameShape.h"
#include "windows/helpers/StripDrag.h"
#include "windows/view/GameClientView.h"

class QXTourResultPanel;
class wxCloseEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxShowEvent;

// The tournament result window of a user whose tournament is over: a
// borderless frame from the layout, shaped by its background and floating
// on the table window, whose child it is. It is dragged by the strip along
// its top, a double click there takes the shape off or puts it back, and it
// stays open on a close request (its own buttons lead back to the lobby).
class QXTourResultFrame : public wxFrame {
public:
    static wxRect dragStrip() { return wxRect(0, 0, 400, 30); }
    static wxPoint offsetFromParent() { return wxPoint(260, 210); }
    static constexpr long kShapedStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT;
    static wxSize frameSize() { return wxSize(400, 360); }

    // Only the view and the parent count; the rest comes from the layout.
    QXTourResultFrame(GameClientView* view, wxWindow* parent, int id, const wxString& title,
                      const wxPoint& position, const wxSize& size, long style);
    ~QXTourResultFrame() override;

    // The panel of the layout is attached to the frame's view.
    void attachPanel();

    QXTourResultPanel* getPanel() const { return panel_; }
    GameClientView* getView() const { return view_.get(); }
    bool isShaped() const { return shape_.isShaped(); }

private:
    void createFromLayout(wxWindow* parent);
    void applyIcon();

    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnShow(wxShowEvent& event);
    void OnClose(wxCloseEvent& event);

    wxWeakRef<GameClientView> view_;
    QXTourResultPanel* panel_ = nullptr;
    FrameShape shape_;
    StripDrag drag_;

    wxDECLARE_EVENT_TABLE();
};
