/*
 * Shows the latest discard enlarged at its seat, using a single widget that is given a new tile
 * and seat at each build. readLastDiscard picks the source: the round model during play, the
 * game-over record after the hand. It works in absolute seats, and build() turns the result into a
 * relative one.
 */
#include "table/builders/LastDiscardBuilder.h"

#include <memory>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/builders/TablePhase.h"
#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/tiles/tblDiscardTile.h"
#include "table/view/tlbView.h"
#include "vtl/Log.h"

namespace {

// No seat has claimed the discard for a chow, pung or kong: its seat's
// discards still end with it, or the hand was won on it (the winning tile
// stays shown by its discarder, as after the settlement).
bool isUnclaimed(const GameModel& model, const Tile& tile) {
    // The discard counts as unclaimed while its code still matches the last one in the discarder's
    // own hand.
    const HandPtr hand = model.getHand(tile.getOrigin());
    const TilePtr last = hand ? hand->getLastDiscard() : TilePtr();
    if (last && last->getCode() == tile.getCode()) return true;
    return model.isWon() && model.getAT() && model.getAT()->getCode() == tile.getCode();
}

}  // namespace

bool readLastDiscard(TableClientView& client, int16_t& code, int& seat) {
    const GameModel* model = client.getGameModel();
    const GameClient* game = client.getGameClient();
    const GameOverRecord* record = client.getGameOverRecord();
    // A model without a game client is treated as in play. Once this branch is taken it decides
    // alone: a claimed discard shows nothing and the record is not consulted.
    if (model && (!game || isPlayState(stateIdOf(game)))) {
        const TilePtr& tile = model->getLastDiscard();
        if (!tile || !isUnclaimed(*model, *tile)) return false;
        code = tile->getCode();
        seat = tile->getOrigin();
    } else if (record && isAfterHandState(stateIdOf(game))) {
        if (!record->isWonOnDiscard() || record->isFireTileTaken()) return false;
        code = record->FireTile;
        seat = record->FirePosition;
    } else {
        return false;
    }
    // By now code and seat are already written, so a caller must go by the return value and ignore
    // both after false.
    if (code < 0 || code >= kFirstFlowerCode || seat < 0 || seat >= kTableSeats) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No latest discard shown for tile " << code << " of seat " << seat;
        return false;
    }
    return true;
}

void LastDiscardBuilder::build(BuilderSlot) {
    TableClientView* client = clientView();
    int16_t code = kTileInvalid;
    int seat = 0;
    if (!client || !readLastDiscard(*client, code, seat)) return;
    if (!discard_) discard_ = view().adopt(std::make_unique<tblDiscardTile>());
    discard_->setDiscard(code, relativeSeat(seat, client->getMySeat()));
    discard_->setVisible(true);
}
