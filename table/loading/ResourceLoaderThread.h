#pragma once
#include <string>

#include <wx/event.h>

#include "vtl/SafeReferenced.h"
#include "vtl/ThreadHelper.h"

class LoaderNotifier;
class ResourceLoader;

// A resource loader's worker thread: runs the resource's loadAll once at
// start-up, then tells its notifier on the GUI thread. It is counted by the
// notifier that waits for it, and joined (never killed) when it goes.
class ResourceLoaderThread final : public vtl::SafeReferenced, public vtl::ThreadHelper {
public:
    // Starts the thread at once; a failed start is logged and leaves the
    // resource unloaded. A thread still at work when it goes is reported at
    // forceKillLevel.
    ResourceLoaderThread(std::string name, ResourceLoader* resource, LoaderNotifier* notifier,
                         int forceKillLevel);
    ~ResourceLoaderThread() override;

    const std::string& name() const { return name_; }

    // A thread still at work is reported (onForceKill), then waited for.
    void stopThread();

protected:
    void run() override;
    void onForceKill() override;

private:
    std::string name_;
    ResourceLoader* resource_;  // not owned
    LoaderNotifier* notifier_;  // not owned; it owns this thread
    int forceKillLevel_;
};

// The loaders' done event (a command event, id -1).
wxEventType loaderDoneEventType();

// Receives the done event on the GUI thread, tells the resource, and then
// deletes itself, and with it its reference to the thread.
class LoaderNotifier : public wxEvtHandler {
public:
    // Makes the loader thread, which starts at once.
    LoaderNotifier(ResourceLoader* resource, const std::string& threadName, int forceKillLevel);
    // Stops the thread, which posts to this handler.
    ~LoaderNotifier() override;

    ResourceLoaderThread* thread() const { return thread_.get(); }

private:
    void onLoaded(wxCommandEvent& event);

    ResourceLoader* resource_;  // not owned
    SafePtr<ResourceLoaderThread> thread_;
};
