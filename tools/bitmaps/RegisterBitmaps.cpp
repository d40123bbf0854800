// The buy-in, registration, ticket and cashier windows: their backgrounds
// (whose magenta corners lie outside the windows' shapes), the headings'
// pictures (on magenta, which their masks cut away) and the close button.
#include <cmath>

#include "BitmapCatalogue.h"
#include "ButtonStrip.h"

namespace {

constexpr double kCornerRadius = 10;
constexpr int kStrip = 30;  // the drag strip along the top

// A rounded window face with its drag strip, light enough for the dark
// heading drawn on it; outside the rounded corners the mask colour.
void paintWindowFace(Canvas& c, const Colour& body) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, body);
    c.fillShape(0, 0, w, kStrip, [](double, double) { return true; },
                verticalGradient(0, kStrip, Colour::rgb(0xE4F6FA), Colour::rgb(0xA9DCE8)));
    c.fillRect(0, kStrip - 1, w, 1, Colour::rgb(0x6FAFC0));
    c.strokeRoundedRect(1, 1, w - 2, h - 2, kCornerRadius, 2, Colour::rgb(0x5FC3DE));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!Canvas::insideRoundedRect(x + 0.5, y + 0.5, 0, 0, w, h, kCornerRadius))
                c.blendPixel(x, y, maskColour());
}

// The movie's place, a shade darker than the panel.
void paintMovieArea(Canvas& c, int left, int top, int right, int bottom) {
    c.fillRect(left, top, right - left, bottom - top, Colour::rgb(0xB2DCE6));
    c.strokeRoundedRect(left, top, right - left, bottom - top, 3, 1, Colour::rgb(0x6FAFC0));
}

WindowBitmap registerBackground(const char* file, int width, int height, int movieRight, int movieBottom,
                                const char* what) {
    return {"mahjong", file, width, height, what, [movieRight, movieBottom](Canvas& c, const TextRaster&) {
                paintWindowFace(c, Colour::rgb(0xC6EBF2));
                paintMovieArea(c, 10, 35, movieRight, movieBottom);
            }};
}

// A panel background with a framed area for its lines.
WindowBitmap linesBackground(const char* file, const char* what) {
    return {"mahjong", file, 360, 250, what, [](Canvas& c, const TextRaster&) {
                paintWindowFace(c, Colour::rgb(0xE8F7FA));
                c.fillRoundedRect(12, 38, 336, 150, 4, Colour::rgb(0xF6FCFD));
                c.strokeRoundedRect(12, 38, 336, 150, 4, 1, Colour::rgb(0x9CCFDC));
            }};
}

// A heading picture: a lettered tag on the mask.
WindowBitmap heading(const char* file, const char* word, uint32_t colour, const char* what) {
    return {"mahjong", file, 200, 24, what, [word, colour](Canvas& c, const TextRaster& text) {
                c.fillRect(0, 0, c.width(), c.height(), maskColour());
                const Colour face = Colour::rgb(colour);
                Canvas tag(c.width(), c.height());
                tag.fillRoundedRect(0, 0, c.width(), c.height(), 6,
                                    verticalGradient(0, c.height(), face.lighter(0.25f), face.darker(0.15f)));
                text.drawCentred(tag, TextRaster::Bold, word, 16, TextBox{6, 3, c.width() - 6.0, c.height() - 3.0},
                                 Colour::rgb(0xFFFFFF));
                // Hard edges: the mask leaves no pink fringe.
                for (int y = 0; y < c.height(); ++y)
                    for (int x = 0; x < c.width(); ++x)
                        if (Canvas::insideRoundedRect(x + 0.5, y + 0.5, 0, 0, c.width(), c.height(), 6))
                            c.blendPixel(x, y, tag.pixel(x, y).withAlpha(1.0f));
            }};
}

ButtonFace crossFace() {
    return [](Canvas& c, const TextRaster&, const TextBox& f, const Colour& ink) {
        const double cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
        const double r = std::min(f.width(), f.height()) * 0.32;
        c.drawLine({cx - r, cy - r}, {cx + r, cy + r}, 1.8, ink);
        c.drawLine({cx - r, cy + r}, {cx + r, cy - r}, 1.8, ink);
    };
}

const BitmapRegistration registration({
    registerBackground("publicgameregister.bmp", 420, 320, 410, 278,
                       "the ring-game buy-in window's background and shape; the movie stands in its frame"),
    registerBackground("tournamentregister.bmp", 420, 470, 412, 440,
                       "the tournament registration window's background and shape"),
    heading("ticketreg.bmp", "TICKET", 0xC07A12, "buy-in heading: registration with a ticket"),
    heading("tickettourreg.bmp", "TOURNAMENT TICKET", 0xB04A2A, "buy-in heading: a tournament's ticket"),
    heading("ticketrebuy.bmp", "REBUY", 0x2A7A3A, "buy-in heading: a rebuy"),
    heading("normalbuyin.bmp", "BUY-IN", 0x1F6F9A, "buy-in heading: the plain buy-in"),
    buttonStrip("newclose.bmp", 4, 26, 17, crossFace(), "the buy-in windows' close button: normal, hover, pressed, disabled"),
    linesBackground("ticketbk.bmp", "the ticket window's background and shape"),
    linesBackground("cashierbk.bmp", "the cashier window's background and shape"),
});

}  // namespace
