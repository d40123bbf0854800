// What the console subsystem does at the module's load and unload.
#include "console/Latency.h"
#include "console/ModuleConsoleFactory.h"
#include "console/Tracker.h"
#include "session/core/MessageTaps.h"
#include "session/core/TrackingSwitch.h"

namespace {

// The title panel's settings button reaches the tracking log through this.
class ModuleTrackingSwitch : public TrackingSwitch {
public:
    void start() override { Tracker::instance().start(); }
    void stop() override { Tracker::instance().stop(false); }
    bool isRunning() const override { return Tracker::instance().isTracking(); }
};

struct ConsoleLoad {
    ConsoleLoad() {
        setConsoleFactory(&factory);
        setTrackerTap([](const vtl::Message& message) { return Tracker::instance().onMessage(message) != 0; });
        setLatencyTap([](const vtl::Message& message) { return Latency::instance().onMessage(message) != 0; });
        setTrackingSwitch(&trackingSwitch);
    }
    ~ConsoleLoad() {
        setTrackingSwitch(nullptr);
        setLatencyTap(nullptr);
        setTrackerTap(nullptr);
        setConsoleFactory(nullptr);
        // A running tracking is stopped quietly: its report is written and
        // copied, and nothing is asked.
        Tracker::destroyInstance();
        Latency::destroyInstance();
    }

    ModuleConsoleFactory factory;
    ModuleTrackingSwitch trackingSwitch;
};

ConsoleLoad g_consoleLoad;

}  // namespace
