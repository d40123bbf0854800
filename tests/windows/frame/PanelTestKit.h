#pragma once
// What the tests of the title and system panels share: the toolkit's ways of
// pressing a button and of asking the update-UI rules, and the panels of a
// table window by their layout ids.
#include <cstdint>

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "TestClients.h"

namespace paneltest {

// Presses the button as the toolkit does: its command event, from the button.
void click(wxWindow* button);

// The update-UI pass the toolkit makes at idle time, over the window and
// its children (hidden ones too).
void updateUI(wxWindow* window);

// The window of that layout id inside parent, as T; null when it is not one.
template <class T>
T* findIn(wxWindow* parent, const char* layoutId) {
    return parent ? dynamic_cast<T*>(parent->FindWindow(wxXmlResource::GetXRCID(layoutId))) : nullptr;
}

// A test client whose rebuy a test decides.
class RebuyClient : public fakes::TestClient {
public:
    explicit RebuyClient(vtl::ActiveSession* session);
    bool canRebuy() override { return rebuyAllowed; }
    bool isRebuyWindowOpen() override { return rebuyWindowOpen; }
    void openRebuyWindow() override {
        ++opened;
        rebuyWindowOpen = true;
    }

    bool rebuyAllowed = false;
    bool rebuyWindowOpen = false;
    int opened = 0;
};

}  // namespace paneltest
