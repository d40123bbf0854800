/*
 * Builds a seat's hand from its wire lists, answers queries about it and prints it. Building
 * checks the lists, sends each free tile through dealTile and each melded tile to a slot, then
 * checks the whole. A visible hand keeps its free tiles in one list per kind, ordered by code,
 * with free_ as their number. A hidden hand has only that number, so its free lists stay empty and
 * queries either say yes or hand out newly made tiles.
 */
#include "model/Hand.h"

#include <sstream>

#include "model/FieldReader.h"
#include "vtl/Log.h"

namespace {

// The low three bits of a flag give eight values; one marks a free tile, which leaves seven for
// melds.
constexpr size_t kMeldSlots = 7;
constexpr size_t kMinDealtTiles = 13;

// One shared list, so that freeOfKind can return a reference even for a kind out of range.
const TileList& emptyTiles() {
    static const TileList empty;
    return empty;
}

std::string joinNames(const TileList& tiles) {
    std::string text;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (i) text += ",";
        text += tiles[i]->getName();
    }
    return text;
}

void appendAll(TileList& to, const TileList& from) { to.insert(to.end(), from.begin(), from.end()); }

// The tiles of a seat record's discard or flower list; bytes that are no code are skipped.
TileList ownTilesFromBytes(const vtl::Bytes& bytes, uint8_t seat) {
    TileList tiles;
    for (uint8_t b : bytes) {
        TilePtr tile = Tile::create(tileCodeFromByte(b));
        if (!tile) continue;
        tile->setOrigin(seat);
        tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

// A bad seat is only logged here and still cast to a byte, so -1 would become origin 255. The
// refusal is made in create, before it constructs a hand.
Hand::Hand(int seat, bool hidden) : myOrigin_(static_cast<uint8_t>(seat)), hidden_(hidden) {
    if (seat < 0 || seat > 3) VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid position!";
}

SafePtr<Hand> Hand::create(int seat, const vtl::Bytes& tiles, const vtl::Bytes& flags,
                           const vtl::Bytes& flowers, const vtl::Bytes& discards,
                           uint8_t tingIdx) {
    if (seat < 0 || seat > 3) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid Origin! origin=" << seat;
        return SafePtr<Hand>();
    }
    if (tiles.empty() || flags.empty()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid arguments! NULL tiles or flags!";
        return SafePtr<Hand>();
    }
    if (!checkListFits("hand tile list", tiles.size(), kMaxListedTiles) ||
        !checkListFits("hand flower list", flowers.size(), kMaxFlowers) ||
        !checkListFits("hand discard list", discards.size(), kMaxDiscards))
        return SafePtr<Hand>();
    // The two lists run in parallel: flags[i] describes tiles[i], and the loop below indexes both
    // by the tile list's length.
    if (tiles.size() != flags.size()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid arguments! length of flags and tiles do not match!";
        return SafePtr<Hand>();
    }
    if (tiles.size() < kMinDealtTiles) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid number of tiles in hand!";
        return SafePtr<Hand>();
    }
    // One hidden tile makes the whole hand hidden. This must be settled before any tile is dealt,
    // because dealTile refuses visible tiles for a hidden hand and hidden tiles for a visible one.
    bool hidden = false;
    for (uint8_t b : tiles) hidden = hidden || b == kHiddenTileByte;

    SafePtr<Hand> hand(new Hand(seat, hidden));
    TileGroupPtr slots[kMeldSlots];
    for (size_t i = 0; i < tiles.size(); ++i) {
        uint8_t flag = flags[i];
        TilePtr tile = Tile::create(tileCodeFromByte(tiles[i]), flag);
        uint8_t index = flag & 7;
        if (index == kGroupIndexFree) {
            // The result is not checked: a null, repeated or surplus tile is logged and left out,
            // and the rest of the list is still read.
            hand->dealTile(tile);
            continue;
        }
        if (!tile) continue;
        int type = tile->getGroupType();
        if (type < TileGroup::DiChi || type > TileGroup::MingGang) {
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid group type " << type << " of tile "
                                   << tile->getName();
            continue;
        }
        TileGroupPtr& group = slots[index];
        if (!group) group = new TileGroup(index, type, tile->getOrigin());
        // The tile that came from another seat names the feeder, wherever it stands in the list.
        // For seat 2, tiles of origin 2, 2 and 0 start the group with source 2 and then change it
        // to 0.
        if (tile->getOrigin() != hand->myOrigin_) group->setSource(tile->getOrigin());
        group->addTile(tile);
    }
    // Melds are the slots up to the first empty one; only their tiles count.
    for (const TileGroupPtr& group : slots) {
        // With slots 0, 1 and 3 filled, the hand gets two melds and slot 3 is dropped. A meld's
        // index thus equals its position in groups_, which later claims rely on when they number a
        // new meld.
        if (!group) break;
        hand->groups_.push_back(group);
        hand->melded_ += static_cast<uint16_t>(group->size());
        for (const TilePtr& t : group->tiles()) hand->addToCount(t->getKind(), 1);
    }
    // Flags may name more melds, or melds and free tiles together more, than
    // a hand can hold; such a hand would break every later count.
    if (hand->groups_.size() > hand->maxGroups_ || hand->getMeasure() > hand->maxTiles_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid number of tiles in hand!";
        return SafePtr<Hand>();
    }
    hand->discards_ = ownTilesFromBytes(discards, hand->myOrigin_);
    // Replaces whatever flowers dealTile filed from the tile list, so a flower named in both lists
    // is held once.
    hand->flowers_ = ownTilesFromBytes(flowers, hand->myOrigin_);
    hand->tingIdx_ = tingIdx;
    // Overwrites the count dealTile raised for each free tile: six discards and two melds give 8.
    hand->nTake_ = static_cast<uint8_t>(hand->discards_.size() + hand->groups_.size());
    hand->lastAction_ = LastNone;
    return hand;
}

