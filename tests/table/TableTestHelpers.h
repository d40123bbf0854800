#pragma once
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FolderResources.h"
#include "TestFiles.h"

namespace tabletest {

// The resource folder the build writes: the committed resources and the art.
inline std::string builtResources() { return std::string(MAHJONG_BINARY_DIR) + "/resources"; }

using ::TempFolder;

// Holds the loader thread at a point until the test lets it go; the test
// waits for it to arrive there (no timing involved).
class Gate {
public:
    void arriveAndWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrivals_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void waitForArrival() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return arrivals_ > 0; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrivals_ = 0;
    bool open_ = false;
};

}  // namespace tabletest
