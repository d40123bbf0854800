/*
 * Polls a loaded flag with pauses between looks, for about 20 seconds (100 times 200 ms) before
 * giving up.
 */
#include "table/loading/ResourceWait.h"

#include <chrono>
#include <thread>
#include <utility>

#include "vtl/Log.h"

namespace {

ResourceWaitSleeper& sleeper() {
    static ResourceWaitSleeper s;
    return s;
}

void pause(int milliseconds) {
    if (sleeper()) sleeper()(milliseconds);
    else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

void setResourceWaitSleeper(ResourceWaitSleeper s) { sleeper() = std::move(s); }

bool ResourceWaiter::wait(const std::function<bool()>& loaded) {
    if (ranOut_) return loaded();
    for (int i = 0; i < kResourceWaitTries && !loaded(); ++i) pause(kResourceWaitStepMs);
    // Looks once more, because the loop's last pause may have been long enough for the loader to
    // finish.
    if (loaded()) return true;
    ranOut_ = true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << whatIsMissing_;
    return false;
}
