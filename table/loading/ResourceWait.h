#pragma once
#include <functional>

// The first graphical view waits for a resource loader by polling its
// loaded flag: at most kResourceWaitTries looks, kResourceWaitStepMs apart.
constexpr int kResourceWaitTries = 100;
constexpr int kResourceWaitStepMs = 200;

// How the waiting view passes the time between two looks; tests install one
// that does not sleep. Null restores the real sleep.
using ResourceWaitSleeper = std::function<void(int milliseconds)>;
void setResourceWaitSleeper(ResourceWaitSleeper sleeper);

// One loader's wait, on the GUI thread.
class ResourceWaiter {
public:
    // The warning is "Warning!!!" followed by whatIsMissing.
    explicit ResourceWaiter(const char* whatIsMissing) : whatIsMissing_(whatIsMissing) {}

    // Polls until `loaded` is true or the tries are used up, then logs the
    // warning (level 7). Once a wait has run out, later views do not freeze
    // the GUI again: they look once. Returns the last look.
    bool wait(const std::function<bool()>& loaded);

private:
    const char* whatIsMissing_;
    bool ranOut_ = false;
};
