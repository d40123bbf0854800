/*
 * Paints the table's pictures other than tiles: buttons, wind markers, dice, speech bubbles,
 * panels and icons. The painters do not call one another and keep nothing between calls; they
 * share the palette and two small helpers. A framed picture is built as a full shape in the border
 * colour, a smaller shape with a vertical gradient on top, and then any lettering through
 * drawCentred, capped at a fraction of the height. The order inside a painter matters, since later
 * shapes cover earlier ones.
 */
#include "WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Palette.h"

namespace widgets {
namespace {

Colour greyed(const Colour& c) {
    // Brightness weighted by channel, then mixed half and half with a mid grey, which narrows the
    // range: black ends at 0.225 and white at 0.725. Alpha is the same on both sides of the mix
    // and so stays.
    const float v = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return Colour{v, v, v, c.a}.mixedWith({0.45f, 0.45f, 0.45f, c.a}, 0.5f);
}

// Pip positions of a die face, in units of the face (0..1).
std::vector<Point> pips(int value) {
    const double a = 0.27, m = 0.5, b = 0.73;
    switch (value) {
        case 1: return {{m, m}};
        case 2: return {{a, a}, {b, b}};
        case 3: return {{a, a}, {m, m}, {b, b}};
        case 4: return {{a, a}, {b, a}, {a, b}, {b, b}};
        case 5: return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
        default: return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    }
}

}  // namespace

void paintButton(Canvas& c, const TextRaster& text, const std::string& label, const Colour& base,
                 ButtonLook look, bool opaque) {
    const double w = c.width(), h = c.height();
    // The rounded shapes below leave the canvas corners unpainted, so the felt has to fill them
    // first.
    if (opaque) c.fillRect(0, 0, c.width(), c.height(), palette::felt());
    Colour face = base;
    Colour labelColour = Colour::rgb(0xFFFFFF);
    Colour border = base.darker(0.45f);
    double shift = 0;
    switch (look) {
        case ButtonLook::Normal: break;
        case ButtonLook::Highlighted:
            face = base.lighter(0.3f);
            border = palette::gold();
            labelColour = palette::gold().lighter(0.6f);
            break;
        case ButtonLook::Hovered: face = base.lighter(0.18f); break;
        case ButtonLook::Pressed:
            face = base.darker(0.25f);
            // Moves the whole label box one pixel down and to the right, so the label keeps its
            // size and seems pushed in.
            shift = 1;
            break;
        case ButtonLook::Disabled:
            face = greyed(base);
            labelColour = Colour::rgb(0xC8C8C8);
            // Taken from the greyed face, because the border set above still carries the base
            // colour.
            border = face.darker(0.3f);
            break;
    }
    const double r = std::min(8.0, h / 3);
    c.fillRoundedRect(0.5, 0.5, w - 1, h - 1, r, border);
    // The border is what shows around the inner shape: 2 pixels when highlighted, from 0.5 to 2.5,
    // and otherwise 1.
    const double t = look == ButtonLook::Highlighted ? 2.5 : 1.5;
    c.fillRoundedRect(t, t, w - 2 * t, h - 2 * t, r - 1,
                      verticalGradient(t, h - t, face.lighter(0.25f), face.darker(0.15f)));
    c.fillRoundedRect(t + 2, t + 1, w - 2 * t - 4, (h - 2 * t) * 0.4, r - 2,
                      Colour::rgb(0xFFFFFF, look == ButtonLook::Pressed ? 0.05f : 0.15f));
    const TextBox box{4 + shift, 3 + shift, w - 4 + shift, h - 3 + shift};
    text.drawCentred(c, TextRaster::Bold, label, static_cast<int>(h * 0.5), box, labelColour, 1,
                     face.darker(0.5f).withAlpha(0.6f));
}

void paintWindMarker(Canvas& c, const TextRaster& text, int wind, int quarterTurns,
                     const Colour& base) {
    static const char* const kLetters[] = {"E", "S", "W", "N"};
    const bool sideways = quarterTurns % 2 != 0;
    // Drawn upright first and turned as a whole, letter included. For odd turns width and height
    // are swapped: a 20 by 30 canvas gets a 30 by 20 drawing, which is 20 by 30 again once turned.
    Canvas upright(sideways ? c.height() : c.width(), sideways ? c.width() : c.height());
    const double w = upright.width(), h = upright.height();
    upright.fillRect(0, 0, upright.width(), upright.height(), palette::felt());
    upright.fillRoundedRect(0.5, 0.5, w - 1, h - 1, 3,
                            verticalGradient(0, h, base.lighter(0.2f), base.darker(0.2f)));
    upright.strokeRoundedRect(0.5, 0.5, w - 1, h - 1, 3, 1, palette::gold());
    text.drawCentred(upright, TextRaster::Bold, kLetters[wind & 3], static_cast<int>(h * 0.8),
                     {2, 2, w - 2, h - 2}, Colour::rgb(0xFFFFFF));
    c.copy(upright.rotated(quarterTurns), 0, 0);
}

void paintDie(Canvas& c, int frame) {
    const double s = std::min(c.width(), c.height());
    const bool rolling = frame >= 6;
    // Frames 0 to 5 show 1 to 6. From 6 on, the factor 5 steps the value back by one each frame:
    // 6, 7, 8 and 9 give 1, 6, 5 and 4.
    const int value = rolling ? (frame * 5) % 6 + 1 : frame + 1;
    const double angle = rolling ? (frame - 6) * 0.42 + 0.2 : 0.0;
    // A turned die reaches further out at its corners. At 0.72 s and with its rounding they come
    // to about 0.46 s from the centre, inside the half width of 0.5 s.
    const double size = rolling ? s * 0.72 : s * 0.92;
    const double cx = s / 2, cy = s / 2;
    const double ca = std::cos(angle), sa = std::sin(angle);
    // Into the die's own frame: origin at its top-left corner.
    auto local = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return Point{dx * ca + dy * sa + size / 2, -dx * sa + dy * ca + size / 2};
    };
    // The inverse of local. The outline and shading are looked up from canvas to die through
    // local, while the pips go from die to canvas through this. Both need the same angle and size,
    // or the pips would drift off the face.
    auto world = [&](Point p) {
        const double dx = p.x - size / 2, dy = p.y - size / 2;
        return Point{cx + dx * ca - dy * sa, cy + dx * sa + dy * ca};
    };
    if (rolling) c.fillEllipse(cx + 2, cy + s * 0.36, s * 0.34, s * 0.08, Colour::rgb(0, 0.3f));
    c.fillShape(0, 0, s, s,
                [&](double x, double y) {
                    const Point p = local(x, y);
                    return Canvas::insideRoundedRect(p.x, p.y, 0, 0, size, size, size * 0.18);
                },
                [&](double x, double y) {
                    const Point p = local(x, y);
                    const float t = static_cast<float>(std::min(1.0, std::max(0.0, p.y / size)));
                    return Colour::rgb(0xFFFFFF).mixedWith(Colour::rgb(0xD8D4CC), t);
                });
    const Colour pipColour = value == 1 || value == 4 ? Colour::rgb(0xC62828) : palette::ink();
    for (const Point& p : pips(value)) {
        const Point q = world({p.x * size, p.y * size});
        const double r = size * (value == 1 ? 0.13 : 0.09);
        c.fillEllipse(q.x, q.y, r, r, pipColour);
    }
}

