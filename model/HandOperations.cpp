/*
 * Applies the moves of a round to a hand: deals, draws, discards, claims, kongs and the win. A
 * move checks its conditions first and changes the hand after, giving back what it took if it
 * cannot finish. The measure drives the order: a claim needs 16 and leaves 17, a discard needs 17
 * and leaves 16, and a kong ends at 16, so another tile must be drawn before a discard. In a
 * visible hand free_, freeLists_ and countOfKind_ must change in step; in a hidden one the free
 * tiles are just a number.
 */
#include "model/Hand.h"

#include <algorithm>

#include "model/TileNames.h"
#include "vtl/Log.h"

namespace {

// Refusals log the tile even when it is the null pointer that caused them.
std::string nameOf(const TilePtr& tile) { return tile ? tile->getName() : "NULL"; }

}  // namespace

// Inserts before the first higher code, which keeps the list ascending for the first and last tile
// queries. The kind is used as an index unchecked, so the tile must be neither null, hidden nor a
// flower; dealTile turns those away first.
void Hand::fileFreeTile(const TilePtr& tile) {
    TileList& list = freeLists_[tile->getKind()];
    auto place = std::find_if(list.begin(), list.end(), [&tile](const TilePtr& t) {
        return t->getCode() > tile->getCode();
    });
    list.insert(place, tile);
}

// Matches the object, not the code, so the pointer must come from the lists themselves, as from
// findFree. free_ and the kind count are left to the caller.
void Hand::removeFree(const Tile* tile) {
    TileList& list = freeLists_[tile->getKind()];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [tile](const TilePtr& t) { return t.get() == tile; }),
               list.end());
}

bool Hand::dealTile(const TilePtr& tile) {
    if (!tile) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a null tile for " << dump();
        return false;
    }
    // Flowers are filed before the size check because they take no room in the hand: a hand
    // measuring 17 still accepts one.
    if (tile->getCode() >= kFirstFlowerCode) {
        flowers_.push_back(tile);
        return true;
    }
    if (getMeasure() >= maxTiles_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Too many tiles in hand while deal tile " << tile->getName()
                               << ", hand = " << dump();
        return false;
    }
    if (hidden_) {
        if (!tile->isHidden()) {
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a visible tile " << tile->getName()
                                   << " for " << dump();
            return false;
        }
        // A hidden tile is counted but not kept; only free_ and nTake_ remember it.
        tile->setOrigin(myOrigin_);
        tile->setGroupIndex(kGroupIndexFree);
        ++free_;
        ++nTake_;
        return true;
    }
    if (tile->isHidden()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a hidden tile " << tile->getName() << " for "
                               << dump();
        return false;
    }
    // A code stands for one single tile, while a kind has several. Holding the same code twice is
    // therefore an error, holding the same kind is not.
    if (findFree(tile->getCode())) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Tile " << tile->getName()
                               << " already exists in hand!!!, hand=" << dump();
        return false;
    }
    tile->setOrigin(myOrigin_);
    tile->setGroupIndex(kGroupIndexFree);
    fileFreeTile(tile);
    ++free_;
    addToCount(tile->getKind(), 1);
    ++nTake_;
    return true;
}

bool Hand::drawTile(int16_t code) {
    // A code that makes no tile arrives in dealTile as null and is refused there.
    if (!hidden_) return dealTile(Tile::create(code));
    if (code < kFirstFlowerCode) {
        if (code != kTileHidden) {
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a visible tile " << tileName(code) << " for "
                                   << dump();
            return false;
        }
        // No tile object is needed, as a hidden hand keeps just the number.
        ++free_;
        ++nTake_;
        return true;
    }
    TilePtr flower = Tile::create(code);
    if (!flower) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a null tile for " << dump();
        return false;
    }
    flowers_.push_back(flower);
    return true;
}

