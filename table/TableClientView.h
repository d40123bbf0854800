#pragma once
#include <cstdint>

class GameClient;
class GameModel;
class GameOverRecord;
class ITableWindow;
class Script;
class SessionInfo;
class SoundContext;
class wxEvtHandler;
class wxSetCursorEvent;
class wxWindow;

// What the table, its tiles, its opening scripts and its sound context need
// of the graphical view that owns them. The game windows implement it; the
// table never sees more of them.
class TableClientView {
public:
    virtual ~TableClientView() = default;

    // The client whose table this is, and its records; each may be null.
    virtual GameClient* getGameClient() = 0;
    virtual GameModel* getGameModel() = 0;
    virtual SessionInfo* getSessionInfo() = 0;
    virtual GameOverRecord* getGameOverRecord() = 0;
    // The seat the table is drawn from: the user's, or the observed one; -1
    // when unknown.
    virtual int getMySeat() = 0;

    // The table's cursor: a wait cursor while a script runs, in busy states
    // and while a game action of the user waits for its reply.
    virtual void onTableSetCursor(wxSetCursorEvent& event) = 0;
    // After each redraw: the accumulated update flags go back to 0.
    virtual void clearDirty() = 0;
    // The hand tile under the pointer (0xFFFF for none).
    virtual void hoverTile(uint16_t tile) = 0;
    virtual void showTingOptions(bool show) = 0;
    // After each step a script executed.
    virtual void notifyScriptStep() = 0;

    // The running opening script, null when none (tiles take no clicks then).
    virtual Script* getScript() const = 0;
    // Every update flag since the table last drew.
    virtual uint32_t getDirtyFlags() const = 0;
    // The hovered hand tile and the one before it (0xFFFF for none).
    virtual uint16_t getHoveredTile() const = 0;
    virtual uint16_t getPreviousTile() const = 0;
    virtual bool areTingOptionsShown() const = 0;
    // The ting option window's two flags, read with a ting declaration; both
    // false while the window is not shown.
    virtual void getTingFlags(bool& autoGang, bool& ziMoOnly) const = 0;
    virtual bool isSoundEnabled() const = 0;
    virtual SoundContext* getSoundContext() = 0;

    // Written by the table when it is initialised; null before.
    virtual void setTableWindow(ITableWindow* window) = 0;
    virtual ITableWindow* getTableWindow() const = 0;
    // The game frame: the owner named in every call to the sound service;
    // null until first shown.
    virtual wxWindow* getGameFrame() const = 0;
    // The rank-info movie's "setGameInfo"; nothing while there is no movie.
    virtual void setRankGameInfo(int first, int second, int third) = 0;
    // Where a script posts its finished event (EVT_SCRIPT_FINISHED).
    virtual wxEvtHandler* getScriptEventTarget() = 0;
};
