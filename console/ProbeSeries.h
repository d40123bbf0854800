#pragma once
#include <cstdint>
#include <memory>

#include "console/LatencyProbe.h"
#include "vtl/Message.h"
#include "vtl/Timer.h"

// What the latency probe and the tracking log share: numbered probe
// requests sent one after the other to the service's main server, each
// waiting for its reply at most 10 s, the next one going out 1 s after a
// reply (at once after a time-out); the replies timed, and the clock offset
// estimated from the first quick reply. The two number their probes
// independently and both see every reply.
class ProbeSeries {
public:
    static constexpr int kReplyWaitMs = 10000;
    static constexpr int kGapMs = 1000;
    // A reply this quick gives the clock offset.
    static constexpr int64_t kQuickRoundTripMs = 40;

    explicit ProbeSeries(int timerId);
    virtual ~ProbeSeries();
    ProbeSeries(const ProbeSeries&) = delete;
    ProbeSeries& operator=(const ProbeSeries&) = delete;

    int32_t getSent() const { return sent_; }
    const LatencyProbe* getPending() const { return pending_.get(); }
    const ProbeArchive& getArchive() const { return archive_; }
    bool isAdjusted() const { return adjusted_; }
    int64_t getOffset() const { return offset_; }
    const vtl::Timer& getTimer() const { return timer_; }

protected:
    // Sends the next probe now (when running and nothing is pending).
    virtual void sendProbe() = 0;
    // Whether probes are being sent.
    virtual bool isRunning() const = 0;
    // The offset has just been estimated from this probe.
    virtual void onAdjusted(const LatencyProbe&) {}

    // Sends probe number sent + 1 and starts its reply wait. False, nothing
    // sent and nothing counted, when the host could make no request.
    bool sendNext();
    // A probe reply: the pending probe with its number is answered and
    // archived, and the next one follows after the gap; an archived probe
    // still unanswered takes its late reply. Anything else is dropped.
    void takeReply(const vtl::Message& reply);
    void archivePending();
    void clear();
    void stopTimer() { timer_.stop(); }
    void startTimer(int ms) { timer_.start(ms, true); }

private:
    void onTimer();
    void addSample(const LatencyProbe& probe);

    vtl::Timer timer_;
    int32_t sent_ = 0;
    std::unique_ptr<LatencyProbe> pending_;
    int64_t offset_ = 0;
    bool adjusted_ = false;
    ProbeArchive archive_;
};
