/*
 * Turns one seat's melds, concealed tiles, discards and flowers into placed tile descriptors. Each
 * collector converts the absolute seat to one relative to the bottom seat, chooses a style per
 * tile, looks up the place in the layout tables and inserts the result, or counts the tile as
 * skipped when there is no place. The two whole-seat functions, one for play and its aftermath and
 * one for the opening script, gather a seat in a local set and merge it into the caller's at the
 * end.
 */
#include "table/descs/SeatTileDescs.h"

#include <algorithm>

#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/layout/TilePositions.h"
#include "vtl/Log.h"

namespace {

// Wall indexes of a hidden hand's meld tiles start past its concealed slots,
// so that equal face-down tiles stay apart.
constexpr int kHiddenMeldWallBase = 17;

// Counts the tiles a builder could not place and says so once.
class Skipped {
public:
    Skipped(const char* what, int rel) : what_(what), rel_(rel) {}
    // Reporting from the destructor gives one line per collector call, however the loop ended.
    ~Skipped() {
        if (count_ > 0)
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << count_ << " " << what_
                                   << " beyond the table layout not shown, relative seat " << rel_;
    }
    // A copy would carry the count along and log it a second time.
    Skipped(const Skipped&) = delete;
    Skipped& operator=(const Skipped&) = delete;
    void add(int n = 1) { count_ += n; }

private:
    const char* what_;
    int rel_;
    int count_ = 0;
};

void placeAt(TileDesc& d, const TilePosition& at) {
    d.x = at.x;
    d.y = at.y;
    d.order = at.order;
}

// Puts the descriptor at the position, or counts it as skipped.
void insertAt(TileDesc d, const TilePosition* at, TileDescSet& out, Skipped& skipped) {
    // The layout lookups return null for an index beyond their tables.
    if (!at) {
        skipped.add();
        return;
    }
    placeAt(d, *at);
    out.insert(d);
}

TileDesc plainDesc(int16_t value, int16_t wallIndex, int rel, int32_t style) {
    TileDesc d;
    d.value = value;
    d.wallIndex = wallIndex;
    d.seat = rel;
    d.style = style;
    return d;
}

bool contains(const std::vector<int16_t>& codes, int16_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// How a concealed tile of a known hand is drawn in its slot.
struct HandSlotLook {
    int rel;
    int melds;
    bool faceUp;
    int16_t selectedCode;
    const std::vector<int16_t>* shadedCodes;  // null: none, and nothing is raised

    // The slot position comes first and the other shifts add to it. A face-up hand is moved by the
    // seat's shift, and the selected tile is raised by lowering its y. A null shadedCodes turns
    // off both the raise and the overlay.
    void place(TileDesc d, int slot, TileDescSet& out, Skipped& skipped) const {
        const TilePosition* at = handPosition(rel, melds, slot);
        if (!at) {
            skipped.add();
            return;
        }
        placeAt(d, *at);
        if (faceUp) {
            const TilePosition shift = faceUpShift(rel);
            d.x += shift.x;
            d.y += shift.y;
        }
        if (shadedCodes) {
            if (d.value == selectedCode) d.y -= tableMetrics().hoverOffset;
            if (contains(*shadedCodes, d.value)) d.flag = 1;
        }
        out.insert(d);
    }
};

// A pung's or exposed kong's claimed tile goes last.
TileList meldDisplayOrder(const TileGroup& group) {
    TileList tiles = group.getTiles();
    const int type = group.getType();
    if (type == TileGroup::Peng || type == TileGroup::MingGang) {
        const uint8_t source = group.getSource();
        // This works on the local copy, so the group keeps its own order. The partition is stable:
        // with source 2, tiles of origin 0, 2, 0 become 0, 0, 2 and the two unclaimed ones keep
        // their order.
        std::stable_partition(tiles.begin(), tiles.end(),
                              [source](const TilePtr& t) { return t->getOrigin() != source; });
    }
    return tiles;
}

// Clears the two lowest bits, so the codes 20 to 23 all give kind 20.
int16_t kindOf(int code) { return static_cast<int16_t>(code & ~3); }

void collectFlowerCodes(const std::vector<int16_t>& flowers, int rel, TileDescSet& out) {
    Skipped skipped("flowers", rel);
    for (size_t i = 0; i < flowers.size(); ++i)
        insertAt(plainDesc(flowers[i], 0, rel, STYLE_FLOWER), flowerPosition(rel, static_cast<int>(i)),
                 out, skipped);
}

}  // namespace

// faceUp overrides the tile's own state. Otherwise a free tile stands, a hidden melded one lies
// face down and any other melded one lies face up.
TileDesc makeHandTileDesc(const Tile& tile, int seat, int bottom, bool faceUp) {
    int32_t style = STYLE_FACE_UP;
    if (!faceUp) {
        if (tile.getGroupIndex() == kGroupIndexFree) style = STYLE_STANDING;
        else if (tile.isHidden()) style = STYLE_FACE_DOWN;
    }
    TileDesc d = plainDesc(tile.getCode(), 0, relativeSeat(seat, bottom), style);
    const int origin = tile.getOrigin();
    // An origin outside the table's seats, or equal to the owner, leaves fromSeat at its default.
    if (origin != seat && origin >= 0 && origin < kTableSeats) d.fromSeat = relativeSeat(origin, bottom);
    return d;
}

TileDesc makeMeldTileDesc(const Tile& tile, int seat, int bottom) {
    return plainDesc(tile.getCode(), 0, relativeSeat(seat, bottom), STYLE_FACE_DOWN);
}

void collectMeldTiles(const TileGroup& group, int seat, int bottom, bool hidden, bool faceUp,
                      TileDescSet& out) {
    const int rel = relativeSeat(seat, bottom);
    const int m = group.getIndex();
    Skipped skipped("meld tiles", rel);
    // A concealed kong of a known hand that is not laid open shows its first kKongTopTile tiles
    // face down and the rest in their usual style. When hidden or faceUp is set, it is treated
    // like the other melds.
    const bool lyingKong = group.getType() == TileGroup::AnGang && !hidden && !faceUp;
    const TileList tiles = lyingKong ? group.getTiles() : meldDisplayOrder(group);
    for (size_t j = 0; j < tiles.size(); ++j) {
        const Tile& tile = *tiles[j];
        TileDesc d;
        if (lyingKong) {
            d = j < kKongTopTile ? makeMeldTileDesc(tile, seat, bottom)
                                 : makeHandTileDesc(tile, seat, bottom, false);
        } else {
            d = makeHandTileDesc(tile, seat, bottom, faceUp);
            // Each meld gets a block of four indexes, enough for a kong. Tile 2 of meld 1 gets 17
            // + 4 + 2 = 23, clear of the concealed tiles as long as those stay below 17.
            if (hidden) d.wallIndex = static_cast<int16_t>(kHiddenMeldWallBase + 4 * m + j);
        }
        insertAt(d, meldPosition(rel, m, static_cast<int>(j)), out, skipped);
    }
}

void collectMelds(const TileGroupList& groups, int seat, int bottom, bool hidden, bool faceUp,
                  TileDescSet& out) {
    for (const TileGroupPtr& group : groups) collectMeldTiles(*group, seat, bottom, hidden, faceUp, out);
}

void collectHiddenHand(int count, int melds, int seat, int bottom, int lying, TileDescSet& out) {
    const int rel = relativeSeat(seat, bottom);
    Skipped skipped("concealed tiles", rel);
    for (int i = 0; i < count; ++i) {
        // With count 5 and lying 4, slots 0 to 3 lie and slot 4 stands. All the backs share one
        // value, so the slot number goes in as the wall index to tell them apart.
        const int32_t style = i < lying && rel != 0 ? STYLE_FACE_DOWN : STYLE_STANDING;
        insertAt(plainDesc(kTileHidden, static_cast<int16_t>(i), rel, style),
                 handPosition(rel, melds, i), out, skipped);
    }
}

void collectHandTiles(const TileList& freeTiles, const TilePtr& winningTile, int16_t drawnCode,
                      int16_t selectedCode, const std::vector<int16_t>& shadedCodes, int melds,
                      int seat, int bottom, bool faceUp, TileDescSet& out) {
    const int rel = relativeSeat(seat, bottom);
    Skipped skipped("concealed tiles", rel);
    const HandSlotLook look{rel, melds, faceUp, selectedCode, &shadedCodes};
    TilePtr heldBack;
    int index = 0;
    for (const TilePtr& tile : freeTiles) {
        // Holds back the first match alone; a later tile with the same code stays in the row. The
        // index does not advance for it, so the row closes up without a gap.
        if (!heldBack && tile->getCode() == drawnCode) {
            heldBack = tile;
            continue;
        }
        look.place(makeHandTileDesc(*tile, seat, bottom, faceUp), index++, out, skipped);
    }
    // The slot after the last tile placed: 14 free tiles with the drawn one held back fill slots 0
    // to 12 and leave slot 13.
    const int drawnSlot = index;
    // The winning tile comes first. If the free tiles include its code and that is also the drawn
    // code, their copy was held back above and is not shown twice. It is placed without raise or
    // overlay, even when its code is the selected one.
    if (winningTile) {
        const HandSlotLook plain{rel, melds, faceUp, selectedCode, nullptr};
        plain.place(makeHandTileDesc(*winningTile, seat, bottom, faceUp), drawnSlot, out, skipped);
    } else if (heldBack) {
        look.place(makeHandTileDesc(*heldBack, seat, bottom, faceUp), drawnSlot, out, skipped);
    } else if (isFlowerCode(drawnCode)) {
        // No free tile matched the drawn flower, so its descriptor is made from the bare code.
        look.place(plainDesc(drawnCode, 0, rel, STYLE_STANDING), drawnSlot, out, skipped);
    }
}

void collectDiscards(const TileList& discards, uint8_t tingIdx, int seat, int bottom,
                     TileDescSet& out) {
    const int rel = relativeSeat(seat, bottom);
    Skipped skipped("discards", rel);
    for (size_t i = 0; i < discards.size(); ++i) {
        TileDesc d = plainDesc(discards[i]->getCode(), 0, rel, STYLE_DISCARD);
        // With a ting index of 3, discards 0, 1 and 2 get the overlay and discard 3 does not. The
        // sentinel is tested first because it is not a position in the list.
        if (tingIdx != Hand::kNotTing && i < tingIdx) d.flag = 1;
        insertAt(d, discardPosition(rel, static_cast<int>(i)), out, skipped);
    }
}

void collectFlowers(const TileList& flowers, int seat, int bottom, TileDescSet& out) {
    std::vector<int16_t> codes;
    for (const TilePtr& flower : flowers) codes.push_back(flower->getCode());
    collectFlowerCodes(codes, relativeSeat(seat, bottom), out);
}

void collectSeatTiles(const Hand& hand, const PlayerStatus* status, int16_t drawnCode,
                      int16_t selectedCode, bool tingChoice, int bottom, bool faceUp,
                      TileDescSet& out) {
    const int seat = hand.getMyOrigin();
    const int melds = static_cast<int>(hand.getGroups().size());
    TileDescSet seatTiles;
    collectMelds(hand.getGroups(), seat, bottom, hand.isHidden(), faceUp, seatTiles);
    if (hand.isHidden()) {
        // A drawn flower is added to the free count, so it gets a back of its own.
        const int count = hand.getFree() + (isFlowerCode(drawnCode) ? 1 : 0);
        int lying = 0;
        // After a ting declaration the whole hand lies down except a tile just drawn, which takes
        // the last slot: 14 tiles with a drawn one give 13 lying.
        if (hand.getTingIdx() != Hand::kNotTing) lying = drawnCode != kTileInvalid ? count - 1 : count;
        collectHiddenHand(count, melds, seat, bottom, lying, seatTiles);
    } else {
        std::vector<int16_t> shaded;
        const TileList freeTiles = hand.getFreeTiles();
        if (tingChoice && status && !status->tingOptions.empty()) {
            for (const TilePtr& tile : freeTiles) {
                const int16_t kind = kindOf(tile->getCode());
                // Options match by kind, not by exact code: an option for tile 21 leaves 20 to 23
                // unshaded. The shaded list itself holds exact codes, as the placing step compares
                // them.
                const bool offered = std::any_of(
                    status->tingOptions.begin(), status->tingOptions.end(),
                    [kind](const TingOptionPtr& option) { return kindOf(option->tile) == kind; });
                if (!offered) shaded.push_back(tile->getCode());
            }
        }
        collectHandTiles(freeTiles, hand.getWinningTile(), drawnCode, selectedCode, shaded, melds,
                         seat, bottom, faceUp, seatTiles);
    }
    collectDiscards(hand.getDiscards(), hand.getTingIdx(), seat, bottom, seatTiles);
    collectFlowers(hand.getFlowers(), seat, bottom, seatTiles);
    out.merge(seatTiles);
}

void collectSeatTilesScript(const std::vector<int16_t>& tiles, const std::vector<int16_t>& flowers,
                            bool faceDown, bool hidden, int seat, int bottom, bool faceUp,
                            TileDescSet& out) {
    const int rel = relativeSeat(seat, bottom);
    TileDescSet seatTiles;
    {
        // The block ends this counter's life before the flowers are collected, so its log line
        // comes ahead of theirs.
        Skipped skipped("concealed tiles", rel);
        const TilePosition shift = faceUpShift(rel);
        for (size_t i = 0; i < tiles.size(); ++i) {
            // The script has no melds yet, so the slots are those of a hand with 0 melds.
            const TilePosition* at = handPosition(rel, 0, static_cast<int>(i));
            if (!at) {
                skipped.add();
                continue;
            }
            const int16_t slot = static_cast<int16_t>(i);
            TileDesc d;
            // Face-down tiles hide their codes for every seat, the bottom one included, and take
            // the same shift as a hand laid open. Hidden tiles are told apart by slot number;
            // known ones use index 0 and their code.
            if (faceDown) {
                d = plainDesc(kTileHidden, slot, rel, faceUp ? STYLE_FACE_UP : STYLE_FACE_DOWN);
                placeAt(d, *at);
                d.x += shift.x;
                d.y += shift.y;
            } else {
                d = hidden ? plainDesc(kTileHidden, slot, rel, STYLE_STANDING)
                           : plainDesc(tiles[i], 0, rel, faceUp ? STYLE_FACE_UP : STYLE_STANDING);
                placeAt(d, *at);
            }
            seatTiles.insert(d);
        }
    }
    collectFlowerCodes(flowers, rel, seatTiles);
    out.merge(seatTiles);
}
