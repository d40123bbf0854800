/*
 * Draws text on a device context, at a point or centred in a width. The centring estimates the
 * text's width from its character count instead of measuring it with the font.
 */
#include "dialogs/ticket/TextDrawing.h"

#include <wx/dc.h>
#include <wx/font.h>

void drawText(const std::wstring& text, wxDC& dc, const wxPoint& at, const wxSize& fontPixelSize,
              const wxString& face, const wxColour& colour, bool bold) {
    const wxFont font(fontPixelSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                      bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, face, wxFONTENCODING_DEFAULT);
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    dc.DrawText(text, at);
}

// With x 10, width 100, font width 6 and 5 characters, the text counts as 35 pixels and starts at
// 10 + 50 - 17 = 43. A text that counts as wider than the width starts left of x.
int centredTextX(int originX, int width, int fontWidth, size_t characters) {
    const long long textWidth = static_cast<long long>(fontWidth + 1) * static_cast<long long>(characters);
    return static_cast<int>(originX + width / 2 - textWidth / 2);
}

void drawTextCentred(const std::wstring& text, wxDC& dc, const wxPoint& origin, int width,
                     const wxSize& fontPixelSize, const wxString& face, const wxColour& colour, bool bold) {
    const wxPoint at(centredTextX(origin.x, width, fontPixelSize.GetWidth(), text.size()), origin.y);
    drawText(text, dc, at, fontPixelSize, face, colour, bold);
}
