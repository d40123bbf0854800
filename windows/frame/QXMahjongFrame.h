#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/frame.h>
#include <wx/weakref.h>

#include "windows/frame/QXMahjongPanel.h"
#include "windows/helpers/StripDrag.h"
#include "windows/view/GameClientView.h"

class wxActivateEvent;
class wxCloseEvent;
class wxIconizeEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxMoveEvent;
class wxShowEvent;

// The table window of one game client: a borderless frame shaped by its
// background bitmap, dragged by the 30-pixel strip along its top, holding the
// table panel. Its view makes it on the first show and destroys it when the
// view goes; the frame judges what a close request means for the game in
// hand, keeps the ting option window beside it, and tells the view's sound
// context when it is shown, hidden, activated or deactivated.
//
// The view is held weakly: a frame that outlives its view (the toolkit
// destroys top-level windows later, at idle time) never reaches a view that
// is gone. A frame that is destroyed tells its view, which forgets it and
// everything inside it.
class QXMahjongFrame : public wxFrame {
public:
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 768;
    // The drag strip along the top, in client coordinates.
    static wxRect dragStrip() { return wxRect(0, 0, 1024, 30); }
    // Where the ting option window stands relative to the frame.
    static wxPoint tingOptionOffset() { return wxPoint(537, 511); }
    // No border, shaped: the style of a shaped frame, final at creation.
    static constexpr long kShapedStyle = wxBORDER_NONE | wxFRAME_SHAPED;

    // Only the view and the parent are used: the layout gives the rest, and
    // the background bitmap the size and the shape.
    QXMahjongFrame(GameClientView* view, wxWindow* parent, int id, const wxString& title,
                   const wxPoint& position, const wxSize& size, long style);
    ~QXMahjongFrame() override;

    // Wires the layout's table panel to the view (once, right after
    // construction).
    void attachPanel(GameClientView* view);

    // Goes at once with the panel inside it (the table, the panels, the
    // movies), while the view that asks is still there; the frame itself is
    // deleted later by the toolkit.
    bool Destroy() override;

    GameClientView* getView() const { return view_.get(); }
    QXMahjongPanel* getPanel() const { return panel_.get(); }
    // The background bitmap gave the frame its shape.
    bool isShaped() const { return shaped_; }

    // Asks the game manager to close this table (a request for "mahjong"
    // naming the view). Posted at most once for a frame; nothing without a
    // view or without the host's event dispatcher.
    void requestTableClose();
    bool isTableCloseRequested() const { return closeRequested_; }

private:
    void createFromLayout(wxWindow* parent, const wxBitmap* background);
    void applyBackground(const wxBitmap& background);
    void applyIcon();
    void moveTingOptionWindow(const wxPoint& framePosition);
    void focusChatInput();
    void tearDown();

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnShow(wxShowEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnIconize(wxIconizeEvent& event);

    wxWeakRef<GameClientView> view_;
    wxWeakRef<QXMahjongPanel> panel_;
    StripDrag drag_;
    bool shaped_ = false;
    bool closeRequested_ = false;
    bool tornDown_ = false;

    wxDECLARE_CLASS(QXMahjongFrame);
    wxDECLARE_EVENT_TABLE();
};
