/*
 * Feeds button and update-UI events straight to a window, with no event loop needed; a null window
 * records a fatal failure but returns only from the helper.
 */
#include "PanelTestKit.h"

#include <gtest/gtest.h>
#include <wx/event.h>

namespace paneltest {

void click(wxWindow* button) {
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void updateUI(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

RebuyClient::RebuyClient(vtl::ActiveSession* session)
    : fakes::TestClient(nullptr, session, {0, 1, 16, 18, 20, 33, 49}) {}

}  // namespace paneltest
