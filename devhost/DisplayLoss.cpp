#include "DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "vtl/Log.h"

namespace devhost {

namespace {

int g_exitCode = 1;
std::function<void(const std::string&)> g_work;

int displayLost(Display* display) {
    const char* name = display ? DisplayString(display) : nullptr;
    const std::string what = "the display \"" + vtl::escapeForLog(name ? name : "") + "\" was lost";
    if (g_work) g_work(what);
    std::fprintf(stderr, "mahjong-host: %s\n", what.c_str());
    std::fflush(nullptr);
    // Not exit(): the handlers and static objects it would run (GTK's, the
    // module's unload work) reach for the display that is gone.
    _exit(g_exitCode);
}

}  // namespace

void watchDisplay(int exitCode) {
    g_exitCode = exitCode;
    XSetIOErrorHandler(displayLost);
}

void setDisplayLossWork(std::function<void(const std::string& what)> work) { g_work = std::move(work); }

}  // namespace devhost
