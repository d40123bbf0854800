#pragma once
#include <string>

#include "Canvas.h"
#include "TextRaster.h"

// The table's other pictures: buttons, markers, dice, notices, panels.
namespace widgets {

// Looks of a button, in the order the frames of the option buttons and
// the hand buttons use them.
enum class ButtonLook { Normal, Highlighted, Hovered, Pressed, Disabled };

// `opaque`: the picture is drawn from a sheet whose alpha is removed, so
// every pixel is painted.
void paintButton(Canvas& c, const TextRaster& text, const std::string& label,
                 const Colour& base, ButtonLook look, bool opaque);

// A small square with the letter of a wind (0 east .. 3 north), turned by
// quarter turns clockwise so that it faces its seat. Opaque.
void paintWindMarker(Canvas& c, const TextRaster& text, int wind, int quarterTurns,
                     const Colour& base);

// Frames 0..5 the faces one to six; 6..20 the die tumbling.
void paintDie(Canvas& c, int frame);

// A speech bubble with a word; the tail on the left or on the right.
void paintNotice(Canvas& c, const TextRaster& text, const std::string& word, bool tailLeft,
                 const Colour& base);

// A small pill with a word.
void paintBadge(Canvas& c, const TextRaster& text, const std::string& word, const Colour& base);

// A translucent panel with a border; the text lines are the table's own.
void paintPanel(Canvas& c);
// An hourglass, a trophy: the icons at a panel's left.
void paintHourglass(Canvas& c, double x, double y, double w, double h);
void paintTrophy(Canvas& c, double x, double y, double w, double h);
// A recessed frame where a movie shows its advert.
void paintInset(Canvas& c, double x, double y, double w, double h);

// The seat-back panel: the round's wind squares stand at its left.
void paintSeatBack(Canvas& c);

// One step (0..4) of a win display: the word grows, then settles.
void paintWinStep(Canvas& c, const TextRaster& text, const std::string& word, int step,
                  const Colour& base);

void paintOptionBackground(Canvas& c);
void paintOptionLabel(Canvas& c, const TextRaster& text, const std::string& word);

// The ting strip: piece 0 its left end, 1 the middle, 2 the right end.
void paintStripPiece(Canvas& c, int piece);

void paintFlowerIcon(Canvas& c);
void paintDiscardFrame(Canvas& c);

}  // namespace widgets
