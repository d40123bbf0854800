#include "Reporter.h"

#include <cstdio>

#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace devhost {

Reporter::Reporter() : start_(vtl::clock().ticks()) {}

void Reporter::line(const std::string& text) const {
    std::printf("[%6lld] %s\n", static_cast<long long>(vtl::clock().ticks() - start_),
                vtl::escapeForLog(text).c_str());
    std::fflush(stdout);
}

}  // namespace devhost
