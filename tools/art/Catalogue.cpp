/*
 * Builds the list of pictures that go on the two art sheets, each entry holding its numbers, its
 * size, its cells and a closure that paints one cell. makeCatalogue runs the add functions in
 * turn, and they append entries through picture(). Nothing is painted while the list is built:
 * that happens when a caller runs Picture::paint with a canvas and a cell's index. The closures
 * hold their table rows by value but the TextRaster by reference, so the raster must outlive the
 * list. blockColumns and blockRows tell the packer how much room an entry's cells need.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Palette.h"
#include "TilePainter.h"
#include "WidgetPainter.h"

const char* sheetFileName(Sheet sheet) { return sheet == Sheet::First ? "3D_01.tif" : "3D_02.tif"; }
int sheetWidth(Sheet) { return 1024; }
int sheetHeight(Sheet sheet) { return sheet == Sheet::First ? 1024 : 1124; }

// Takes the highest column plus one, not the number of cells, so unused columns still take up
// room. A tile body has cells in columns 0 and 3 and so counts 4 columns: at 30 pixels wide its
// block is 120 wide. Without cells the result is 0.
int Picture::blockColumns() const {
    int n = 0;
    for (const Cell& c : cells) n = std::max(n, c.column + 1);
    return n;
}

// Works like blockColumns: a strip made by frames() gives 1, and an empty cell list gives 0, hence
// a block without height.
int Picture::blockRows() const {
    int n = 0;
    for (const Cell& c : cells) n = std::max(n, c.row + 1);
    return n;
}

namespace {

using tiles::Body;

// Puts the frames in a single row with the index equal to the column, so frame f starts f frame
// widths to the right of the picture's x.
std::vector<Cell> frames(int count) {
    std::vector<Cell> cells;
    for (int f = 0; f < count; ++f) cells.push_back({f, f, 0});
    return cells;
}

// The face grid: rows of 9, 9, 9, 7 and 9 faces.
std::vector<Cell> faceGrid(int count) {
    // The rows hold 43 cells together, and a larger count yields no more than those. The short
    // fourth row leaves its last two columns empty, so index 34 (9 + 9 + 9 + 7) starts the fifth
    // row at column 0.
    static const int kRowLengths[] = {9, 9, 9, 7, 9};
    std::vector<Cell> cells;
    // Runs on across the rows. With a count of 8 it stops in row 0 after column 7, the later rows
    // add nothing, and the block is one row high.
    int index = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < kRowLengths[row] && index < count; ++col, ++index)
            cells.push_back({index, col, row});
    return cells;
}

// Fills in everything but x and y, which stay 0 until the packer places the picture. The string,
// the cells and the closure come by value and are moved in, so callers can pass temporaries
// without a second copy.
Picture picture(std::string what, int type, int subType, Sheet sheet, int w, int h,
                std::vector<Cell> cells, std::function<void(Canvas&, int)> paint,
                int offsetX = 0, int offsetY = 0) {
    Picture p;
    p.what = std::move(what);
    p.type = type;
    p.subType = subType;
    p.sheet = sheet;
    p.width = w;
    p.height = h;
    p.offsetX = offsetX;
    p.offsetY = offsetY;
    p.cells = std::move(cells);
    p.paint = std::move(paint);
    return p;
}

// The look is kept apart from the size because many subtypes share one look and differ only in the
// cell they are painted into.
struct BodySpec {
    int subType;
    const char* what;
    Body look;
    int w, h;
};

const BodySpec kBodies[] = {
    {0, "lying face up, small: the bottom seat's discards, the top seat's melds and discards",
     Body::FaceUp, 30, 40},
    {1, "lying face up, the left seat", Body::FaceUp, 37, 30},
    {2, "lying face up, the right seat", Body::FaceUp, 37, 30},
    {3, "standing, the bottom seat's own hand", Body::StandingFront, 49, 72},
    {4, "lying face up, the bottom seat's melds", Body::FaceUp, 49, 66},
    {5, "lying face down, the bottom seat", Body::FaceDown, 49, 66},
    {6, "lying face down, the left and right seats", Body::FaceDown, 37, 30},
    {7, "lying face down, the top seat", Body::FaceDown, 30, 40},
    {8, "standing, the top seat (its back)", Body::StandingBack, 31, 44},
    {9, "standing, the left seat", Body::StandingLeft, 22, 40},
    {10, "standing, the right seat", Body::StandingRight, 22, 40},
    {11, "wall, bottom and top sides", Body::FaceDown, 22, 28},
    {12, "wall, left side", Body::FaceDown, 30, 25},
    {13, "wall, right side", Body::FaceDown, 30, 25},
    {14, "wall's reserved end, bottom and top sides", Body::ReservedDown, 22, 28},
    {15, "wall's reserved end, left and right sides", Body::ReservedDown, 30, 25},
    {16, "flower, the bottom seat", Body::FaceUp, 22, 29},
    {17, "flower, the top seat", Body::FaceUp, 22, 29},
    {18, "flower, the left seat", Body::FaceUp, 28, 24},
    {19, "flower, the right seat", Body::FaceUp, 28, 24},
};

// The size is that of the cell after turning, so a set with an odd number of quarter turns is
// listed wider than it is high.
struct FaceSetSpec {
    int subType;
    const char* what;
    int w, h;          // as drawn on the table
    int quarterTurns;  // clockwise, from upright
    int offsetX, offsetY;
    bool flowersOnly;  // the flower sheets hold the eight flowers at 0..7
};

// A face moved by its offset stays within the body of the same seat. In the standing hand, 3 + 43
// = 46 fits the body's width of 49 and 12 + 55 = 67 its height of 72. When a size changes here or
// in kBodies, check the other table too.
const FaceSetSpec kFaceSets[] = {
    {0, "tile faces, bottom seat's discards", 26, 29, 0, 2, 2, false},
    {1, "tile faces, top seat", 26, 29, 2, 2, 2, false},
    {2, "tile faces, left seat", 33, 21, 1, 2, 2, false},
    {3, "tile faces, right seat", 33, 21, 3, 2, 2, false},
    {4, "tile faces, bottom seat's standing hand", 43, 55, 0, 3, 12, false},
    {5, "tile faces, bottom seat's melds", 43, 49, 0, 3, 3, false},
    {6, "flower faces, bottom seat", 18, 20, 0, 2, 2, true},
    {7, "flower faces, top seat", 18, 20, 2, 2, 2, true},
    {8, "flower faces, left seat", 24, 16, 1, 2, 2, true},
    {9, "flower faces, right seat", 24, 16, 3, 2, 2, true},
};

// Adds the faces as type 0, the bodies as type 1 and the claim markers as type 4. Faces and bodies
// are separate pictures, so a face cell holds no tile body.
void addTiles(std::vector<Picture>& out, const TextRaster& text) {
    for (const FaceSetSpec& s : kFaceSets) {
        const int turns = s.quarterTurns;
        const bool flowersOnly = s.flowersOnly;
        out.push_back(picture(
            s.what, 0, s.subType, Sheet::Second, s.w, s.h,
            faceGrid(flowersOnly ? 8 : tiles::kFaceCount),
            [&text, turns, flowersOnly](Canvas& cell, int index) {
                // Faces are painted upright and turned afterwards, so for odd turns the working
                // canvas has the cell's sides swapped. For the left seat, a 33 by 21 cell gets a
                // canvas 21 wide and 33 high, which one quarter turn brings back to 33 by 21.
                const bool sideways = turns % 2 != 0;
                Canvas upright(sideways ? cell.height() : cell.width(),
                               sideways ? cell.width() : cell.height());
                // Flower sheets number their cells from 0, while the painter counts through all
                // the faces; the shift makes cell 0 the first flower.
                tiles::paintFace(upright, text, flowersOnly ? tiles::kFirstFlowerFace + index : index);
                // Copying replaces the alpha as well, so the cell ends up exactly as the turned
                // face, whatever it held before.
                cell.copy(upright.rotated(turns), 0, 0);
            },
            s.offsetX, s.offsetY));
    }
    for (const BodySpec& b : kBodies) {
        const Body look = b.look;
        // The shading has index 3 and also sits in column 3, so its place still follows from its
        // frame number. Columns 1 and 2 stay unpainted but are reserved: a body 49 wide takes 196
        // pixels of the sheet.
        out.push_back(picture(std::string("tile body, ") + b.what + "; frame 3 its shading", 1,
                              b.subType, Sheet::Second, b.w, b.h, {{0, 0, 0}, {3, 3, 0}},
                              [look](Canvas& cell, int frame) {
                                  if (frame == 0) tiles::paintBody(cell, look);
                                  else tiles::paintOverlay(cell);
                              }));
    }
    // Claim markers by the owner's seat: in a corner of the bottom seat's
    // large meld tiles; beside the small ones of the other seats, on the
    // side that faces the middle of the table, so that no face is hidden.
    struct Marker { int seat, size, x, y; };
    // Seat numbers here differ from the sides in addMarkers: seat 1 has its marker to the left of
    // the tile, towards the middle, which makes it the right seat, and seat 3 is the left one. The
    // small markers keep one pixel clear of the tile: -10 + 9 ends at -1, y 41 lies below a height
    // of 40, and x 38 lies beyond a width of 37. Seat 0's ends at 34 + 12 = 46, inside the width
    // of 49.
    for (const Marker m : {Marker{0, 12, 34, 4}, Marker{1, 9, -10, 8}, Marker{2, 9, 11, 41},
                           Marker{3, 9, 38, 8}}) {
        out.push_back(picture("claim marker; frames: claimed from the left, top, right, bottom", 4,
                              m.seat, Sheet::First, m.size, m.size, frames(4),
                              [](Canvas& cell, int frame) { tiles::paintClaimMarker(cell, frame); },
                              m.x, m.y));
    }
}

// Adds the hand buttons as type 2 and the option buttons as type 5. In both the subtype is the
// row's position in its table, so reordering or inserting rows renumbers the pictures.
void addButtons(std::vector<Picture>& out, const TextRaster& text) {
    using widgets::ButtonLook;
    // Placed from the button's anchor. The cancel button's anchor (292, 602)
    // lies 12 pixels above the top of the bottom seat's hand (614): its
    // picture stands higher, in the band between the seat's flowers (which
    // end at 582) and a hand tile raised by the pointer (604).
    struct Hand { const char* label; uint32_t colour; int w, h, offsetY; };
    // With the offset of -20 the cancel button runs from 602 - 20 = 582 to 582 + 22 = 604, which
    // fills the band described above exactly.
    static const Hand kHand[] = {{"Hu", 0xB8321F, 80, 40, 0},      {"Ting", 0x2456A6, 80, 40, 0},
                                 {"Give up", 0x6B5B45, 80, 40, 0}, {"No ting", 0x2D7A73, 80, 40, 0},
                                 {"Cancel auto-play", 0xC7761A, 140, 22, -20}};
    // The frame number indexes this list, so its order must match the frames named in the note,
    // and its length the count given to frames().
    static const ButtonLook kHandLooks[] = {ButtonLook::Normal, ButtonLook::Highlighted,
                                            ButtonLook::Hovered, ButtonLook::Pressed,
                                            ButtonLook::Disabled};
    for (int kind = 0; kind < 5; ++kind) {
        // The closure keeps a copy of the row. Its label pointer stays good because it points to a
        // string literal.
        const Hand h = kHand[kind];
        const bool opaque = kind != 4;  // kind 4 is drawn from the sheet with alpha
        out.push_back(picture(std::string("hand button \"") + h.label +
                                  "\"; frames: normal, highlighted, hovered, pressed, disabled",
                              2, kind, Sheet::First, h.w, h.h, frames(5),
                              [&text, h, opaque](Canvas& cell, int frame) {
                                  widgets::paintButton(cell, text, h.label, Colour::rgb(h.colour),
                                                       kHandLooks[frame], opaque);
                              },
                              0, h.offsetY));
    }
    struct Option { const char* label; uint32_t colour; int w; };
    static const Option kOptions[] = {
        {"Leave list", 0x8C3A2E, 96}, {"Ready", 0x2E7D4F, 96},      {"Wait list", 0x2F5E8C, 96},
        {"To lobby", 0x8C3A2E, 96},   {"Go on", 0x2E7D4F, 96},      {"Refuse", 0x8C3A2E, 96},
        {"Unregister", 0x8C3A2E, 96}, {"Tournament", 0x2F5E8C, 96}, {"Tournament info", 0x2F5E8C, 122}};
    // There is no highlighted look here, so frame 1 means hovered, whereas for the hand buttons
    // frame 1 is highlighted and hovered is frame 2.
    static const ButtonLook kOptionLooks[] = {ButtonLook::Normal, ButtonLook::Hovered,
                                              ButtonLook::Pressed, ButtonLook::Disabled};
    for (int kind = 0; kind < 9; ++kind) {
        const Option o = kOptions[kind];
        out.push_back(picture(std::string("option button \"") + o.label +
                                  "\"; frames: normal, hovered, pressed, disabled",
                              5, kind, Sheet::Second, o.w, 28, frames(4),
                              [&text, o](Canvas& cell, int frame) {
                                  widgets::paintButton(cell, text, o.label, Colour::rgb(o.colour),
                                                       kOptionLooks[frame], false);
                              }));
    }
}

// Adds the four seat winds as type 3, one picture per side, and the other table markers as type
// 15, the type shared with the notices, panels and win displays. Subtypes of type 15 must
// therefore stay distinct across all these functions.
void addMarkers(std::vector<Picture>& out, const TextRaster& text) {
    // By side: 0 bottom, 1 top, 2 left, 3 right; placed beside the flowers.
    struct Side { int turns, x, y; };
    // The turns agree with those of the tile faces: 0 for the bottom, 2 for the top, 1 for the
    // left and 3 for the right. The cells are square, so a turn does not change their size.
    static const Side kSides[] = {{0, 0, 12}, {2, -29, 5}, {1, -20, 34}, {3, -17, 2}};
    for (int side = 0; side < 4; ++side) {
        const int turns = kSides[side].turns;
        out.push_back(picture("seat wind; frames: east, south, west, north", 3, side, Sheet::First,
                              20, 20, frames(4),
                              [&text, turns](Canvas& cell, int wind) {
                                  widgets::paintWindMarker(cell, text, wind, turns,
                                                           Colour::rgb(0x8E2A1E));
                              },
                              kSides[side].x, kSides[side].y));
    }
    out.push_back(picture("round wind and dealer; frames: east, south, west, north", 15, 7,
                          Sheet::First, 22, 22, frames(4), [&text](Canvas& cell, int wind) {
                              widgets::paintWindMarker(cell, text, wind, 0, Colour::rgb(0x1F5F8B));
                          }));
    out.push_back(picture("flower count", 15, 8, Sheet::First, 20, 20, frames(1),
                          [](Canvas& cell, int) { widgets::paintFlowerIcon(cell); }));
    // All 21 frames lie in one row, 21 * 32 = 672 pixels wide. A row cannot be split by the
    // packer, so it has to stay within the sheet's 1024.
    out.push_back(picture("dice; frames 0..5 the faces, 6..20 rolling", 15, 36, Sheet::First, 32,
                          32, frames(21), [](Canvas& cell, int f) { widgets::paintDie(cell, f); }));
    // The size is that of the bottom seat's standing tile, 49 by 72, with 4 pixels added on every
    // side; the offset of -4 moves the frame out by the same margin. The three numbers have to
    // change together.
    out.push_back(picture("frame of the latest discard", 15, 11, Sheet::Second, 57, 80, frames(1),
                          [](Canvas& cell, int) { widgets::paintDiscardFrame(cell); }, -4, -4));
}

// Adds the action notices and the seat flags, all as type 15, with subtypes computed from the
// kind.
void addNotices(std::vector<Picture>& out, const TextRaster& text) {
    struct Notice { int kind; const char* word; uint32_t colour; };
    static const Notice kNotices[] = {{0, "Chi!", 0x2E7D4F}, {1, "Peng!", 0x2456A6},
                                      {2, "Gang!", 0x8E2A1E}, {4, "Ting!", 0xB86E12}};
    for (const Notice& n : kNotices) {
        for (int variant = 0; variant < 2; ++variant) {
            const bool tailLeft = variant == 1;  // the bottom and left seats
            // Each kind takes two neighbouring subtypes, 2 * kind + 13 and the next. Kind 0 gives
            // 13 and 14, kind 2 gives 17 and 18, and kind 4 gives 21 and 22. Kind 3 is not in the
            // table, so 19 and 20 are not produced.
            out.push_back(picture(std::string("action notice \"") + n.word + "\"" +
                                      (tailLeft ? ", bottom and left seats" : ", right and top seats"),
                                  15, 2 * n.kind + 13 + variant, Sheet::Second, 96, 44, frames(1),
                                  [&text, n, tailLeft](Canvas& cell, int) {
                                      widgets::paintNotice(cell, text, n.word, tailLeft,
                                                           Colour::rgb(n.colour));
                                  }));
        }
    }
    struct Flag { int kind; const char* word; uint32_t colour; };
    // The subtypes continue after the notices at 23 + kind: 23, 24, 26 and 27. Kind 2 is left out,
    // so 25 stays unused.
    static const Flag kFlags[] = {{0, "Ting", 0xB86E12},
                                  {1, "Auto", 0x5A5A6E},
                                  {3, "Finished", 0x6B5B45},
                                  {4, "Stage 3", 0x2456A6}};
    for (const Flag& f : kFlags) {
        out.push_back(picture(std::string("seat flag \"") + f.word + "\"", 15, 23 + f.kind,
                              Sheet::First, 64, 22, frames(1), [&text, f](Canvas& cell, int) {
                                  widgets::paintBadge(cell, text, f.word, Colour::rgb(f.colour));
                              }));
    }
    // Takes 28, the number after the last flag, but is added by hand because its size and sheet
    // differ from the others.
    out.push_back(picture("seat flag \"Winner!\"", 15, 28, Sheet::Second, 170, 40, frames(1),
                          [&text](Canvas& cell, int) {
                              widgets::paintBadge(cell, text, "Winner!", Colour::rgb(0xB8860B));
                          }));
}

void addPanels(std::vector<Picture>& out, const TextRaster& text) {
    out.push_back(picture("option background", 15, 2, Sheet::First, 185, 80, frames(1),
                          [](Canvas& cell, int) { widgets::paintOptionBackground(cell); }));
    // The offset of 20 centres the label's 40 pixels in the 80 pixel height of the option
    // background.
    out.push_back(picture("option label; frames: chi, peng, gang", 15, 1, Sheet::First, 62, 40,
                          frames(3),
                          [&text](Canvas& cell, int f) {
                              // The frame number indexes the words directly, so their order must
                              // follow the note and their number the three frames asked for.
                              static const char* const kWords[] = {"Chi", "Peng", "Gang"};
                              widgets::paintOptionLabel(cell, text, kWords[f]);
                          },
                          8, 20));
    out.push_back(picture("ting strip; frames: left end, middle, right end", 15, 3, Sheet::First,
                          63, 72, frames(3),
                          [](Canvas& cell, int f) { widgets::paintStripPiece(cell, f); }));
    out.push_back(picture("seat back", 15, 32, Sheet::First, 190, 70, frames(1),
                          [](Canvas& cell, int) { widgets::paintSeatBack(cell); }));
    out.push_back(picture("waiting list panel", 15, 29, Sheet::Second, 270, 110, frames(1),
                          [](Canvas& cell, int) {
                              // The panel comes first because painting composites over what is
                              // there; painted later it would cover the picture on it.
                              widgets::paintPanel(cell);
                              widgets::paintHourglass(cell, 22, 22, 44, 66);
                          }));
    out.push_back(picture("tournament waiting panel", 15, 34, Sheet::Second, 270, 105, frames(1),
                          [](Canvas& cell, int) {
                              widgets::paintPanel(cell);
                              widgets::paintTrophy(cell, 16, 20, 58, 62);
                          }));
    out.push_back(picture("tournament information panel", 15, 35, Sheet::Second, 316, 215,
                          frames(1), [](Canvas& cell, int) {
                              widgets::paintPanel(cell);
                              widgets::paintTrophy(cell, 14, 40, 58, 62);
                              widgets::paintInset(cell, 13, 121, 290, 90);
                          }));
}

// Each word grows through five steps. Frames of one picture share one size, so every step is a
// picture of its own with a single frame, and the subtype counts the steps.
void addWins(std::vector<Picture>& out, const TextRaster& text) {
    struct Win { int first; const char* word; uint32_t colour; int w, h; Sheet sheet; };
    // The first subtypes lie five apart, one for each step: 44 to 48, 49 to 53 and 54 to 58. A
    // sixth step would run into the next word's numbers.
    static const Win kWins[] = {{44, "HU!", 0xC62828, 150, 66, Sheet::First},
                                {49, "SELF-DRAWN!", 0x1565C0, 230, 60, Sheet::First},
                                {54, "DEALT IN", 0x4E342E, 180, 56, Sheet::Second}};
    // The fourth step overshoots the full size and the last settles back to it. "HU!" at 150 by 66
    // becomes 168 by 74 in step 4, the height rounded from 73.92.
    static const double kScales[] = {0.45, 0.65, 0.85, 1.12, 1.0};
    for (const Win& w : kWins) {
        for (int step = 0; step < 5; ++step) {
            const int pw = static_cast<int>(std::lround(w.w * kScales[step]));
            const int ph = static_cast<int>(std::lround(w.h * kScales[step]));
            out.push_back(picture(std::string("win display \"") + w.word + "\", step " +
                                      std::to_string(step + 1) + " of 5",
                                  15, w.first + step, w.sheet, pw, ph, frames(1),
                                  [&text, w, step](Canvas& cell, int) {
                                      // The step is captured because the painter's own index is 0
                                      // for a picture with one frame.
                                      widgets::paintWinStep(cell, text, w.word, step,
                                                            Colour::rgb(w.colour));
                                  }));
        }
    }
}

}  // namespace

// The order of the calls matters little to the layout, but the packer's stable sort keeps it among
// blocks of equal height on a sheet.
std::vector<Picture> makeCatalogue(const TextRaster& text) {
    std::vector<Picture> out;
    addTiles(out, text);
    addButtons(out, text);
    addMarkers(out, text);
    addNotices(out, text);
    addPanels(out, text);
    addWins(out, text);
    return out;
}
