/*
 * Paints the parts of a tile onto canvases the caller supplies: faces, bodies, the shading over
 * them and the claim marker. paintFace turns an index into texts and a colour through faceText,
 * then has drawGroupName letter the mark in the upper part and the name below it. That helper
 * measures the whole group and not just the one name, so the faces of a set match at a given
 * canvas size. paintBody picks colours and proportions for a pose and stacks rounded shapes, with
 * the silhouette line last.
 */
#include "TilePainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Palette.h"

namespace tiles {
namespace {

using Words = std::vector<std::string>;  // one name, from the longest wording down
using Group = std::vector<Words>;          // names that share one size and wording

const Group kSuitNames = {{"Dots", "Dot"}, {"Bamboo", "Bam"}, {"Chars", "Char"}};
const Group kWindNames = {{"East"}, {"South"}, {"West"}, {"North"}};
const Group kDragonMarks = {{"Red"}, {"Green", "Grn"}, {"White", "Wht"}};
// Three equal entries, so that one dragon index serves both this table and kDragonMarks.
const Group kDragonNames = {{"Dragon", "Drag"}, {"Dragon", "Drag"}, {"Dragon", "Drag"}};
const Group kFlowerNames = {{"Spring", "Spr"}, {"Summer", "Sum"}, {"Autumn", "Aut"},
                            {"Winter", "Win"}, {"Plum"},          {"Orchid", "Orch"},
                            {"Chrys", "Chr"},  {"Bamboo", "Bam"}};
const Group kDigits = {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}};
const Group kWindLetters = {{"E"}, {"S"}, {"W"}, {"N"}};

const std::string& wording(const Words& words, size_t level) {
    // A name with fewer wordings stays at its last one: "Plum" is still "Plum" at level 1. An
    // entry needs at least one wording, as size() - 1 would wrap around at zero.
    return words[std::min(level, words.size() - 1)];
}

// Draws name `index` of the group in the wording and size that suit every
// name of the group in that box, so that the faces of a set match.
void drawGroupName(Canvas& c, const TextRaster& text, TextRaster::Face face, const Group& group,
                   size_t index, const TextBox& box, int maxPixels, int minPixels,
                   const Colour& colour) {
    size_t levels = 0;
    for (const Words& w : group) levels = std::max(levels, w.size());
    // Longest wording first. fittingSize gives 0 for a name that does not fit even at minPixels,
    // which pulls common to 0 and moves the whole group to the next wording: if "Bamboo" is too
    // wide, the suits become "Dot", "Bam" and "Char" together.
    for (size_t level = 0; level < levels; ++level) {
        int common = maxPixels;
        for (const Words& w : group)
            common = std::min(common,
                              text.fittingSize(face, wording(w, level), maxPixels, minPixels, box));
        if (common > 0 || level + 1 == levels) {
            // At the last wording the name is drawn regardless, starting from minPixels;
            // drawCentred can still go down to 6 from there.
            const int pixels = common > 0 ? common : minPixels;
            text.drawCentred(c, face, wording(group[index], level), pixels, box, colour);
            return;
        }
    }
}

struct FaceText {
    const Group* marks;
    size_t markIndex;
    const Group* names;
    size_t nameIndex;
    Colour colour;
    bool whiteDragon = false;
};

FaceText faceText(int index) {
    if (index < 27) {
        static const Colour kColours[] = {palette::dots(), palette::bamboo(),
                                          palette::characters()};
        // Nine faces to a suit: index 13 gives suit 1 and digit index 4, the 5 of Bamboo.
        const size_t suit = index / 9;
        return {&kDigits, static_cast<size_t>(index % 9), &kSuitNames, suit, kColours[suit]};
    }
    if (index < 31) {
        const size_t wind = index - 27;
        return {&kWindLetters, wind, &kWindNames, wind, palette::ink()};
    }
    if (index < 34) {
        static const Colour kColours[] = {palette::characters(), palette::bamboo(),
                                          palette::dots()};
        const size_t dragon = index - 31;
        return {&kDragonMarks, dragon, &kDragonNames, dragon, kColours[dragon], dragon == 2};
    }
    // The digits run from 1 to 4 twice, for the seasons and then for the flowers: index 40 is
    // flower 6, lettered "3" and "Chrys". The back's index must not get here, as it would point
    // past the eight names.
    const size_t flower = index - kFirstFlowerFace;
    return {&kDigits, flower % 4, &kFlowerNames, flower,
            flower < 4 ? palette::seasons() : palette::flowers()};
}

void paintBack(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, palette::tileBack());
    const double inset = std::max(1.0, std::min(w, h) * 0.12);
    c.strokeRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, inset, 1.0,
                        palette::tileBack().lighter(0.35f));
    c.fillPolygon({{w / 2.0, h * 0.3}, {w * 0.7, h / 2.0}, {w / 2.0, h * 0.7}, {w * 0.3, h / 2.0}},
                  palette::tileBack().lighter(0.45f));
}

