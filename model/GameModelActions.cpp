// The operations that the player actions apply to the round model. Each
// checks the seat first; a refusal logs one warning and changes nothing but
// the wall counter of a refused draw.
#include "model/GameModel.h"
#include "model/TileNames.h"
#include "vtl/Log.h"

// Takes from the wall first, then gives the tile to the hand, then makes it active. Any step that
// fails ends the draw before the turn state changes.
bool GameModel::drawTile(int seat, int16_t code, uint8_t fromFront) {
    if (!checkOrigin(seat)) return false;
    if (!deck_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Error deck size " << "(no deck)";
        return false;
    }
    if (!(fromFront == 1 ? deck_->takeFront() : deck_->takeRear())) return false;
    Hand& hand = *hands_[seat];
    if (!hand.drawTile(code)) return false;
    // A flower leaves the same seat owing a replacement draw, with no clock; another tile means it
    // must discard, and setActive starts its clock.
    if (isFlowerCode(code))
        setActive(static_cast<uint8_t>(seat), ATS_REPLACEMENT, hand.getLastFlower());
    else
        setActive(static_cast<uint8_t>(seat), ATS_DRAWN, hand.getTile(code));
    return true;
}

bool GameModel::discard(int seat, int16_t code, bool ting) {
    if (!checkOrigin(seat) || !checkTurn(seat)) return false;
    Hand& hand = *hands_[seat];
    // Only a warning: whether the discard goes through is still decided by the hand.
    if (ting && hand.getTingIdx() != Hand::kNotTing)
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "He's ting already " << static_cast<char>(seat);
    if (!(ting ? hand.discardWithTing(code) : hand.discardTile(code))) return false;
    // The tile is counted as visible here, so a later claim adds just the tiles that come from the
    // claimer's hand.
    addVisible(tileKind(code), 1);
    lastDiscard_ = hand.getLastDiscard();
    setActive(kNoSeat, ATS_DISCARDED, lastDiscard_);
    return true;
}

bool GameModel::discardTile(int seat, int16_t code) { return discard(seat, code, false); }

bool GameModel::tingAndDiscard(int seat, int16_t code) { return discard(seat, code, true); }

// Pops the discard only if the origin seat has a hand and its last discard has the same code;
// otherwise it changes nothing and gives false.
bool GameModel::removeFromDiscarder(const Tile& tile) {
    const HandPtr discarder = getHand(tile.getOrigin());
    if (!discarder) return false;
    const TilePtr last = discarder->getLastDiscard();
    if (!last || last->getCode() != tile.getCode()) return false;
    discarder->popLastDiscard();
    return true;
}

// AT_ must not be null; the callers ensure that through checkActiveTile. A mismatch is only logged
// because the claimer's hand has already taken the tile.
void GameModel::takeActiveTile() {
    if (!removeFromDiscarder(*AT_))
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Claimed tile " << AT_->getName()
                               << " is not the last discard of its origin " << int(AT_->getOrigin());
}

// Shared by chows and pungs. The hand operation runs first since it may refuse, and nothing else
// has changed by then. The offsets name the two other kinds of the meld relative to the claimed
// one: with -1 and 1, a claimed kind 12 adds one each to kinds 11 and 13.
bool GameModel::claim(int seat, int16_t code, ClaimOperation operation, int lowOffset,
                      int highOffset) {
    if (!checkActiveTile(seat, code)) return false;
    Hand& hand = *hands_[seat];
    const TilePtr claimed = AT_;
    if (!(hand.*operation)(claimed)) return false;
    const int kind = claimed->getKind();
    addVisible(kind + lowOffset, 1);
    addVisible(kind + highOffset, 1);
    // Must run before setActive, which replaces the AT_ it reads.
    takeActiveTile();
    setActive(static_cast<uint8_t>(seat), ATS_CLAIMED, hand.getLastFreeTile());
    return true;
}

