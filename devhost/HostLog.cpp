#include "HostLog.h"

#include <wx/log.h>

#include "vtl/Registry.h"
#include "vtl/Text.h"

namespace devhost {

const char* const kRegistryUserKey = "User";

HostLogSink::HostLogSink(const std::string& logDir) : dir_(logDir) {
    main_.open(mainPath(), std::ios::out | std::ios::trunc);
}

std::string HostLogSink::mainPath() const { return vtl::composeFullFileName(dir_, "host.log"); }

std::ofstream& HostLogSink::trackFile() {
    // The user may change while the host runs; the file follows the name.
    std::string path = vtl::composeFullFileName(
        dir_, "track_" + vtl::Registry::instance().getString(kRegistryUserKey) + ".log");
    if (path != trackPath_) {
        track_.close();
        track_.clear();
        track_.open(path, std::ios::out | std::ios::app);
        trackPath_ = path;
    }
    return track_;
}

void HostLogSink::write(int, const std::string& tag, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::ofstream& out = tag == "track" ? trackFile() : main_;
    out << line << '\n';
    out.flush();
}

namespace {
class ToolkitLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        vtl::Log(level <= wxLOG_Warning ? 6 : 7) << "wx: " << vtl::escapeForLog(text.utf8_string());
    }
};
}  // namespace

void routeToolkitLog() {
    delete wxLog::SetActiveTarget(new ToolkitLog);
}

}  // namespace devhost
