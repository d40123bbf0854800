#include "table/loading/ResourceLoaderThread.h"

#include <utility>

#include <wx/app.h>

#include "vtl/Log.h"

namespace {
constexpr int kLoaderWaitMs = 250;
}

ResourceLoaderThread::ResourceLoaderThread(std::string name, std::function<void()> work,
                                           LoaderNotifier* notifier, int forceKillLevel)
    : name_(std::move(name)),
      work_(std::move(work)),
      notifier_(notifier),
      forceKillLevel_(forceKillLevel),
      toolkitHandlesEvents_(wxAppConsole::GetInstance() != nullptr) {
    setWait(kLoaderWaitMs);
    if (Create() != 0) VTL_LOG(vtl::kLogError) << "Failed to run thread for resource loader! ";
}

ResourceLoaderThread::~ResourceLoaderThread() { stopThread(); }

void ResourceLoaderThread::stopThread() {
    if (isRunning()) onForceKill();
    join();
}

void ResourceLoaderThread::run() {
    work_();
    // Handled on the GUI thread, through the toolkit's pending events.
    // Without an application nothing would handle it; the resource then
    // deletes the notifier at unload.
    if (toolkitHandlesEvents_) wxQueueEvent(notifier_, new wxCommandEvent(loaderDoneEventType(), -1));
}

void ResourceLoaderThread::onForceKill() { VTL_LOG(forceKillLevel_) << "Force kill of resource loader "; }

wxEventType loaderDoneEventType() {
    static const wxEventType type = wxNewEventType();
    return type;
}

LoaderNotifier::LoaderNotifier(std::function<void()> work, Done done, const std::string& threadName,
                               int forceKillLevel)
    : done_(std::move(done)) {
    // Bound before the thread exists: its done event may come at once.
    Bind(wxEventTypeTag<wxCommandEvent>(loaderDoneEventType()), &LoaderNotifier::onLoaded, this);
    thread_ = new ResourceLoaderThread(threadName, std::move(work), this, forceKillLevel);
}

LoaderNotifier::~LoaderNotifier() {
    if (thread_) thread_->stopThread();
}

void LoaderNotifier::onLoaded(wxCommandEvent&) {
    if (done_) done_(this);
    // Deleted once the toolkit has no more events for it; its reference
    // to the thread goes with it.
    if (wxAppConsole* app = wxAppConsole::GetInstance()) app->ScheduleForDestruction(this);
}
