/*
 * Collects write failures from whichever thread meets them, under a mutex, and passes each on to
 * stderr directly and to the reporter through the event loop.
 */
#include "LostRecords.h"

#include <cstdio>

#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "vtl/NewFile.h"

namespace devhost {

LostRecords::LostRecords(const Reporter& reporter) : reporter_(reporter) {
    vtl::setWriteFailureHandler([this](const std::string& path, const std::string& why) { lost(path, why); });
}

// The handler captures this object, so it must not outlast it.
LostRecords::~LostRecords() { vtl::setWriteFailureHandler(nullptr); }

bool LostRecords::incomplete() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !files_.empty();
}

void LostRecords::lost(const std::string& path, const std::string& why) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        files_.push_back(path);
    }
    // Any thread may be here, the log's own writer among them: no log line.
    const std::string text = "records incomplete: " + vtl::escapeForLog(path) + " " + why;
    std::fprintf(stderr, "mahjong-host: %s\n", text.c_str());
    // A weak reference, so that a line still queued does not itself keep the marker alive and
    // touch a destroyed object.
    std::weak_ptr<int> alive = alive_;
    vtl::postToLoop([this, alive, text] {
        if (!alive.expired()) reporter_.line(text);
    });
}

}  // namespace devhost
