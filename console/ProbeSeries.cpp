/*
 * Runs the probe cycle on a single timer, which serves in turn as the reply time-out and as the
 * gap between two probes. sendNext creates the pending probe, and takeReply or onTimer moves it to
 * the archive. onTimer then calls the subclass's sendProbe, which keeps the cycle going. During
 * the gap nothing is pending, so the archiving in onTimer does nothing.
 */
#include "console/ProbeSeries.h"

#include "console/ConsoleHost.h"
#include "console/ProbeStats.h"
#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/HostServices.h"
#include "vtl/Log.h"
#include "vtl/NetInfo.h"

ProbeSeries::ProbeSeries(int timerId) : timer_([this](vtl::Timer&) { onTimer(); }, timerId) {}

ProbeSeries::~ProbeSeries() = default;

bool ProbeSeries::sendNext() {
    vtl::MessagePtr request = createHostMessage(MSG_PROBE_REQUEST);
    if (!request) {
        VTL_LOG(vtl::kLogError) << "No message for a probe request";
        return false;
    }
    ++sent_;
    request->setInt32(0, sent_);
    vtl::NetInfo* net = console_host::netInfo();
    sendToServer(*request, net ? net->getServerAddress() : std::wstring());
    pending_.reset(new LatencyProbe);
    pending_->sequence = sent_;
    pending_->connected = net && net->isConnected();
    pending_->sendTime = vtl::Time::now();
    startTimer(kReplyWaitMs);
    return true;
}

void ProbeSeries::takeReply(const vtl::Message& reply) {
    FieldReader fields(reply, "probe reply");
    const int32_t sequence = fields.int32(0);
    const vtl::Time server(fields.int64(1));
    const vtl::Time received = vtl::Time::now();
    if (pending_ && pending_->sequence == sequence) {
        pending_->answer(server, received);
        // Sampled before archivePending, which moves the probe out of pending_.
        if (!adjusted_) addSample(*pending_);
        archivePending();
        startTimer(kGapMs);
        return;
    }
    // A late reply answers its timed-out probe, but never rewrites an
    // answered one: the other series' reply of the same number may come too.
    auto it = archive_.find(sequence);
    if (it != archive_.end() && !it->second->isAnswered()) it->second->answer(server, received);
}

void ProbeSeries::addSample(const LatencyProbe& probe) {
    // A round trip of 40 ms still counts, 41 ms does not; the series then waits for a quicker
    // reply.
    if (probe.roundTrip() > kQuickRoundTripMs) return;
    adjusted_ = true;
    offset_ = clockOffset(probe);
    onAdjusted(probe);
}

void ProbeSeries::archivePending() {
    if (!pending_) return;
    // Read first, because the move below leaves pending_ empty.
    const int32_t sequence = pending_->sequence;
    archive_[sequence] = std::move(pending_);
}

// The count sent_, the offset and adjusted_ stay, so a later run goes on numbering and keeps the
// clock estimate.
void ProbeSeries::clear() {
    pending_.reset();
    archive_.clear();
}

void ProbeSeries::onTimer() {
    if (!isRunning()) return;
    archivePending();
    sendProbe();
}
