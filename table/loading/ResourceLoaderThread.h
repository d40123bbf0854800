#pragma once
#include <string>

#include "vtl/SafeReferenced.h"
#include "vtl/ThreadHelper.h"

// A resource loader's worker thread: runs once at start-up, is counted by
// the notifier that waits for it, and is joined (never killed) when it goes.
class ResourceLoaderThread : public vtl::SafeReferenced, public vtl::ThreadHelper {
public:
    explicit ResourceLoaderThread(std::string name);
    ~ResourceLoaderThread() override;

    const std::string& name() const { return name_; }

    // A thread still at work is reported (onForceKill), then waited for.
    // Derived destructors call it first, so that run() never outlives the
    // object it runs on.
    void stopThread();

protected:
    void run() override = 0;
    void onForceKill() override {}

private:
    std::string name_;
};
