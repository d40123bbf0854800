// The pictures of the hand's result windows: the result window's background
// and icon, the fan window's tile, and the marks, tile faces and tile backs
// that the drawn result window cuts apart. The file names are the ones the
// windows ask for, spelling and all.
#include <string>

#include "BitmapCatalogue.h"

namespace {

// The tile face grid: nine columns (the ranks), five rows: dots, bamboo,
// characters, honours, flowers.
constexpr int kFaceWidth = 24;
constexpr int kFaceHeight = 34;
// Columns times width and rows times height give the size of the registered picture, 216 by 170.
constexpr int kFaceColumns = 9;
constexpr int kFaceRows = 5;
// The tile back strip: four backs side by side, the first is cut out.
constexpr int kBackWidth = 26;
constexpr int kBackHeight = 38;
// The result window and its background.
constexpr int kResultWidth = 533;
constexpr int kResultHeight = 433;
constexpr double kResultRadius = 16;

// Fills the summary panel of the background and also lies behind the result marks' rounded
// corners. Both need the same colour, or a mark would show as a box on the panel.
const Colour kSummaryPanel = Colour::rgb(0x174B61);
const Colour kIvory = Colour::rgb(0xF7F2DF);
const Colour kInkDark = Colour::rgb(0x2B2A26);
// Indexed by the row of the face grid, so it needs one ink for each of the kFaceRows rows, in row
// order.
const Colour kSuitInk[] = {Colour::rgb(0x1F5FA8), Colour::rgb(0x1E7A3A), Colour::rgb(0xB3211B),
                           Colour::rgb(0x3B3426), Colour::rgb(0xC2621A)};
// For rows 0 to 2 only; the honours and flowers get their labels in other ways.
const char* const kSuitLetters[] = {"D", "B", "C"};
const char* const kHonours[] = {"E", "S", "W", "N", "R", "G", "P"};

// Paints magenta wherever the rounded box does not reach.
void maskOutside(Canvas& c, double x, double y, double w, double h, double radius) {
    // Visits only the pixels of the box itself and leaves the rest of the canvas alone. Call it
    // after painting the box, with the same radius as the fill, so that pixels whose centre lies
    // outside the curve go back to the mask colour.
    for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py)
        for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px)
            if (!Canvas::insideRoundedRect(px + 0.5, py + 0.5, x, y, w, h, radius))
                c.blendPixel(px, py, maskColour());
}

// Row 0, column 0 gives "1D", row 2, column 8 "9C", row 3, column 6 "P" and row 4, column 7 "F8".
// The cells left over, columns 7 and 8 of row 3 and column 8 of row 4, give an empty label, which
// paintFaces takes as no tile.
std::string faceLabel(int row, int column) {
    if (row < 3) return std::to_string(column + 1) + kSuitLetters[row];
    // The column test also keeps the index inside the seven honours.
    if (row == 3) return column < 7 ? kHonours[column] : "";
    return column < 8 ? "F" + std::to_string(column + 1) : "";
}

void paintFaces(Canvas& c, const TextRaster& text) {
    // The cells skipped below keep this colour.
    c.fillRect(0, 0, c.width(), c.height(), maskColour());
    for (int row = 0; row < kFaceRows; ++row) {
        for (int column = 0; column < kFaceColumns; ++column) {
            // Row 3, column 6 starts at x 144, y 102.
            const int x = column * kFaceWidth, y = row * kFaceHeight;
            const std::string label = faceLabel(row, column);
            if (label.empty()) continue;  // no tile has this cell
            // Only the first suit is cut with its mask: its corners are
            // magenta, the other rows' corners ivory.
            Canvas face(kFaceWidth, kFaceHeight);
            face.fillRect(0, 0, kFaceWidth, kFaceHeight, row == 0 ? maskColour() : kIvory);
            face.fillRoundedRect(1, 1, kFaceWidth - 2, kFaceHeight - 2, 3, kIvory);
            face.strokeRoundedRect(1, 1, kFaceWidth - 2, kFaceHeight - 2, 3, 1, kInkDark.withAlpha(0.6f));
            // The cell has its own canvas, so a label that is too wide cannot run into the
            // neighbouring tiles.
            text.drawCentred(face, TextRaster::Narrow, label, 16,
                             TextBox{3, 5, kFaceWidth - 3.0, kFaceHeight - 5.0}, kSuitInk[row]);
            c.copy(face, x, y);
        }
    }
}

