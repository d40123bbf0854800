// The table window's own pictures: its background, whose magenta corners lie
// outside the window's shape, and its icon.
#include "BitmapCatalogue.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 738;
constexpr double kCornerRadius = 14;

void paintBackground(Canvas& c, const TextRaster& text) {
    const Colour frame = Colour::rgb(0x0D5E78);
    c.fillRect(0, 0, kWidth, kHeight, frame);
    // The title strip; the title panel cuts its background from here.
    c.fillShape(0, 0, kWidth, 30, [](double, double) { return true; },
                verticalGradient(0, 30, Colour::rgb(0x2A98B8), Colour::rgb(0x0F6684)));
    c.fillRect(0, 29, kWidth, 1, Colour::rgb(0x08445A));
    text.drawCentred(c, TextRaster::Bold, "MAHJONG", 16, TextBox{12, 5, 84, 27},
                     Colour::rgb(0xF4FBFD), 1, Colour::rgb(0x08445A));
    // Where the table goes (it draws over this) and the right-hand column
    // under the rank-info movie.
    c.fillRect(9, 31, 1003, 698, Colour::rgb(0x0C3325));
    c.fillRect(848, 32, 164, 589, Colour::rgb(0x12465A));
    c.strokeRoundedRect(1, 1, kWidth - 2, kHeight - 2, kCornerRadius, 2, Colour::rgb(0x5FC3DE));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!Canvas::insideRoundedRect(x + 0.5, y + 0.5, 0, 0, kWidth, kHeight, kCornerRadius))
                c.blendPixel(x, y, maskColour());
}

void paintIcon(Canvas& c, const TextRaster& text) {
    const int s = c.width();
    c.fillRect(0, 0, s, s, Colour::rgb(0x0D5E78));
    c.fillRoundedRect(s * 0.18, s * 0.08, s * 0.64, s * 0.84, s * 0.1, Colour::rgb(0xF6F1DE));
    c.strokeRoundedRect(s * 0.18, s * 0.08, s * 0.64, s * 0.84, s * 0.1, 1.5, Colour::rgb(0x3B3426));
    text.drawCentred(c, TextRaster::Bold, "M", s / 2, TextBox{s * 0.2, s * 0.15, s * 0.8, s * 0.85},
                     Colour::rgb(0xB3211B));
}

const BitmapRegistration registration({
    {"mahjong", "mahjongbak.bmp", kWidth, kHeight,
     "the table window's background; its magenta corners lie outside the window's shape",
     paintBackground},
    {"mahjong", "logo1.ico", 32, 32, "the table window's icon", paintIcon},
});

}  // namespace
