/*
 * Gathers the tiles of the whole table for one frame, from the game model, the game-over record or
 * the opening script. Each collector puts down the wall first, if there is one, and then adds the
 * seats in order, leaving the placing of a seat's tiles to the seat collectors. What differs is
 * where the wall and the drawn tile come from and which hands count as face up.
 */
#include "table/descs/TableTileDescs.h"

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "table/descs/SeatTileDescs.h"
#include "table/descs/WallTileDescs.h"
#include "table/layout/Dice.h"
#include "table/layout/WallLayout.h"
#include "table/script/DealScript.h"

namespace {

TileDescSet wallAfterDeal(const Deck& deck, const std::array<uint8_t, 4>& dice, int bottom) {
    const DiceTotals totals = diceTotals(dice);
    return makeWallAfterDeal(deck, totals.first, totals.second, bottom);
}

// Once the deal's front counter has reached `front`, the wall tile `offset`
// indexes from the deal's start is gone too; by the number of hands.
struct TakenAhead {
    int front;
    int offset;
};

// Any count other than 4 or 3 gets the last pair.
TakenAhead takenAhead(int hands) {
    if (hands == 4) return {49, 52};
    if (hands == 3) return {37, 38};
    return {25, 26};
}

}  // namespace

TileDescSet collectTilesGaming(const GameModel& model, int16_t selectedCode, bool tingChoice,
                               int bottom) {
    TileDescSet table;
    // Without a deck the table has no wall, but the seats are still collected.
    if (model.getDeck()) table = wallAfterDeal(*model.getDeck(), model.getDices(), bottom);
    for (int seat = 0; seat < GameModel::kSeats; ++seat) {
        const HandPtr hand = model.getHand(seat);
        const PlayerStatusPtr status = model.getPlayerStatus(seat);
        if (!hand || !status) continue;
        const TilePtr drawn = model.getDrawnTile(seat);
        const int16_t drawnCode = drawn ? drawn->getCode() : kTileInvalid;
        // The bottom seat's own hand stands; another seat's hand lies open once its tiles are
        // known.
        const bool faceUp = seat != bottom && !hand->isHidden();
        collectSeatTiles(*hand, status.get(), drawnCode, selectedCode, tingChoice, bottom, faceUp,
                         table);
    }
    return table;
}

TileDescSet collectTilesGameOver(const GameOverRecord& record, int16_t selectedCode,
                                 bool tingChoice, int bottom) {
    TileDescSet table;
    if (record.deck) table = wallAfterDeal(*record.deck, record.dice, bottom);
    for (int seat = 0; seat < GameOverRecord::kSeats; ++seat) {
        const HandPtr hand = record.getHand(seat);
        const PlayerStatusPtr status = record.getPlayerStatus(seat);
        if (!hand || !status) continue;
        const TilePtr& winning = hand->getWinningTile();
        // Passing the winning tile as the drawn one makes the hand collector hold back a free tile
        // of that code, so the tile is not shown both in the row and in the drawn slot. Other
        // seats have no drawn tile.
        const int16_t drawnCode =
            seat == record.HUPosition && winning ? winning->getCode() : kTileInvalid;
        collectSeatTiles(*hand, status.get(), drawnCode, selectedCode, tingChoice, bottom, true,
                         table);
    }
    return table;
}

TileDescSet collectTilesScript(const GameModel& model, const DealScript& script, int bottom) {
    TileDescSet table;
    if (script.isWallShown()) {
        const int start = dealStartIndex(model.getDices(), bottom);
        table = script.hasDealBegun() ? wallAfterDeal(*script.getDeck(), model.getDices(), bottom)
                                      : makeFullWall();
        const TakenAhead taken = takenAhead(model.countHands());
        // The deck is read here even before the deal has begun, so the script must have one
        // whenever its wall is shown. With four hands, a Front of 49 or more removes the tile at
        // start + 52; the descriptor is made just for its key.
        if (script.getDeck()->Front >= taken.front)
            table.erase(makeWallTileDesc(start + taken.offset, false).key());
    }
    for (int seat = 0; seat < DealScript::kSeats; ++seat) {
        const DealScript::Tiles& tiles = script.getHand(seat);
        // A seat with no tiles dealt yet is skipped whole, flowers included.
        if (tiles.empty()) continue;
        const HandPtr hand = model.getHand(seat);
        // A seat without a hand in the model counts as hidden, so its tiles show as backs.
        const bool hidden = !hand || hand->isHidden();
        const bool faceUp = !script.areHandsFaceDown() && seat != bottom && !hidden;
        collectSeatTilesScript(tiles, script.getFlowers(seat), script.areHandsFaceDown(), hidden, seat,
                               bottom, faceUp, table);
    }
    return table;
}