// A blossom of five petals, for the flower faces that have room for it.
void paintBlossom(Canvas& c, double cx, double cy, double r, const Colour& colour) {
    for (int i = 0; i < 5; ++i) {
        // Steps of 72 degrees, starting straight up because y grows downwards. Petals centred at
        // 0.55 r with a radius of 0.45 r make the blossom reach exactly r.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        c.fillEllipse(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45,
                      r * 0.45, colour.withAlpha(0.8f));
    }
    c.fillEllipse(cx, cy, r * 0.3, r * 0.3, palette::gold());
}

}  // namespace

void paintFace(Canvas& c, const TextRaster& text, int index) {
    const int w = c.width(), h = c.height();
    if (index == kBackFace) {
        paintBack(c);
        return;
    }
    c.fillRect(0, 0, w, h, palette::ivory());
    const FaceText t = faceText(index);
    // The dragons keep room for the white dragon's frame, so that all three
    // are lettered alike.
    const bool dragon = t.marks == &kDragonMarks;
    const double frameWidth = std::max(1.0, std::round(w * 0.06));
    const double margin = dragon ? 1 + frameWidth : 0;
    if (t.whiteDragon)
        c.strokeRoundedRect(1, 1, w - 2, h - 2, 2, frameWidth, t.colour);
    const double split = std::round(h * 0.60);
    const bool flower = index >= kFirstFlowerFace;
    const bool roomy = w >= 36 && h >= 45;
    TextBox markBox{1 + margin, 1 + margin, w - 1 - margin, split};
    if (flower && roomy) {
        // At h = 50, r is 8: the blossom spans 3 to 19 and the mark box moves over to begin at 18.
        const double r = h * 0.16;
        paintBlossom(c, r + 3, r + 3, r, t.colour);
        markBox.left = 2 * r + 2;
    }
    const int markPixels = static_cast<int>(std::lround(h * 0.58));
    // Dragon marks are words and not single characters, so small faces letter them in the narrow
    // font.
    const TextRaster::Face markFace = dragon && !roomy ? TextRaster::Narrow : TextRaster::Bold;
    drawGroupName(c, text, markFace, *t.marks, t.markIndex, markBox, markPixels, 11, t.colour);
    const TextBox nameBox{margin, split, w - margin, h - 1.0 - margin};
    drawGroupName(c, text, TextRaster::Narrow, *t.names, t.nameIndex, nameBox,
                  static_cast<int>(std::lround(h * 0.36)), 8, t.colour.darker(0.25f));
}