bool Hand::discardTile(int16_t code) {
    if (code == kTileInvalid) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to discard a null tile for " << dump();
        return false;
    }
    if (code == kTileHidden) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to discard a hidden tile for " << dump();
        return false;
    }
    // The seat must have drawn or claimed first. With two melds that means 11 free tiles: 3 * 2 +
    // 11 = 17.
    if (getMeasure() != maxTiles_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid operation!Insufficient number of tiles in hand.Hand="
                               << dump();
        return false;
    }
    bool discardable = code >= 0 && code < kFirstFlowerCode;
    if (!discardable) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid tile value : " << code;
        // A hidden hand has nothing to look the code up in.
        if (hidden_) return false;
    }
    if (free_ < 1) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No tile in hand to discard!!! hand=" << dump();
        return false;
    }
    if (hidden_) {
        // The discard reveals a tile the hand never knew, so it is made here with this seat as its
        // origin. The kind count stays as it is, since hidden free tiles were not counted when
        // dealt.
        TilePtr tile = Tile::create(code, makeTileFlag(myOrigin_, 0, kGroupIndexFree));
        --free_;
        discards_.push_back(tile);
        lastAction_ = LastDiscard;
        return true;
    }
    if (tileKind(code) < 0) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Error while discard tile " << code << ", hand = " << dump();
        return false;
    }
    TilePtr tile = findFree(code);
    if (!tile) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Tile " << code << " does not exist in hand!!! hand="
                               << dump();
        return false;
    }
    removeFree(tile.get());
    discards_.push_back(tile);
    --free_;
    // The kind count covers free and melded tiles; a discard belongs to neither.
    addToCount(tile->getKind(), -1);
    lastAction_ = LastDiscard;
    return true;
}

bool Hand::discardWithTing(int16_t code) {
    // Taken before the discard, when the list's size is the index the new tile will get: after
    // five discards it is 5.
    size_t position = discards_.size();
    if (!discardTile(code)) return false;
    // A later discard cannot move the index once it is set. Position 255 is not stored, because
    // that value means not ting.
    if (tingIdx_ == kNotTing && position < kNotTing) tingIdx_ = static_cast<uint8_t>(position);
    return true;
}

bool Hand::canTakeTile(const TilePtr& tile) const {
    if (!tile) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to add a null tile for " << dump();
        return false;
    }
    if (tile->getCode() >= kFirstFlowerCode) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to add a flower tile for " << dump();
        return false;
    }
    // A claim takes the place of a draw, so the hand must still measure 16.
    if (getMeasure() != maxTiles_ - 1) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Incorrect number of tiles in hand!";
        return false;
    }
    // The caller must have set the feeder's seat as the tile's origin; a seat cannot claim its own
    // discard.
    if (tile->getOrigin() >= kOriginNone || tile->getOrigin() == myOrigin_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid origin : " << int(tile->getOrigin());
        return false;
    }
    if (groups_.size() >= maxGroups_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Too many groups!";
        return false;
    }
    // A tile discarded by another seat cannot also be among this hand's free tiles.
    if (!hidden_ && findFree(tile->getCode())) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Tile " << tile->getName() << " is already in hand!";
        return false;
    }
    return true;
}

TilePtr Hand::takeTile(int suit, int rankIndex) {
    // Stops an offset from running into the next suit: suit 1, rank 9 would compute kind 18, the
    // first of suit 2.
    if (rankIndex < 0 || rankIndex > 8) return TilePtr();  // not a rank of this suit
    int kind = suit * 9 + rankIndex;
    if (kind < 0 || kind >= kKindCount) return TilePtr();
    if (hidden_) {
        if (free_ < 1) return TilePtr();
        --free_;
        // The real tile is unknown, so the kind's first code is used: kind 5 gives code 20. Both
        // tiles taken for a pung get the same code.
        return newOwnTile(static_cast<int16_t>(kind * 4));
    }
    TileList& list = freeLists_[kind];
    if (list.empty()) return TilePtr();
    TilePtr tile = list.front();
    list.erase(list.begin());
    --free_;
    return tile;
}

