/*
 * Keeps one tblTile per key and shows those that the current phase of the hand calls for. The
 * tiles come from the running deal script, the round model or the game-over record, and are
 * updated in place when their description changes. The two animations move these same tiles, so
 * the Tiles slot has to be built before them. A flight runs from a wall tile to the hand tile just
 * drawn, and the opening slides each side of the wall in.
 */
#include "table/builders/TilesBuilder.h"

#include <array>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/PlayerAction.h"
#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "session/core/StateIds.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/builders/TablePhase.h"
#include "table/builders/TileFlight.h"
#include "table/descs/TableTileDescs.h"
#include "table/descs/WallTileDescs.h"
#include "table/layout/Dice.h"
#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/script/ScriptSteps.h"
#include "table/tiles/tblTile.h"
#include "table/view/tlbView.h"

namespace {

constexpr uint16_t kNoHoveredTile = 0xFFFF;

// Where each side of the wall starts its slide from, by relative seat.
constexpr std::array<TablePoint, kTableSeats> kWallSlideFrom = {
    {{0, TilesBuilder::kWallSlide},
     {TilesBuilder::kWallSlide, 0},
     {0, -TilesBuilder::kWallSlide},
     {-TilesBuilder::kWallSlide, 0}}};

int16_t hoveredCode(const TableClientView& client) {
    // The no-tile value and invalid codes both become kTileInvalid, so the collectors get one
    // value for nothing hovered.
    const uint16_t hovered = client.getHoveredTile();
    return hovered != kNoHoveredTile && isValidTileCode(hovered) ? static_cast<int16_t>(hovered) : kTileInvalid;
}

void setKey(tblPositionKeyframes& keys, int frame, int x, int y, float depth) { keys.keys[frame] = {x, y, depth}; }

}  // namespace

bool collectTableTiles(TableClientView& client, TileDescSet& out) {
    const GameModel* model = client.getGameModel();
    const int32_t state = stateIdOf(client.getGameClient());
    const int bottom = client.getMySeat();
    const DealScript* script = runningDealScript(client);
    // The script is asked first because the model is there during the deal too, and a client
    // already in a play state would otherwise get the tiles of the round in play.
    if (model && script && isHandAtTable(client)) {
        out = collectTilesScript(*model, *script, bottom);
        return true;
    }
    if (model && isPlayState(state)) {
        out = collectTilesGaming(*model, hoveredCode(client), client.areTingOptionsShown(), bottom);
        return true;
    }
    const GameOverRecord* record = client.getGameOverRecord();
    if (record && isAfterHandState(state)) {
        out = collectTilesGameOver(*record, hoveredCode(client), client.areTingOptionsShown(), bottom);
        return true;
    }
    // False leaves out untouched and tells the caller that there is nothing to show, which differs
    // from an empty set.
    return false;
}

TilesBuilder::TilesBuilder(tlbView& view) : TableBuilder(view) {}

TilesBuilder::~TilesBuilder() {
    // The tiles still exist: the last frame puts them back where they stand.
    if (tileMove_) tileMove_->clear(true);
    if (wall_) wall_->clear(true);
}

void TilesBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::Tiles) buildTiles();
    else if (slot == BuilderSlot::TileMoveAnimation) buildTileMoveAnimation();
    else if (slot == BuilderSlot::WallAnimation) buildWallAnimation();
}

tblTile* TilesBuilder::tile(const TileKey& key) const {
    auto it = tiles_.find(key);
    return it == tiles_.end() ? nullptr : it->second;
}

void TilesBuilder::buildTiles() {
    TableClientView* client = clientView();
    if (!client || !client->getGameClient()) return;
    TileDescSet descs;
    if (!collectTableTiles(*client, descs)) return;
    for (const auto& entry : descs) show(entry.second);
    // Whatever made this frame, a flight under way lands now.
    if (tileMove_) tileMove_->finish();
}

void TilesBuilder::show(const TileDesc& desc) {
    // The reference is to the map's own entry: a new key starts as null, and the assignment below
    // stores the tile there. The view owns the tile through adopt, and the map only borrows it.
    tblTile*& tile = tiles_[desc.key()];
    if (!tile) {
        tile = view().adopt(std::make_unique<tblTile>(desc, &view()));
        view().addHitObject(tile);
    } else if (tile->getDesc() != desc) {
        // Setting the description only on a change spares an unchanged tile the work on each
        // build.
        tile->setDesc(desc);
    }
    tile->setVisible(true);
}

tblAnimation& TilesBuilder::freshAnimation(std::unique_ptr<tblAnimation>& animation, int frames) {
    // The animation is created and registered with the view once and then reused, so the pointer
    // the view was given stays valid and is not registered twice.
    if (!animation) {
        animation = std::make_unique<tblAnimation>(frames);
        view().addAnimation(animation.get());
    }
    // The earlier run is ended and its listeners are cleared before the new length is set, so that
    // old keyframes do not go on moving tiles in the new run.
    animation->finish();
    animation->clear(true);
    animation->setFrameCount(frames);
    return *animation;
}

