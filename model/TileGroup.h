#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "model/Tile.h"
#include "vtl/SafeReferenced.h"

// A meld laid down from a hand: up to four tiles in tile order.
class TileGroup : public vtl::SafeReferenced {
public:
    enum Type {
        DiChi = 1,     // chow, the taken tile is the highest
        ZhongChi = 2,  // chow, the taken tile is the middle one
        GaoChi = 3,    // chow, the taken tile is the lowest
        Peng = 4,
        AnGang = 5,    // concealed kong
        MingGang = 6,  // exposed kong
    };
    static constexpr size_t kMaxTiles = 4;

    TileGroup(uint8_t index, int type, uint8_t source);

    // Refused with a warning when full or when the tile object is here already.
    void addTile(const TilePtr& tile);

    TileList getTiles() const { return tiles_; }
    const TileList& tiles() const { return tiles_; }
    size_t size() const { return tiles_.size(); }

    int getType() const { return type_; }
    // The meld and each of its tiles take the new type (a pung that becomes a kong).
    void setType(int type);
    uint8_t getIndex() const { return index_; }
    uint8_t getSource() const { return source_; }
    void setSource(uint8_t source) { source_ = source; }

    // "{G1T4F2:5T1/140,5T2/140,5T3/142}"
    std::string toString() const;
    // "(5T1,5T2,5T3/2)": tiles from the source seat carry "/seat".
    std::string tileListText() const;

private:
    bool contains(const Tile* tile) const;

    TileList tiles_;
    int type_;
    uint8_t index_;
    uint8_t source_;
};

using TileGroupPtr = SafePtr<TileGroup>;
using TileGroupList = std::vector<TileGroupPtr>;

std::ostream& operator<<(std::ostream& out, const TileGroup& group);
