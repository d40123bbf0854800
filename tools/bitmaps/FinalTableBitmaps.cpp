// The final table window: its shaped background (the frame's shape), the
// placeholder while the lobby's table is not ready, the brackets of the 8-
// and 16-seat tables, its buttons, and the lobby's chip bars.
#include "BitmapCatalogue.h"
#include "ButtonStrip.h"

namespace {

constexpr int kWidth = 537;
constexpr int kHeight = 251;
constexpr double kCornerRadius = 12;
const Colour kLine = Colour::rgb(0x7FC8F0);

// The common ground of the window's pictures. The seat and waiting painters call it first and draw
// on top, after the corners are already masked, so what they add has to keep clear of the corners.
void paintBase(Canvas& c, const TextRaster& text) {
    // The shape test accepts every point, which makes this a plain rectangle filled with a
    // gradient.
    c.fillShape(0, 0, kWidth, kHeight, [](double, double) { return true; },
                verticalGradient(0, kHeight, Colour::rgb(0x0A3D6B), Colour::rgb(0x04203D)));
    c.fillShape(0, 0, kWidth, 30, [](double, double) { return true; },
                verticalGradient(0, 30, Colour::rgb(0x2A78B8), Colour::rgb(0x0F4A84)));
    text.drawCentred(c, TextRaster::Bold, "FINAL TABLE", 15, TextBox{0, 6, kWidth, 26}, Colour::rgb(0xF4FBFD));
    c.strokeRoundedRect(1, 1, kWidth - 2, kHeight - 2, kCornerRadius, 2, Colour::rgb(0x5FC3DE));
    // Comes after the fills and the border, because it puts the mask colour over whatever they
    // left in the corners. A pixel is judged by its centre, hence the 0.5.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!Canvas::insideRoundedRect(x + 0.5, y + 0.5, 0, 0, kWidth, kHeight, kCornerRadius))
                c.blendPixel(x, y, maskColour());
}

void paintWaiting(Canvas& c, const TextRaster& text) {
    paintBase(c, text);
    text.drawCentred(c, TextRaster::Bold, "The final table is not set yet", 16, TextBox{40, 100, 497, 140},
                     Colour::rgb(0xB8D8EE));
}

void line(Canvas& c, double x0, double y0, double x1, double y1) { c.drawLine({x0, y0}, {x1, y1}, 1.5, kLine); }

// Four labels of a column (rows 17 apart from `top`, their middles at top +
// 7) joined at joinX and led on to (toX, toY).
void join(Canvas& c, double edgeX, double joinX, double top, double toX, double toY) {
    // With top 97 the four stubs lie at y 104, 121, 138 and 155. A left column has edgeX below
    // joinX, a right column the reverse.
    for (int k = 0; k < 4; ++k) line(c, edgeX, top + 7 + 17 * k, joinX, top + 7 + 17 * k);
    // 51 is three row steps of 17, so the upright ends exactly on the first and last stub.
    line(c, joinX, top + 7, joinX, top + 7 + 51);
    // toY has to lie between top + 7 and top + 58, or this line would not touch the upright.
    line(c, joinX, toY, toX, toY);
}

void paintEightSeats(Canvas& c, const TextRaster& text) {
    paintBase(c, text);
    join(c, 114, 140, 97, 169, 128);
    join(c, 434, 408, 97, 391, 128);
    // Two mirrored elbows: up from y 121 to 74, then inwards, leaving x 243 to 319 free between
    // them.
    line(c, 196, 121, 196, 74);
    line(c, 196, 74, 243, 74);
    line(c, 363, 121, 363, 74);
    line(c, 363, 74, 319, 74);
}

void paintSixteenSeats(Canvas& c, const TextRaster& text) {
    paintBase(c, text);
    join(c, 115, 150, 38, 168, 75);
    join(c, 115, 150, 140, 168, 170);
    join(c, 438, 404, 38, 388, 75);
    join(c, 438, 404, 140, 388, 170);
    // Here an upright on either side spans y 82 to 163, and its branch leaves inwards near the
    // middle, at 122.
    line(c, 195, 82, 195, 163);
    line(c, 195, 122, 240, 122);
    line(c, 360, 82, 360, 163);
    line(c, 360, 122, 316, 122);
}

ButtonFace minimiseFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        // In a 12 by 11 part the normal box is 2..10 by 2..9, so the bar starts at (4, 6) and is 4
        // wide and 2 high. The pressed box carries it one pixel right and down.
        c.fillRect(static_cast<int>(f.left + 2), static_cast<int>(f.bottom - 3), static_cast<int>(f.width() - 4), 2, ink);
    };
}

ButtonFace closeFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        c.drawLine({f.left + 2, f.top + 1}, {f.right - 2, f.bottom - 1}, 1.5, ink);
        c.drawLine({f.left + 2, f.bottom - 1}, {f.right - 2, f.top + 1}, 1.5, ink);
    };
}

WindowBitmap stripOf(const char* file, int partWidth, int partHeight, ButtonFace face, const char* what) {
    return buttonStrip(file, 4, partWidth, partHeight, face, what);
}

WindowBitmap barOf(const char* file, uint32_t colour, const char* what) {
    // The fill follows the canvas, so the 80 by 3 given here is the only place that sets a bar's
    // size.
    return {"lobby", file, 80, 3, what, [colour](Canvas& c, const TextRaster&) {
                c.fillRect(0, 0, c.width(), c.height(), Colour::rgb(colour));
            }};
}

// Constructing this object is its whole purpose: it adds the list to the catalogue during static
// initialisation. The painters are only stored then, not run.
const BitmapRegistration registration({
    {"mahjong", "finaltablebk.png", kWidth, kHeight,
     "final table window: the frame's picture; its magenta corners lie outside the window's shape", paintBase},
    {"mahjong", "finaltablebkup.png", kWidth, kHeight, "final table window: while the lobby's table is not ready",
     paintWaiting},
    {"mahjong", "finaltablebk8.png", kWidth, kHeight, "final table window: the bracket of an 8-seat table",
     paintEightSeats},
    {"mahjong", "finaltablebk16.png", kWidth, kHeight, "final table window: the bracket of a 16-seat table",
     paintSixteenSeats},
    stripOf("FinalMin.png", 12, 11, minimiseFace(), "final table window: hide (minimise)"),
    stripOf("FinalClose.png", 12, 11, closeFace(), "final table window: hide (close)"),
    stripOf("mahjonglargeclose.png", 88, 26, letteredFace("CLOSE"), "final table window: hide (large close)"),
    barOf("Lobby2LifeLive.bmp", 0x3CC35A, "final table window: a player's chips, full bar (lobby's)"),
    barOf("Lobby2LifeDead.bmp", 0x38434A, "final table window: the empty bar under it (lobby's)"),
});

}  // namespace
