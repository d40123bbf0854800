#include "vtl/Display.h"

#include <atomic>

#include <wx/app.h>

#include "vtl/Log.h"

namespace vtl {

bool toolkitHasDisplay() { return wxTheApp && wxTheApp->IsGUI(); }

bool windowsAllowed(const char* what) {
    if (toolkitHasDisplay()) return true;
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        VTL_LOG(7) << "No display: no window is made (the first asked for: " << what << ")";
    return false;
}

}  // namespace vtl
