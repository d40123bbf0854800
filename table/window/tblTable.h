#pragma once
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/region.h>
#include <wx/window.h>

#include "table/ITableWindow.h"
#include "vtl/FlashContainer.h"
#include "vtl/Time.h"
#include "vtl/Timer.h"

class MouseHelper;
class Renderer;
class TableClientView;
class TableFrameCheck;
class tlbView;
class wxMouseEvent;
class wxPaintEvent;
class wxSetCursorEvent;
class wxSizeEvent;
class wxEraseEvent;

// The child window the game table is drawn in. It composes three layers of
// 1003 x 698 pixels: the background movie, the scene the table view keeps and
// the renderer draws, and the foreground movie ("action.swf"), which also
// gets every event of the window first. It turns mouse events into the mouse
// states of the scene object under the pointer and runs the frame timer that
// animates the scene. GUI thread only.
class tblTable : public wxWindow, public ITableWindow {
public:
    static constexpr int kWidth = 1003;
    static constexpr int kHeight = 698;
    static constexpr int kFrameTimerId = 117;
    static constexpr int kInitialFrameInterval = 30;
    // The scene layer's first fill.
    static constexpr unsigned char kSceneRed = 112;
    static constexpr unsigned char kSceneGreen = 89;
    static constexpr unsigned char kSceneBlue = 57;
    // The part of the window the table never paints.
    static wxRect excludedArea() { return wxRect(wxPoint(839, 1), wxPoint(1001, 588)); }

    tblTable(wxWindow* parent, int id);
    ~tblTable() override;

    // Binds the table to its view (once): sizes it, makes its movies, its
    // renderer and its table view, and starts the frame timer.
    void init(TableClientView* view);

    // ITableWindow
    void invalidate() override;
    void showChat(const ChatAction& action, GameClient* client) override;
    vtl::IFlashContainer* getBackgroundMovie() override { return background_.get(); }
    vtl::IFlashContainer* getForegroundMovie() override { return foreground_.get(); }

    // One frame composed and put into the target, which holds the frame
    // put there last: only what changed is drawn and copied into it.
    void renderFrame(wxDC& target);
    // One frame composed and put on the window, as the frame timer and a
    // redraw request draw theirs: only what changed is drawn and copied to
    // the window; a frame that changed nothing takes no device context.
    void drawOnWindow();
    // Advances the animations by the milliseconds since the last step.
    bool tickAnimations();
    // One tick of the frame timer.
    void onFrameTimer();

    TableClientView* getClientView() const { return view_; }
    tlbView* getTableView() const { return tableView_.get(); }
    Renderer* getRenderer() const { return renderer_; }
    MouseHelper* getMouseHelper() const { return mouse_.get(); }
    const vtl::Timer& getFrameTimer() const { return frameTimer_; }
    int getFrameInterval() const { return frameInterval_; }
    bool isDirty() const { return dirty_; }
    // Composed, not yet on the window (a paint may draw elsewhere, such as
    // into a picture of the window, so what it composed follows it).
    const vtl::ChangeSet& getUnpresented() const { return unpresented_; }
    // How many times a frame put something into a target so far.
    long getPresentCount() const { return presents_; }
    // The layers once made (null before).
    const wxBitmap* getCompositionLayer() const { return layerBitmap(composition_); }
    const wxBitmap* getBackgroundLayer() const { return layerBitmap(backgroundLayer_); }
    const wxBitmap* getSceneLayer() const { return layerBitmap(scene_); }

protected:
    // Every event goes to the foreground movie before the window handles it.
    bool TryBefore(wxEvent& event) override;

private:
    struct Layer {
        wxBitmap bitmap;
        std::unique_ptr<wxMemoryDC> dc;
    };
    static const wxBitmap* layerBitmap(const Layer& layer) { return layer.dc ? &layer.bitmap : nullptr; }
    // Made on first use, compatible with the target; true when made now.
    static bool makeLayer(Layer& layer, const wxDC* target);
    static void releaseLayer(Layer& layer);

    void createMovies();
    void sendUserInfo();
    // Rebuilds or updates the scene and composes the layers; hidden: the
    // objects were hidden for this frame already. Adds what the frame
    // changed to what is still to be put on the window.
    // target: what the layers are made compatible with (may be null).
    void composeFrame(bool hidden, const wxDC* target);
    void composeLayers(bool dirty, bool firstFrame);
    // Copies the composed picture through the region into the target,
    // within the area the table paints.
    void present(wxDC& target, const wxRegion& region);
    static wxRegion coverOf(const vtl::ChangeSet& changed);
    // A frame of the window's own comes soon (once, however often asked).
    void postFrame();
    // After each frame, while the frame check runs.
    void checkFrame();

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    TableClientView* view_ = nullptr;
    std::unique_ptr<tlbView> tableView_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<MouseHelper> mouse_;
    Layer composition_;
    Layer backgroundLayer_;
    Layer scene_;
    vtl::Timer frameTimer_;
    int frameInterval_ = kInitialFrameInterval;
    vtl::Time lastTick_;
    bool dirty_ = false;
    std::unique_ptr<vtl::IFlashContainer> background_;
    std::unique_ptr<vtl::IFlashContainer> foreground_;
    bool timerFrame_ = false;
    vtl::ChangeSet unpresented_;
    bool framePosted_ = false;
    long presents_ = 0;
    std::unique_ptr<TableFrameCheck> check_;

    wxDECLARE_CLASS(tblTable);
    wxDECLARE_EVENT_TABLE();
};