void paintBacks(Canvas& c, const TextRaster&) {
    c.fillRect(0, 0, c.width(), c.height(), maskColour());
    for (int i = 0; i < 4; ++i) {
        const double x = i * kBackWidth;
        c.fillRoundedRect(x, 0, kBackWidth, kBackHeight, 4, Colour::rgb(0x2E7D5B));
        // The lighter face leaves 2 pixels of the dark back at the top and sides but 4 at the
        // bottom, which gives the tile a thicker lower edge.
        c.fillRoundedRect(x + 2, 2, kBackWidth - 4, kBackHeight - 6, 3, Colour::rgb(0x3FA277));
        maskOutside(c, x, 0, kBackWidth, kBackHeight, 4);
    }
}

// Two marks side by side, each half lettered.
void paintPair(Canvas& c, const TextRaster& text, const char* left, const char* right,
               const Colour& leftInk, const Colour& rightInk) {
    // For a picture 88 by 40 the half is 44: the ellipses are centred at x 22 and 66 with radii 21
    // and 19, and the letters get 3..41 and 47..85. pairMark registers twice the half, so the
    // width is even and no column is left over.
    const int half = c.width() / 2;
    c.fillRect(0, 0, c.width(), c.height(), maskColour());
    const char* words[] = {left, right};
    const Colour inks[] = {leftInk, rightInk};
    for (int i = 0; i < 2; ++i) {
        c.fillEllipse(i * half + half / 2.0, c.height() / 2.0, half / 2.0 - 1, c.height() / 2.0 - 1,
                      inks[i]);
        text.drawCentred(c, TextRaster::Bold, words[i], c.height(),
                         TextBox{i * half + 3.0, 3, (i + 1) * half - 3.0, c.height() - 3.0}, kIvory);
    }
}

WindowBitmap pairMark(const char* file, int half, int height, const char* left, const char* right,
                      Colour leftInk, Colour rightInk, const char* what) {
    // The closure copies the inks but only the pointers to the words, so those must outlive the
    // registration, as string literals do.
    return {"mahjong", file, 2 * half, height, what,
            [=](Canvas& c, const TextRaster& text) { paintPair(c, text, left, right, leftInk, rightInk); }};
}

WindowBitmap resultMark(const char* file, const char* word, Colour ink, const char* what) {
    return {"mahjong", file, 96, 32, what, [=](Canvas& c, const TextRaster& text) {
                c.fillRect(0, 0, 96, 32, kSummaryPanel);  // drawn unmasked over that panel
                c.fillRoundedRect(0, 0, 96, 32, 6, ink);
                text.drawCentred(c, TextRaster::Bold, word, 16, TextBox{4, 4, 92, 28}, kIvory);
            }};
}

// A single picture, not a strip of looks. The size 76 by 26 and the radius 8 recur in the fills
// and in the mask, and have to change together.
WindowBitmap button(const char* file, const char* word, const char* what) {
    return {"mahjong", file, 76, 26, what, [=](Canvas& c, const TextRaster& text) {
                c.fillRect(0, 0, 76, 26, maskColour());
                c.fillRoundedRect(0, 0, 76, 26, 8,
                                  verticalGradient(0, 26, Colour::rgb(0xF2C14E), Colour::rgb(0xC98A1B)));
                text.drawCentred(c, TextRaster::Bold, word, 14, TextBox{6, 4, 70, 22}, kInkDark);
                // Last, so that the corners are cut after the gradient and the lettering.
                maskOutside(c, 0, 0, 76, 26, 8);
            }};
}

