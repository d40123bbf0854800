#include "table/sound/SRLoaderThread.h"

#include <wx/app.h>

#include "table/sound/MahjongSoundResource.h"
#include "vtl/Log.h"

SRLoaderThread::SRLoaderThread(MahjongSoundResource* resource, SRLoaderNotifier* notifier)
    : ResourceLoaderThread("SRLoaderThread"), notifier_(notifier), resource_(resource) {
    if (Create() != 0) VTL_LOG(6) << "Failed to run thread for resource loader! ";
}

SRLoaderThread::~SRLoaderThread() { stopThread(); }

void SRLoaderThread::run() {
    resource_->loadAll();
    // Handled on the GUI thread through the toolkit's pending events; with
    // no application to handle it the resource deletes the notifier at unload.
    if (wxAppConsole::GetInstance())
        wxQueueEvent(notifier_, new wxCommandEvent(soundLoadedEventType(), -1));
}

void SRLoaderThread::onForceKill() { VTL_LOG(6) << "Force kill of resource loader "; }

wxEventType soundLoadedEventType() {
    static const wxEventType type = wxNewEventType();
    return type;
}

SRLoaderNotifier::SRLoaderNotifier(MahjongSoundResource* resource) : resource_(resource) {
    // Bound before the thread exists: its done event may come at once.
    Bind(wxEventTypeTag<wxCommandEvent>(soundLoadedEventType()), &SRLoaderNotifier::onLoaded, this);
    thread_ = new SRLoaderThread(resource, this);
}

SRLoaderNotifier::~SRLoaderNotifier() {
    if (thread_) thread_->stopThread();
}

void SRLoaderNotifier::onLoaded(wxCommandEvent&) {
    resource_->notifierDone(this);
    if (wxAppConsole* app = wxAppConsole::GetInstance()) app->ScheduleForDestruction(this);
}
