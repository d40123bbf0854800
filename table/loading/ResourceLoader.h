#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "table/loading/ResourceWait.h"

class LoaderNotifier;

// What the art and the sound resources share: each reads its description
// from the module's resource folder when it is made (the module's own at
// library load) and, once started, fills its tables on a loader thread of
// its own, whose notifier it owns until the done event has come; the first
// graphical view waits for it.
class ResourceLoader {
public:
    virtual ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // Starts the loader, once (GUI thread); later calls do nothing. The
    // module's own resources are started at the module's entry, when the
    // host's toolkit is up: never while the library loads.
    void start();

    // On the loader thread: fills the tables, then markLoaded(), last.
    virtual void loadAll() = 0;
    bool isLoaded() const { return loaded_.load(std::memory_order_acquire); }
    // The graphical view's wait for the loader (GUI thread): true when the
    // resource has arrived; otherwise the view runs without it.
    bool waitUntilLoaded();

    // The loader's notifier while it waits for the done event, else null.
    LoaderNotifier* notifier() const { return notifier_.get(); }

protected:
    // A wait that runs out warns "Warning!!!" followed by whatIsMissing.
    explicit ResourceLoader(const char* whatIsMissing);

    // Hands the path of the module's description file to `read`. Without
    // the module's resources nothing is read; a missing file logs
    // whenMissing, a file that `read` refuses logs its path. False then.
    static bool readDescriptionFile(const std::wstring& file, const char* whenMissing,
                                    const std::function<bool(const std::wstring& path)>& read);
    // What start() does, once: startLoader() when the resource has
    // something to load.
    virtual void beginLoading() = 0;
    // Makes the notifier, which starts the loader thread under its name.
    void startLoader(const std::string& threadName, int forceKillLevel);
    // Joins the loader thread when it still runs. Derived destructors call
    // it first, so that loadAll never runs on a resource that is going.
    void stopLoader();
    // Last of loadAll: whoever sees the flag set also sees the filled tables.
    void markLoaded() { loaded_.store(true, std::memory_order_release); }

private:
    // The notifier tells that it has had the done event and goes by itself.
    void notifierDone(LoaderNotifier* notifier);

    std::unique_ptr<LoaderNotifier> notifier_;
    bool started_ = false;
    std::atomic<bool> loaded_{false};
    ResourceWaiter waiter_;
};
