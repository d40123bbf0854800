/*
 * Walks a round or a settlement record and stops at the first count that does not fit its tiles.
 * The round check and the settlement check both pass each hand they find to the hand check, so a
 * hand obeys the same rules in either place. Their text forms are built and thrown away, only to
 * run the printing code on the same data. The tile collector checks nothing and just gathers
 * codes.
 */
#include "ModelInvariants.h"

#include "FuzzSupport.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/Hand.h"

namespace fuzz {

void checkHand(const Hand& hand) {
    FUZZ_REQUIRE(hand.getMyOrigin() < 4, "seat " << int(hand.getMyOrigin()));
    FUZZ_REQUIRE(hand.getGroups().size() <= hand.getMaxGroups(), hand.dump());
    // A hidden hand's draw does not test the bound (its count is the
    // server's word); the table lays out no more than a hand holds.
    if (!hand.isHidden()) FUZZ_REQUIRE(hand.getMeasure() <= hand.getMaxTiles(), hand.dump());
    // Summed afresh from the groups: groups of 3 and 4 tiles must give a melded counter of 7.
    size_t melded = 0;
    for (const TileGroupPtr& group : hand.getGroups()) {
        FUZZ_REQUIRE(group->size() <= TileGroup::kMaxTiles, group->toString());
        melded += group->size();
    }
    FUZZ_REQUIRE(melded == hand.getMelded(), hand.dump());
    for (int kind = 0; kind < kKindCount; ++kind)
        FUZZ_REQUIRE(hand.getCountOfKind(kind) <= 4, "kind " << kind << hand.dump());
    if (!hand.isHidden()) {
        // Only an open hand must hold one tile object for each tile its free counter claims.
        FUZZ_REQUIRE(hand.getFreeTiles().size() == hand.getFree(), hand.dump());
        for (const TilePtr& tile : hand.getFreeTiles())
            FUZZ_REQUIRE(isValidTileCode(tile->getCode()) && !tile->isFlower(), hand.dump());
    }
    (void)hand.toString();
}

void checkModel(const GameModel& model) {
    for (int kind = 0; kind < kVisibleKindCount; ++kind)
        FUZZ_REQUIRE(model.getVisibleCount(kind) <= 4,
                     "kind " << kind << " seen " << model.getVisibleCount(kind) << " times");
    for (int seat = 0; seat < GameModel::kSeats; ++seat)
        if (HandPtr hand = model.getHand(seat)) checkHand(*hand);
    (void)model.toString();
}

void checkGameOver(const GameOverRecord& record) {
    for (int seat = 0; seat < GameOverRecord::kSeats; ++seat)
        if (record.hands[seat]) checkHand(*record.hands[seat]);
    (void)record.toString();
    (void)record.printRecord();
}

std::vector<int16_t> tilesOf(const GameModel& model) {
    std::vector<int16_t> codes;
    for (int seat = 0; seat < GameModel::kSeats; ++seat) {
        HandPtr hand = model.getHand(seat);
        // A seat without a hand adds nothing; codes held more than once stay repeated in the list.
        if (!hand) continue;
        for (const TilePtr& tile : hand->getAllTiles()) codes.push_back(tile->getCode());
        for (const TilePtr& tile : hand->getDiscards()) codes.push_back(tile->getCode());
    }
    return codes;
}

}  // namespace fuzz