// A hidden hand gives exactly n tiles, or none if it has fewer. A visible hand gives its whole
// list of the kind whatever n is, so callers check the size before or after. The kind count is not
// changed.
TileList Hand::takeTilesOfKind(const TilePtr& tile, int n) {
    TileList taken;
    if (hidden_) {
        if (free_ < n) return taken;
        for (int i = 0; i < n; ++i) taken.push_back(newOwnTile(tile->getCode()));
        free_ = static_cast<uint16_t>(free_ - n);
        return taken;
    }
    int kind = tile->getKind();
    if (kind < 0) return taken;
    taken.swap(freeLists_[kind]);
    free_ = static_cast<uint16_t>(free_ - taken.size());
    return taken;
}

// Restores the free list and free_ only, since taking a tile did not touch the kind count. Filing
// by code puts the tile back in its old place.
void Hand::giveBack(const TilePtr& tile) {
    if (!hidden_) fileFreeTile(tile);
    ++free_;
}

bool Hand::claimWithTwo(const TilePtr& tile, int type, bool matches, const char* name, int low,
                        int high) {
    // The caller has worked out matches from the tile. Past this point the tile is not null and
    // has a kind.
    if (!matches) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot " << name << " tile " << nameOf(tile) << ", hand="
                               << dump();
        return false;
    }
    int kind = tile->getKind();
    // Kinds above the suits split the same way: kind 30 gives 3 and 3, and takeTile puts them
    // together as 3 * 9 + 3 = 30. This is why a pung, with offsets of 0, works for them too.
    int suit = kind / 9;
    int rank = kind % 9;
    TilePtr first = takeTile(suit, rank + low);
    TilePtr second = first ? takeTile(suit, rank + high) : TilePtr();
    // Mostly a matter for hidden hands, whose check looks at neither rank nor free tiles. The
    // first tile must go back, or the refused claim would leave the hand one short.
    if (!second) {
        if (first) giveBack(first);
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot found t1 & t2 " << dump();
        return false;
    }
    // The index is the size before the push, so it equals the meld's position. Two free tiles
    // leave and one meld joins, which takes the measure from 16 to 17: a discard must follow.
    TileGroupPtr group(new TileGroup(static_cast<uint8_t>(groups_.size()), type, tile->getOrigin()));
    group->addTile(first);
    group->addTile(second);
    group->addTile(tile);
    groups_.push_back(group);
    melded_ += 3;
    // A visible hand counted these two when they were dealt; a hidden hand learns their kind only
    // now. The claimed tile is new to both, so it is counted below in either case.
    if (hidden_) {
        addToCount(first->getKind(), 1);
        addToCount(second->getKind(), 1);
    }
    addToCount(kind, 1);
    ++nTake_;
    lastAction_ = type == TileGroup::Peng ? LastPung : LastChow;
    return true;
}

bool Hand::diChi(const TilePtr& tile) {
    // The offsets must stay the same as those canDiChi tests, or the check would cover other tiles
    // than the ones taken. The same holds for the other two chows.
    return claimWithTwo(tile, TileGroup::DiChi, canDiChi(tile), "DICHI", -2, -1);
}

bool Hand::zhongChi(const TilePtr& tile) {
    return claimWithTwo(tile, TileGroup::ZhongChi, canZhongChi(tile), "ZHONGCHI", -1, 1);
}

bool Hand::gaoChi(const TilePtr& tile) {
    return claimWithTwo(tile, TileGroup::GaoChi, canGaoChi(tile), "GAOCHI", 1, 2);
}

bool Hand::peng(const TilePtr& tile) {
    // Both offsets are 0: the first take removes a tile from the list, so the second gets another
    // one of the same kind.
    return claimWithTwo(tile, TileGroup::Peng, canPeng(tile), "PENG", 0, 0);
}