void paintNotice(Canvas& c, const TextRaster& text, const std::string& word, bool tailLeft,
                 const Colour& base) {
    const double w = c.width(), h = c.height();
    const double bodyH = h - 8;
    const double tx = tailLeft ? w * 0.22 : w * 0.78;
    // The tail goes first and starts inside the body's lower edge, so that the body covers the
    // joint. Its tip leans outwards: at w = 100 a left tail is centred on 22 and ends at 12.
    c.fillPolygon({{tx - 7, bodyH - 2}, {tx + 7, bodyH - 2}, {tailLeft ? tx - 10 : tx + 10, h}},
                  base.darker(0.4f));
    c.fillRoundedRect(0.5, 0.5, w - 1, bodyH, bodyH / 2, base.darker(0.4f));
    c.fillRoundedRect(2, 2, w - 4, bodyH - 3, bodyH / 2 - 2,
                      verticalGradient(2, bodyH, base.lighter(0.3f), base));
    text.drawCentred(c, TextRaster::Bold, word, static_cast<int>(bodyH * 0.75),
                     {6, 3, w - 6, bodyH - 2}, Colour::rgb(0xFFFFFF), 2, base.darker(0.6f));
}

void paintBadge(Canvas& c, const TextRaster& text, const std::string& word, const Colour& base) {
    const double w = c.width(), h = c.height();
    // A radius of half the height makes both ends fully round.
    c.fillRoundedRect(0.5, 0.5, w - 1, h - 1, h / 2, base.darker(0.45f));
    c.fillRoundedRect(1.5, 1.5, w - 3, h - 3, h / 2 - 1,
                      verticalGradient(0, h, base.lighter(0.25f), base.darker(0.1f)));
    text.drawCentred(c, TextRaster::Bold, word, static_cast<int>(h * 0.7), {5, 2, w - 5, h - 2},
                     Colour::rgb(0xFFFFFF));
}

