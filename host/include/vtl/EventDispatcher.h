#pragma once
#include "vtl/Event.h"
#include "vtl/Host.h"

namespace vtl {

// Host object 0x1840; may be missing.
class EventDispatcher : public HostObject {
public:
    // Delivers the event to the module it names ("lobby", "mahjong"). The
    // caller keeps its own reference; the dispatcher takes what it needs.
    virtual void postEvent(Event* event) = 0;
};

}  // namespace vtl
