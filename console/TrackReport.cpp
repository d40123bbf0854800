/*
 * Renders the archived probes as tab-separated text. buildTrackReport computes the samples once
 * and hands the same list to writeRows and to the statistics, so that both parts agree. Whether
 * the run was adjusted decides the introduction, the U+ and D+ marks, the shift of the client's
 * times and which extremes are printed.
 */
#include "console/TrackReport.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "console/ProbeStats.h"
#include "vtl/Log.h"

namespace {

const char* const kColumns =
    "RefCode\tRoundTrip(ms)\tUpLatency(ms)\tDownLatency(ms)\tConnected SendTime(UTC)\t"
    "HandleTime(UTC)\tReceiveTime(UTC)\n";

const char* yesNo(bool connected) { return connected ? "YES" : "NO"; }

// Texts of the host and the server stay on their line.
std::string oneLine(const std::string& text) { return vtl::escapeForLog(text); }

// The user's line needs both a login and a connection. Without a connection one sentence stands in
// for user and subject alike.
void writeHeading(std::ostream& out, const TrackHeading& heading) {
    if (heading.hasUser && heading.connected)
        out << "User = " << oneLine(heading.nickname) << "\n";
    if (heading.connected)
        out << "Subject = " << oneLine(heading.subject) << "\n\n";
    else
        out << "Not connected right now.\n\n";
}

// The caller passes the send time already shifted; the reply columns have no values to show.
void writeTimedOut(std::ostream& out, const LatencyProbe& probe, vtl::Time sent) {
    out << probe.sequence << "\tTimeOut\t\tTimeOut\t\tTimeOut\t\t" << yesNo(probe.connected) << "\t"
        << formatTrackTime(sent) << "\tTimeOut\t" << "\tTimeOut\t" << "\n";
}

void writeRows(std::ostream& out, const ProbeArchive& archive, const std::vector<ProbeSample>& samples,
               bool adjusted, int64_t offset) {
    // Moves the client's times onto the server's clock: with an offset of 95, a probe sent at
    // 12:00:00.000 is shown as 12:00:00.095. The server's own time is printed unshifted.
    const vtl::TimeSpan shift(adjusted ? offset : 0);
    auto sample = samples.begin();
    for (const auto& entry : archive) {
        const LatencyProbe& probe = *entry.second;
        if (!probe.isAnswered()) {
            writeTimedOut(out, probe, probe.sendTime + shift);
            continue;
        }
        // The samples hold just the answered probes, in the archive's order, so the iterator moves
        // only on answered rows. A different filter or order in sampleProbes would put figures
        // beside the wrong probe.
        const ProbeSample& s = *sample++;
        out << probe.sequence << "\t" << s.roundTrip << "\t\t" << (adjusted ? "" : "U+") << s.up << "\t\t"
            << (adjusted ? "" : "D+") << s.down << "\t\t" << yesNo(probe.connected) << "\t"
            << formatTrackTime(probe.sendTime + shift) << "\t" << formatTrackTime(probe.serverTime) << "\t"
            << formatTrackTime(probe.receiveTime + shift) << "\n";
    }
}

void writeStats(std::ostream& out, const ProbeStats& stats, bool adjusted) {
    // The count is not zero here, because buildTrackReport returns early for an empty archive. One
    // time-out in 8 probes gives 12.5.
    const float percent = 100.0f * static_cast<float>(stats.timedOut) / static_cast<float>(stats.count);
    out << "\nStat: Total Messages Sent = " << stats.count << ", TimeOut = " << stats.timedOut
        << ", Percent of TimeOut = " << percent << "%\n";
    // Unadjusted legs are measured from the least one, so their minimum would be 0 and is not
    // printed.
    if (adjusted) {
        out << "Min Up Latency = " << stats.minUp << "(ms), Max Up Latency = " << stats.maxUp << "(ms)\n";
        out << "Min Down Latency = " << stats.minDown << "(ms), Max Down Latency = " << stats.maxDown
            << "(ms)\n";
    } else {
        out << "Max Up Latency = U + " << stats.maxUp << "(ms)\n";
        out << "Max Down Latency = D + " << stats.maxDown << "(ms)\n";
    }
    out << "Min RoundTrip = " << stats.minRoundTrip << "(ms), Max RoundTrip = " << stats.maxRoundTrip
        << "(ms)\n";
    // The averages divide by the number of answered probes, so a run of time-outs alone must skip
    // them.
    if (stats.answered > 0)
        out << "Average Up Latency = " << stats.averageUp()
            << "(ms), Average Down Latency = " << stats.averageDown()
            << "(ms), Average RoundTrip = " << stats.averageRoundTrip() << "(ms)\n";
}

}  // namespace

std::string formatTrackTime(vtl::Time time) {
    const int64_t ms = time.getMilliseconds();
    // Whole seconds and milliseconds, also before 1970.
    int64_t seconds = ms / 1000, rest = ms % 1000;
    // Division truncates toward zero: -1 ms gives 0 seconds and a rest of -1, corrected here to -1
    // seconds and 999, which prints as 23:59:59.999.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // Fills the caller's structure, where plain gmtime would use a shared static one.
    gmtime_r(&when, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(rest));
    return text;
}

std::string buildTrackReport(const ProbeArchive& archive, bool adjusted, int64_t offset, int32_t error,
                             const TrackHeading& heading) {
    if (archive.empty()) return std::string();
    std::ostringstream out;
    writeHeading(out, heading);
    if (adjusted)
        out << "Results have been adjusted to server time, the error is less than " << error << "(ms)\n\n";
    else
        out << "Results have not been adjusted to server time and are relative to U and D, U is the min "
               "up-latency, D is the min down-latency.\n\n";
    out << kColumns;
    const std::vector<ProbeSample> samples = sampleProbes(archive, adjusted, offset);
    writeRows(out, archive, samples, adjusted, offset);
    writeStats(out, ProbeStats::of(archive, samples, 0), adjusted);
    return out.str();
}