namespace {

// Height of the near edge of a lying tile.
int edgeHeight(int bodyHeight) {
    // The height's 17%, but at least 4 pixels: 60 gives 10, and 20 gives 4 instead of 3.
    return std::max(4, static_cast<int>(std::lround(bodyHeight * 0.17)));
}

void strokeSilhouette(Canvas& c) {
    c.strokeRoundedRect(0, 0, c.width(), c.height(), 3, 1.0, palette::outline());
}

void paintLying(Canvas& c, const Colour& top, const Colour& layer, const Colour& bottom) {
    const double w = c.width(), h = c.height(), e = edgeHeight(c.height());
    // Three stacked shapes, each shorter than the one before. With h = 60 and e = 10 the top ends
    // at 50, the layer shows from there to 55.5 and the bottom colour down to 60.
    c.fillRoundedRect(0, 0, w, h, 3, bottom);
    c.fillRoundedRect(0, 0, w, h - e * 0.45, 3, layer);
    c.fillRoundedRect(0, 0, w, h - e, 3,
                      verticalGradient(0, h - e, top.lighter(0.15f), top.darker(0.04f)));
    strokeSilhouette(c);
}

void paintStandingSide(Canvas& c, bool faceOnLeft) {
    const double w = c.width(), h = c.height();
    const double split = std::round(w * 0.55);
    c.fillRoundedRect(0, 0, w, h, 3, palette::ivoryShade());
    const double gx = faceOnLeft ? split : 0, gw = faceOnLeft ? w - split : split;
    // The strip is cut with the tile's own rounded rectangle, so the outer corners stay round
    // while the joint with the face is straight.
    c.fillShape(gx, 0, gx + gw, h,
                [&](double x, double y) {
                    return Canvas::insideRoundedRect(x, y, 0, 0, w, h, 3) && x >= gx &&
                           x <= gx + gw;
                },
                palette::tileBack());
    c.fillRoundedRect(0, 0, w, 5, 2, Colour::rgb(0xFFFFFF, 0.35f));
    strokeSilhouette(c);
}

}  // namespace

void paintBody(Canvas& c, Body body) {
    const double w = c.width(), h = c.height();
    switch (body) {
        case Body::FaceUp:
            paintLying(c, palette::ivory(), palette::ivoryShade(), palette::tileBack());
            break;
        case Body::FaceDown:
            paintLying(c, palette::tileBack(), palette::tileBackDark(), palette::ivoryShade());
            break;
        case Body::ReservedDown:
            paintLying(c, palette::reservedBack(), palette::reservedBack().darker(0.3f),
                       palette::ivoryShade());
            break;
        case Body::StandingFront: {
            // At h = 70 the back shows in the top 4 pixels, the shaded ivory from there to 10 and
            // the face from 10 to 68.
            const double top = std::round(h * 0.14);
            c.fillRoundedRect(0, 0, w, h, 3, palette::tileBack());
            c.fillRoundedRect(0, 4, w, h - 4, 3, palette::ivoryShade());
            c.fillRoundedRect(1, top, w - 2, h - top - 2, 2,
                              verticalGradient(top, h, palette::ivory(), palette::ivory().darker(0.06f)));
            strokeSilhouette(c);
            break;
        }
        case Body::StandingBack:
            c.fillRoundedRect(0, 0, w, h, 3, palette::ivoryShade());
            c.fillRoundedRect(0, 4, w, h - 4, 3,
                              verticalGradient(4, h, palette::tileBack().lighter(0.1f),
                                               palette::tileBackDark()));
            strokeSilhouette(c);
            break;
        case Body::StandingLeft:
            paintStandingSide(c, true);
            break;
        case Body::StandingRight:
            paintStandingSide(c, false);
            break;
    }
}

void paintOverlay(Canvas& c) {
    // The corner radius is that of the bodies, so that the shading keeps to their outline.
    c.fillRoundedRect(0, 0, c.width(), c.height(), 3, Colour::rgb(0x101830, 0.45f));
}

void paintClaimMarker(Canvas& c, int direction) {
    const double s = std::min(c.width(), c.height());
    // Pointing left; turned for the other directions.
    std::vector<Point> outer = {{0, s / 2}, {s, 0}, {s, s}};
    const double m = s * 0.2;
    std::vector<Point> inner = {{m * 1.6, s / 2}, {s - m * 0.6, m}, {s - m * 0.6, s - m}};
    auto turn = [&](std::vector<Point>& pts) {
        for (Point& p : pts) {
            // A quarter turn clockwise, repeated direction times: the tip (0, s/2) goes to (s/2,
            // 0), then (s, s/2), then (s/2, s). The braces build the new point before p is
            // overwritten, so both coordinates come from the old one.
            for (int i = 0; i < direction; ++i) p = {s - p.y, p.x};
        }
    };
    turn(outer);
    turn(inner);
    c.fillPolygon(outer, Colour::rgb(0x4A1C00));
    c.fillPolygon(inner, Colour::rgb(0xFF8C1A));
}

}  // namespace tiles
