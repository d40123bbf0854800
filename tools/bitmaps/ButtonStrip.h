#pragma once
#include <functional>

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

// A face that letters the word in the middle of the part.
ButtonFace letteredFace(const char* word);
