#pragma once
#include <wx/listctrl.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/textctrl.h>

// The toolkit's controls under the module's own class names: the panels of
// the right-hand column make them; they add no behaviour.
class QXListCtrl : public wxListCtrl {
public:
    using wxListCtrl::wxListCtrl;
    ~QXListCtrl() override;
};

class QXTextCtrl : public wxTextCtrl {
public:
    using wxTextCtrl::wxTextCtrl;
    ~QXTextCtrl() override;
};

class QXRichTextCtrl : public wxRichTextCtrl {
public:
    using wxRichTextCtrl::wxRichTextCtrl;
    ~QXRichTextCtrl() override;
};

// Refreshes the items from..to of a list, clamped to its items; nothing when
// the list has none (the toolkit refuses a range past the last item).
void refreshListItems(wxListCtrl& list, long from, long to);
