/*
 * Puts a host around one loaded module and takes it down again. The constructor only wires members
 * together; start() makes the folders, the log and the objects the module looks up by id, then
 * loads the module and hands it the host's callbacks. makePlayer() lends those same objects to a
 * scenario, so it needs a start() that succeeded. At the end of a run the open items are told
 * before unloadModule(), which drops them, and stop(), also run by the destructor, removes what
 * start() installed.
 */
#include "DevHost.h"

#include <filesystem>

#include <wx/window.h>
#include <system_error>

#include "DocumentOpener.h"
#include "FileNameCharset.h"
#include "LoopSettle.h"
#include "NamedControls.h"
#include "OpenWindows.h"
#include "Screenshot.h"
#include "TableClick.h"
#include "vtl/Clock.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/Registry.h"
#include "vtl/Text.h"
#include "vtl/ToolkitPath.h"

#ifndef MAHJONG_DEFAULT_RESOURCES
// A build may define its own folder; this fallback is relative, so it depends on the directory the
// host is run from.
#define MAHJONG_DEFAULT_RESOURCES "resources"
#endif

namespace devhost {

namespace {
// The ids that start() installs and stop() clears. An id installed there but missing here would
// keep pointing at a host object after its destruction.
const int kHostObjectIds[] = {vtl::kServiceManager, vtl::kConnectionManager,
                              vtl::kModuleRegistry, vtl::kEventDispatcher,
                              vtl::kInfoManager,    vtl::kResourceManager};

// The module's entry that tells what its game clients hand their views.
const char* const kWatchEntry = "mahjong_watch_clients";
// And the one that tells its views still alive.
const char* const kLiveViewsEntry = "mahjong_tell_live_views";
// And the one that compares each table frame with a full repaint.
const char* const kFrameCheckEntry = "mahjong_check_frames";

// 1 when the window named by class, layout name or title is in that state,
// 0 when it is not, -1 when none is open (and absence was not asked for);
// `what` tells it and its state.
int windowState(const std::string& name, Step::WindowState state, std::string& what) {
    wxWindow* window = findOpenWindow(name, nullptr);
    // A missing window is an answer only when absence was asked for; otherwise -1 lets the caller
    // tell "not open" from "open in another state".
    if (!window && state != Step::Absent) return -1;
    if (!window) {
        what = "no open window is, or holds, a window " + name;
        return 1;
    }
    const bool shown = window->IsShownOnScreen(), enabled = window->IsEnabled();
    what = describeControl(window) + " is " + (shown ? "shown" : "hidden") + " and " +
           (enabled ? "enabled" : "disabled");
    // The booleans become the 1 or 0 of the result: for a hidden window, Step::Hidden gives 1 and
    // Step::Shown gives 0.
    switch (state) {
        case Step::Shown: return shown;
        case Step::Hidden: return !shown;
        case Step::Enabled: return enabled;
        case Step::Disabled: return !enabled;
        // The window was found above, so it cannot be absent.
        case Step::Absent: return 0;
    }
    return 0;
}

// Uses the error_code form so that an unusable temporary folder falls back to /tmp instead of
// throwing. With /var/tmp as the temporary folder the result is /var/tmp/mahjong-host.
std::string defaultLogDir() {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    return ((ec ? std::filesystem::path("/tmp") : tmp) / "mahjong-host").string();
}
}  // namespace

// Options, config and reporter are kept by reference and must outlive the host. Members are built
// in the order the class declares them, whatever the order here: lobby_ has to stay declared
// before sessions_, and registry_ before loader_, since each is handed to the later one.
DevHost::DevHost(const Options& options, const Config& config, const Reporter& reporter,
                 bool windows)
    : options_(options),
      config_(config),
      reporter_(reporter),
      windows_(windows),
      sound_(reporter),
      connection_(reporter),
      dispatcher_(reporter),
      net_(config),
      configInfo_(config),
      startup_(config, windows),
      user_(new HostUserInfo(config, reporter)),
      sessions_(lobby_, reporter),
      loader_(registry_),
      frameChecker_(reporter) {}

DevHost::~DevHost() { stop(); }

// Settles the three folder names and checks them before anything is opened, so a false return has
// installed nothing. The log folders are made when missing, while the resource folder must exist
// already.
bool DevHost::prepareFolders(std::string& error) {
    logDir_ = options_.logDir.empty() ? defaultLogDir() : options_.logDir;
    gameLogDir_ = vtl::composeFullFileName(logDir_, "games");
    resourceDir_ = options_.resources.empty() ? MAHJONG_DEFAULT_RESOURCES : options_.resources;
    std::error_code ec;
    // Making the inner "games" folder makes logDir_ on the way; folders that exist already are no
    // error.
    std::filesystem::create_directories(gameLogDir_, ec);
    if (ec) {
        error = "cannot make the log folder " + gameLogDir_ + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(resourceDir_, ec)) {
        error = "resource folder not found: " + resourceDir_;
        return false;
    }
    // The module gives the toolkit the folder's layouts, whose pictures the
    // toolkit finds from there; a folder it cannot name would lose them.
    const std::filesystem::path absolute = std::filesystem::absolute(resourceDir_, ec);
    if (ec) {
        error = "the resource folder " + resourceDir_ + " has no full path: " + ec.message();
        return false;
    }
    wxString name;
    // Only the success of the conversion matters here; the converted name is not kept.
    if (!vtl::toolkitPath(absolute.string(), name)) {
        error = "the resource folder " + vtl::escapeForLog(absolute.string()) +
                " cannot be given to the toolkit: its name is not " + gtkFileNameCharset() +
                " text, the charset the toolkit takes file names in";
        return false;
    }
    return true;
}

bool DevHost::start(std::string& error) {
    // Comes before prepareFolders(), which puts the resource folder's name to the toolkit's
    // conversion.
    if (!windows_) convertFileNamesAsGtk();
    if (!prepareFolders(error)) return false;
    logSink_ = std::make_shared<HostLogSink>(logDir_);
    if (!logSink_->ok()) {
        error = "cannot write the log file " + logSink_->mainPath();
        return false;
    }
    vtl::setLogSink(logSink_);
    lost_ = std::make_unique<LostRecords>(reporter_);
    vtl::g_level = config_.getInt("LogLevel", 7);
    vtl::Registry::instance().setString(kRegistryUserKey, config_.getString("User", "player"));
    reporter_.line("log " + logSink_->mainPath());

    // Built in order of need: services_ takes files_, ui_ takes resources_, and infos_ takes ui_,
    // each as a dereferenced pointer that must be set by then.
    files_ = std::make_unique<HostFileService>(logDir_, gameLogDir_);
    services_ = std::make_unique<HostServiceManager>(messages_, *files_, sound_);
    resources_ = std::make_unique<HostResourceManager>(resourceDir_);
    ui_ = std::make_unique<HostGlobalUI>(config_, reporter_, *resources_, windows_);
    infos_ = std::make_unique<HostInfoManager>(net_, configInfo_, *ui_, *user_, lobby_, startup_);
    vtl::installHostObject(vtl::kServiceManager, services_.get());
    vtl::installHostObject(vtl::kConnectionManager, &connection_);
    vtl::installHostObject(vtl::kModuleRegistry, &registry_);
    vtl::installHostObject(vtl::kEventDispatcher, &dispatcher_);
    vtl::installHostObject(vtl::kInfoManager, infos_.get());
    vtl::installHostObject(vtl::kResourceManager, resources_.get());
    // Set before the load, so that a start() failing further down still has its host objects
    // removed by stop().
    installed_ = true;

    const std::string module = options_.module.empty() ? defaultModulePath() : options_.module;
    if (!loader_.load(module, error)) return false;
    installDocumentOpener(loader_.symbol(kDocumentOpenerEntry), reporter_);
    // A module without the frame check entry fails the start, but only when the check was asked
    // for.
    if (options_.checkFrames && !frameChecker_.start(loader_.symbol(kFrameCheckEntry), error)) return false;
    // Until this call the dispatcher has no instance and drops events meant for "mahjong".
    dispatcher_.setModule(loader_.module());
    reporter_.line("module " + module + " loaded");
    return true;
}

// Both ui_ and the loaded module are dereferenced here. The player also holds references to this
// host's members and pointers into the module's code, so it must not act once the module is
// unloaded.
std::unique_ptr<ScenarioPlayer> DevHost::makePlayer(
    const Scenario& scenario, std::function<bool(int, int, std::string&)> click) {
    PlayerContext context{reporter_, connection_, dispatcher_, *user_, sessions_, lobby_, *ui_,
                          *loader_.module(), std::move(click), {}, {}, windows_, {}, {},
                          {}, {}, {}, {}};
    // Headless, these functions stay empty, and the player is told so by windows_.
    if (windows_) {
        context.screenshot = saveScreenshot;
        context.press = pressButton;
        context.type = typeText;
        context.tick = tickBox;
        context.windowState = windowState;
        context.settle = settleLoop;
    }
    // The module's entry for the user's scripted actions, when it has one.
    using ActEntry = int (*)(const void*, const char*, char*, size_t);
    if (auto entry = reinterpret_cast<ActEntry>(loader_.symbol("mahjong_scripted_action")))
        context.act = [entry](const vtl::ActiveSession* session, const std::string& line, std::string& why) {
            // Starts as an empty string, so `why` comes out empty when the entry writes no reason.
            char reason[512] = "";
            int result = entry(session, line.c_str(), reason, sizeof reason);
            why = reason;
            return result;
        };
    // The module is given a bare pointer to this host; unloadModule() takes it back by passing
    // null.
    if (WatchEntry entry = watchEntry())
        context.watch = [entry, this] { entry(&DevHost::tellClientLine, this); };
    return std::make_unique<ScenarioPlayer>(scenario, std::move(context));
}

DevHost::WatchEntry DevHost::watchEntry() const {
    return reinterpret_cast<WatchEntry>(loader_.symbol(kWatchEntry));
}

// A plain function for the module to call, with the host passed back as its first argument. The
// session pointer is looked up in the session book for its name; one without a name is told as
// "(unknown)", and a null line as empty text.
void DevHost::tellClientLine(void* host, const void* session, const char* line) {
    auto* self = static_cast<DevHost*>(host);
    const std::string name = self->sessions_.nameOf(static_cast<const vtl::ActiveSession*>(session));
    self->reporter_.line("session " + (name.empty() ? std::string("(unknown)") : name) + ": " +
                         (line ? line : ""));
}

// Fails only when a picture was attempted and could not be saved. No file asked for, a headless
// run, and a result that is neither Saved nor Failed all count as success, the last two with a
// printed line.
bool DevHost::saveFinalScreenshot(std::string& failure) const {
    const std::string& file = options_.screenshot;
    if (file.empty()) return true;
    const std::string name = "--screenshot " + file;
    if (!windows_) {
        reporter_.line(name + ": no window (headless)");
        return true;
    }
    std::vector<std::string> written;
    std::string why;
    const ShotResult result = saveScreenshot(file, written, why);
    if (result == ShotResult::Failed) {
        failure = name + " not saved: " + why;
        return false;
    }
    std::string files;
    // Two written files a.png and b.png are told as "a.png, b.png".
    for (const auto& f : written) files += (files.empty() ? "" : ", ") + f;
    reporter_.line(name + ": " + (result == ShotResult::Saved ? "saved " + files : why));
    return true;
}

bool DevHost::frameCheckVerdict(std::string& failure) const {
    return !options_.checkFrames || frameChecker_.verdict(failure);
}

// Has to run before unloadModule(), which closes the boxes and releases the module whose views are
// told here.
void DevHost::reportOpenItems() {
    if (ui_ && ui_->openBoxes())
        reporter_.line(std::to_string(ui_->openBoxes()) + " message box(es) left unanswered");
    if (auto entry = reinterpret_cast<LiveViewsEntry>(loader_.symbol(kLiveViewsEntry)))
        entry(&DevHost::tellClientLine, this);
    if (windows_)
        for (const wxTopLevelWindow* window : openTopLevelWindows())
            reporter_.line("window still open: " + describeWindow(window));
}

// The module's callbacks into the host are cut first, then the host's pointer to the instance, and
// the library goes last, since the earlier steps still call into it. stop() runs this again after
// a caller has, so every step must bear repeating.
bool DevHost::unloadModule() {
    // What the module tears down is no longer part of the run's account.
    if (WatchEntry entry = watchEntry()) entry(nullptr, nullptr);
    frameChecker_.stop();
    dispatcher_.setModule(nullptr);
    // The boxes hold the module's callbacks: they go while its code is there.
    loader_.releaseInstance();
    if (ui_) ui_->dropOpenBoxes();
    loader_.unload();
    vtl::runPending();
    return loader_.stillMapped();
}

// Does nothing when start() failed before making the log. The record must be written before the
// close, which ends all writing.
void DevHost::endLog(const std::string& why) {
    if (!logSink_) return;
    VTL_LOG(vtl::kLogError) << "The run ends: " << why;
    logSink_->close();
}

// Undoes start(): the module goes while its host objects are still installed, then the ids are
// cleared. ui_ goes before the log because dropping its boxes writes log records.
void DevHost::stop() {
    unloadModule();
    if (installed_) {
        for (int id : kHostObjectIds) vtl::installHostObject(id, nullptr);
        installed_ = false;
    }
    ui_.reset();
    if (logSink_) {
        vtl::setLogSink(nullptr);
        logSink_.reset();
    }
    lost_.reset();
}

}  // namespace devhost
