// The right-hand column's panels: the chat, player and ranking panels with
// their button strips, and the background the chat and ranking panels cut
// their picture from.
#include "BitmapCatalogue.h"
#include "ButtonStrip.h"

namespace {

constexpr int kColumnWidth = 179;
constexpr int kColumnHeight = 500;
constexpr int kTitleHeight = 26;

void paintColumnBackground(Canvas& c, const TextRaster&) {
    c.fillShape(0, 0, kColumnWidth, kColumnHeight, [](double, double) { return true; },
                verticalGradient(0, kColumnHeight, Colour::rgb(0x176E88), Colour::rgb(0x0B4A60)));
    c.fillRect(0, 0, kColumnWidth, kTitleHeight, Colour::rgb(0x1F7F9A));
}

WindowBitmap stripOf(const char* file, int parts, int partWidth, int partHeight, const char* word,
                     const char* what) {
    return buttonStrip(file, parts, partWidth, partHeight, letteredFace(word), what);
}

// Two buttons in one place that take turns: parts 0-1 and 2-3.
WindowBitmap pairOf(const char* file, int partWidth, const char* first, const char* second, const char* what) {
    return {"mahjong", file, 4 * partWidth, kTitleHeight, what, [first, second](Canvas& c, const TextRaster& text) {
                paintButtonStrip(c, text, pairedParts(letteredFace(first), letteredFace(second)));
            }};
}

// A dark field with a lighter rim on the mask, for what a panel draws over.
void paintField(Canvas& c, const TextBox& box, double radius) {
    c.fillRoundedRect(box.left, box.top, box.width(), box.height(), radius, Colour::rgb(0x12617F));
    c.strokeRoundedRect(box.left, box.top, box.width(), box.height(), radius, 1, Colour::rgb(0x3E859C));
}

void paintScrollStrip(Canvas& c, const TextRaster&) {
    c.fillRect(0, 0, c.width(), c.height(), maskColour());
    paintField(c, TextBox{0, 0, double(c.width()), double(c.height())}, 4);
}

void paintSearchStrip(Canvas& c, const TextRaster&) {
    c.fillRect(0, 0, c.width(), c.height(), Colour::rgb(0x0D7090));
    // Where the search box stands; the find button covers its own part.
    paintField(c, TextBox{14, 2, 131, 22}, 3);
}

void paintChatEdit(Canvas& c, const TextRaster&) {
    c.fillRect(0, 0, c.width(), c.height(), maskColour());
    // The input line; the send button stands at the right.
    paintField(c, TextBox{0, 0, 149, double(c.height())}, 4);
}

void paintAward(Canvas& c, const TextRaster&) {
    Canvas icon(c.width(), c.height());
    icon.fillPolygon({{4, 0}, {7, 0}, {9, 6}, {6, 6}}, Colour::rgb(0xC0392B));
    icon.fillPolygon({{12, 0}, {9, 0}, {7, 6}, {10, 6}}, Colour::rgb(0x2E86C1));
    icon.fillEllipse(8, 10.5, 5, 5, Colour::rgb(0xF1C40F));
    icon.strokeEllipse(8, 10.5, 5, 5, 1, Colour::rgb(0x9A7D0A));
    // Hard edges against the mask, as the list's image list cuts it.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Colour p = icon.pixel(x, y);
            c.blendPixel(x, y, p.a >= 0.5f ? p.withAlpha(1.0f) : maskColour());
        }
}

const BitmapRegistration registration({
    {"mahjong", "mahjongbk.bmp", kColumnWidth, kColumnHeight,
     "the chat and ranking panels' background, cut to each panel's size", paintColumnBackground},
    pairOf("mahjongchat.bmp", kColumnWidth, "CHAT +", "CHAT -",
           "chat panel title: open (parts 0-1) and close (parts 2-3)"),
    {"mahjong", "mahjongchatedit.bmp", kColumnWidth, kTitleHeight, "chat panel: under the input line",
     paintChatEdit},
    stripOf("mahjongsend.bmp", 4, 27, 22, ">", "chat panel: the send button"),
    pairOf("generalplay.bmp", kColumnWidth, "PLAYERS -", "PLAYERS +",
           "player panel title: close (parts 0-1) and open (parts 2-3)"),
    pairOf("mahjongrank.bmp", 110, "RANK -", "RANK +",
           "ranking panel title: close (parts 0-1) and open (parts 2-3)"),
    stripOf("mahjongrankfinal.bmp", 4, 65, 24, "FINAL", "ranking panel: open the final table"),
    stripOf("mahjongfind.bmp", 4, 47, 21, "FIND", "ranking panel: find a player"),
    stripOf("mahjongwaitlistbutton.bmp", 4, kColumnWidth, 25, "WAIT LIST", "ranking panel: a series' wait list"),
    {"mahjong", "mahjongrankscroll.bmp", 175, 20, "ranking panel: under the count of players out",
     paintScrollStrip},
    {"mahjong", "mahjongranksearch.bmp", kColumnWidth, 24, "ranking panel: under the search row",
     paintSearchStrip},
    {"mahjong", "award.bmp", 16, 16, "ranking list: the icon of a prize place", paintAward},
});

}  // namespace