void paintPanel(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRoundedRect(0.5, 0.5, w - 1, h - 1, 10, palette::panelBorder());
    // Inset by 2 with a radius smaller by 2, so both corners curve around the same centre, 10.5 in
    // from the edges, and the border is evenly wide.
    c.fillRoundedRect(2.5, 2.5, w - 5, h - 5, 8,
                      verticalGradient(0, h, palette::panel().lighter(0.12f), palette::panel()));
}

void paintHourglass(Canvas& c, double x, double y, double w, double h) {
    const Colour frame = palette::panelBorder();
    c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), 4, frame);
    c.fillRect(static_cast<int>(x), static_cast<int>(y + h - 4), static_cast<int>(w), 4, frame);
    c.fillPolygon({{x + 4, y + 4}, {x + w - 4, y + 4}, {x + w / 2 + 2, y + h / 2},
                   {x + w - 4, y + h - 4}, {x + 4, y + h - 4}, {x + w / 2 - 2, y + h / 2}},
                  Colour::rgb(0xEFE3C0, 0.9f));
    // The sand lies in the lower bulb only, over the glass, and its foot stays 4 pixels in from
    // either side of it.
    c.fillPolygon({{x + w / 2 - 2, y + h / 2}, {x + w / 2 + 2, y + h / 2},
                   {x + w - 8, y + h - 5}, {x + 8, y + h - 5}},
                  palette::gold());
}

void paintTrophy(Canvas& c, double x, double y, double w, double h) {
    const Colour g = palette::gold();
    // The bowl is the lower half of an ellipse centred on the middle of the top edge, with half
    // axes 0.36 w and 0.55 h.
    c.fillShape(x, y, x + w, y + h * 0.55,
                [=](double px, double py) {
                    const double dx = (px - (x + w / 2)) / (w * 0.36), dy = (py - y) / (h * 0.55);
                    return dy >= 0 && dx * dx + dy * dy <= 1.0;
                },
                g);
    // The handles are rings in the bowl's own gold, so the parts that overlap it merge with it.
    c.strokeEllipse(x + w * 0.16, y + h * 0.2, w * 0.14, h * 0.14, 3, g);
    c.strokeEllipse(x + w * 0.84, y + h * 0.2, w * 0.14, h * 0.14, 3, g);
    c.fillRect(static_cast<int>(x + w * 0.45), static_cast<int>(y + h * 0.54),
               static_cast<int>(w * 0.1 + 1), static_cast<int>(h * 0.25), g.darker(0.1f));
    c.fillRoundedRect(x + w * 0.25, y + h * 0.78, w * 0.5, h * 0.16, 2, g.darker(0.2f));
}

void paintInset(Canvas& c, double x, double y, double w, double h) {
    c.fillRoundedRect(x, y, w, h, 4, Colour::rgb(0x000000, 0.45f));
    c.strokeRoundedRect(x, y, w, h, 4, 1, palette::panelBorder().withAlpha(0.7f));
}

void paintSeatBack(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRoundedRect(0.5, 0.5, w - 1, h - 1, 8, palette::panelBorder().darker(0.2f));
    c.fillRoundedRect(2, 2, w - 4, h - 4, 7,
                      verticalGradient(0, h, Colour::rgb(0x3A2A18, 0.9f),
                                       Colour::rgb(0x1E140A, 0.9f)));
}

