#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "model/Tile.h"
#include "model/TileGroup.h"
#include "vtl/Record.h"
#include "vtl/SafeReferenced.h"

// One seat's tiles during a round. A hidden hand (another seat's) knows only
// the number of its free tiles; its melds, discards and flowers are shown.
// Between turns a hand measures 16 (3 per meld + free), 17 while it must discard.
class Hand : public vtl::SafeReferenced {
public:
    enum LastAction : uint8_t { LastNone = 0, LastDiscard = 1, LastChow = 2, LastPung = 3, LastKong = 4 };
    static constexpr uint8_t kNotTing = 255;
    static constexpr uint16_t kMaxTiles = 17;
    static constexpr uint16_t kMaxGroups = 5;
    // What a seat record's lists can hold: every tile of a full hand with a
    // fourth tile for each meld that is a kong and the flowers among them;
    // all eight flowers; no more discards than the game has tiles.
    static constexpr size_t kMaxListedTiles = kMaxTiles + kMaxGroups + kFlowerCount;
    static constexpr size_t kMaxFlowers = kFlowerCount;
    static constexpr size_t kMaxDiscards = kTileCodeCount;

    Hand(int seat, bool hidden);

    // Built from the wire lists of a seat record; none (and a warning) when
    // the seat or the lists are unusable or longer than a seat's can be.
    static SafePtr<Hand> create(int seat, const vtl::Bytes& tiles, const vtl::Bytes& flags,
                                const vtl::Bytes& flowers, const vtl::Bytes& discards,
                                uint8_t tingIdx);
    // The hand of a deal, game sync or game-over seat record (defined with the decoders).
    static SafePtr<Hand> fromMessage(const vtl::Record& seatRecord, int seat);

    // Structure.
    uint8_t getMyOrigin() const { return myOrigin_; }
    bool isHidden() const { return hidden_; }
    const TileList& getFlowers() const { return flowers_; }
    const TileGroupList& getGroups() const { return groups_; }
    const TileList& getDiscards() const { return discards_; }
    TilePtr getLastDiscard() const;  // none without discards
    TilePtr getLastFlower() const;   // none without flowers
    const TilePtr& getWinningTile() const { return winningTile_; }
    uint16_t getFree() const { return free_; }
    uint16_t getMelded() const { return melded_; }
    uint16_t getMaxTiles() const { return maxTiles_; }
    uint16_t getMaxGroups() const { return maxGroups_; }
    uint8_t getCountOfKind(int kind) const;  // 0 outside 0..35
    uint8_t getNTake() const { return nTake_; }
    uint8_t getLastAction() const { return lastAction_; }
    uint8_t getTingIdx() const { return tingIdx_; }
    // 3 per meld + free: 16 between turns, 17 while the seat must discard.
    int getMeasure() const { return 3 * static_cast<int>(groups_.size()) + free_; }

    // Queries; a code outside the code space gives false, none or 0.
    TilePtr getTile(int16_t code) const;
    bool hasTile(int16_t code) const;
    bool hasKind(int16_t code) const;
    TilePtr getTileOfKind(int16_t code) const;
    TilePtr getFirstFreeTile() const;
    TilePtr getLastFreeTile() const;
    bool canDiChi(const TilePtr& tile) const;
    bool canZhongChi(const TilePtr& tile) const;
    bool canGaoChi(const TilePtr& tile) const;
    bool canPeng(const TilePtr& tile) const;
    bool canOtherMingGang(const TilePtr& tile) const;
    bool canAnGang(const TilePtr& tile) const;
    // Tiles of the tile's kind that lie in melds.
    int getNumberOfFrozenTilesEq(const TilePtr& tile) const;
    TilePtr findTile(int16_t code) const;
    // For display; a hidden hand gives free + 3 hidden tiles.
    TileList getFreeTiles() const;
    TileList getAllTiles() const;
    std::string toString() const;
    std::string dump() const;

    // Operations: true when applied; a refusal logs one warning and leaves
    // the hand as it was.
    bool dealTile(const TilePtr& tile);
    bool drawTile(int16_t code);
    bool discardTile(int16_t code);
    // The discard of a ting declaration: when it is applied and the hand is
    // not ting yet, the ting index becomes the discard's position.
    bool discardWithTing(int16_t code);
    bool canTakeTile(const TilePtr& tile) const;
    bool diChi(const TilePtr& tile);
    bool zhongChi(const TilePtr& tile);
    bool gaoChi(const TilePtr& tile);
    bool peng(const TilePtr& tile);
    bool otherMingGang(const TilePtr& tile);
    bool takeAndDiChi(const TilePtr& tile);
    bool takeAndZhongChi(const TilePtr& tile);
    bool takeAndGaoChi(const TilePtr& tile);
    bool takeAndPeng(const TilePtr& tile);
    bool takeAndOtherMingGang(const TilePtr& tile);
    bool canGangFromHand(const TilePtr& tile) const;
    bool anGang(const TilePtr& tile);
    bool selfMingGang(const TilePtr& tile);
    bool anGangByCode(int16_t code);
    bool selfMingGangByCode(int16_t code);
    bool hu(const TilePtr& tile);
    bool hu(int16_t code, uint8_t origin);
    // Another seat claimed this hand's last discard; none without discards.
    TilePtr popLastDiscard();

private:
    using KindLists = std::array<TileList, kKindCount>;

    const TileList& freeOfKind(int kind) const;  // empty outside 0..35
    TilePtr findFree(int16_t code) const;
    bool canChow(const TilePtr& tile, int low, int high) const;
    void fileFreeTile(const TilePtr& tile);
    void removeFree(const Tile* tile);
    void addToCount(int kind, int delta);
    TilePtr newOwnTile(int16_t code) const;
    TilePtr takeTile(int suit, int rankIndex);
    TileList takeTilesOfKind(const TilePtr& tile, int n);
    void giveBack(const TilePtr& tile);  // undoes a take
    // A chow or pung: the free tiles at rank offsets low and high join the claimed tile.
    bool claimWithTwo(const TilePtr& tile, int type, bool matches, const char* name, int low,
                      int high);
    std::string discardsText() const;

    uint8_t myOrigin_;
    bool hidden_;
    TileList flowers_;
    TileGroupList groups_;
    TileList discards_;
    KindLists freeLists_;
    std::array<uint8_t, kKindCount> countOfKind_{};
    uint16_t maxTiles_ = kMaxTiles;
    uint16_t maxGroups_ = kMaxGroups;
    uint16_t free_ = 0;
    uint16_t melded_ = 0;
    TilePtr winningTile_;
    uint8_t nTake_ = 0;
    uint8_t lastAction_ = LastNone;
    uint8_t tingIdx_ = kNotTing;
};

using HandPtr = SafePtr<Hand>;

// A hand in a log record: its dump.
std::ostream& operator<<(std::ostream& out, const Hand& hand);
