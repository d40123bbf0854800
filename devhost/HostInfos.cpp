/*
 * Answers the module's questions about the connection, the settings and the window counts from the
 * host configuration, and gives out the answering objects by name. Settings are looked up at each
 * call, but the sound switch and the window counts are taken once, at construction.
 */
#include "HostInfos.h"

#include <algorithm>

#include "vtl/Text.h"
#include "vtl/Time.h"

namespace devhost {

std::wstring HostNetInfo::getServerAddress() {
    return vtl::toUnicode(config_.getString("ServerAddress", "127.0.0.1:9000"));
}

int64_t HostNetInfo::getCurrentTime() { return vtl::Time::now().getSeconds(); }

HostConfigInfo::HostConfigInfo(const Config& config)
    : config_(config), soundOn_(config.getBool("Sound", true)) {}

std::wstring HostConfigInfo::getString(const std::string& key, const std::wstring& def) {
    return config_.has(key) ? vtl::toUnicode(config_.getString(key)) : def;
}

HostStartupInfo::HostStartupInfo(const Config& config, bool windows) {
    auto count = [&](const char* key, int def) {
        // A negative count is raised to 0, so -2 gives max(0, -2) = 0; without windows the
        // configuration is not asked.
        return windows ? std::max(0, config.getInt(key, def)) : 0;
    };
    consoles_ = count("ConsoleCount", 0);
    consoleViews_ = count("ConsoleViewCount", 0);
    frameViews_ = count("FrameViewCount", 1);
}

vtl::Info* HostInfoManager::getInfo(const std::string& name, int) {
    if (name == "NetInfo") return &net_;
    if (name == "ConfigInfo") return &config_;
    if (name == "GlobalUI") return &ui_;
    if (name == "UserInfo") return &user_;
    if (name == "LobbyInfo") return &lobby_;
    if (name == "StartupInfo") return &startup_;
    return nullptr;
}

}  // namespace devhost
