#pragma once
#include <cstdint>
#include <memory>

#include "console/ProbeSeries.h"
#include "console/RandomSource.h"
#include "vtl/Message.h"

// The network latency probe: at most once per process, and only in one
// process out of N ("LP"), it sends "LC" + 1 probes (1001 by default) one
// after the other and reports their statistics to the server. A run starts
// at the first server message (the one that makes the probe) or, once
// message 0x51 has armed it, at any later message whose draw succeeds.
class Latency : public ProbeSeries {
public:
    static constexpr int kTimerId = 1019;
    static constexpr int32_t kDefaultLimit = 1000;

    // Draws at once: a successful draw starts the run.
    explicit Latency(std::unique_ptr<RandomSource> random = nullptr);
    ~Latency() override;

    // The module's one probe, made on first use and gone at unload.
    static Latency& instance();
    static void destroyInstance();

    // 1 when the message was a probe reply of a run in progress (consumed),
    // else 0.
    int onMessage(const vtl::Message& message);

    bool isMeasuring() const { return measuring_; }
    bool isArmed() const { return armed_; }
    bool isFinished() const { return finished_; }
    int32_t getLimit() const { return limit_; }

    // One run in N, N from "LP"; each draw seeds the source with the
    // current time in whole seconds.
    bool shouldStart();
    // The probe limit from "LC": 1000 unless it gives a number other than 0.
    static int32_t getProbeLimit();

protected:
    void sendProbe() override;
    bool isRunning() const override { return measuring_; }

private:
    void start();
    void stop();
    // The host could make no probe: the run ends without a report.
    void endQuietly();
    void report();

    std::unique_ptr<RandomSource> random_;
    bool measuring_ = false;
    int32_t limit_ = kDefaultLimit;
    bool armed_ = false;
    bool finished_ = false;
};