void paintBackground(Canvas& c, const TextRaster& text) {
    c.fillRect(0, 0, kResultWidth, kResultHeight, Colour::rgb(0x123E52));
    // The drag strip with the title.
    c.fillShape(0, 0, kResultWidth, 30, [](double, double) { return true; },
                verticalGradient(0, 30, Colour::rgb(0x2A98B8), Colour::rgb(0x0F6684)));
    text.drawCentred(c, TextRaster::Bold, "RESULT", 16, TextBox{12, 5, 120, 27}, kIvory);
    // The hand, the summary and the rows.
    c.fillRoundedRect(8, 30, kResultWidth - 16, 84, 8, Colour::rgb(0x0C3325));
    c.fillRoundedRect(8, 116, kResultWidth - 16, 130, 8, kSummaryPanel);
    c.fillRoundedRect(8, 252, kResultWidth - 16, 104, 8, Colour::rgb(0x0E3446));
    // Rules at y 277, 302 and 327 divide the lowest panel into four rows: three of 25 pixels and a
    // last one of 29.
    for (int row = 1; row < 4; ++row) c.fillRect(16, 252 + 25 * row, kResultWidth - 32, 1, Colour::rgb(0x2A6F8A));
    c.strokeRoundedRect(1, 1, kResultWidth - 2, kResultHeight - 2, kResultRadius, 2, Colour::rgb(0x5FC3DE));
    // After the panels and the border, since the square fill and the title strip reach into the
    // corners.
    maskOutside(c, 0, 0, kResultWidth, kResultHeight, kResultRadius);
}

void paintFanTile(Canvas& c, const TextRaster&) {
    c.fillRect(0, 0, c.width(), c.height(), Colour::rgb(0xF3EAD0));
    // When the 40 by 24 picture is tiled, this bottom row becomes a thin line across the window
    // every 24 pixels.
    c.fillRect(0, c.height() - 1, c.width(), 1, Colour::rgb(0xE0D3AE));
    c.fillEllipse(c.width() / 2.0, c.height() / 2.0, 2, 2, Colour::rgb(0xE6DAB8));
}

void paintIcon(Canvas& c, const TextRaster& text) {
    // All measures come from the width, so the icon has to be square. At 32 the plate starts at
    // 3.84 and is 24.32 wide, and the letter's size is 16.
    const int s = c.width();
    c.fillRect(0, 0, s, s, Colour::rgb(0x123E52));
    c.fillRoundedRect(s * 0.12, s * 0.12, s * 0.76, s * 0.76, s * 0.12, Colour::rgb(0xF2C14E));
    text.drawCentred(c, TextRaster::Bold, "R", s / 2, TextBox{s * 0.2, s * 0.15, s * 0.8, s * 0.85},
                     kInkDark);
}

// Adds the list to the catalogue at static initialisation; the painters run only when they are
// called later. pairMark takes the width of one half, so 44 registers a picture 88 wide, while the
// other entries give the full width.
const BitmapRegistration registration({
    {"mahjong", "banlancebak.bmp", kResultWidth, kResultHeight,
     "the result window's background; its magenta corners are masked", paintBackground},
    button("banlanceok.bmp", "OK", "the drawn result window's OK button"),
    button("scoredetail.bmp", "DETAIL", "the drawn result window's score detail button"),
    {"mahjong", "fanwindow.bmp", 40, 24, "the fan window's background, tiled", paintFanTile},
    {"mahjong", "ltileface0.bmp", kFaceColumns * kFaceWidth, kFaceRows * kFaceHeight,
     "tile faces, 9 x 5 cells: dots (masked), bamboo, characters, honours, flowers", paintFaces},
    {"mahjong", "tilebak.bmp", 4 * kBackWidth, kBackHeight,
     "tile backs, four side by side; the first is cut out and masked", paintBacks},
    pairMark("hutile.bmp", 44, 40, "HU", "--", Colour::rgb(0xB3211B), Colour::rgb(0x5A6B73),
             "the win mark (left half) and the no-winner mark (right half)"),
    resultMark("fire.bmp", "DISCARD", Colour::rgb(0xC2621A), "result mark: won on a discard"),
    resultMark("zimo.bmp", "SELF-DRAWN", Colour::rgb(0x1E7A3A), "result mark: self-drawn"),
    resultMark("huang.bmp", "DRAWN", Colour::rgb(0x5A6B73), "result mark: no winner"),
    pairMark("orangeadd.bmp", 16, 16, "+", "-", Colour::rgb(0xE07B1F), Colour::rgb(0xE07B1F),
             "orange add marks: plus (left half), minus (right half), on magenta"),
    pairMark("blueadd.bmp", 16, 16, "+", "-", Colour::rgb(0x2C73C9), Colour::rgb(0x2C73C9),
             "blue add marks: plus (left half), minus (right half), on magenta"),
    {"mahjong", "logo.ico", 32, 32, "the result window's icon", paintIcon},
});

}  // namespace
