#include "LoopSettle.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include "OpenWindows.h"
#include "vtl/Clock.h"

namespace devhost {

namespace {

// Rounds of posted calls and queued events that post more; and the events
// of the display taken at most in one settle. Each is a bound against a
// source that never runs dry (the loop's own timers fall due again while it
// works), not a wait: what is pending is taken at once.
constexpr int kMostRounds = 100;
constexpr int kMostDisplayEvents = 1000;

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

// The calls posted to the loop and the toolkit's queued events, until
// neither posts more.
void runQueued(wxAppConsole* app) {
    for (int round = 0; round < kMostRounds; ++round) {
        bool busy = vtl::runPending() > 0;
        if (app && app->HasPendingEvents()) {
            app->ProcessPendingEvents();
            busy = true;
        }
        if (!busy) return;
    }
}

}  // namespace

void settleLoop() {
    wxAppConsole* app = wxAppConsole::GetInstance();
    runQueued(app);
    syncDisplay();
    for (int taken = 0; app && taken < kMostDisplayEvents && app->Pending(); ++taken) app->Dispatch();
    // Windows that asked for a repaint get it now.
    for (wxTopLevelWindow* window : shownTopLevelWindows()) window->Update();
    runQueued(app);
}

}  // namespace devhost