bool GameModel::diChi(int seat, int16_t code) {
    return claim(seat, code, &Hand::takeAndDiChi, -2, -1);
}

bool GameModel::zhongChi(int seat, int16_t code) {
    return claim(seat, code, &Hand::takeAndZhongChi, -1, 1);
}

bool GameModel::gaoChi(int seat, int16_t code) {
    return claim(seat, code, &Hand::takeAndGaoChi, 1, 2);
}

// Both offsets are 0, so the kind gains two on top of the one counted at the discard, three in
// all.
bool GameModel::peng(int seat, int16_t code) {
    return claim(seat, code, &Hand::takeAndPeng, 0, 0);
}

bool GameModel::otherMingGang(int seat, int16_t code) {
    if (!checkActiveTile(seat, code)) return false;
    Hand& hand = *hands_[seat];
    const TilePtr claimed = AT_;
    if (!hand.takeAndOtherMingGang(claimed)) return false;
    // Three tiles from the hand join the one counted at the discard, which makes four.
    addVisible(claimed->getKind(), 3);
    takeActiveTile();
    setActive(static_cast<uint8_t>(seat), ATS_REPLACEMENT, hand.getLastFreeTile());
    return true;
}

// Adds only the fourth tile to the counts, as the other three became visible with the pung. That
// tile becomes active while AP_ stays on this seat, which lets another seat win on it through hu.
bool GameModel::selfMingGang(int seat, int16_t code) {
    if (!checkOrigin(seat) || !checkTurn(seat)) return false;
    Hand& hand = *hands_[seat];
    if (!hand.selfMingGangByCode(code)) return false;
    addVisible(tileKind(code), 1);
    setActive(static_cast<uint8_t>(seat), ATS_REPLACEMENT, hand.findTile(code));
    return true;
}

bool GameModel::anGang(int seat, int16_t code) {
    if (!checkOrigin(seat) || !checkTurn(seat)) return false;
    if (!hands_[seat]->anGangByCode(code)) return false;
    // The null tile keeps the old AT_, so no tile of the concealed kong is made active.
    setActive(static_cast<uint8_t>(seat), ATS_REPLACEMENT, TilePtr());
    return true;
}

// Has two paths. In ATS_DRAWN only the active seat can win, with a tile of its own hand; in other
// states only a different seat can, and the code must match the active tile.
bool GameModel::hu(int seat, int16_t code) {
    if (!checkOrigin(seat)) return false;
    Hand& hand = *hands_[seat];
    if (ATS_ == ATS_DRAWN) {
        if (seat != AP_) {
            VTL_LOG(vtl::kLogInfo) << "Warning!!!"
                                   << "How can you hu, you are not ap and ap did not discard a tile";
            return false;
        }
        if (!hand.hasTile(code)) {
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You did not have the tile " << tileName(code);
            return false;
        }
        const TilePtr tile = hand.getTile(code);
        if (!tile || !hand.hu(tile)) return false;
        setActive(kNoSeat, ATS_WON, TilePtr());
        return true;
    }
    // After a discard AP_ is 255, so this stops no seat. After a kong AP_ is its maker, who cannot
    // win before the replacement draw.
    if (seat == AP_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "How can you hu, you are ap and you did not draw a tile";
        return false;
    }
    if (!AT_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "How can you hu, there is no active tile. ";
        return false;
    }
    if (AT_->getCode() != code) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "How can you hu, the active tile " << AT_->getName()
                               << ", is not " << tileName(code);
        return false;
    }
    const TilePtr winning = AT_;
    if (!hand.hu(winning)) return false;
    // A win on a discard takes it from the discarder; a kong tile robbed from
    // a meld leaves the discarder's tiles as they are.
    removeFromDiscarder(*winning);
    // The null tile leaves AT_ on the tile that was active before the win.
    setActive(kNoSeat, ATS_WON, TilePtr());
    return true;
}
