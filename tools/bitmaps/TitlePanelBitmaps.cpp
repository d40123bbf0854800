// The title strip's buttons, each a strip of four 24 x 22 parts.
#include <cmath>

#include "BitmapCatalogue.h"
#include "ButtonStrip.h"

namespace {

constexpr int kPartWidth = 24;
constexpr int kPartHeight = 22;

struct Box {
    double cx, cy, r;  // the glyph's centre and half size
};

// The glyph is scaled by the shorter side of the box, so it fits either way round: a box of 24 by
// 22 gives r = 22 * 0.36 = 7.92, a glyph about 16 pixels across.
Box glyphBox(const TextBox& f) {
    return {(f.left + f.right) / 2, (f.top + f.bottom) / 2, std::min(f.width(), f.height()) * 0.36};
}

// Draws the part both sound faces share, a small block on the left that flares to full height at
// 0.1 r right of the centre. Callers put their own marks to the right of that, so moving the flare
// means moving those marks too.
void speaker(Canvas& c, const Box& b, const Colour& ink) {
    c.fillPolygon({{b.cx - b.r, b.cy - b.r * 0.35}, {b.cx - b.r * 0.45, b.cy - b.r * 0.35},
                   {b.cx + b.r * 0.1, b.cy - b.r}, {b.cx + b.r * 0.1, b.cy + b.r},
                   {b.cx - b.r * 0.45, b.cy + b.r * 0.35}, {b.cx - b.r, b.cy + b.r * 0.35}},
                  ink);
}

// Two upright strokes stand for the sound waves; the outer one is taller, so they seem to spread
// from the speaker.
ButtonFace soundOnFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        speaker(c, b, ink);
        c.drawLine({b.cx + b.r * 0.45, b.cy - b.r * 0.5}, {b.cx + b.r * 0.45, b.cy + b.r * 0.5}, 1.5, ink);
        c.drawLine({b.cx + b.r * 0.85, b.cy - b.r * 0.85}, {b.cx + b.r * 0.85, b.cy + b.r * 0.85}, 1.5, ink);
    };
}

// The cross keeps to the space from 0.35 r to r, clear of the speaker's right edge at 0.1 r.
ButtonFace soundOffFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        speaker(c, b, ink);
        c.drawLine({b.cx + b.r * 0.35, b.cy - b.r * 0.5}, {b.cx + b.r, b.cy + b.r * 0.5}, 1.5, ink);
        c.drawLine({b.cx + b.r * 0.35, b.cy + b.r * 0.5}, {b.cx + b.r, b.cy - b.r * 0.5}, 1.5, ink);
    };
}

ButtonFace gearFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        // Eight spokes, 45 degrees apart, run from the centre to r. Only their outer ends show as
        // teeth once the hub is drawn over them.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            c.drawLine({b.cx, b.cy}, {b.cx + std::cos(a) * b.r, b.cy + std::sin(a) * b.r}, 2.2, ink);
        }
        c.fillEllipse(b.cx, b.cy, b.r * 0.72, b.r * 0.72, ink);
        // The hole is paint, not a gap: it has to come after the hub, and its fixed colour does
        // not change with the ink.
        c.fillEllipse(b.cx, b.cy, b.r * 0.3, b.r * 0.3, Colour::rgb(0x1F7F9A));
    };
}

ButtonFace minimiseFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        // fillRect is given whole pixels here, so the casts drop fractions and the bar keeps an
        // even thickness of 2.
        c.fillRect(static_cast<int>(b.cx - b.r), static_cast<int>(b.cy + b.r * 0.5),
                   static_cast<int>(2 * b.r), 2, ink);
    };
}

// Two overlapping window outlines. The first spans -0.6 r to r across and the second -r to 0.6 r,
// so together they fill the glyph's box exactly. Neither is filled, so the lines of both show
// where they cross.
ButtonFace restoreFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        c.strokeRoundedRect(b.cx - b.r * 0.6, b.cy - b.r, b.r * 1.6, b.r * 1.4, 0, 1.3, ink);
        c.strokeRoundedRect(b.cx - b.r, b.cy - b.r * 0.4, b.r * 1.6, b.r * 1.4, 0, 1.3, ink);
    };
}

ButtonFace closeFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const Box b = glyphBox(f);
        c.drawLine({b.cx - b.r, b.cy - b.r}, {b.cx + b.r, b.cy + b.r}, 2, ink);
        c.drawLine({b.cx - b.r, b.cy + b.r}, {b.cx + b.r, b.cy - b.r}, 2, ink);
    };
}

WindowBitmap titleStrip(const char* file, const char* what, ButtonFace face) {
    return buttonStrip(file, 4, kPartWidth, kPartHeight, face, what);
}

// The speaker pictures show the present state while the file names tell the action: the mute
// button has the sounding speaker, the other one the crossed speaker. Swapping the faces to suit
// the names would turn that round.
const BitmapRegistration registration({
    titleStrip("mahjongmute.bmp", "title button: switch the sound off (the sound is on)", soundOnFace()),
    titleStrip("mahjongnomute.bmp", "title button: switch the sound on (the sound is off)", soundOffFace()),
    titleStrip("mahjongset.bmp", "title button: settings", gearFace()),
    titleStrip("mahjonghelp.bmp", "title button: help", letteredFace("?")),
    titleStrip("mahjongmin.bmp", "title button: minimise", minimiseFace()),
    titleStrip("mahjongrestore.bmp", "title button: restore", restoreFace()),
    titleStrip("mahjongclose.bmp", "title button: leave the table", closeFace()),
});

}  // namespace
