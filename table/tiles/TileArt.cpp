/*
 * Chooses the pictures a tile is drawn from. Style and relative seat select a face set and a body
 * from two tables, the tile's value selects the face, and tileImageItems() looks each one up in
 * the resource descriptions and collects the hits. A missing face does not stop the later
 * pictures, so the result may hold a body alone, or be empty.
 */
#include "table/tiles/TileArt.h"

#include "model/Tile.h"
#include "table/art/ResourceDescriptions.h"

namespace {

constexpr int kStyles = 7;
constexpr int kSeats = 4;

// By style, then relative seat.
constexpr int32_t kFaceSets[kStyles][kSeats] = {
    {4, -1, -1, -1}, {5, 3, 1, 2}, {-1, -1, -1, -1}, {0, 3, 1, 2},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {6, 9, 7, 8},
};
// Each pair in range has a body, unlike the face sets: a standing tile of seats 1 to 3 is drawn
// without a face.
constexpr int32_t kBodies[kStyles][kSeats] = {
    {3, 10, 8, 9}, {4, 2, 0, 1}, {5, 6, 7, 6}, {0, 2, 0, 1},
    {11, 13, 11, 12}, {14, 15, 14, 15}, {16, 19, 17, 18},
};

constexpr int32_t kBackFace = 42;
constexpr int32_t kFirstFlowerFace = 34;
constexpr int32_t kOverlayFrame = 3;
constexpr int32_t kClaimMarkerType = 4;
constexpr float kClaimMarkerDepth = -0.6f;

bool inTable(int32_t style, int32_t seat) {
    return style >= 0 && style < kStyles && seat >= 0 && seat < kSeats;
}

bool isSeat(int32_t seat) { return seat >= 0 && seat < kSeats; }

}  // namespace

int32_t tileFaceSet(int32_t style, int32_t seat) {
    return inTable(style, seat) ? kFaceSets[style][seat] : -1;
}

int32_t tileBody(int32_t style, int32_t seat) { return inTable(style, seat) ? kBodies[style][seat] : -1; }

int32_t tileFaceIndex(int32_t style, int16_t value) {
    // The third flower is face 2 in the flower style's own set, but 34 + 2 = 36 in the others.
    if (style == STYLE_FLOWER) return isFlowerCode(value) ? value - kFirstFlowerCode : -1;
    if (value == kTileHidden) return kBackFace;
    if (!isValidTileCode(value)) return -1;
    if (isFlowerCode(value)) return kFirstFlowerFace + (value - kFirstFlowerCode);
    return tileKind(value);
}

std::vector<ImageItem> tileImageItems(const TileDesc& desc, const ResourceDescriptions& art,
                                      bool capable) {
    std::vector<ImageItem> items;
    const int32_t faceSet = tileFaceSet(desc.style, desc.seat);
    const int32_t body = tileBody(desc.style, desc.seat);
    const bool highlighted = desc.flag == 1;
    // A highlight is shown in one of two ways: capable systems add the overlay frame below, others
    // take face and body from the masked sheet.
    const bool masked = !capable && highlighted;

    const int32_t face = tileFaceIndex(desc.style, desc.value);
    ImageItem item;
    if (faceSet >= 0 && face >= 0 && art.getTileFaceDescription(faceSet, face, item)) {
        item.imageName = masked ? "3D_02M" : "3D_02";
        items.push_back(item);
    }
    if (body >= 0) {
        // A fresh item, so that nothing from the face lookup carries over into the body.
        item = ImageItem();
        if (art.getDescription(1, body, 0, item)) {
            item.imageName = masked ? "3D_02M" : "3D_02T";
            items.push_back(item);
        }
        item = ImageItem();
        if (highlighted && capable && art.getDescription(1, body, kOverlayFrame, item)) {
            item.imageName = "3D_02T";
            items.push_back(item);
        }
    }
    item = ImageItem();
    // kFromNoSeat is 4 and fails isSeat(), so an unclaimed tile gets no marker; a tile claimed
    // from seat 1 takes frame 3 - 1 = 2.
    if (isSeat(desc.seat) && isSeat(desc.fromSeat) &&
        art.getDescription(kClaimMarkerType, desc.seat, 3 - desc.fromSeat, item)) {
        item.imageName = "3D_01T";
        item.depth = kClaimMarkerDepth;
        items.push_back(item);
    }
    return items;
}
