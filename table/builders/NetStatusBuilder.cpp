/*
 * Polls the host's net level at intervals and passes changes on to the foreground movie, with the
 * icon that fits the level.
 */
#include "table/builders/NetStatusBuilder.h"

#include <string>

#include "session/core/ModuleText.h"
#include "table/bridge/MovieCall.h"
#include "table/view/tlbView.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/NetInfo.h"
#include "vtl/ResourceManager.h"
#include "vtl/Timer.h"

namespace {

vtl::NetInfo* netInfo() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<vtl::NetInfo>("NetInfo", 1) : nullptr;
}

// The icon movie of a level; any other level is passed as its own text.
std::wstring iconFor(vtl::ModuleResource& resource, int level) {
    switch (level) {
        case 1: return resource.getFilePath(L"01.swf");
        case 0: return resource.getFilePath(L"02.swf");
        case -1: return resource.getFilePath(L"03.swf");
        default: return std::to_wstring(level);
    }
}

}  // namespace

void NetStatusBuilder::build(BuilderSlot) {
    const uint32_t now = static_cast<uint32_t>(vtl::Timer::getTicks());
    // The unsigned difference stays right when the tick wraps: from 4294966296 to 9500 it is
    // 10500, so the check is due.
    if (now - lastCheck_ < kCheckMs) return;
    // Stamped before the lookups, so a missing resource or net info also waits the full interval
    // before the next try.
    lastCheck_ = now;
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    vtl::NetInfo* net = resource ? netInfo() : nullptr;
    if (!net) return;
    const int level = net->getNetLevel();
    // The remembered level starts at -2, so a first reading of -1, 0 or 1 is sent.
    if (level == lastLevel_) return;
    lastLevel_ = level;
    callMovie(view().getForegroundMovie(), L"setNetStatusEx",
              {L"P0", std::to_wstring(level), iconFor(*resource, level), L"55", L"576"});
}
