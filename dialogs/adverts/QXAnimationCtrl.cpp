/*
 * Ties cursor and left-button-release events to their handlers; the address is built from
 * advertId_ at each click, so a later setAdvertId applies to the next one.
 */
#include "dialogs/adverts/QXAnimationCtrl.h"

#include <wx/cursor.h>

#include "dialogs/adverts/AdvertAddresses.h"
#include "dialogs/common/WebBrowser.h"

wxBEGIN_EVENT_TABLE(QXAnimationCtrl, wxAnimationCtrl)
    EVT_SET_CURSOR(QXAnimationCtrl::OnSetCursor)
    EVT_LEFT_UP(QXAnimationCtrl::OnLeftUp)
wxEND_EVENT_TABLE()

void QXAnimationCtrl::OnSetCursor(wxSetCursorEvent& event) { event.SetCursor(wxCursor(wxCURSOR_HAND)); }

void QXAnimationCtrl::OnLeftUp(wxMouseEvent&) { openInBrowser(advertClickAddress(advertId_)); }
