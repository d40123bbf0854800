#pragma once
// Where the host writes log records: the module's log to host.log in the log
// folder, the tracking channel (tag "track") to track_<user>.log beside it.
// The toolkit's own logging goes to the same log, never to a dialog.
#include <fstream>
#include <mutex>
#include <string>

#include "vtl/Log.h"

namespace devhost {

class HostLogSink : public vtl::LogSink {
public:
    // Opens (truncates) DIR/host.log; ok() tells whether that worked.
    explicit HostLogSink(const std::string& logDir);
    bool ok() const { return main_.is_open(); }
    std::string mainPath() const;
    void write(int level, const std::string& tag, const std::string& line) override;

private:
    std::ofstream& trackFile();
    std::mutex mutex_;
    std::string dir_;
    std::ofstream main_;
    std::ofstream track_;
    std::string trackPath_;
};

// The user text that names the tracking log, as the host registry keeps it.
extern const char* const kRegistryUserKey;

// Makes the toolkit log through vtl::Log (errors and warnings at level 6,
// the rest at level 7).
void routeToolkitLog();

}  // namespace devhost
