/*
 * Runs a resource's loading on a background thread and lets the GUI thread wait for it. start
 * leads through the derived beginLoading to startLoader, whose notifier runs loadAll;
 * waitUntilLoaded then polls the flag that markLoaded sets.
 */
#include "table/loading/ResourceLoader.h"

#include "session/core/ModuleText.h"
#include "table/loading/ResourceLoaderThread.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

ResourceLoader::ResourceLoader(const char* whatIsMissing) : waiter_(whatIsMissing) {}

// Does nothing more when a derived destructor has already stopped the loader, as notifier_ is then
// null.
ResourceLoader::~ResourceLoader() { stopLoader(); }

void ResourceLoader::start() {
    if (started_) return;
    started_ = true;
    beginLoading();
}

bool ResourceLoader::waitUntilLoaded() {
    return waiter_.wait([this] { return isLoaded(); });
}

void ResourceLoader::notifierDone(LoaderNotifier* notifier) {
    // It deletes itself from now on.
    if (notifier_.get() == notifier) notifier_.release();
}

bool ResourceLoader::readDescriptionFile(const std::wstring& file, const char* whenMissing,
                                         const std::function<bool(const std::wstring& path)>& read) {
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    if (!resource) return false;
    const std::wstring path = resource->getFilePath(file);
    if (path.empty()) {
        VTL_LOG(vtl::kLogError) << whenMissing;
        return false;
    }
    if (read(path)) return true;
    VTL_LOG(vtl::kLogError) << "Cannot open the resourceinfofile of mahjong, filename = "
                            << vtl::escapeForLog(vtl::bytePath(path));
    return false;
}

void ResourceLoader::startLoader(const std::string& threadName, int forceKillLevel) {
    // The thread may finish before notifier_ is assigned, but its done event is handled later on
    // this same GUI thread, so notifierDone finds the pointer set.
    notifier_ = std::make_unique<LoaderNotifier>(
        [this] { loadAll(); }, [this](LoaderNotifier* notifier) { notifierDone(notifier); }, threadName,
        forceKillLevel);
}

void ResourceLoader::stopLoader() {
    notifier_.reset();  // joins the loader thread when it still runs
}
