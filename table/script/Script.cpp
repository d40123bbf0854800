/*
 * Plays a timeline one step at a time. start has the subclass build it and runs the first step at
 * once; each tick then takes out the earliest step, executes it and sets the timer for the next.
 * An empty timeline finishes straight away.
 */
#include "table/script/Script.h"

#include <wx/event.h>

#include "table/TableClientView.h"
#include "table/script/ScriptEvents.h"
#include "vtl/Log.h"

Script::Script(TableClientView* view, int32_t kind)
    : view_(view), kind_(kind), timer_({}, kTimerId), alive_(std::make_shared<bool>(true)) {
    timer_.setHandler([this](vtl::Timer&) { OnTimer(); });
}

Script::~Script() {
    *alive_ = false;
    timer_.stop();
}

int Script::start() {
    build(timeline_);
    tick();
    return timeline_.empty() ? 0 : timeline_.rbegin()->first;
}

void Script::tick() {
    if (timeline_.empty()) {
        postFinished();
        return;
    }
    const auto first = timeline_.begin();
    const int time = first->first;
    // This copy keeps the step alive after erase drops the timeline's own.
    const ScriptStepPtr step = first->second;
    timeline_.erase(first);
    const std::shared_ptr<bool> alive = alive_;
    execute(step);
    if (!*alive) return;  // the view let the script go while it told of the step
    if (timeline_.empty()) {
        postFinished();
        return;
    }
    // Timeline times count from the start, the timer's from now: after a step at 900, one at 1100
    // waits 200.
    timer_.start(timeline_.begin()->first - time, true);
}

bool Script::execute(const ScriptStepPtr& step) {
    if (!step) return false;
    const bool result = step->execute(*this);
    // Set before the view is told, so that the view finds the new step. No member may be touched
    // after that call.
    currentStep_ = step;
    if (view_) view_->notifyScriptStep();
    return result;
}

void Script::postFinished() {
    wxEvtHandler* target = view_ ? view_->getScriptEventTarget() : nullptr;
    if (!target) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "A script finished, but its view takes no events";
        return;
    }
    wxCommandEvent event(EVT_SCRIPT_FINISHED, -1);
    setScriptOf(event, this);
    target->AddPendingEvent(event);
}