bool Hand::otherMingGang(const TilePtr& tile) {
    if (!canOtherMingGang(tile)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot Other-MING-GANG tile " << nameOf(tile) << ", hand="
                               << dump();
        return false;
    }
    TileList three = takeTilesOfKind(tile, 3);
    // A visible hand has been checked for exactly three, while a hidden hand with fewer than three
    // free tiles gets an empty list and stops here.
    if (three.size() < 3) {
        for (const TilePtr& t : three) giveBack(t);
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot found 3 euqal tiles while other-ming-gang " << dump();
        return false;
    }
    TileGroupPtr group(
        new TileGroup(static_cast<uint8_t>(groups_.size()), TileGroup::MingGang, tile->getOrigin()));
    for (const TilePtr& t : three) group->addTile(t);
    group->addTile(tile);
    groups_.push_back(group);
    // Counts real tiles, so a kong adds 4, while getMeasure counts it as 3. Three free tiles leave
    // and one meld joins, so the measure stays at 16 and the seat must draw before it can discard.
    melded_ += 4;
    addToCount(tile->getKind(), 1);
    ++nTake_;
    lastAction_ = LastKong;
    return true;
}

// The take forms add the turn rules of canTakeTile: size, origin and room for a meld. The plain
// forms check only that the hand has the matching tiles.
bool Hand::takeAndDiChi(const TilePtr& tile) { return canTakeTile(tile) && diChi(tile); }

bool Hand::takeAndZhongChi(const TilePtr& tile) { return canTakeTile(tile) && zhongChi(tile); }

bool Hand::takeAndGaoChi(const TilePtr& tile) { return canTakeTile(tile) && gaoChi(tile); }

bool Hand::takeAndPeng(const TilePtr& tile) { return canTakeTile(tile) && peng(tile); }

bool Hand::takeAndOtherMingGang(const TilePtr& tile) {
    return canTakeTile(tile) && otherMingGang(tile);
}

bool Hand::canGangFromHand(const TilePtr& tile) const {
    if (!tile) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Null tile!!!";
        return false;
    }
    // A kong from the hand is made in the seat's own turn, after it has drawn, hence 17 and not
    // 16.
    if (getMeasure() != maxTiles_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid operation!Insufficient number of tiles in hand.";
        return false;
    }
    if (groups_.size() >= maxGroups_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Too many groups!";
        return false;
    }
    // A hidden hand cannot be searched, so the tile is taken as held.
    if (hidden_ || findFree(tile->getCode())) return true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "The tile " << tile->getName() << " is not in hand!";
    return false;
}

bool Hand::anGang(const TilePtr& tile) {
    if (!canAnGang(tile)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot AN-GANG tile " << nameOf(tile) << ", hand=" << dump();
        return false;
    }
    TileList four = takeTilesOfKind(tile, 4);
    if (four.size() != 4) {
        for (const TilePtr& t : four) giveBack(t);
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot find a quad of " << tile->getName();
        return false;
    }
    // No other seat fed this meld, so its source is the hand's own seat. Four free tiles leave and
    // one meld joins: 17 - 4 + 3 = 16.
    TileGroupPtr group(
        new TileGroup(static_cast<uint8_t>(groups_.size()), TileGroup::AnGang, myOrigin_));
    for (const TilePtr& t : four) group->addTile(t);
    groups_.push_back(group);
    melded_ += 4;
    // A visible hand counted the four as free tiles already.
    if (hidden_ && !tile->isHidden()) addToCount(tile->getKind(), 1);
    lastAction_ = LastKong;
    return true;
}