void paintWinStep(Canvas& c, const TextRaster& text, const std::string& word, int step,
                  const Colour& base) {
    const double w = c.width(), h = c.height();
    // Steps 0 and 1 have the word alone; the burst comes at 2, is strongest at 3 and falls back at
    // 4. The word's size follows from the canvas and not from the step.
    if (step >= 2) {
        std::vector<Point> burst;
        const int rays = 14;
        // The 28 points alternate between the full radius and 0.62 of it, which gives 14 spikes.
        // Each axis is scaled by its own half side, so the star also fills a wide canvas.
        for (int i = 0; i < 2 * rays; ++i) {
            const double a = i * M_PI / rays;
            const double r = i % 2 ? 0.62 : 1.0;
            burst.push_back({w / 2 + std::cos(a) * w / 2 * r, h / 2 + std::sin(a) * h / 2 * r});
        }
        c.fillPolygon(burst, base.withAlpha(step == 3 ? 0.55f : 0.4f));
    }
    const int outline = std::max(1, static_cast<int>(h / 22));
    text.drawCentred(c, TextRaster::Bold, word, static_cast<int>(h * 0.7),
                     {w * 0.08, h * 0.12, w * 0.92, h * 0.88}, palette::gold(), outline,
                     base.darker(0.55f));
}

void paintOptionBackground(Canvas& c) {
    const double w = c.width(), h = c.height();
    // Insets and radii match paintPanel, so both have the same border; only the gradient differs.
    c.fillRoundedRect(0.5, 0.5, w - 1, h - 1, 10, palette::panelBorder());
    c.fillRoundedRect(2.5, 2.5, w - 5, h - 5, 8,
                      verticalGradient(0, h, Colour::rgb(0x2B4C3A, 0.92f),
                                       Colour::rgb(0x12281C, 0.92f)));
}

void paintOptionLabel(Canvas& c, const TextRaster& text, const std::string& word) {
    text.drawCentred(c, TextRaster::Bold, word, static_cast<int>(c.height() * 0.6),
                     {1, 1, c.width() - 1.0, c.height() - 1.0}, palette::gold(), 1,
                     Colour::rgb(0x3A1A00));
}

void paintStripPiece(Canvas& c, int piece) {
    const double w = c.width(), h = c.height();
    // The pieces are cut from one long rounded band, so that they join.
    const double bandX = piece == 0 ? 0.0 : -w;
    // The band runs one canvas width past a side where another piece joins: piece 0 covers 0 to
    // 2w, piece 1 from -w to 2w, piece 2 from -w to w. Those hidden ends keep their rounding off
    // the canvas as long as w is at least the radius of 12.
    const double bandW = piece == 1 ? 3 * w : 2 * w;
    const double x0 = piece == 2 ? -w : bandX;
    auto shader = verticalGradient(0, h, Colour::rgb(0xF3E4BD, 0.95f),
                                   Colour::rgb(0xD8C28C, 0.95f));
    c.fillShape(0, 0, w, h,
                [=](double x, double y) {
                    return Canvas::insideRoundedRect(x, y, x0, 0.5, bandW, h - 1, 12);
                },
                Colour::rgb(0x7A5A2A));
    c.fillShape(0, 0, w, h,
                [=](double x, double y) {
                    return Canvas::insideRoundedRect(x, y, x0 + 2, 2.5, bandW - 4, h - 5, 10);
                },
                shader);
}

void paintFlowerIcon(Canvas& c) {
    const double s = std::min(c.width(), c.height());
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        // Petals centred at 0.24 s with a radius of 0.22 s reach 0.46 s, inside the half width of
        // 0.5 s.
        c.fillEllipse(s / 2 + s * 0.24 * std::cos(a), s / 2 + s * 0.24 * std::sin(a), s * 0.22,
                      s * 0.22, Colour::rgb(0xE85A9B));
    }
    c.fillEllipse(s / 2, s / 2, s * 0.15, s * 0.15, palette::gold());
}

void paintDiscardFrame(Canvas& c) {
    const double w = c.width(), h = c.height();
    // The tint goes first, so that the border lies over its edge.
    c.fillRoundedRect(0, 0, w, h, 7, Colour::rgb(0xFFD34D, 0.25f));
    c.strokeRoundedRect(0.5, 0.5, w - 1, h - 1, 7, 3, palette::gold());
}

}  // namespace widgets
