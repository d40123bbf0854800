#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "table/script/ScriptSteps.h"
#include "vtl/Timer.h"

class TableClientView;

// An animation script of the table: a timeline of steps played by a one-shot
// timer. Each step changes the script's own picture of the table and tells
// the view; after the last one the script posts EVT_SCRIPT_FINISHED to the
// view's event target, and the view deletes it.
class Script {
public:
    static constexpr int kTimerId = 7;
    // Time in milliseconds -> step; one step a time.
    using Timeline = std::map<int, ScriptStepPtr>;

    Script(TableClientView* view, int32_t kind);
    // Stops the timer: no step runs after the script is gone.
    virtual ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Builds the timeline and runs its first step; returns the time of the
    // last step still waiting, 0 when none is left.
    int start();
    // Runs the earliest step and arms the timer for the next one; with none
    // left, posts the finished event.
    void tick();
    void OnTimer() { tick(); }
    // Runs one step, makes it the current step and tells the view.
    bool execute(const ScriptStepPtr& step);

    TableClientView* getView() const { return view_; }
    int32_t getKind() const { return kind_; }
    // The step executed last; null before the first.
    const ScriptStepPtr& getCurrentStep() const { return currentStep_; }
    const Timeline& getTimeline() const { return timeline_; }
    const vtl::Timer& getTimer() const { return timer_; }

protected:
    virtual void build(Timeline& timeline) = 0;

private:
    void postFinished();

    TableClientView* view_;
    int32_t kind_;
    vtl::Timer timer_;
    Timeline timeline_;
    ScriptStepPtr currentStep_;
    // Cleared when the script goes, so that a step whose view deleted the
    // script does not touch it afterwards.
    std::shared_ptr<bool> alive_;
};
