/*
 * Sorts log lines by tag into two files, with one mutex around each write and the close. The main
 * file is opened at construction, the tracking file by its first record and again when the
 * registry's user name changes. After close() further lines are dropped.
 */
#include "HostLog.h"

#include <wx/log.h>

#include "vtl/Registry.h"
#include "vtl/SafeFileName.h"
#include "vtl/Text.h"

namespace devhost {

const char* const kRegistryUserKey = "User";

HostLogSink::HostLogSink(const std::string& logDir) : dir_(logDir) {
    vtl::createRecoverFile(main_, dir_, "host", ".log");
}

// Call with mutex_ held. A failure is written straight to main_, since write() would lock mutex_
// again.
vtl::NewFile& HostLogSink::trackFile() {
    // The user may change while the host runs; the file follows the name.
    const std::string user = vtl::Registry::instance().getString(kRegistryUserKey);
    if (!trackOpened_ || user != trackUser_) {
        trackUser_ = user;
        // Set before the attempt, so a file that cannot be made is not tried again until the user
        // name changes.
        trackOpened_ = true;
        // The module looks for the file under the same safe name.
        if (!vtl::createRecoverFile(track_, dir_, "track_" + vtl::safeFileName(user), ".log"))
            main_.write(vtl::logPrefix(6) + "cannot write the tracking log " +
                        vtl::escapeForLog(track_.path()) + "\n");
    }
    return track_;
}

void HostLogSink::write(int, const std::string& tag, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return;
    vtl::NewFile& out = tag == "track" ? trackFile() : main_;
    out.write(line + '\n');
}

void HostLogSink::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    main_.close();
    track_.close();
}

namespace {
class ToolkitLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        VTL_LOG(level <= wxLOG_Warning ? vtl::kLogError : vtl::kLogInfo)
            << "wx: " << vtl::escapeForLog(text.utf8_string());
    }
};
}  // namespace

void routeToolkitLog() {
    // SetActiveTarget returns the previous target, which is then the caller's to delete.
    delete wxLog::SetActiveTarget(new ToolkitLog);
}

}  // namespace devhost
