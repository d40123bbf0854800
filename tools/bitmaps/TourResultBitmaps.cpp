// The tournament result window: its background, whose magenta corners cut
// the window's shape, and its buttons, each a strip of four parts. The
// window's icon is the result windows' "logo.ico".
#include "BitmapCatalogue.h"
#include "ButtonStrip.h"
#include "ShapedPicture.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 360;
constexpr double kRadius = 14;
constexpr int kStripHeight = 30;  // the drag strip along the top
// The movie's place, left, top, right and bottom.
constexpr int kMovieLeft = 10, kMovieTop = 40, kMovieRight = 390, kMovieBottom = 320;
constexpr int kButtonWidth = 74, kButtonHeight = 26;
constexpr int kCornerButton = 18;

const Colour kIvory = Colour::rgb(0xF7F2DF);

// Paints from back to front on a separate face: body, title strip, movie frame, outline. Each step
// covers part of the one before, so the order matters, and the cut to the window's shape comes
// last.
void paintBackground(Canvas& c, const TextRaster& text) {
    Canvas face(kWidth, kHeight);
    face.fillRoundedRect(0, 0, kWidth, kHeight, kRadius, Colour::rgb(0x102F4A));
    // The strip is a plain rectangle, as its test accepts every point, so it also fills the top
    // corners outside the rounded body. The final cut removes that overlap.
    face.fillShape(0, 0, kWidth, kStripHeight, [](double, double) { return true; },
                   verticalGradient(0, kStripHeight, Colour::rgb(0xD9A63A), Colour::rgb(0x9C6A14)));
    text.drawCentred(face, TextRaster::Bold, "TOURNAMENT RESULT", 16, TextBox{14, 5, 300, 27}, kIvory);
    // This lighter panel is 2 pixels larger than the movie's place on every side, 384 by 284 from
    // (8, 38). The dark rectangle of 380 by 280 then covers its middle and leaves a thin frame.
    face.fillRoundedRect(kMovieLeft - 2, kMovieTop - 2, kMovieRight - kMovieLeft + 4,
                         kMovieBottom - kMovieTop + 4, 6, Colour::rgb(0x2C5C82));
    face.fillRect(kMovieLeft, kMovieTop, kMovieRight - kMovieLeft, kMovieBottom - kMovieTop,
                  Colour::rgb(0x0A1F33));
    // Drawn after the strip so that the outline runs unbroken along the top edge as well.
    face.strokeRoundedRect(1, 1, kWidth - 2, kHeight - 2, kRadius, 2, Colour::rgb(0xE8C46A));
    paintShapedPicture(c, face, kRadius);
}

// Fixes the number of parts at four but leaves the size open, which lets the wide buttons and the
// small corner buttons share it.
WindowBitmap strip(const char* file, int partWidth, int partHeight, ButtonFace face, const char* what) {
    return buttonStrip(file, 4, partWidth, partHeight, face, what);
}

WindowBitmap wideButton(const char* file, const char* word, const char* what) {
    return strip(file, kButtonWidth, kButtonHeight, letteredFace(word), what);
}

// The cross is set by a margin of 3 from the box's edges rather than by a scaled glyph size, so it
// stretches with the box.
ButtonFace crossFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        c.drawLine({f.left + 3, f.top + 3}, {f.right - 3, f.bottom - 3}, 1.8, ink);
        c.drawLine({f.left + 3, f.bottom - 3}, {f.right - 3, f.top + 3}, 1.8, ink);
    };
}

// The bar keeps the same margin of 3 at the sides and below. In a box from 0 to 18 it starts at x
// = 3, is 12 wide and covers y = 13 to 15.
ButtonFace barFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        c.fillRect(static_cast<int>(f.left + 3), static_cast<int>(f.bottom - 5),
                   static_cast<int>(f.width() - 6), 2, ink);
    };
}

// The background is the one PNG here, so the generator keeps its alpha channel when saving. The
// .bmp strips lose theirs.
const BitmapRegistration registration({
    {"mahjong", "tourresultbk.png", kWidth, kHeight,
     "the tournament result window's background; its magenta corners cut the window's shape",
     paintBackground},
    wideButton("tourresultlingqu_shen.bmp", "CLAIM", "tournament result: claim a prize (first and third)"),
    wideButton("tourresultlingqu_qian.bmp", "CASH", "tournament result: claim a cash prize (second)"),
    wideButton("tourresultsaikuang.bmp", "STATUS", "tournament result: the tournament's status in the lobby"),
    wideButton("tourresultrecord.bmp", "RECORD", "tournament result: the game record in the lobby"),
    wideButton("tourresultlobby.bmp", "LOBBY", "tournament result: back to the lobby"),
    wideButton("tourresultaward.bmp", "AWARD", "tournament result: the award (never shown)"),
    strip("tourresult_min.bmp", kCornerButton, kCornerButton, barFace(), "tournament result: minimise"),
    strip("tourresult_close.bmp", kCornerButton, kCornerButton, crossFace(),
          "tournament result: close, back to the lobby"),
});

}  // namespace
