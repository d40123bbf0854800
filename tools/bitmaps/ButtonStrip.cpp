/*
 * Paints bitmap button strips, the looks of a button side by side, and wraps them for the
 * catalogue. The version of paintButtonStrip that takes a count turns part numbers into looks and
 * passes them to the version that takes a list, which does the drawing. There a part gets its own
 * canvas for body, rim and the caller's face, and is then cut to the rounded shape and put into
 * the strip. buttonStrip only stores this work in a closure; nothing is painted until that is
 * called.
 */
#include "ButtonStrip.h"

#include "BitmapCatalogue.h"

namespace {

// Part 0 and parts past 3 fall to the default, so a fifth part (number 4) looks normal again.
ButtonLook lookOfPart(int part) {
    switch (part) {
        case 1: return ButtonLook::Hover;
        case 2: return ButtonLook::Pressed;
        case 3: return ButtonLook::Disabled;
        default: return ButtonLook::Normal;
    }
}

Colour baseOf(ButtonLook look) {
    const Colour teal = Colour::rgb(0x1F7F9A);
    switch (look) {
        case ButtonLook::Hover: return teal.lighter(0.25f);
        case ButtonLook::Pressed: return teal.darker(0.3f);
        case ButtonLook::Disabled: return Colour::rgb(0x6E7A80);
        case ButtonLook::Normal: break;
    }
    return teal;
}

Colour inkOf(ButtonLook look) {
    return look == ButtonLook::Disabled ? Colour::rgb(0xB8C0C4) : Colour::rgb(0xF4FBFD);
}

}  // namespace

void paintButtonStrip(Canvas& strip, const TextRaster& text, int parts, const ButtonFace& face) {
    std::vector<ButtonPart> list;
    for (int part = 0; part < parts; ++part) list.push_back({lookOfPart(part), face});
    paintButtonStrip(strip, text, list);
}

void paintButtonStrip(Canvas& strip, const TextRaster& text, const std::vector<ButtonPart>& parts) {
    if (parts.empty()) return;
    // Whole pixels: 104 over 4 parts gives 26 each. A remainder, such as 2 of 106, stays mask
    // colour at the right end.
    const int w = strip.width() / static_cast<int>(parts.size());
    const int h = strip.height();
    strip.fillRect(0, 0, strip.width(), h, maskColour());
    const double radius = h / 5.0;
    for (size_t part = 0; part < parts.size(); ++part) {
        const ButtonLook look = parts[part].look;
        const int x = static_cast<int>(part) * w;
        const Colour base = baseOf(look);
        Canvas cell(w, h);
        cell.fillRoundedRect(0, 0, w, h, radius,
                             verticalGradient(0, h, base.lighter(0.2f), base.darker(0.2f)));
        cell.strokeRoundedRect(0, 0, w, h, radius, 1, base.darker(0.45f));
        // The inset moves all four edges, so the box keeps its size: in a part 12 wide, 2..10
        // becomes 3..11.
        const double inset = look == ButtonLook::Pressed ? 1 : 0;  // pressed faces sink a little
        parts[part].face(cell, text, TextBox{2 + inset, 2 + inset, w - 2 + inset, h - 2 + inset}, inkOf(look));
        // Hard edges: a pixel is the button's or the mask's, never a blend
        // that the mask would leave as a pink fringe.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const bool inside = Canvas::insideRoundedRect(px + 0.5, py + 0.5, 0, 0, w, h, radius);
                Colour c = inside ? cell.pixel(px, py) : maskColour();
                if (inside) c = c.withAlpha(1.0f);
                strip.blendPixel(x + px, py, c);
            }
    }
}

std::vector<ButtonPart> pairedParts(const ButtonFace& first, const ButtonFace& second) {
    return {{ButtonLook::Normal, first}, {ButtonLook::Hover, first},
            {ButtonLook::Normal, second}, {ButtonLook::Hover, second}};
}

ButtonFace letteredFace(const char* word) {
    // Only the pointer is captured, so the word must live until painting, as a string literal
    // does.
    return [word](Canvas& c, const TextRaster& text, const TextBox& box, const Colour& ink) {
        text.drawCentred(c, TextRaster::Bold, word, static_cast<int>(box.height() * 0.7), box, ink);
    };
}

WindowBitmap buttonStrip(const char* file, int parts, int partWidth, int partHeight, ButtonFace face,
                         const char* what) {
    return {"mahjong", file, parts * partWidth, partHeight, what,
            [parts, face](Canvas& c, const TextRaster& text) { paintButtonStrip(c, text, parts, face); }};
}
