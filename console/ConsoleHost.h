#pragma once
// The host's services the console and diagnostics reach beyond those the
// sessions reach (session/core/HostServices.h); each is null when the host
// has not installed it.

namespace vtl {
class EventDispatcher;
class GlobalUI;
class NetInfo;
}  // namespace vtl

namespace console_host {
vtl::GlobalUI* globalUI();
vtl::NetInfo* netInfo();
vtl::EventDispatcher* eventDispatcher();
}  // namespace console_host
