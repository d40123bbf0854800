#pragma once
#include <vector>

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/font.h>

// The look the lists of the table window's right-hand column share: the
// players, the ranking and the series' members.
inline const wxColour kColumnListColour(54, 165, 192);
inline const wxColour kColumnListEvenRowColour(73, 173, 194);
inline const wxColour kColumnListTextColour(11, 65, 86);
inline const wxColour kColumnListMyRowColour(0, 160, 20);

// Their text: Arial, 6 by 14 pixels.
wxFont columnListFont(wxFontWeight weight = wxFONTWEIGHT_NORMAL);

// Every scroll event of a window's own scroll bars.
const std::vector<wxEventTypeTag<wxScrollWinEvent>>& scrollWinEvents();
