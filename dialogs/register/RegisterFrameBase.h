#pragma once
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/frame.h>
#include <wx/weakref.h>

#include "windows/helpers/StripDrag.h"
#include "windows/view/GameClientView.h"

class wxActivateEvent;
class wxBitmap;
class wxCloseEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxShowEvent;

// What a registration frame asks of the one panel inside it.
class RegisterPanelLink {
public:
    virtual ~RegisterPanelLink() = default;
    virtual void setView(GameClientView* view) = 0;
    // Tells the movie (or the fields) what the client's state offers, as the
    // window is shown.
    virtual void refresh() = 0;
    // The keyboard focus to the movie, when there is one.
    virtual void focusMovie() {}
};

// The small borderless windows in which a seat buys in, rebuys or registers:
// shaped by a host bitmap, dragged by a strip along their top edge, never
// closed by the system's close command (they go when the client's state
// moves on, or with their view), the title following the client's state.
// The view is held weakly: a window destroyed later by the toolkit never
// reaches a view that has gone.
class QXRegisterFrameBase : public wxFrame {
public:
    // The text shown when the shape bitmap is missing.
    static const wchar_t* const kMissingResourcesText;
    // No border and shaped: the style of a shaped frame, final at creation.
    static constexpr long kShapedStyle = wxBORDER_NONE | wxFRAME_SHAPED;

    ~QXRegisterFrameBase() override;

    // Keeps the view and hands it to the panel.
    void setView(GameClientView* view);
    GameClientView* getView() const { return view_.get(); }
    bool isShaped() const { return shaped_; }
    const wxRect& getDragStrip() const { return dragStrip_; }

protected:
    explicit QXRegisterFrameBase(const wxRect& dragStrip);

    // Creates the frame: shaped by the host bitmap when it is there (the
    // shape first, since the border is final at creation on this toolkit),
    // else with `style` after telling the user through the host's box.
    void createShaped(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                      const wxSize& size, long style, const std::string& shapeFile);
    // The region of the bitmap's non-magenta pixels as the window's shape;
    // an empty bitmap clears the shape.
    bool applyShape(const wxBitmap* bitmap);
    void setPanel(RegisterPanelLink* panel) { panel_ = panel; }
    // The buy-in windows' panel: over the whole frame, in the frame's colour.
    template <class Panel>
    Panel* createPanel(int id) {
        auto* panel = new Panel(this, id, wxPoint(0, 0), wxSize(480, 380), wxBORDER_NONE | wxTAB_TRAVERSAL);
        panel->SetBackgroundColour(wxColour(198, 235, 242));
        setPanel(panel);
        return panel;
    }
    // The panel given, else the first child that is one; null without.
    RegisterPanelLink* getPanelLink();
    // First as the window becomes visible, with or without a view.
    virtual void onShowing() {}
    // After the panel's refresh, as the window becomes visible with a view:
    // the title by the client's state.
    virtual void onBecameVisible();

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnShow(wxShowEvent& event);

private:
    wxRect dragStrip_;
    wxWeakRef<GameClientView> view_;
    RegisterPanelLink* panel_ = nullptr;  // a child window: goes with the frame
    StripDrag drag_;
    bool shaped_ = false;

    wxDECLARE_EVENT_TABLE();
};
