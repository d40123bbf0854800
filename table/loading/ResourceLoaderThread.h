#pragma once
#include <functional>
#include <string>

#include <wx/event.h>

#include "vtl/SafeReferenced.h"
#include "vtl/ThreadHelper.h"

class LoaderNotifier;

// A resource loader's worker thread: runs its work (the resource's loading)
// once at start-up, then tells its notifier on the GUI thread. It is counted
// by the notifier that waits for it, and joined (never killed) when it goes.
class ResourceLoaderThread final : public vtl::SafeReferenced, public vtl::ThreadHelper {
public:
    // Starts the thread at once; a failed start is logged and leaves the
    // work undone. A thread still at work when it goes is reported at
    // forceKillLevel.
    ResourceLoaderThread(std::string name, std::function<void()> work, LoaderNotifier* notifier,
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
    std::function<void()> work_;
    LoaderNotifier* notifier_;  // not owned; it owns this thread
    int forceKillLevel_;
    // Asked on the GUI thread before the thread starts: the loader thread
    // reads nothing of the toolkit's, it only queues its event.
    bool toolkitHandlesEvents_;
};

// The loaders' done event (a command event, id -1).
wxEventType loaderDoneEventType();

// Receives the done event on the GUI thread, tells its owner (`done`), and
// then deletes itself, and with it its reference to the thread.
class LoaderNotifier : public wxEvtHandler {
public:
    using Done = std::function<void(LoaderNotifier*)>;
    // Makes the loader thread, which starts `work` at once.
    LoaderNotifier(std::function<void()> work, Done done, const std::string& threadName,
                   int forceKillLevel);
    // Stops the thread, which posts to this handler.
    ~LoaderNotifier() override;

    ResourceLoaderThread* thread() const { return thread_.get(); }

private:
    void onLoaded(wxCommandEvent& event);

    Done done_;
    SafePtr<ResourceLoaderThread> thread_;
};