bool Hand::selfMingGang(const TilePtr& tile) {
    TileGroupPtr pung;
    // A null tile gives 0 here, so it never reaches the branch that uses it. Three melded tiles
    // are not proof of a pung, as they may lie in three chows; the groups are searched for that.
    int frozen = getNumberOfFrozenTilesEq(tile);
    if (frozen < 3) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "getNumberOfFrozenTilesEq " << nameOf(tile) << " == "
                               << frozen << ", is less than 3 !";
    } else {
        for (const TileGroupPtr& group : groups_) {
            // The size test protects the call to front() below, which is undefined on an empty
            // list.
            if (group->getType() != TileGroup::Peng || group->size() == 0) continue;
            const Tile& first = *group->tiles().front();
            bool same = tile->isFlower() ? first.getCode() == tile->getCode()
                                         : first.getKind() == tile->getKind();
            if (same) {
                pung = group;
                break;
            }
        }
        if (!pung) VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot find a PENG group of " << tile->getName();
    }
    // The fourth tile must be held, or the kong would make it up.
    bool held = pung && (hidden_ ? free_ >= 1 : !freeOfKind(tile->getKind()).empty());
    if (!held) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot SELF-MING-GANG tile " << nameOf(tile) << ", hand="
                               << dump();
        return false;
    }
    // The result can be dropped because the check above made sure a tile is there. With three in
    // the pung, a visible hand has at most one free tile of the kind, so taking the whole list
    // takes just that one.
    takeTilesOfKind(tile, 1);
    pung->setType(TileGroup::MingGang);
    pung->addTile(tile);
    // The pung becomes the kong in place, so the number of melds is unchanged and the measure
    // falls from 17 to 16.
    melded_ += 1;
    // A visible hand counted the tile as a free tile already.
    if (hidden_) addToCount(tile->getKind(), 1);
    lastAction_ = LastKong;
    return true;
}

bool Hand::anGangByCode(int16_t code) {
    // In a visible hand this is the held tile itself, in a hidden one a new tile. A null result is
    // refused by canGangFromHand before the kong is tried.
    TilePtr tile = getTile(code);
    return canGangFromHand(tile) && anGang(tile);
}

bool Hand::selfMingGangByCode(int16_t code) {
    TilePtr tile = getTile(code);
    return canGangFromHand(tile) && selfMingGang(tile);
}

bool Hand::hu(const TilePtr& tile) {
    if (!tile) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to deal a null tile for " << dump();
        return false;
    }
    if (tile->getCode() >= kFirstFlowerCode) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to hu a flower tile for " << dump();
        return false;
    }
    if (tile->isHidden()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Try to hu a hidden tile " << tile->getName() << " for "
                               << dump();
        return false;
    }
    // The origin alone decides the kind of win. A self-drawn tile is already in the hand, which
    // then measures 17, so the size limit applies only to a tile from another seat.
    bool selfDrawn = tile->getOrigin() == myOrigin_;
    if (!selfDrawn && getMeasure() >= maxTiles_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Too many tiles in hand while hu tile " << tile->getName()
                               << ", hand = " << dump();
        return false;
    }
    winningTile_ = tile;
    if (!selfDrawn) return true;
    if (hidden_) {
        // free_ is unsigned, so lowering it from 0 would wrap to 65535.
        if (free_ > 0) --free_;
        return true;
    }
    TilePtr held = findFree(tile->getCode());
    // The win stands even if the tile is not among the free ones: winningTile_ is set, and the
    // free tiles stay as they were.
    if (!held) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! cannot found zimo hutile " << tile->getName();
        return true;
    }
    removeFree(held.get());
    --free_;
    return true;
}

// For a hand of seat 2, origin 2 makes the win self-drawn and origin 0 makes it a win on seat 0's
// discard. A code that makes no tile is passed on as null and refused.
bool Hand::hu(int16_t code, uint8_t origin) {
    TilePtr tile = Tile::create(code);
    if (tile) tile->setOrigin(origin);
    return hu(tile);
}

// The tile leaves the list and goes to the caller with its origin unchanged, which canTakeTile
// needs in order to accept it for another seat.
TilePtr Hand::popLastDiscard() {
    if (discards_.empty()) return TilePtr();
    TilePtr tile = discards_.back();
    discards_.pop_back();
    return tile;
}
