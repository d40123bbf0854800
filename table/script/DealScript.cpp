/*
 * Keeps the deal's own picture of the round: a wall, four hands and their flowers, which the step
 * methods change as the script plays. The tiles themselves come from the caller; the deck here
 * just counts how many have left the front and the rear.
 */
#include "table/script/DealScript.h"

#include <algorithm>

#include "model/GameModel.h"
#include "model/TileNames.h"
#include "table/TableClientView.h"
#include "vtl/Log.h"

namespace {

// The getters return references, so a seat out of range needs an empty list that outlives the
// call.
const DealScript::Tiles kNoTiles;

bool isSeat(int seat) { return seat >= 0 && seat < DealScript::kSeats; }

// Gives 0 when the view, its model or the model's deck is absent.
int16_t reservedOf(TableClientView* view) {
    GameModel* model = view ? view->getGameModel() : nullptr;
    return model && model->getDeck() ? model->getDeck()->Reserved : 0;
}

}  // namespace

DealScript::DealScript(TableClientView* view)
    : Script(view, kKind), deck_(new Deck(0, kWallTiles - 1, reservedOf(view))) {}

const DealScript::Tiles& DealScript::getHand(int seat) const {
    return isSeat(seat) ? hands_[seat] : kNoTiles;
}

const DealScript::Tiles& DealScript::getFlowers(int seat) const {
    return isSeat(seat) ? flowers_[seat] : kNoTiles;
}

void DealScript::dealTiles(int seat, const Tiles& tiles) {
    dealBegun_ = true;
    if (!isSeat(seat)) return;
    hands_[seat].insert(hands_[seat].end(), tiles.begin(), tiles.end());
    // One step per tile keeps the wall's front in line with the hands.
    for (size_t i = 0; i < tiles.size(); ++i) deck_->takeFront();
}

void DealScript::sortHands() {
    handsFaceDown_ = false;
    for (Tiles& hand : hands_) std::sort(hand.begin(), hand.end());
}

// The flower is looked for just at the back of the hand, where sorting puts the largest value. If
// it is not there, a warning is logged and the hand still gets the replacement, so it grows by
// one.
void DealScript::replaceFlower(int seat, int16_t replacement, int16_t flower) {
    if (!isSeat(seat)) return;
    Tiles& hand = hands_[seat];
    flowers_[seat].push_back(flower);
    if (!hand.empty() && hand.back() == flower) {
        hand.pop_back();
    } else {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! Invalid buhua script, flower = " << tileName(flower)
                               << ", but the end is " << (hand.empty() ? std::string("NULL") : tileName(hand.back()));
    }
    hand.push_back(replacement);
    // Sorting again brings the largest value to the back, ready for the next replacement.
    std::sort(hand.begin(), hand.end());
    deck_->takeRear();
}

void DealScript::build(Timeline& timeline) {
    GameModel* model = getView() ? getView()->getGameModel() : nullptr;
    if (!model) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No round to deal, the deal script ends at once";
        return;
    }
    buildDealTimeline(*model, timeline);
}
