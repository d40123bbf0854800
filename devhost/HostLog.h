#pragma once
// Where the host writes log records: the module's log to host.log in the log
// folder, the tracking channel (tag "track") to track_<user>.log beside it
// (the name made safe by vtl::safeFileName, as the module looks for it).
// Each file is made new; when anything is at its name already (an earlier
// run's log, a link, a FIFO, a folder) the next recover name is taken
// (host_recover.log, host_recover1.log ...). The toolkit's own logging goes
// to the same log, never to a dialog.
#include <mutex>
#include <string>

#include "vtl/Log.h"
#include "vtl/NewFile.h"

namespace devhost {

class HostLogSink : public vtl::LogSink {
public:
    // Makes DIR/host.log (or its next recover name); ok() tells whether
    // that worked.
    explicit HostLogSink(const std::string& logDir);
    bool ok() const { return main_.isOpen(); }
    // The file made, or the name that could not be made.
    std::string mainPath() const { return main_.path(); }
    void write(int level, const std::string& tag, const std::string& line) override;
    // The run ends here: the files are closed once the record under way is
    // written whole, and nothing more is written to them.
    void close();

private:
    vtl::NewFile& trackFile();
    std::mutex mutex_;
    std::string dir_;
    vtl::NewFile main_;
    vtl::NewFile track_;
    std::string trackUser_;
    bool trackOpened_ = false;
    bool closed_ = false;
};

// The user text that names the tracking log, as the host registry keeps it.
extern const char* const kRegistryUserKey;

// Makes the toolkit log through vtl::Log (errors and warnings at level 6,
// the rest at level 7).
void routeToolkitLog();

}  // namespace devhost
