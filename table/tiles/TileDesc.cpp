/*
 * Prints all fields of a tile descriptor as one compact text, without a line end.
 */
#include "table/tiles/TileDesc.h"

std::ostream& operator<<(std::ostream& out, const TileDesc& d) {
    return out << "{v=" << d.value << " w=" << d.wallIndex << " s=" << d.seat << " st=" << d.style
               << " (" << d.x << "," << d.y << ") o=" << d.order << " f=" << d.fromSeat
               << " fl=" << d.flag << "}";
}