void TilesBuilder::buildTileMoveAnimation() {
    TableClientView* client = clientView();
    // Builds also happen for reasons other than a game step; without this test the last draw would
    // fly again on each of them.
    if (!client || !(client->getDirtyFlags() & GM_UPDATE_STEP)) return;
    if (stateIdOf(client->getGameClient()) != STATE_GAMING) return;
    const GameModel* model = client->getGameModel();
    if (!model || !model->getDeck() || !model->getLastAction()) return;
    if (model->getLastAction()->getType() != PAT_DRAW_TILE) return;
    const auto* draw = dynamic_cast<const DrawAction*>(model->getLastAction().get());
    // The cast result is tested before use, so a missing draw or a missing hand both end here.
    const HandPtr hand = draw ? model->getHand(draw->getSeat()) : HandPtr();
    if (!hand) return;

    const int bottom = client->getMySeat();
    TileKey target{};
    if (!drawnTileKey(*hand, draw->getTileCode(), relativeSeat(draw->getSeat(), bottom), target)) return;
    // Only a tile on the table this frame lands; a kept one from earlier
    // frames stays hidden.
    tblTile* moving = tile(target);
    if (!moving || !moving->isVisible()) return;
    // The deck counts from the start of the deal, so the dice and the bottom seat are needed to
    // find the place in the wall as this player sees it.
    const int index = drawnWallIndex(*model->getDeck(), dealStartIndex(model->getDices(), bottom),
                                     draw->getFromFront() != 0);
    // The wall tile as the wall showed it: a tile of the tail may only ever
    // have stood in the reserved end (a round joined without its opening).
    tblTile* wallTile = tile(makeWallTileDesc(index, false).key());
    if (!wallTile) wallTile = tile(makeWallTileDesc(index, true).key());
    if (!wallTile) return;

    // The offsets run from wall to hand. With the wall tile at (100, 50) and the hand tile at
    // (400, 450) they are 300 and 400, and at speed 1000 t is 500.
    const int dx = moving->getDesc().x - wallTile->getDesc().x;
    const int dy = moving->getDesc().y - wallTile->getDesc().y;
    const int t = flightMs(dx, dy, tableMetrics().tileMoveSpeed);
    // The flight time in milliseconds serves directly as the frame count, so the keys below are
    // set in milliseconds.
    tblAnimation& animation = freshAnimation(tileMove_, t);
    auto* fromWall = new tblPositionKeyframes;
    fromWall->addObject(wallTile);
    setKey(*fromWall, 0, 0, 0, kFlightDepth);
    // The wall tile reaches the hand one frame before the end and is back at offset 0 on frame t,
    // so it is left standing in its own place.
    setKey(*fromWall, t - 1, dx, dy, kFlightDepth);
    setKey(*fromWall, t, 0, 0, 0.0f);
    auto* intoHand = new tblPositionKeyframes;
    intoHand->addObject(moving);
    // The hand tile's offsets are negated because it starts over the wall tile: in the example,
    // 400 - 300 and 450 - 400 give (100, 50). Both tiles thus follow the same path.
    setKey(*intoHand, 0, -dx, -dy, kFlightDepth);
    setKey(*intoHand, t - 1, 0, 0, kFlightDepth);
    setKey(*intoHand, t, 0, 0, 0.0f);
    auto* flip = new tblFlipKeyframes;
    // The wall tile is the one shown up to t - 1, and the hand tile takes over on the last frame,
    // when both offsets are 0.
    flip->setKeyframe(0, wallTile);
    flip->setKeyframe(t - 1, wallTile);
    flip->setKeyframe(t, moving);
    animation.addListener(fromWall);
    animation.addListener(intoHand);
    animation.addListener(flip);
    moving_ = moving;
    animation.start();
}

void TilesBuilder::buildWallAnimation() {
    TableClientView* client = clientView();
    if (!client || !(client->getDirtyFlags() & UPDATE_SCRIPT_STEP)) return;
    // Only the step that shows the wall starts the slide; the other script steps leave it alone.
    if (!currentScriptStep(*client, STEP_SHOW_WALL)) return;
    const int speed = tableMetrics().wallSpeed;
    // Multiplying before the division keeps the milliseconds: 100 pixels at speed 400 give 250,
    // while dividing first would give 0. A speed that is not positive gives 0 frames.
    const int frames = speed > 0 ? kWallSlide * 1000 / speed : 0;
    tblAnimation& animation = freshAnimation(wall_, frames);
    std::array<tblPositionKeyframes*, kTableSeats> sides{};
    for (int r = 0; r < kTableSeats; ++r) {
        sides[r] = new tblPositionKeyframes;
        setKey(*sides[r], 0, kWallSlideFrom[r].x, kWallSlideFrom[r].y, kFlightDepth);
        // Keys are offsets from each tile's own place, so ending at 0 puts a whole side where it
        // belongs whatever the positions of its tiles.
        setKey(*sides[r], frames, 0, 0, 0.0f);
        animation.addListener(sides[r]);
    }
    for (const auto& entry : tiles_) {
        tblTile* tile = entry.second;
        const TileDesc& desc = tile->getDesc();
        // The map keeps tiles from earlier frames as well, so hidden ones are passed over. The
        // seat range is checked because it indexes sides.
        if (desc.style != STYLE_WALL || desc.seat < 0 || desc.seat >= kTableSeats || !tile->isVisible()) continue;
        sides[desc.seat]->addObject(tile);
    }
    animation.start();
}
