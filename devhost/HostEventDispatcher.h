#pragma once
// Host object 0x1840: delivers notifications to the host's modules by name.
// "lobby" is played by the host itself, which tells what it was asked;
// "mahjong" is the loaded module.
#include <string>

#include "Reporter.h"
#include "vtl/EventDispatcher.h"
#include "vtl/ModuleRegistry.h"

namespace devhost {

class HostEventDispatcher : public vtl::EventDispatcher {
public:
    explicit HostEventDispatcher(const Reporter& reporter) : reporter_(reporter) {}

    // The instance of the module "mahjong"; null while none is loaded.
    void setModule(vtl::Module* module) { module_ = module; }

    // Delivered from the event loop, after the caller has returned.
    void postEvent(vtl::Event* event) override;
    // Delivered now; the module's result, or 0 for the lobby and for events
    // that reach nobody.
    int deliver(vtl::Event* event);

private:
    void toLobby(const vtl::ClientObjNotifyEvent& event);
    const Reporter& reporter_;
    SafePtr<vtl::Module> module_;
};

// The readable form of a notification's payload ("code 1 value 0x...").
std::string describePayload(const vtl::Event& event);

}  // namespace devhost