TilePtr Hand::getLastDiscard() const { return discards_.empty() ? TilePtr() : discards_.back(); }

TilePtr Hand::getLastFlower() const { return flowers_.empty() ? TilePtr() : flowers_.back(); }

uint8_t Hand::getCountOfKind(int kind) const {
    return kind >= 0 && kind < kKindCount ? countOfKind_[kind] : 0;
}

const TileList& Hand::freeOfKind(int kind) const {
    return kind >= 0 && kind < kKindCount ? freeLists_[kind] : emptyTiles();
}

// The kind picks the list and the code picks the tile within it. A code without a kind gets the
// empty list, and so null.
TilePtr Hand::findFree(int16_t code) const {
    for (const TilePtr& t : freeOfKind(tileKind(code)))
        if (t->getCode() == code) return t;
    return TilePtr();
}

TilePtr Hand::newOwnTile(int16_t code) const {
    TilePtr tile = Tile::create(code);
    if (tile) {
        tile->setOrigin(myOrigin_);
        tile->setGroupIndex(kGroupIndexFree);
    }
    return tile;
}

// Kinds out of range, such as the -1 of a tile without a kind, are ignored. The sum is clamped as
// an int before it is stored, since 0 - 1 in a byte would become 255.
void Hand::addToCount(int kind, int delta) {
    if (kind < 0 || kind >= kKindCount) return;
    int count = countOfKind_[kind] + delta;
    // Four copies of a kind at most, whatever the server sent.
    countOfKind_[kind] = static_cast<uint8_t>(count < 0 ? 0 : count > 4 ? 4 : count);
}

// A hidden hand cannot look the tile up, so each call makes a new one for the code asked. Such a
// tile is not stored in the hand, and its pointer matches nothing in it.
TilePtr Hand::getTile(int16_t code) const {
    if (!isValidTileCode(code) && code != kTileHidden) return TilePtr();
    if (hidden_) return newOwnTile(code);
    return findFree(code);
}

