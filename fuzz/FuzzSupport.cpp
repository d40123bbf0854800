/*
 * Gives the fuzz targets a log that drops its records, an optional trace on stderr and a way to
 * stop on a broken invariant.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "vtl/Log.h"

namespace fuzz {

namespace {

class DroppingSink : public vtl::LogSink {
public:
    void write(int, const std::string&, const std::string&) override {}
};

}  // namespace

void silenceLog() {
    vtl::g_level = vtl::kLogInfo;
    vtl::setLogSink(std::make_shared<DroppingSink>());
}

bool tracing() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const bool on = std::getenv("MAHJONG_FUZZ_TRACE") != nullptr;
    return on;
}

void trace(const std::string& step) {
    if (tracing()) std::fprintf(stderr, "%s\n", step.c_str());
}

void invariantBroken(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what.c_str());
    std::abort();
}

}  // namespace fuzz
