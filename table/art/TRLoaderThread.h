#pragma once
#include <wx/event.h>

#include "table/loading/ResourceLoaderThread.h"

class MahjongResource;
class TRLoaderNotifier;

// The art loader: loads the sheets and fonts into the render system's
// caches, then tells its notifier on the GUI thread.
class TRLoaderThread final : public ResourceLoaderThread {
public:
    // Starts the thread at once; a failed start is logged and leaves the art
    // unloaded.
    TRLoaderThread(MahjongResource* resource, TRLoaderNotifier* notifier);
    ~TRLoaderThread() override;

protected:
    void run() override;
    void onForceKill() override;

private:
    TRLoaderNotifier* notifier_;  // not owned; it owns this thread
    MahjongResource* resource_;   // not owned
};

// The art loader's done event (a command event, id -1).
wxEventType artLoadedEventType();

// Receives the done event on the GUI thread and then deletes itself, and
// with it its reference to the thread.
class TRLoaderNotifier : public wxEvtHandler {
public:
    // Makes the loader thread, which starts at once.
    explicit TRLoaderNotifier(MahjongResource* resource);
    // Stops the thread, which posts to this handler.
    ~TRLoaderNotifier() override;

    TRLoaderThread* thread() const { return thread_.get(); }

private:
    void onLoaded(wxCommandEvent& event);

    MahjongResource* resource_;  // not owned
    SafePtr<TRLoaderThread> thread_;
};