bool Hand::hasTile(int16_t code) const {
    if (code == kTileHidden) return hidden_;
    return hidden_ || findFree(code);
}

// Looks at the free lists alone, so a hidden hand gives false here although hasTile says yes.
bool Hand::hasKind(int16_t code) const { return !freeOfKind(tileKind(code)).empty(); }

TilePtr Hand::getTileOfKind(int16_t code) const {
    if (code < 0 || code >= kFirstFlowerCode) return TilePtr();
    const TileList& list = freeOfKind(tileKind(code));
    return list.empty() ? TilePtr() : list.front();
}

// The lists run by kind and each by code, so this is the lowest code of the lowest kind held.
TilePtr Hand::getFirstFreeTile() const {
    if (hidden_) return newOwnTile(kTileHidden);
    for (const TileList& list : freeLists_)
        if (!list.empty()) return list.front();
    return TilePtr();
}

TilePtr Hand::getLastFreeTile() const {
    if (hidden_) return newOwnTile(kTileHidden);
    for (auto it = freeLists_.rbegin(); it != freeLists_.rend(); ++it)
        if (!it->empty()) return it->back();
    return TilePtr();
}

namespace {

// Kind of a tile that may form a chow: a suited one; -1 otherwise.
int chowKind(const TilePtr& tile) {
    int kind = tile ? tile->getKind() : -1;
    // A kind of -1 passes through unchanged, so callers need only test for a negative result.
    return kind < kSuitedKinds ? kind : -1;
}

}  // namespace

// low and high are the rank offsets of the two tiles wanted from the hand, low being the smaller.
bool Hand::canChow(const TilePtr& tile, int low, int high) const {
    int kind = chowKind(tile);
    if (kind < 0) return false;
    // Returned before the rank check, so a hidden hand also says yes to an impossible run;
    // takeTile refuses the rank when the claim is made.
    if (hidden_) return true;
    int rank = kind % 9;
    // Keeps a run inside its suit. Kind 9 is rank 0 of the second suit; offsets -2 and -1 would
    // reach kinds 7 and 8 of the first.
    if (rank + low < 0 || rank + high > 8) return false;
    return !freeLists_[kind + low].empty() && !freeLists_[kind + high].empty();
}

// The three chows differ in where the claimed tile falls in the run. For rank index 4 this one
// needs 2 and 3, canZhongChi 3 and 5, and canGaoChi 5 and 6.
bool Hand::canDiChi(const TilePtr& tile) const { return canChow(tile, -2, -1); }

bool Hand::canZhongChi(const TilePtr& tile) const { return canChow(tile, -1, 1); }

bool Hand::canGaoChi(const TilePtr& tile) const { return canChow(tile, 1, 2); }

bool Hand::canPeng(const TilePtr& tile) const {
    // Even a hidden hand cannot pung a tile without a kind.
    if (!tile || tile->getKind() < 0) return false;
    return hidden_ || freeOfKind(tile->getKind()).size() >= 2;
}

bool Hand::canOtherMingGang(const TilePtr& tile) const {
    if (!tile) return false;
    // Exactly three, because the claim empties the kind's whole free list in a visible hand.
    return hidden_ || freeOfKind(tile->getKind()).size() == 3;
}

bool Hand::canAnGang(const TilePtr& tile) const {
    if (!tile) return false;
    return hidden_ || freeOfKind(tile->getKind()).size() == 4;
}

int Hand::getNumberOfFrozenTilesEq(const TilePtr& tile) const {
    int kind = tile ? tile->getKind() : -1;
    if (kind < 0) return 0;
    // The count covers free and melded tiles together: a pung plus a drawn fourth tile gives 4 - 1
    // = 3. In a hidden hand the free list is empty and the count has only what the melds added.
    return countOfKind_[kind] - static_cast<int>(freeLists_[kind].size());
}

