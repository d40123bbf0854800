/*
 * Keeps the tiles of one meld sorted and marked with the meld's index and type. addTile does its
 * checks before it changes anything, so a refused tile keeps its own marks; setType later re-marks
 * the tiles already inside. Both text forms walk the list in its stored order.
 */
#include "model/TileGroup.h"

#include <algorithm>
#include <sstream>

#include "vtl/Log.h"

TileGroup::TileGroup(uint8_t index, int type, uint8_t source)
    : type_(type), index_(index), source_(source) {}

// Compares objects, not codes: a second Tile object with the same code is not found.
bool TileGroup::contains(const Tile* tile) const {
    return std::any_of(tiles_.begin(), tiles_.end(),
                       [tile](const TilePtr& t) { return t.get() == tile; });
}

void TileGroup::addTile(const TilePtr& tile) {
    if (!tile) return;
    if (tiles_.size() >= kMaxTiles) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Size of tilegroup is already up to 4" << toString()
                               << ", but you ";
        return;
    }
    if (contains(tile.get())) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Tilegroup already contains " << tile->getName()
                               << ", tg = " << toString();
        return;
    }
    // The tile goes before the first greater one: code 17 added to 16 and 18 lands between them.
    // An equal tile, such as another hidden one, goes after those present.
    auto place = std::find_if(tiles_.begin(), tiles_.end(),
                              [&tile](const TilePtr& t) { return compareTiles(*t, *tile) == 1; });
    tiles_.insert(place, tile);
    tile->setGroupIndex(index_);
    tile->setGroupType(static_cast<uint8_t>(type_));
}

void TileGroup::setType(int type) {
    type_ = type;
    // Keeps the tiles in step with the meld, whether a fourth tile is added before or after the
    // change.
    for (const TilePtr& t : tiles_) t->setGroupType(static_cast<uint8_t>(type));
}

std::string TileGroup::toString() const {
    std::ostringstream out;
    out << "{G" << int(index_) << "T" << type_ << "F" << int(source_) << ":";
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& t = *tiles_[i];
        if (i) out << ",";
        out << t.getName() << "/" << int(t.getGroupIndex()) << int(t.getGroupType())
            << int(t.getOrigin());
    }
    out << "}";
    return out.str();
}

std::string TileGroup::tileListText() const {
    std::ostringstream out;
    out << "(";
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& t = *tiles_[i];
        if (i) out << ",";
        out << t.getName();
        if (t.getOrigin() == source_) out << "/" << int(t.getOrigin());
    }
    out << ")";
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const TileGroup& group) {
    return out << group.toString();
}
