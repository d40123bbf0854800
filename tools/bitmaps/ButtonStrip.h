#pragma once
#include <functional>
#include <vector>

#include "BitmapCatalogue.h"
#include "Canvas.h"
#include "TextRaster.h"

// A bitmap button's strip: equal parts side by side, in the order the
// buttons cut them: normal, hover, pressed, disabled (a fifth part, where a
// strip has one, repeats the normal look). Each part is a rounded face on
// magenta, which the button's mask cuts away.
enum class ButtonLook { Normal, Hover, Pressed, Disabled };

// Paints the picture of one part into the face's box; ink is the colour for
// that look.
using ButtonFace = std::function<void(Canvas&, const TextRaster&, const TextBox& face,
                                      const Colour& ink)>;

void paintButtonStrip(Canvas& strip, const TextRaster& text, int parts, const ButtonFace& face);

// A strip whose parts each have their own look and face, for buttons that
// share one strip (a pair of buttons taking parts 0-1 and 2-3).
struct ButtonPart {
    ButtonLook look;
    ButtonFace face;
};
void paintButtonStrip(Canvas& strip, const TextRaster& text, const std::vector<ButtonPart>& parts);

// The four parts of a pair of buttons in one place that take turns: the
// first shows part 0 (part 1 on hover), the second part 2 (part 3).
std::vector<ButtonPart> pairedParts(const ButtonFace& first, const ButtonFace& second);

// The registration of a strip of the "mahjong" folder: `parts` parts of
// partWidth by partHeight, each with the face in its look.
WindowBitmap buttonStrip(const char* file, int parts, int partWidth, int partHeight, ButtonFace face,
                         const char* what);

// A face that letters the word in the middle of the part.
ButtonFace letteredFace(const char* word);
