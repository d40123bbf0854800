// The ting option window's background; its magenta corners cut the
// window's shape.
#include "BitmapCatalogue.h"
#include "ShapedPicture.h"

namespace {

constexpr int kWidth = 281;
constexpr int kHeight = 72;
constexpr double kRadius = 10;

void paintBackground(Canvas& c, const TextRaster& text) {
    // The face gets a canvas of its own because its smooth edges must be finished before the hard
    // cut decides what reaches the picture.
    Canvas face(kWidth, kHeight);
    face.fillRoundedRect(0, 0, kWidth, kHeight, kRadius,
                         verticalGradient(0, kHeight, Colour::rgb(0x2A6F8A), Colour::rgb(0x123E52)));
    face.strokeRoundedRect(1, 1, kWidth - 2, kHeight - 2, kRadius, 1.5, Colour::rgb(0x8FD3E8));
    // The text box holds left, top, right and bottom, so the right edge is 281 - 12 = 269 and both
    // margins are 12.
    text.drawCentred(face, TextRaster::Bold, "TING OPTIONS", 13, TextBox{12, 4, kWidth - 12.0, 20},
                     Colour::rgb(0xF4FBFD));
    // The radius must match the fill's above, or the cut would not follow the drawn corners.
    paintShapedPicture(c, face, kRadius);
}

const BitmapRegistration registration({
    {"mahjong", "tingoptionbk.bmp", kWidth, kHeight,
     "the ting option window's background; its magenta corners cut the window's shape", paintBackground},
});

}  // namespace
