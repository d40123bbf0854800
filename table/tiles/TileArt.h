#pragma once
#include <cstdint>
#include <vector>

#include "scene/DrawItems.h"
#include "table/tiles/TileDesc.h"

class ResourceDescriptions;

// What a tile of each style and relative seat is drawn from: the face set
// (sub-type of the face sheets) and the body picture (sub-type of the tile
// bodies); -1 when it has none.
int32_t tileFaceSet(int32_t style, int32_t seat);
int32_t tileBody(int32_t style, int32_t seat);

// The face within a face set: 42 the back for a hidden tile, 34..41 the
// flowers, else the kind; in the flower style the flower 0..7. -1 for a value
// that has no face there (no tile, an error value, a non-flower as a flower).
int32_t tileFaceIndex(int32_t style, int16_t value);

// The pictures of one tile, in the order they go into its node: face, body,
// overlay (highlighted), claim marker. `capable` is the render system's: a
// system that cannot shade draws highlighted tiles from the masked sheet.
std::vector<ImageItem> tileImageItems(const TileDesc& desc, const ResourceDescriptions& art,
                                      bool capable);
