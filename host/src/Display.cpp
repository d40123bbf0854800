#include "vtl/Display.h"

#include <atomic>

#include <wx/app.h>

#include "vtl/Log.h"

namespace vtl {

// wxTheApp would cast to the graphical application, which a headless run's
// console application is not.
bool toolkitHasDisplay() {
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

bool windowsAllowed(const char* what) {
    if (toolkitHasDisplay()) return true;
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        VTL_LOG(kLogInfo) << "No display: no window is made (the first asked for: " << what << ")";
    return false;
}

}  // namespace vtl
