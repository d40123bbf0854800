#include "table/loading/ResourceLoaderThread.h"

#include <utility>

namespace {
constexpr int kLoaderWaitMs = 250;
}

ResourceLoaderThread::ResourceLoaderThread(std::string name) : name_(std::move(name)) {
    setWait(kLoaderWaitMs);
}

ResourceLoaderThread::~ResourceLoaderThread() { stopThread(); }

void ResourceLoaderThread::stopThread() {
    if (isRunning()) onForceKill();
    join();
}
