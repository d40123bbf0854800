#pragma once
// Host object 0x1937 and the small informations it hands out: the
// connection, the configuration and the start-up window counts.
#include <string>

#include "Config.h"
#include "vtl/ConfigInfo.h"
#include "vtl/GlobalUI.h"
#include "vtl/InfoManager.h"
#include "vtl/LobbyInfo.h"
#include "vtl/NetInfo.h"
#include "vtl/StartupInfo.h"
#include "vtl/UserInfo.h"

namespace devhost {

// Always connected to the scripted server; its address is the configuration's
// "ServerAddress".
class HostNetInfo : public vtl::NetInfo {
public:
    explicit HostNetInfo(const Config& config) : config_(config) {}
    std::wstring getServerAddress() override;
    bool isConnected() override { return true; }
    std::string getSubject() override { return "development host, scripted server"; }
    int32_t getNetLevel() override { return 1; }
    // The host clock: its time starts at the configuration's "ServiceTime"
    // and advances with the host clock (see ServiceTime.h).
    int64_t getCurrentTime() override;

private:
    const Config& config_;
};

class HostConfigInfo : public vtl::ConfigInfo {
public:
    explicit HostConfigInfo(const Config& config);
    bool getBool(const std::string& key, bool def) override { return config_.getBool(key, def); }
    std::wstring getString(const std::string& key, const std::wstring& def) override;
    bool isAnimationOn() override { return config_.getBool("Animation", true); }
    bool isSoundOn() override { return soundOn_; }
    void setSoundOn(bool on) override { soundOn_ = on; }

private:
    const Config& config_;
    bool soundOn_;
};

// The window counts of the configuration ("ConsoleCount", "ConsoleViewCount",
// "FrameViewCount"); without windows every count is 0.
class HostStartupInfo : public vtl::StartupInfo {
public:
    HostStartupInfo(const Config& config, bool windows);
    int32_t getConsoleCount() override { return consoles_; }
    int32_t getConsoleViewCount() override { return consoleViews_; }
    int32_t getFrameViewCount() override { return frameViews_; }

private:
    int32_t consoles_, consoleViews_, frameViews_;
};

class HostInfoManager : public vtl::InfoManager {
public:
    HostInfoManager(vtl::NetInfo& net, vtl::ConfigInfo& config, vtl::GlobalUI& ui,
                    vtl::UserInfo& user, vtl::LobbyInfo& lobby, vtl::StartupInfo& startup)
        : net_(net), config_(config), ui_(ui), user_(user), lobby_(lobby), startup_(startup) {}
    vtl::Info* getInfo(const std::string& name, int flag) override;

private:
    vtl::NetInfo& net_;
    vtl::ConfigInfo& config_;
    vtl::GlobalUI& ui_;
    vtl::UserInfo& user_;
    vtl::LobbyInfo& lobby_;
    vtl::StartupInfo& startup_;
};

}  // namespace devhost
