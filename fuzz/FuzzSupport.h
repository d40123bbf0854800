#pragma once
// What every fuzz target shares: a log that formats each record but keeps
// none, and the check that turns a broken invariant into a crash the fuzzer
// reports with its input.
#include <sstream>
#include <string>

namespace fuzz {

// Records are still built (their texts come from the input too), then dropped.
void silenceLog();

// With MAHJONG_FUZZ_TRACE set, a target writes each step it takes to stderr,
// so that a crashing input can be read as the messages it stands for.
bool tracing();
void trace(const std::string& step);

[[noreturn]] void invariantBroken(const char* file, int line, const std::string& what);

}  // namespace fuzz

#define FUZZ_REQUIRE(condition, what)                                       \
    do {                                                                    \
        if (!(condition)) {                                                 \
            std::ostringstream fuzzWhat_;                                   \
            fuzzWhat_ << #condition << ": " << what;                        \
            ::fuzz::invariantBroken(__FILE__, __LINE__, fuzzWhat_.str());   \
        }                                                                   \
    } while (false)
