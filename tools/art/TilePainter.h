#pragma once
#include "Canvas.h"
#include "TextRaster.h"

// Tile faces, tile bodies and what lies on a tile.
namespace tiles {

constexpr int kFaceCount = 43;     // 27 suited, 7 honours, 8 flowers, the back
constexpr int kBackFace = 42;
constexpr int kFirstFlowerFace = 34;

// One face, upright (its top is the tile's far end), filling the canvas.
void paintFace(Canvas& face, const TextRaster& text, int index);

// How a tile body looks from the bottom seat.
enum class Body {
    FaceUp,         // lying, face up: ivory top and the near edge
    FaceDown,       // lying, back up
    ReservedDown,   // back up, the tint of the wall's reserved end
    StandingFront,  // the bottom seat's own standing tile
    StandingBack,   // the top seat's standing tile, its back towards us
    StandingLeft,   // the left seat's standing tile, seen from its side
    StandingRight,  // the right seat's
};

// The body (frame 0) and its overlay, the shading of frame 3, over the
// body's whole outline.
void paintBody(Canvas& canvas, Body body);
void paintOverlay(Canvas& canvas);

// The claim marker: an arrow towards the seat a tile was claimed from;
// direction 0 left, 1 up, 2 right, 3 down.
void paintClaimMarker(Canvas& canvas, int direction);

}  // namespace tiles
