/*
 * Sets up a table window on a fake host and draws frames of it on a real X display.
 * MidGameRound::make() writes one round's messages; the first deals the hand to a client, and all
 * of them are decoded into two models that differ by one discard. The constructor loads the art,
 * deals, opens the window and draws the first frames, leaving any failure in problem_ for ready()
 * to report. Afterwards showRound(), clear() and tickClock() change what the view holds and
 * present() draws it, while startOpening() and advance() play the deal script on a manual clock.
 */
#include "TableBench.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <set>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/utils.h>

#include "model/PlayerAction.h"
#include "model/PlayerStatus.h"
#include "model/UpdateFlags.h"
#include "round_messages.h"
#include "session/core/GS_Gaming.h"
#include "session/core/StateIds.h"
#include "table/art/TRLoaderThread.h"
#include "table/script/DealScript.h"
#include "table/tiles/tblTile.h"
#include "table/view/tlbView.h"
#include "table/widgets/tblShaZhi.h"

namespace {

using namespace testing_round;

constexpr int64_t kGameID = 9001;
constexpr int kTurns = 8;

// The user (seat 0, the dealer) holds 17 known tiles; seat 1 a pung of
// north; the others hidden hands. The wall as the server deals it: 128
// tiles in play, 16 reserved at its tail.
DealSpec dealSpec() {
    // The dealer holds 17 tiles and the others 16 each (seat 1 as 13 hidden and 3 shown), so the
    // dealer can discard before anyone draws.
    const std::vector<uint8_t> mine = {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 112, 116};
    SeatSpec second = hiddenSeat(1, 13);
    for (uint8_t code : {120, 121, 122}) {
        second.tiles.push_back(code);
        second.flags.push_back(makeTileFlag(code == 122 ? 2 : 1, TileGroup::Peng, 0));
    }
    DealSpec deal;
    deal.tileCount = 128;
    deal.seats = {visibleSeat(0, mine), second, hiddenSeat(2, 16), hiddenSeat(3, 16)};
    return deal;
}

vtl::MessagePtr dealMessage() {
    vtl::MessagePtr message = dealSpec().message();
    message->setUInt8(37, 0);
    // The same id goes into the session info in dealRound(), so the deal and the client's session
    // name one game.
    message->setInt64(41, kGameID);
    return message;
}

// Suited and honour tiles no hand shows, in order.
std::vector<uint16_t> unseenTiles() {
    std::set<int> seen = {120, 121, 122};
    for (const SeatSpec& seat : dealSpec().seats)
        for (uint8_t code : seat.tiles) seen.insert(code);
    std::vector<uint16_t> out;
    // Ascending codes, beginning 1, 2, 3, 5, since 0 and 4 are in the user's hand. Discards taken
    // from this list in turn never repeat a tile or use one a hand shows.
    for (int code = 0; code < kFirstFlowerCode; ++code)
        if (!seen.count(code)) out.push_back(static_cast<uint16_t>(code));
    return out;
}

vtl::MessagePtr discardOf(uint8_t seat, uint16_t tile) { return actionMessage(seat, PAT_DISCARD_TILE, tile, 0); }

}  // namespace

MidGameRound MidGameRound::make() {
    MidGameRound round;
    const std::vector<uint16_t> unseen = unseenTiles();
    size_t next = 0;
    round.messages.push_back(dealMessage());
    // Tile 0 is the first in the dealer's hand; giving it up brings the dealer down to 16 like the
    // others.
    round.messages.push_back(discardOf(0, 0));
    for (int turn = 0; turn < kTurns; ++turn) {
        for (uint8_t seat = 1; seat < 4; ++seat) {
            // Another seat's draw arrives hidden, but its discard has to name a real tile.
            round.messages.push_back(drawMessage(seat, kHiddenWire, 0, 0));
            round.messages.push_back(discardOf(seat, unseen[next++]));
        }
        // The user throws back the tile just drawn, so the known hand stays the same through all
        // turns. A turn uses four unseen tiles: 1, 2, 3 for the other seats and 5 for the user in
        // the first.
        const uint16_t drawn = unseen[next++];
        round.messages.push_back(drawMessage(0, drawn, 0, 0));
        round.messages.push_back(discardOf(0, drawn));
    }
    // Leaves the round between a draw and its discard. With 2 messages at the start and 8 in each
    // of 8 turns, this is number 67, and the discard takes the 33rd unseen tile, code 39.
    round.messages.push_back(drawMessage(1, kHiddenWire, 0, 0));
    round.discard = discardOf(1, unseen[next++]);
    return round;
}

