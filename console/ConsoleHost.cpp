/*
 * Looks each service up anew on every call and keeps no pointer, so callers get what the host has
 * at that moment.
 */
#include "console/ConsoleHost.h"

#include "vtl/EventDispatcher.h"
#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/NetInfo.h"

namespace {

template <class T>
T* info(const char* name) {
    // Without an info manager nothing further is asked and the result is null.
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<T>(name, 1) : nullptr;
}

}  // namespace

namespace console_host {

vtl::GlobalUI* globalUI() { return info<vtl::GlobalUI>("GlobalUI"); }
vtl::NetInfo* netInfo() { return info<vtl::NetInfo>("NetInfo"); }
vtl::EventDispatcher* eventDispatcher() { return vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher); }

}  // namespace console_host
