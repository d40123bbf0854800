/*
 * Drives a probe series between start and stop and turns its archive into a report. While
 * tracking, timer and replies keep the series going through sendProbe and onMessage. stop writes
 * the report into the log channel first and then copies the host's file of that channel, so the
 * copy depends on the text having been logged before. Boxes tell the user about start and stop.
 */
#include "console/Tracker.h"

#include <memory>
#include <sstream>
#include <vector>

#include <wx/app.h>

#include "console/ConsoleHost.h"
#include "console/ModuleSingleton.h"
#include "console/DocumentOpener.h"
#include "console/TrackFiles.h"
#include "console/TrackReport.h"
#include "model/MessageTypes.h"
#include "session/core/HostServices.h"
#include "vtl/FileService.h"
#include "vtl/Log.h"
#include "vtl/NetInfo.h"
#include "vtl/NewFile.h"
#include "vtl/Registry.h"
#include "vtl/Text.h"
#include "vtl/UserInfo.h"

namespace {

// The text into the "track" channel, a record per line, so that the host's
// file holds it exactly; the first line prefixed when asked.
void writeTrackText(const std::string& text, bool prefixed) {
    // Each newline ends a record, so "Start tracking.\n\n" becomes two: the text and an empty one.
    // Only the first can carry the prefix.
    std::vector<std::string> lines;
    std::string::size_type from = 0;
    for (std::string::size_type at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    for (size_t i = 0; i < lines.size(); ++i)
        VTL_LOG(Tracker::kLogLevel, "track", prefixed && i == 0) << lines[i];
}

// A box of the host's; none once the host's user interface is gone (the
// module's unload may come after it).
void showBox(const std::string& text, int buttons, int seconds, vtl::MessageBoxCallback* answer) {
    // Taken before the early return below, so the handler is held on both ways out; callers pass a
    // new object or null.
    SafePtr<vtl::MessageBoxCallback> held(answer);
    vtl::GlobalUI* ui = console_host::globalUI();
    if (!ui || !wxAppConsole::GetInstance()) {
        VTL_LOG(vtl::kLogInfo) << "No user interface for the box: " << vtl::escapeForLog(text);
        return;
    }
    ui->showMessageBox(nullptr, vtl::toUnicode(text), L"warning", buttons, seconds, false, answer);
}

// Describes user and connection at the time of the report, not when the probes were sent; each
// probe has its own connected flag for that. Missing host services count as not connected and not
// logged in.
TrackHeading currentHeading() {
    TrackHeading heading;
    vtl::NetInfo* net = console_host::netInfo();
    heading.connected = net && net->isConnected();
    heading.subject = net ? net->getSubject() : std::string();
    vtl::UserInfo* user = hostUserInfo();
    heading.hasUser = user && user->isLoggedIn();
    heading.nickname = user ? vtl::toAnsi(user->getNickname()) : std::string();
    return heading;
}

}  // namespace

const char* const Tracker::kUserKey = "User";

TrackerShell TrackerShell::desktop() { return {findDesktopFolder, ::openDocument}; }

void OpenTrackLogHandler::onAnswer(int answer) {
    // An empty std::function throws when called, hence the test.
    if (answer == 1 && open_) open_(target_);
}

Tracker::Tracker(TrackerShell shell) : ProbeSeries(kTimerId), shell_(std::move(shell)) {}

// The stop has to happen here, while shell_ and the archive still exist; the base class's
// destructor would be too late.
Tracker::~Tracker() {
    stop(true);
    clear();
}

Tracker& Tracker::instance() { return ModuleSingleton<Tracker>::instance(); }

void Tracker::destroyInstance() { ModuleSingleton<Tracker>::destroy(); }

// Probe numbers, clock offset and error carry over from an earlier run, since stop clears only the
// probes.
void Tracker::start() {
    if (tracking_) return;
    // Set before sendProbe, which does nothing while tracking is off.
    tracking_ = true;
    showBox("Start tracking!", 1, 3, nullptr);
    writeTrackText("Start tracking.\n\n", true);
    sendProbe();
}

void Tracker::sendProbe() {
    // One probe at a time: sendNext would overwrite a pending one before it reached the archive.
    if (!tracking_ || getPending()) return;
    // Without a request the next try comes when the wait would have ended.
    if (!sendNext()) startTimer(kReplyWaitMs);
}

// While tracking, a reply is consumed even if it matches no probe of this series.
int Tracker::onMessage(const vtl::Message& message) {
    if (!tracking_ || message.getType() != MSG_PROBE_REPLY) return 0;
    takeReply(message);
    return 1;
}

void Tracker::onAdjusted(const LatencyProbe& probe) {
    // With unequal legs the estimate is off by at most half the round trip: 40 ms gives 20, 37 ms
    // gives 18.
    error_ = static_cast<int32_t>(probe.roundTrip() / 2);
    std::ostringstream text;
    text << "\n\tTime adjusted, delta = " << getOffset() << " +- " << error_ << "\n\n";
    writeTrackText(text.str(), false);
}

void Tracker::buildReport() {
    writeTrackText(buildTrackReport(getArchive(), isAdjusted(), getOffset(), error_, currentHeading()), false);
}

// The order matters: the report needs the archive, the copy needs the logged report, and clear
// comes last. A probe still waiting for its reply is not archived and gets no row.
void Tracker::stop(bool quiet) {
    if (!tracking_) return;
    buildReport();
    writeTrackText("\n\n", false);
    writeTrackText("Stop tracking.\n\n", true);
    deliverReport(quiet);
    tracking_ = false;
    stopTimer();
    clear();
}

namespace {
// The host's file of this run: an earlier run's file at the name sent it on
// to a recover name. Without any, the plain name (whose copy then fails).
std::string hostTrackLog(const std::string& logDir, const std::string& stem) {
    const std::string newest = vtl::newestRecoverFile(logDir, stem, ".log");
    return newest.empty() ? vtl::composeFullFileName(logDir, stem + ".log") : newest;
}
}  // namespace

void Tracker::deliverReport(bool quiet) {
    std::string desktop;
    // Without a desktop folder the user only hears that tracking has stopped.
    if (!shell_.desktopFolder || !shell_.desktopFolder(desktop)) return showBox("Stop tracking!", 1, 2, nullptr);
    vtl::FileService* files = hostFileService();
    const std::string stem = trackFileStem(vtl::Registry::instance().getString(kUserKey));
    std::string target;
    // The file service is tested first, because the log folder is asked of it.
    if (!files || !copyTrackLog(hostTrackLog(files->getLogDir(), stem), desktop, stem, target))
        return showBox("Stop tracking!", 1, 2, nullptr);
    // Quiet leaves out only the question below; the plain boxes above appear in a quiet stop too.
    if (quiet) return;
    // The handler has its own copies of the path and the opener, so it does not need this object
    // when the answer arrives.
    showBox("Stop tracking! Track log is save to " + target + ", do you want to open it now?", 3, 10,
            new OpenTrackLogHandler(target, shell_.openDocument));
}