SafePtr<GameModel> MidGameRound::model(bool withDiscard) const {
    SafePtr<GameModel> model = GameModel::fromMessage(*messages.front(), nullptr);
    if (!model) return model;
    std::vector<vtl::MessagePtr> actions(messages.begin() + 1, messages.end());
    if (withDiscard) actions.push_back(discard);
    // Messages are applied in order, each to the state the last one left, so one refusal makes the
    // rest meaningless and gives null.
    for (const vtl::MessagePtr& message : actions)
        if (!model->addAction(PlayerAction::fromMessage(*message))) return SafePtr<GameModel>();
    return model;
}

TableBench::TableBench() : files_(BENCH_ART_DIR), round_(MidGameRound::make()) {
    // The table's art from the built resources, its sheets in the render
    // system's caches before the first frame.
    art_ = std::make_unique<MahjongResource>();
    art_->start();
    // Waits for the loader thread to end, so that loading neither runs into the measured frames
    // nor leaves the first ones without pictures.
    if (TRLoaderNotifier* notifier = art_->notifier())
        if (SafePtr<TRLoaderThread> thread = notifier->thread()) thread->join();
    useArt_ = std::make_unique<ScopedWidgetArt>(art_.get());

    problem_ = dealRound();
    // The client starts in STATE_GAME_INIT; moving the clock on by its init time should bring it
    // into play, which the next line checks.
    clock_.advance(GS_Gaming::kGameInitMs);
    if (problem_.empty() && client_->getStateId() != STATE_GAMING) problem_ = "the client is not in play";

    // Both models are made once and kept, so switching between them later is a change of pointer
    // and adds no decoding to a measured frame.
    beforeDiscard_ = round_.model(false);
    afterDiscard_ = round_.model(true);
    if (!beforeDiscard_ || !afterDiscard_) problem_ = "the round's messages do not apply";
    view_.model = beforeDiscard_.get();

    frame_ = new wxFrame(nullptr, wxID_ANY, "table");
    // The frame is the table's parent and destroys it along with itself, so neither pointer is
    // deleted by hand.
    table_ = new tblTable(frame_, wxID_ANY);
    table_->init(&view_);
    renderer_ = dynamic_cast<GDIRenderer*>(table_->getRenderer());
    frame_->Show();
    // Lets the pending window events run before asking whether the table is on the screen.
    wxYield();
    if (!table_->IsShownOnScreen()) problem_ = "the table window is not on the screen";
    if (!table_->getForegroundMovie()) problem_ = "the table has no movies: nothing would be composed";
    if (!renderer_) problem_ = "the table draws through no device-context renderer";
    // The frames below need a working window and renderer. When several checks fail, the last
    // one's text is what ready() gives.
    if (!problem_.empty()) return;
    // The first frames make the layers and the sheets' bitmaps once for the
    // table's life; the frames measured come after them.
    int64_t drawnBefore = 0;
    for (bool cleared : {false, true, false}) {
        view_.cleared = cleared;
        // After the loop this holds the count from before the third frame. That frame follows a
        // cleared one, so it has to draw the table again, and an unchanged count means nothing was
        // drawn.
        drawnBefore = drawnTotal();
        present(true);
    }
    if (shownObjects() == 0 || drawnTotal() == drawnBefore) problem_ = "the table draws nothing";
}

std::string TableBench::dealRound() {
    // The view lets go of the old client before it is released, and gets the new one before the
    // deal is handled. The session info with the game id is also set ahead of the deal.
    view_.show(nullptr);
    client_.reset();
    session_ = fakes::makeSession(vtl::ActiveSession::RingSeat, STATE_GAME_INIT);
    client_ = new RingGameClient(nullptr, session_.get());
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = kGameID;
    info->setMyIndex(0);
    client_->setSessionInfo(info);
    client_->syncState();
    view_.show(client_.get());
    return client_->handleMessage(*round_.messages.front(), 0) == 1 ? std::string() : "the deal was refused";
}

TableBench::~TableBench() {
    // The order matters: the view drops its script pointer before the script goes, and the window
    // goes before the client and the art it draws from. Destroy() on a frame is deferred, so
    // wxYield() gives it the chance to finish while those still exist. useArt_ was made from
    // art_'s pointer and is released first.
    view_.script = nullptr;
    opening_.reset();
    if (frame_) frame_->Destroy();
    wxYield();
    view_.show(nullptr);
    client_.reset();
    useArt_.reset();
    art_.reset();
}

