#include "table/art/TRLoaderThread.h"

#include <wx/app.h>

#include "table/art/MahjongResource.h"
#include "vtl/Log.h"

TRLoaderThread::TRLoaderThread(MahjongResource* resource, TRLoaderNotifier* notifier)
    : ResourceLoaderThread("TRLoaderThread"), notifier_(notifier), resource_(resource) {
    if (Create() != 0) vtl::Log(6) << "Failed to run thread for resource loader! ";
}

TRLoaderThread::~TRLoaderThread() { stopThread(); }

void TRLoaderThread::run() {
    resource_->loadAll();
    // Handled on the GUI thread, through the toolkit's pending events.
    // Without an application nothing would handle it; the resource then
    // deletes the notifier at unload.
    if (wxAppConsole::GetInstance())
        wxQueueEvent(notifier_, new wxCommandEvent(artLoadedEventType(), -1));
}

void TRLoaderThread::onForceKill() { vtl::Log(7) << "Force kill of resource loader "; }

wxEventType artLoadedEventType() {
    static const wxEventType type = wxNewEventType();
    return type;
}

TRLoaderNotifier::TRLoaderNotifier(MahjongResource* resource) : resource_(resource) {
    // Bound before the thread exists: its done event may come at once.
    Bind(wxEventTypeTag<wxCommandEvent>(artLoadedEventType()), &TRLoaderNotifier::onLoaded, this);
    thread_ = new TRLoaderThread(resource, this);
}

TRLoaderNotifier::~TRLoaderNotifier() {
    if (thread_) thread_->stopThread();
}

void TRLoaderNotifier::onLoaded(wxCommandEvent&) {
    resource_->notifierDone(this);
    // Deleted once the toolkit has no more events for it; its reference
    // to the thread goes with it.
    if (wxAppConsole* app = wxAppConsole::GetInstance()) app->ScheduleForDestruction(this);
}
