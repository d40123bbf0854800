/*
 * Builds the quit notification with both flags off and posts it when the host has a dispatcher;
 * its text is the base event's with the two flags appended.
 */
#include "console/QuitEvent.h"

#include "console/ConsoleHost.h"
#include "vtl/EventDispatcher.h"

namespace {
const char* word(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string QuitEvent::toString() const {
    return vtl::Event::toString() + " autorestart = " + word(autorestart_) +
           ", autologon = " + word(autologon_);
}

void postQuitEvent() {
    SafePtr<vtl::Event> event(new QuitEvent(false, false));
    if (vtl::EventDispatcher* dispatcher = console_host::eventDispatcher()) dispatcher->postEvent(event.get());
}
