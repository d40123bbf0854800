/*
 * Asks open windows to close, each once, and destroys those that remain.
 */
#include "WindowCloser.h"

#include "OpenWindows.h"

namespace devhost {

bool WindowCloser::asked(const wxTopLevelWindow* window) const {
    // A weak reference turns null when its window dies, so a new window at the same address does
    // not pass for one already asked.
    for (const auto& done : asked_)
        if (done.get() == window) return true;
    return false;
}

namespace {
// Held weakly: closing one window may destroy another.
std::vector<wxWeakRef<wxTopLevelWindow>> openNow() {
    std::vector<wxWeakRef<wxTopLevelWindow>> open;
    for (wxTopLevelWindow* window : openTopLevelWindows()) open.emplace_back(window);
    return open;
}
}  // namespace

bool WindowCloser::closeOpen() {
    for (const auto& window : openNow()) {
        if (!window || asked(window.get())) continue;
        // Noted before Close(), whose handlers run at once and could lead back here.
        asked_.emplace_back(window.get());
        window->Close(true);
    }
    return openTopLevelWindows().empty();
}

void WindowCloser::destroyRest() {
    for (const auto& window : openNow()) {
        if (!window) continue;
        reporter_.line("window did not close: " + describeWindow(window.get()) + "; destroyed");
        window->Destroy();
    }
}

}  // namespace devhost
