/*
 * Finds the table window above a panel and queues a close event to it, so the window's close
 * handler runs after the button's handler has returned.
 */
#include "windows/frame/TableCloseRequest.h"

#include <wx/event.h>
#include <wx/toplevel.h>

wxTopLevelWindow* tableWindowOf(wxWindow* panel) {
    return panel ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(panel)) : nullptr;
}

void postTableCloseRequest(wxWindow* panel) {
    wxTopLevelWindow* table = tableWindowOf(panel);
    if (!table) return;
    wxCloseEvent request(wxEVT_CLOSE_WINDOW, table->GetId());
    request.SetEventObject(table);
    request.SetCanVeto(true);
    wxPostEvent(table->GetEventHandler(), request);
}
