/*
 * Defines the control classes' destructors and a list refresh that first fits its range to the
 * items present.
 */
#include "windows/controls/PlainControls.h"

#include <algorithm>

QXListCtrl::~QXListCtrl() = default;
QXTextCtrl::~QXTextCtrl() = default;
QXRichTextCtrl::~QXRichTextCtrl() = default;

void refreshListItems(wxListCtrl& list, long from, long to) {
    const long count = list.GetItemCount();
    if (count <= 0) return;
    // With 5 items, -2 to 9 becomes 0 to 4, while 7 to 9 becomes 7 to 4 and is dropped.
    from = std::max(0L, from);
    to = std::min(count - 1, to);
    if (from > to) return;
    list.RefreshItems(from, to);
}
