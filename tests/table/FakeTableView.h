/*
 * Stands in for the table view and for the host of its tiles, so that tiles and scripts can run
 * without a window. Calls that matter to a test are recorded in public lists and counters, and the
 * getters answer from public fields the test fills in. The pointers are borrowed: nothing here
 * deletes them, so the test keeps the objects alive.
 */
#pragma once
// A graphical view as the table's tiles and scripts see it: it records what
// they ask of it and answers what a test set up.
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/event.h>

#include "table/TableClientView.h"
#include "table/tiles/TileHost.h"

namespace tabletest {

class FakeTableView : public TableClientView {
public:
    GameClient* getGameClient() override { return client; }
    GameModel* getGameModel() override { return model; }
    SessionInfo* getSessionInfo() override { return nullptr; }
    GameOverRecord* getGameOverRecord() override { return nullptr; }
    int getMySeat() override { return mySeat; }
    void onTableSetCursor(wxSetCursorEvent&) override {}
    void clearDirty() override {}
    void hoverTile(uint16_t tile) override { hovered.push_back(tile); }
    // Only records the request. areTingOptionsShown answers from tingShown, which changes only
    // when the test sets it.
    void showTingOptions(bool show) override { tingShows.push_back(show); }
    void notifyScriptStep() override {
        // Counted before the callback runs, so onStep already sees its own step in the total.
        ++steps;
        if (onStep) onStep();
    }
    Script* getScript() const override { return script; }
    uint32_t getDirtyFlags() const override { return 0; }
    // The last tile passed to hoverTile, or 0xFFFF before the first call.
    uint16_t getHoveredTile() const override { return hovered.empty() ? 0xFFFF : hovered.back(); }
    uint16_t getPreviousTile() const override { return 0xFFFF; }
    bool areTingOptionsShown() const override { return tingShown; }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override {
        autoGang = tingAutoGang;
        ziMoOnly = tingZiMoOnly;
    }
    bool isSoundEnabled() const override { return false; }
    SoundContext* getSoundContext() override { return nullptr; }
    void setTableWindow(ITableWindow*) override {}
    ITableWindow* getTableWindow() const override { return nullptr; }
    wxWindow* getGameFrame() const override { return nullptr; }
    void setRankGameInfo(int, int, int) override {}
    wxEvtHandler* getScriptEventTarget() override { return target; }

    GameClient* client = nullptr;
    GameModel* model = nullptr;
    int mySeat = 0;
    Script* script = nullptr;
    bool tingShown = false;
    bool tingAutoGang = false;
    bool tingZiMoOnly = false;
    wxEvtHandler* target = nullptr;

    std::vector<uint16_t> hovered;
    std::vector<bool> tingShows;
    int steps = 0;
    std::function<void()> onStep;
};

// The table view's side of a tile: the view and the raised hand tile.
class FakeTileHost : public TileHost {
public:
    explicit FakeTileHost(TableClientView* v) : view(v) {}
    TableClientView* getClientView() override { return view; }
    // Kept apart from the view's list of hovered values: setting a tile here adds nothing there.
    tblTile* getHoveredTile() const override { return hoveredTile; }
    void setHoveredTile(tblTile* tile) override { hoveredTile = tile; }

    TableClientView* view;
    tblTile* hoveredTile = nullptr;
};

}  // namespace tabletest
