#pragma once
// The run's records that could not be written: host.log, the tracking log,
// a game log (a full disk, a file-size limit). Each file is told once, on
// stderr at once and in the run's account (from the event loop), and the
// run's records are then incomplete. Installed as the files' write-failure
// handler while it lives.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Reporter.h"

namespace devhost {

class LostRecords {
public:
    explicit LostRecords(const Reporter& reporter);
    ~LostRecords();
    LostRecords(const LostRecords&) = delete;
    LostRecords& operator=(const LostRecords&) = delete;

    // Some record of the run could not be written.
    bool incomplete() const;

private:
    void lost(const std::string& path, const std::string& why);

    const Reporter& reporter_;
    mutable std::mutex mutex_;
    std::vector<std::string> files_;
    // The posted account lines do nothing once this is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace devhost
