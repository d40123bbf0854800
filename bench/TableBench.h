#pragma once
// A mid-game table as the user sees it: a ring seat's client in play on the
// testbed's host objects, the table's built art, and a table window shown
// in a frame of its own. The table is drawn from one of two round models
// decoded from the same game's messages: the round up to a draw, and the
// same round one discard later. Each opening follows a new deal to a new
// client, as at a real table: a client left in play while the clock runs on
// hears nothing from its server and leaves the round.
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "FakeGameView.h"
#include "FakeHost.h"
#include "FolderResources.h"
#include "model/GameModel.h"
#include "scene/GDIRenderer.h"
#include "session/ring/RingGameClient.h"
#include "table/art/MahjongResource.h"
#include "table/art/WidgetArt.h"
#include "table/script/Script.h"
#include "table/window/tblTable.h"
#include "vtl/Clock.h"
#include "vtl/Message.h"

// The server's messages of one round: the deal, then eight turns of every
// seat, the last seat's draw; `discard` is the discard that follows it.
struct MidGameRound {
    std::vector<vtl::MessagePtr> messages;
    vtl::MessagePtr discard;

    static MidGameRound make();
    // The round model after the messages (and the discard, when asked);
    // null when a message would not apply.
    SafePtr<GameModel> model(bool withDiscard) const;
};

// What the table shows in a frame: its objects shown, the dice among them
// and the wall's tiles.
struct TableSight {
    size_t shownObjects = 0;
    int dice = 0;
    int wallTiles = 0;
};

// The table's view: it shows the chosen round model of the client in play,
// or nothing at all while the table is cleared. Each step of an opening
// script asks the table for a frame, as the game windows' view does.
class BenchTableView : public tabletest::FakeGameView {
public:
    GameClient* getGameClient() override { return cleared ? nullptr : FakeGameView::getGameClient(); }
    GameModel* getGameModel() override { return cleared ? nullptr : model; }
    void notifyScriptStep() override;

    GameModel* model = nullptr;
    bool cleared = false;
};

class TableBench {
public:
    TableBench();
    ~TableBench();
    TableBench(const TableBench&) = delete;
    TableBench& operator=(const TableBench&) = delete;

    // False, with the reason, when the table could not be set up.
    bool ready(std::string& reason) const;

    // One frame drawn on the shown window as a redraw request draws it:
    // rebuilt from the client when dirty, then composed, what changed put
    // on the window, and waited for until the display has it (when the
    // frame put anything there).
    void present(bool dirty);
    // The table shows the round after the draw, or one discard later.
    void showRound(bool afterDiscard, uint32_t flags);
    // The table shows nothing (every object hidden) in the next frame.
    void clear();
    // The turn clock of the round shown ticks one second (wound up again
    // before it runs out).
    void tickClock();
    // The round is dealt again to a new client and its opening (dice,
    // wall, deal) starts; false, with the reason, when the client is not
    // in the hand afterwards.
    bool startOpening(std::string& reason);
    // The frames one opening plays, frameMs apart, from its first step to
    // its last.
    int openingFrames(int frameMs) const;
    // False once the opening has played its last step.
    bool openingRuns() const;
    // Time passes on the table's clock: the opening's steps, the frame the
    // table's frame timer draws and those its steps asked for, waited for
    // until the display has them.
    void advance(int ms);

    size_t shownObjects() const;
    TableSight sight() const;
    // The pictures and texts the renderer drew in every frame so far.
    int64_t drawnTotal() const;

private:
    // A new client of a new session takes the round's deal; the reason
    // when it refused it.
    std::string dealRound();
    // Waits until the display has done every drawing asked of it since the
    // table's count of frames put on the window stood at presentsBefore.
    void waitForDisplay(long presentsBefore) const;

    fakes::FakeHost host_;
    tabletest::ScopedResourceManager files_;
    vtl::ManualClock clock_;
    std::unique_ptr<MahjongResource> art_;
    std::unique_ptr<ScopedWidgetArt> useArt_;
    SafePtr<vtl::ActiveSession> session_;
    SafePtr<RingGameClient> client_;
    MidGameRound round_;
    SafePtr<GameModel> beforeDiscard_;
    SafePtr<GameModel> afterDiscard_;
    BenchTableView view_;
    std::unique_ptr<Script> opening_;
    wxFrame* frame_ = nullptr;
    tblTable* table_ = nullptr;
    GDIRenderer* renderer_ = nullptr;
    std::string problem_;
};
