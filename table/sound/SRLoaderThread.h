#pragma once
#include <wx/event.h>

#include "table/loading/ResourceLoaderThread.h"

class MahjongSoundResource;
class SRLoaderNotifier;

// The sound loader: resolves the sound files' paths into the resource's
// tables, then tells its notifier on the GUI thread.
class SRLoaderThread final : public ResourceLoaderThread {
public:
    // Starts the thread at once; a failed start is logged and leaves the
    // sounds unloaded.
    SRLoaderThread(MahjongSoundResource* resource, SRLoaderNotifier* notifier);
    ~SRLoaderThread() override;

protected:
    void run() override;
    void onForceKill() override;

private:
    SRLoaderNotifier* notifier_;     // not owned; it owns this thread
    MahjongSoundResource* resource_;  // not owned
};

// The sound loader's done event (a command event, id -1).
wxEventType soundLoadedEventType();

// Receives the done event on the GUI thread and then deletes itself, and
// with it its reference to the thread.
class SRLoaderNotifier : public wxEvtHandler {
public:
    // Makes the loader thread, which starts at once.
    explicit SRLoaderNotifier(MahjongSoundResource* resource);
    // Stops the thread, which posts to this handler.
    ~SRLoaderNotifier() override;

    SRLoaderThread* thread() const { return thread_.get(); }

private:
    void onLoaded(wxCommandEvent& event);

    MahjongSoundResource* resource_;  // not owned
    SafePtr<SRLoaderThread> thread_;
};
