/*
 * Turns the probe archive into figures for a report. sampleProbes works out the legs of the
 * answered probes, and ProbeStats::of condenses those samples into extremes, sums and counts.
 * clockOffset supplies the offset that makes the legs absolute; without it they can only be
 * compared with each other.
 */
#include "console/ProbeStats.h"

#include <algorithm>

std::vector<ProbeSample> sampleProbes(const ProbeArchive& archive, bool adjusted, int64_t offset) {
    // Unadjusted legs are measured from the least leg of the run.
    int64_t leastUp = ProbeStats::kNoMinimum, leastDown = ProbeStats::kNoMinimum;
    // A first pass is needed, since the least legs must be known before any sample can be measured
    // from them.
    if (!adjusted) {
        for (const auto& entry : archive) {
            const LatencyProbe& probe = *entry.second;
            if (!probe.isAnswered()) continue;
            leastUp = std::min(leastUp, probe.toServer());
            leastDown = std::min(leastDown, probe.fromServer());
        }
    }
    std::vector<ProbeSample> samples;
    for (const auto& entry : archive) {
        const LatencyProbe& probe = *entry.second;
        if (!probe.isAnswered()) continue;
        ProbeSample sample{probe.sequence, 0, 0, probe.roundTrip()};
        if (adjusted) {
            // The offset enters with opposite signs, so it cancels in the sum of the legs. With an
            // offset of 95, legs of 110 and -80 become 15 and 15.
            sample.up = probe.toServer() - offset;
            sample.down = probe.fromServer() + offset;
        } else {
            sample.up = probe.toServer() - leastUp;
            sample.down = probe.fromServer() - leastDown;
        }
        samples.push_back(sample);
    }
    return samples;
}

ProbeStats ProbeStats::of(const ProbeArchive& archive, const std::vector<ProbeSample>& samples,
                          int64_t maximumStart) {
    ProbeStats stats;
    stats.maxUp = stats.maxDown = stats.maxRoundTrip = maximumStart;
    // The samples must come from this same archive: whatever has no sample is counted as timed
    // out.
    stats.count = static_cast<int64_t>(archive.size());
    stats.answered = static_cast<int64_t>(samples.size());
    stats.timedOut = stats.count - stats.answered;
    for (const ProbeSample& s : samples) {
        stats.minUp = std::min(stats.minUp, s.up);
        stats.maxUp = std::max(stats.maxUp, s.up);
        stats.minDown = std::min(stats.minDown, s.down);
        stats.maxDown = std::max(stats.maxDown, s.down);
        stats.minRoundTrip = std::min(stats.minRoundTrip, s.roundTrip);
        stats.maxRoundTrip = std::max(stats.maxRoundTrip, s.roundTrip);
        stats.sumUp += s.up;
        stats.sumDown += s.down;
        stats.sumRoundTrip += s.roundTrip;
    }
    return stats;
}

// Assumes equally long legs. Sent at 0, stamped 110 by the server and received at 30 gives (110 +
// 80) / 2 = 95; if the legs really took 10 and 20 ms, the true offset is 100.
int64_t clockOffset(const LatencyProbe& probe) {
    return ((probe.serverTime - probe.sendTime).getMilliseconds() +
            (probe.serverTime - probe.receiveTime).getMilliseconds()) /
           2;
}
