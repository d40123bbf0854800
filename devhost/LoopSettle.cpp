#include "LoopSettle.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include "OpenWindows.h"
#include "vtl/Clock.h"

namespace devhost {

namespace {

// Waits until the display server has handled every request sent so far, so
// that its answers (a window mapped, a region exposed) are pending.
void syncDisplay() {
    using GetDisplay = void* (*)();
    using Sync = void (*)(void*);
    static const auto display = reinterpret_cast<GetDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (display && sync)
        if (void* d = display()) sync(d);
}

}  // namespace

void settleLoop() {
    wxAppConsole* app = wxAppConsole::GetInstance();
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int round = 0; round < 100; ++round) {
        bool busy = vtl::runPending() > 0;
        syncDisplay();
        if (loop && !loop->IsYielding()) loop->YieldFor(wxEVT_CATEGORY_ALL);
        if (app && app->HasPendingEvents()) {
            app->ProcessPendingEvents();
            busy = true;
        }
        for (wxTopLevelWindow* window : shownTopLevelWindows()) window->Update();
        if (!busy) return;
    }
}

}  // namespace devhost
