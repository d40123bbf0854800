#pragma once

#include "session/core/HostServices.h"
#include "vtl/ConfigInfo.h"

// What the title panel's settings button switches: the user-started tracking
// log. The console subsystem registers its tracker here at load; the button
// finds it through getTrackingSwitch (null while none is registered).
class TrackingSwitch {
public:
    virtual ~TrackingSwitch() = default;
    virtual void start() = 0;
    // Stops and reports, asking the user whether to open the report.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

namespace tracking_switch_detail {
inline TrackingSwitch*& slot() {
    static TrackingSwitch* registered = nullptr;
    return registered;
}
}  // namespace tracking_switch_detail

// The registrant keeps ownership; null removes.
inline void setTrackingSwitch(TrackingSwitch* tracker) { tracking_switch_detail::slot() = tracker; }
inline TrackingSwitch* getTrackingSwitch() { return tracking_switch_detail::slot(); }

// The title panel's settings button: with the configuration's "ET" set it
// stops a running tracking (asking to open its report) or starts one. False
// when it does nothing (the key unset, or no tracking log registered).
inline bool pressTrackingButton() {
    vtl::ConfigInfo* config = hostConfigInfo();
    TrackingSwitch* tracking = config && config->getBool("ET", false) ? getTrackingSwitch() : nullptr;
    if (!tracking) return false;
    if (tracking->isRunning())
        tracking->stop();
    else
        tracking->start();
    return true;
}
