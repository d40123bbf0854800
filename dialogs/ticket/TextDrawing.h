#pragma once
#include <cstddef>
#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

// Text drawn by the ticket and cashier panels: a font of the given pixel
// size (width x height), default family, normal style, bold or normal
// weight, the given face, in the given colour.
void drawText(const std::wstring& text, wxDC& dc, const wxPoint& at, const wxSize& fontPixelSize,
              const wxString& face, const wxColour& colour, bool bold);

// Where drawTextCentred starts a text of that many characters: every
// character counts as font width + 1 pixels, centred in the width from x.
int centredTextX(int originX, int width, int fontWidth, size_t characters);

// drawText at (centredTextX, origin y).
void drawTextCentred(const std::wstring& text, wxDC& dc, const wxPoint& origin, int width,
                     const wxSize& fontPixelSize, const wxString& face, const wxColour& colour, bool bold);
