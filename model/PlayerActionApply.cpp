/*
 * Carries actions out on the game model. A tile action picks its model method by code, the other
 * two kinds call theirs directly, and the model's true or false becomes the apply result.
 */
#include "model/GameModel.h"
#include "model/PlayerAction.h"

namespace {

using TileOperation = bool (GameModel::*)(int, int16_t);
using SeatOperation = bool (GameModel::*)(int);

TileOperation tileOperation(int code) {
    switch (code) {
        case PAT_DISCARD_TILE: return &GameModel::discardTile;
        case PAT_DICHI: return &GameModel::diChi;
        case PAT_ZHONGCHI: return &GameModel::zhongChi;
        case PAT_GAOCHI: return &GameModel::gaoChi;
        case PAT_PENG: return &GameModel::peng;
        case PAT_SELF_MINGGANG: return &GameModel::selfMingGang;
        case PAT_OTHER_MINGGANG: return &GameModel::otherMingGang;
        case PAT_ANGANG: return &GameModel::anGang;
        case PAT_TING: return &GameModel::tingAndDiscard;  // the ting choices are the server's
        case PAT_HU: return &GameModel::hu;
        default: return nullptr;
    }
}

}  // namespace

int TileAction::apply(GameModel& model) const {
    TileOperation operation = tileOperation(getType());
    // The null test must come first, since calling through a null member pointer is undefined; a
    // code without an operation is Refused, just like a move the model turns down.
    return operation && (model.*operation)(getSeat(), getTileCode()) ? Applied : Refused;
}

int AutoPlayAction::apply(GameModel& model) const {
    SeatOperation operation =
        getType() == PAT_START_AUTOPLAY ? &GameModel::startAutoPlay : &GameModel::stopAutoPlay;
    // Success is NotRecorded, not Applied, which sets the switch apart from the moves on tiles.
    return (model.*operation)(getSeat()) ? NotRecorded : Refused;
}

int DrawAction::apply(GameModel& model) const {
    return model.drawTile(getSeat(), getTileCode(), fromFront_) ? Applied : Refused;
}
