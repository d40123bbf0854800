#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "console/ProbeSeries.h"
#include "vtl/GlobalUI.h"
#include "vtl/Log.h"
#include "vtl/Message.h"

// What the tracking log needs of the desktop; tests put their own in.
struct TrackerShell {
    // The desktop folder; false when there is none.
    std::function<bool(std::string& folder)> desktopFolder;
    // Opens a file in the desktop's application for it, without waiting.
    std::function<void(const std::string& path)> openDocument;

    // The real desktop.
    static TrackerShell desktop();
};

// Asks to open the copied report when the user's answer is the first button.
class OpenTrackLogHandler : public vtl::MessageBoxCallback {
public:
    OpenTrackLogHandler(std::string target, std::function<void(const std::string&)> open)
        : target_(std::move(target)), open_(std::move(open)) {}
    void onResult(int answer) override { onAnswer(answer); }
    void onAnswer(int answer);
    const std::string& getTarget() const { return target_; }

private:
    std::string target_;
    std::function<void(const std::string&)> open_;
};

// The user-started tracking log: while on, it probes the server without end
// and, when stopped, writes a report of every probe into the host's log
// channel "track" (level 5), copies the host's file of that channel to the
// desktop and offers to open the copy.
class Tracker : public ProbeSeries {
public:
    static constexpr int kTimerId = 1018;
    static constexpr int kLogLevel = vtl::kLogNotice;
    // The registry text that names the host's file of the channel.
    static const char* const kUserKey;

    explicit Tracker(TrackerShell shell = TrackerShell::desktop());
    // Stops quietly, as at the module's unload.
    ~Tracker() override;

    // The module's one tracking log, made on first use and gone at unload.
    static Tracker& instance();
    static void destroyInstance();

    bool isTracking() const { return tracking_; }
    void start();
    // quiet: no question to open the report (the unload's stop).
    void stop(bool quiet);
    // 1 when the message was a probe reply while tracking (consumed), else 0.
    int onMessage(const vtl::Message& message);

    // Half the round trip of the probe that gave the offset, in ms.
    int32_t getError() const { return error_; }

protected:
    void sendProbe() override;
    bool isRunning() const override { return tracking_; }
    void onAdjusted(const LatencyProbe& probe) override;

private:
    void buildReport();
    // The report to the desktop, and what the user is told about it.
    void deliverReport(bool quiet);

    TrackerShell shell_;
    bool tracking_ = false;
    int32_t error_ = 0;
};
