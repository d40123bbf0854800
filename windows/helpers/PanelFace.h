#pragma once
#include <wx/string.h>

// The face of the panels' small texts: the string table's text 4 ("Arial").
// The toolkit writes a face name into the widget's style sheet, inside
// quotes of its own, as it is; so the text is taken only as a plain name.
// A text that the style sheet would read otherwise (a quote, a backslash, a
// line break or another control character), or none, gives "Arial", with a
// log line the first time.
wxString panelFaceName();

// The rule alone: `text` without its outer blanks, or "" when it is no
// plain face name.
wxString plainFaceName(const wxString& text);
