#pragma once
// The development host: its host objects, installed before the module is
// loaded and removed after it is unloaded, and the scenario player over them.
#include <memory>
#include <string>

#include "Config.h"
#include "FrameChecker.h"
#include "HostEventDispatcher.h"
#include "HostGlobalUI.h"
#include "HostInfos.h"
#include "HostLobbyInfo.h"
#include "HostLog.h"
#include "HostModuleRegistry.h"
#include "HostResources.h"
#include "HostUserInfo.h"
#include "LostRecords.h"
#include "ModuleLoader.h"
#include "Options.h"
#include "Reporter.h"
#include "ScenarioPlayer.h"
#include "ScriptedConnection.h"
#include "Services.h"
#include "SessionBook.h"

namespace devhost {

class DevHost {
public:
    DevHost(const Options& options, const Config& config, const Reporter& reporter,
            bool windows);
    DevHost(const DevHost&) = delete;
    DevHost& operator=(const DevHost&) = delete;
    ~DevHost();

    // Opens the log, installs the host objects and loads the module. False with
    // a reason that names the path at fault.
    bool start(std::string& error);

    std::unique_ptr<ScenarioPlayer> makePlayer(
        const Scenario& scenario, std::function<bool(int, int, std::string&)> click);

    // The picture --screenshot asks for at the end of the run, told; false
    // with the reason when it could not be saved.
    bool saveFinalScreenshot(std::string& failure) const;
    // With --check-frames, the check's verdict, told; false with the failure.
    bool frameCheckVerdict(std::string& failure) const;

    // Tells what is still open at the end: message boxes, the views of the
    // module's clients that still exist and, with windows, every window.
    void reportOpenItems();

    // Releases the module and unloads its library. True when the library
    // stays mapped until the process exits: its load-time objects then do
    // their unload work (and its threads end) at exit, so the host objects
    // stay installed and the caller keeps this host, and what it refers to,
    // alive for the rest of the process.
    bool unloadModule();

    // A record of the run (host.log, the tracking log, a game log) could not
    // be made or written in whole.
    bool recordsIncomplete() const { return lost_ && lost_->incomplete(); }

    // The run ends now, for `why`: the log tells it as its last record and
    // is closed; nothing more is written to it.
    void endLog(const std::string& why);

private:
    // What the module tells of a session's game client: one printed line.
    using ClientLineSink = void (*)(void* host, const void* session, const char* line);
    static void tellClientLine(void* host, const void* session, const char* line);
    // The module's entry that starts (a sink) or stops (null) the telling;
    // null when the module has none.
    using WatchEntry = void (*)(ClientLineSink sink, void* host);
    WatchEntry watchEntry() const;
    // The module's entry that tells each of its views still alive; null when
    // it has none.
    using LiveViewsEntry = void (*)(ClientLineSink sink, void* host);
    void stop();
    bool prepareFolders(std::string& error);

    const Options& options_;
    const Config& config_;
    const Reporter& reporter_;
    bool windows_;
    std::string logDir_, gameLogDir_, resourceDir_;
    std::shared_ptr<HostLogSink> logSink_;
    std::unique_ptr<LostRecords> lost_;

    HostMessageService messages_;
    std::unique_ptr<HostFileService> files_;
    RecordingSoundService sound_;
    std::unique_ptr<HostServiceManager> services_;
    ScriptedConnection connection_;
    HostModuleRegistry registry_;
    HostEventDispatcher dispatcher_;
    HostNetInfo net_;
    HostConfigInfo configInfo_;
    HostStartupInfo startup_;
    SafePtr<HostUserInfo> user_;
    HostLobbyInfo lobby_;
    std::unique_ptr<HostResourceManager> resources_;
    std::unique_ptr<HostGlobalUI> ui_;
    std::unique_ptr<HostInfoManager> infos_;
    SessionBook sessions_;
    ModuleLoader loader_;
    FrameChecker frameChecker_;
    bool installed_ = false;
};

}  // namespace devhost
