/*
 * Decides what a click on one of the user's tiles does. checkSeatPlay runs the tests from the
 * client down to the hand and names the first that fails; clickSeatTile logs that refusal or goes
 * on to a ting or a discard. The order matters, because later tests dereference what earlier ones
 * have proved present.
 */
#include "session/seat/SeatPlayCheck.h"

#include <string>

#include "model/TileNames.h"
#include "session/core/GameClient.h"
#include "session/core/OpeningScript.h"
#include "session/seat/SeatPlay.h"
#include "vtl/Log.h"

namespace {

// Why a click leads nowhere, as the log says it; null when it may go on.
const char* refusalText(SeatPlayRefusal refusal) {
    switch (refusal) {
    case PLAY_IN_SCRIPT: return " in script state !";
    case PLAY_NOT_GAMING: return " not in gaming state !";
    case PLAY_WAITING: return " in gaming waiting !";
    case PLAY_NOT_MY_TURN: return " is not my turn !";
    case PLAY_NO_HAND: return " but no hand or player !";
    case PLAY_TING: return " but is ting !";
    // PLAY_ALLOWED and PLAY_NO_CLIENT both end here, so null alone does not prove that a play
    // exists.
    default: return nullptr;
    }
}

// The missing hand or player reads "Client on", as it always has.
const char* refusalOpening(SeatPlayRefusal refusal) {
    return refusal == PLAY_NO_HAND ? "Client on " : "Click on ";
}

bool offersTing(const SeatPlay& play) {
    return play.getMyStatus() && !play.getMyStatus()->tingOptions.empty();
}

}  // namespace

SeatPlayRefusal checkSeatPlay(GameClient* client) {
    if (!client) return PLAY_NO_CLIENT;
    if (isOpeningScriptRunning(*client)) return PLAY_IN_SCRIPT;
    const SeatPlay* play = seatPlayOf(client);
    if (!play) return PLAY_NOT_GAMING;
    if (play->isWaiting()) return PLAY_WAITING;
    if (!play->canDiscard()) return PLAY_NOT_MY_TURN;
    // Must come before the ting test, which dereferences the hand.
    if (!play->getMyHand() || !play->getMyStatus()) return PLAY_NO_HAND;
    if (play->getMyHand()->getTingIdx() != Hand::kNotTing) return PLAY_TING;
    return PLAY_ALLOWED;
}

bool clickSeatTile(GameClient& client, const TileClick& click) {
    const int16_t code = click.code;
    const std::string name = tileName(code);
    // The table's own script flag wins before the client is looked at.
    const SeatPlayRefusal refusal = click.scriptRunning ? PLAY_IN_SCRIPT : checkSeatPlay(&client);
    if (const char* reason = refusalText(refusal)) {
        VTL_LOG(vtl::kLogInfo) << refusalOpening(refusal) << name << reason;
        return false;
    }
    SeatPlay* play = seatPlayOf(&client);
    if (!play) return false;  // the checks above let only a seat in play through
    // Copies the pointer instead of keeping the reference, so the refusal lines below print the
    // hand that was checked even if the act rebinds the seat's hand.
    const HandPtr hand = play->getMyHand();
    if (!hand->hasTile(code)) return false;

    if (offersTing(*play) && click.tingOptionsShown) {
        // A tile that no ting option covers sends nothing and logs nothing, and it is not
        // discarded either. The result is still true, so the choices close.
        if (play->canTingWith(code) &&
            !play->tingWithTile(code, click.autoGang ? 1 : 0, click.ziMoOnly ? 1 : 0))
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You cannot ting " << name << ", hand = " << *hand;
        return true;
    }
    VTL_LOG(vtl::kLogInfo) << "You try to discard " << name;
    if (!play->discard(code))
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You cannot discard " << name << ", hand = " << *hand;
    return false;
}