TilePtr Hand::findTile(int16_t code) const {
    if (code < 0) return TilePtr();
    auto withCode = [code](const TileList& tiles) -> TilePtr {
        for (const TilePtr& t : tiles)
            if (t->getCode() == code) return t;
        return TilePtr();
    };
    // Flowers are kept apart from the other tiles, so their codes are looked up in that list
    // alone.
    if (code >= kFirstFlowerCode) return withCode(flowers_);
    if (TilePtr t = withCode(discards_)) return t;
    for (const TileGroupPtr& group : groups_)
        if (TilePtr t = withCode(group->tiles())) return t;
    if (TilePtr t = withCode(freeOfKind(tileKind(code)))) return t;
    // Searched separately, as hu takes a self-drawn winning tile out of the free lists and never
    // files one won from a discard.
    if (winningTile_ && winningTile_->getCode() == code) return winningTile_;
    return TilePtr();
}

TileList Hand::getFreeTiles() const {
    TileList tiles;
    if (hidden_) {
        // free + 3 entries: the length the table views are built for.
        for (int i = 0; i < free_ + 3; ++i) tiles.push_back(newOwnTile(kTileHidden));
        return tiles;
    }
    for (const TileList& list : freeLists_) appendAll(tiles, list);
    return tiles;
}

TileList Hand::getAllTiles() const {
    TileList tiles;
    for (const TileGroupPtr& group : groups_) appendAll(tiles, group->tiles());
    if (hidden_) {
        for (int i = 0; i < free_; ++i) tiles.push_back(newOwnTile(kTileHidden));
    } else {
        for (const TileList& list : freeLists_) appendAll(tiles, list);
    }
    // Comes last in the list. A self-drawn tile was taken out of the free tiles by hu, so it does
    // not appear twice.
    if (winningTile_) tiles.push_back(winningTile_);
    return tiles;
}

std::string Hand::discardsText() const {
    std::string text;
    for (size_t i = 0; i < discards_.size(); ++i) {
        if (i) text += ",";
        text += discards_[i]->getName();
        // The ting index is a position in discards_: index 2 stars the third name.
        if (i == tingIdx_) text += "*";
    }
    return text;
}

std::string Hand::toString() const {
    std::ostringstream out;
    out << "\n\tHand={" << "\n\t\tTiles=[" << joinNames(getAllTiles()) << "]";
    if (melded_ > 0) {
        out << "\n\t\tGroups=[";
        for (size_t i = 0; i < groups_.size(); ++i) out << (i ? "," : "") << groups_[i]->tileListText();
        out << "]";
    }
    if (!discards_.empty()) out << "\n\t\tDiscarded=[" << discardsText() << "]";
    if (!flowers_.empty()) out << "\n\t\tFlowers=[" << joinNames(flowers_) << "]";
    out << "\n\t}" << "\n";
    return out.str();
}

std::string Hand::dump() const {
    TileList all = getAllTiles();
    std::ostringstream out;
    out << "\n\tTILE: " << joinNames(all) << "\n\tGEO : ";
    for (size_t i = 0; i < all.size(); ++i) {
        const Tile& t = *all[i];
        // The casts make byte values print as numbers, not as characters. Each tile gives its
        // group index, group type and origin with nothing between them.
        out << (i ? "," : "") << int(t.getGroupIndex()) << int(t.getGroupType()) << int(t.getOrigin());
    }
    if (melded_ > 0) {
        out << "\n\tGroups: ";
        for (size_t i = 0; i < groups_.size(); ++i) out << (i ? "," : "") << groups_[i]->toString();
    }
    if (!discards_.empty()) out << "\n\tDiscarded: " << discardsText();
    if (!flowers_.empty()) out << "\n\tFlowers: " << joinNames(flowers_);
    out << "\n\tOther: " << "free=" << free_ << ",lastAction=" << int(lastAction_)
        << ",tingIdx=" << int(tingIdx_) << ",myOrigin=" << int(myOrigin_) << ",nTake=" << int(nTake_)
        << "\n";
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Hand& hand) { return out << hand.dump(); }
