#pragma once
#include <cstdint>
#include <vector>

#include "console/LatencyProbe.h"

// The latencies of one answered probe, in ms. Adjusted to the server's
// clock, up and down are the two legs of the round trip; otherwise they are
// relative to the least leg of any answered probe (U and D).
struct ProbeSample {
    int32_t sequence;
    int64_t up;
    int64_t down;
    int64_t roundTrip;
};

// Every answered probe of the archive, in sequence order. offset: the
// server's clock minus the client's, used when adjusted.
std::vector<ProbeSample> sampleProbes(const ProbeArchive& archive, bool adjusted, int64_t offset);

// Minima start at kNoMinimum; maxima at the caller's start value.
struct ProbeStats {
    static constexpr int64_t kNoMinimum = 100000000;
    int64_t minUp = kNoMinimum, maxUp = 0;
    int64_t minDown = kNoMinimum, maxDown = 0;
    int64_t minRoundTrip = kNoMinimum, maxRoundTrip = 0;
    int64_t sumUp = 0, sumDown = 0, sumRoundTrip = 0;
    int64_t answered = 0;
    int64_t timedOut = 0;
    int64_t count = 0;  // every archived probe

    static ProbeStats of(const ProbeArchive& archive, const std::vector<ProbeSample>& samples,
                         int64_t maximumStart);
    // The averages (truncated toward zero); only with answered probes.
    int64_t averageUp() const { return sumUp / answered; }
    int64_t averageDown() const { return sumDown / answered; }
    int64_t averageRoundTrip() const { return sumRoundTrip / answered; }
};

// The offset estimate from a quick reply: the mean of the two clock
// differences, truncated toward zero.
int64_t clockOffset(const LatencyProbe& probe);
