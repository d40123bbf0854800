#include "Reporter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace devhost {

namespace {

// The reason the first failed write to stdout gave; empty while none failed.
std::mutex g_failureMutex;
std::string g_firstFailure;

void noteFailure(const std::string& why) {
    std::lock_guard<std::mutex> lock(g_failureMutex);
    if (g_firstFailure.empty()) g_firstFailure = why;
}

}  // namespace

Reporter::Reporter() : start_(vtl::clock().ticks()) {}

void Reporter::line(const std::string& text) const {
    if (std::printf("[%6lld] %s\n", static_cast<long long>(vtl::clock().ticks() - start_),
                    vtl::escapeForLog(text).c_str()) < 0 ||
        std::fflush(stdout) != 0)
        noteFailure(std::strerror(errno));
}

bool reportWritten(std::string& why) {
    if (std::fflush(stdout) != 0) noteFailure(std::strerror(errno));
    // Another writer's failure leaves only the stream's error flag.
    if (std::ferror(stdout)) noteFailure("a write failed");
    std::lock_guard<std::mutex> lock(g_failureMutex);
    why = g_firstFailure;
    return why.empty();
}

void reportLost(const std::string& why) { noteFailure(why); }

}  // namespace devhost