bool TableBench::ready(std::string& reason) const {
    reason = problem_;
    return problem_.empty();
}

void BenchTableView::notifyScriptStep() {
    // The flag stays set for the next redraw even when there is no window to ask for one.
    dirtyFlags |= UPDATE_SCRIPT_STEP;
    if (tableWindow) tableWindow->invalidate();
}

void TableBench::present(bool dirty) {
    // Read before drawing, so that waitForDisplay() can tell whether this frame put anything on
    // the window.
    const long before = table_->getPresentCount();
    if (dirty) table_->invalidate();
    table_->drawOnWindow();
    waitForDisplay(before);
}

void TableBench::waitForDisplay(long presentsBefore) const {
    // A frame that put nothing on the window leaves the display nothing to do.
    if (table_->getPresentCount() == presentsBefore) return;
    // Xlib buffers requests, so drawing calls can return before the server has done them. XSync
    // sends them and waits until they are processed; False keeps the events already queued.
    if (Display* display = wxGetX11Display()) XSync(display, False);
}

void TableBench::tickClock() {
    PlayerStatusPtr active = view_.model ? view_.model->getActivePlayerStatus() : PlayerStatusPtr();
    // Wound up before the tick, so a timer at 1 starts again instead of reaching 0, while one at 2
    // still ticks down to 1.
    if (active && active->Timer < 2) view_.model->resetTimers();
    if (view_.model) view_.model->tickTimers();
    view_.dirtyFlags |= GM_UPDATE_TIMERS;
}

bool TableBench::startOpening(std::string& reason) {
    // The old script goes before the client is replaced. If the new deal fails, no script is left
    // and openingRuns() gives false.
    view_.script = nullptr;
    opening_.reset();
    reason = dealRound();
    const int32_t state = client_->getStateId();
    // No time has passed since the deal, so a client still in its init state is as good as one
    // already in play.
    if (reason.empty() && state != STATE_GAME_INIT && state != STATE_GAMING)
        reason = "the client dealt again is not in the hand (state " + std::to_string(state) + ")";
    if (!reason.empty()) return false;
    opening_ = std::make_unique<DealScript>(&view_);
    view_.script = opening_.get();
    opening_->start();
    present(true);
    return true;
}

int TableBench::openingFrames(int frameMs) const {
    Script::Timeline timeline;
    if (view_.model) buildDealTimeline(*view_.model, timeline);
    const int lastStep = timeline.empty() ? 0 : timeline.rbegin()->first;
    // Rounds up so that the last step gets a frame: a last step at 1001 ms with frames 40 ms apart
    // gives 1040 / 40 = 26. An empty timeline or a frameMs of 0 or less gives 0.
    return frameMs > 0 ? (lastStep + frameMs - 1) / frameMs : 0;
}

bool TableBench::openingRuns() const { return opening_ && !opening_->getTimeline().empty(); }

void TableBench::advance(int ms) {
    // Taken before the clock moves, because the table's frame timer may draw during the advance
    // itself.
    const long before = table_->getPresentCount();
    clock_.advance(ms);
    // The frames the steps asked for, as the event loop draws them.
    wxTheApp->ProcessPendingEvents();
    waitForDisplay(before);
}

void TableBench::showRound(bool afterDiscard, uint32_t flags) {
    view_.cleared = false;
    view_.model = afterDiscard ? afterDiscard_.get() : beforeDiscard_.get();
    // Flags are added to those already waiting, so a change not yet drawn is not lost. Nothing is
    // drawn until the next frame.
    view_.dirtyFlags |= flags;
}

void TableBench::clear() { view_.cleared = true; }

size_t TableBench::shownObjects() const { return sight().shownObjects; }

TableSight TableBench::sight() const {
    TableSight sight;
    for (tblObject* object : table_->getTableView()->getObjects()) {
        // Hidden objects stay in the table's list, so they have to be passed over here. Dice and
        // wall tiles are counted in shownObjects as well.
        if (!object->isVisible()) continue;
        ++sight.shownObjects;
        if (dynamic_cast<tblShaZhi*>(object)) ++sight.dice;
        if (auto* tile = dynamic_cast<tblTile*>(object)) {
            const int32_t style = tile->getDesc().style;
            // The reserved tail counts as part of the wall.
            if (style == STYLE_WALL || style == STYLE_WALL_RESERVED) ++sight.wallTiles;
        }
    }
    return sight;
}

int64_t TableBench::drawnTotal() const { return renderer_ ? renderer_->drawnTotal() : 0; }
