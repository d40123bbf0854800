/*
 * Runs a single series of timed probes and sends its statistics to the server. While idle,
 * onMessage may arm or start the run; while measuring, it takes the probe replies. A run ends
 * through stop, which reports, or through endQuietly, which does not; both set finished_, after
 * which messages are ignored.
 */
#include "console/Latency.h"

#include <cstdlib>

#include "console/ConfigNumber.h"
#include "console/ConsoleHost.h"
#include "console/ModuleSingleton.h"
#include "console/ProbeStats.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/HostServices.h"
#include "vtl/Log.h"
#include "vtl/NetInfo.h"
#include "vtl/Time.h"

Latency::Latency(std::unique_ptr<RandomSource> random)
    : ProbeSeries(kTimerId), random_(random ? std::move(random) : std::make_unique<SeededRandom>()) {
    if (shouldStart()) start();
}

Latency::~Latency() { clear(); }

Latency& Latency::instance() { return ModuleSingleton<Latency>::instance(); }

void Latency::destroyInstance() { ModuleSingleton<Latency>::destroy(); }

// A missing or zero "LP" rules a run out. Otherwise the drawn number must be a multiple of its
// magnitude: with 10, a draw of 30 starts and 31 does not; with 1 or -1 every draw starts.
bool Latency::shouldStart() {
    int32_t every = 0;
    if (!readConfigNumber("LP", every) || every == 0) return false;
    random_->seed(static_cast<uint32_t>(vtl::Time::now().getSeconds()));
    return random_->next() % static_cast<uint64_t>(std::llabs(every)) == 0;
}

int32_t Latency::getProbeLimit() {
    int32_t limit = 0;
    return readConfigNumber("LC", limit) && limit != 0 ? limit : kDefaultLimit;
}

int Latency::onMessage(const vtl::Message& message) {
    if (finished_) return 0;
    if (measuring_) {
        if (message.getType() != MSG_PROBE_REPLY) return 0;
        takeReply(message);
        return 1;
    }
    if (message.getType() == MSG_LATENCY_ARM) {
        armed_ = true;
        return 0;
    }
    // The message that starts the run still gets 0, so it is not consumed.
    if (armed_ && shouldStart()) start();
    return 0;
}

void Latency::start() {
    if (measuring_) return;
    limit_ = getProbeLimit();
    // Set before sendProbe, which does nothing while it is false.
    measuring_ = true;
    sendProbe();
}

// Does nothing while a probe is pending. With a limit of 1000, a sent count of 1000 still lets
// probe 1001 out; at 1001 the run stops.
void Latency::sendProbe() {
    if (!measuring_ || getPending()) return;
    // Probes are numbered from 1 to the limit + 1.
    if (getSent() > limit_) return stop();
    if (!sendNext()) endQuietly();
}

void Latency::stop() {
    if (!measuring_) return;
    report();
    stopTimer();
    measuring_ = false;
    clear();
    finished_ = true;
}

void Latency::endQuietly() {
    VTL_LOG(vtl::kLogError) << "The latency run ends: no probe request can be made";
    stopTimer();
    measuring_ = false;
    clear();
    finished_ = true;
}

void Latency::report() {
    const ProbeArchive& archive = getArchive();
    if (archive.empty()) return;
    vtl::MessagePtr report = createHostMessage(MSG_LATENCY_REPORT);
    if (!report) {
        VTL_LOG(vtl::kLogError) << "No message for the latency report";
        return;
    }
    const std::vector<ProbeSample> samples = sampleProbes(archive, isAdjusted(), getOffset());
    const ProbeStats stats = ProbeStats::of(archive, samples, -1);
    int64_t fields[11];
    fields[0] = isAdjusted() ? 1 : 0;
    // A whole percentage, cut rather than rounded: 3 timed out of 200 gives 1.5, sent as 1.
    fields[1] = static_cast<int64_t>(100.0 * static_cast<double>(stats.timedOut) /
                                     static_cast<double>(stats.count));
    fields[2] = isAdjusted() ? stats.minUp : -1;
    fields[3] = stats.maxUp;
    fields[5] = isAdjusted() ? stats.minDown : -1;
    fields[6] = stats.maxDown;
    fields[8] = stats.minRoundTrip;
    fields[9] = stats.maxRoundTrip;
    // With no probe answered there is nothing to average, and -1 is sent instead.
    const bool any = stats.answered > 0;
    fields[4] = any ? stats.averageUp() : -1;
    fields[7] = any ? stats.averageDown() : -1;
    fields[10] = any ? stats.averageRoundTrip() : -1;
    // Each field carries the low 32 bits of its value.
    for (int i = 0; i < 11; ++i)
        report->setInt32(i, static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(fields[i]))));
    vtl::NetInfo* net = console_host::netInfo();
    sendToServer(*report, net ? net->getServerAddress() : std::wstring());
}
