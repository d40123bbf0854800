/*
 * Routes events by target name and prints what became of each. postEvent() queues an event on the
 * loop and ends in deliver(), which can also be called directly.
 */
#include "HostEventDispatcher.h"

#include <cstdio>

#include "vtl/LobbyRequest.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace devhost {

// Tells a LobbyRequest by its code in decimal and its value in hexadecimal: code 2 with value 16
// reads "code 2 value 0x10". Another payload type, or none, fails the cast and is only named as
// such.
std::string describePayload(const vtl::Event& event) {
    const auto* request = dynamic_cast<const LobbyRequest*>(event.getPayload());
    if (!request) return event.getPayload() ? "an unknown payload" : "no payload";
    char value[32];
    std::snprintf(value, sizeof value, "%#llx",
                  static_cast<unsigned long long>(static_cast<uintptr_t>(request->getValue())));
    return "code " + std::to_string(request->getCode()) + " value " + value;
}

void HostEventDispatcher::postEvent(vtl::Event* event) {
    if (!event) return;
    // Holds a reference until the loop runs the delivery. The dispatcher itself is captured as a
    // bare pointer and must still exist then.
    SafePtr<vtl::Event> held(event);
    vtl::postToLoop([this, held] { deliver(held.get()); });
}

int HostEventDispatcher::deliver(vtl::Event* event) {
    const auto* notify = dynamic_cast<const vtl::ClientObjNotifyEvent*>(event);
    if (!notify) {
        reporter_.line("event without a target module dropped: " + event->toString());
        return 0;
    }
    if (notify->getTarget() == "lobby") {
        toLobby(*notify);
        return 0;
    }
    if (notify->getTarget() != "mahjong") {
        reporter_.line("event for unknown module \"" + notify->getTarget() + "\" dropped");
        return 0;
    }
    if (!module_) {
        reporter_.line("event for \"mahjong\" dropped: no module instance");
        return 0;
    }
    int result = module_->handleEvent(event);
    // Printed after the handler returns, so lines printed while it runs come first.
    reporter_.line("event to mahjong: " + describePayload(*event) + " -> " +
                   std::to_string(result));
    return result;
}

void HostEventDispatcher::toLobby(const vtl::ClientObjNotifyEvent& event) {
    const auto* request = dynamic_cast<const LobbyRequest*>(event.getPayload());
    std::string what;
    // For these two codes the value is a number to read, hence decimal: code 10 with value 3 reads
    // "run lobby function 3".
    if (request && request->getCode() == 1)
        what = "show the status of tournament " + std::to_string(request->getValue());
    else if (request && request->getCode() == 10)
        what = "run lobby function " + std::to_string(request->getValue());
    else
        what = describePayload(event);
    reporter_.line("lobby: " + what);
}

}  // namespace devhost
