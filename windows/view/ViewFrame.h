#pragma once
#include <cstdint>

class GameClientView;
class ITableWindow;
class QXMahjongFrame;
class RankInfoTarget;
class RankPanelLink;
class SystemPanelLink;
class TitlePanelLink;
class wxWindow;

// What registers itself with the view from inside its table window (the
// table, the panels, the rank-info movie); all of it goes with the window.
struct FrameInside {
    ITableWindow* table = nullptr;
    RankPanelLink* rankPanel = nullptr;
    wxWindow* playerPanel = nullptr;
    SystemPanelLink* systemPanel = nullptr;
    wxWindow* chatPanel = nullptr;
    TitlePanelLink* titlePanel = nullptr;
    RankInfoTarget* rankInfoMovie = nullptr;
};

// A view's table window with what is inside it, and the update flags the
// table has yet to draw. The window is made on its first show and stays
// until the view goes; hiding never deletes.
class ViewFrame {
public:
    explicit ViewFrame(GameClientView& view) : view_(view) {}

    void show(bool show);
    QXMahjongFrame* get() const { return frame_; }
    // The table window as a parent of boxes and windows; null without one.
    wxWindow* window() const;
    bool isShown() const;
    bool isRankPanelShown() const;
    bool isTitlePanelShown() const;
    // The window is going: it and everything inside it are forgotten. False,
    // nothing forgotten, for any other window.
    bool forget(wxWindow* frame);

    FrameInside inside;

    // Every update flag since the table last drew; the table clears them.
    uint32_t getDirtyFlags() const { return dirtyFlags_; }
    void clearDirty() { dirtyFlags_ = 0; }
    void markDirty(uint32_t flags) { dirtyFlags_ |= flags; }
    // The table draws again (nothing while it does not exist).
    void invalidateTable();

private:
    GameClientView& view_;
    QXMahjongFrame* frame_ = nullptr;
    uint32_t dirtyFlags_ = 0;
};

// The window exists and is shown.
bool isShownWindow(const wxWindow* window);
