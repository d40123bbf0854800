#include <string>
#include <vector>

#include "SoundContextFixture.h"
#include "table/script/Script.h"
#include "table/script/ScriptSteps.h"

namespace {

using Calls = std::vector<std::string>;

// A script of the given steps, 100 ms apart.
class StepsScript : public Script {
public:
    StepsScript(TableClientView* view, std::vector<ScriptStepPtr> steps)
        : Script(view, 0), steps_(std::move(steps)) {}

protected:
    void build(Timeline& timeline) override {
        int at = 0;
        for (const ScriptStepPtr& step : steps_) {
            timeline[at] = step;
            at += 100;
        }
    }

private:
    std::vector<ScriptStepPtr> steps_;
};

class ScriptSounds : public soundtest::SoundContextFixture {
protected:
    // Every step of the opening, each as the view hears of it.
    Calls play(std::vector<ScriptStepPtr> steps) {
        const size_t count = steps.size();
        StepsScript script(&view, std::move(steps));
        view.script = &script;
        script.start();
        for (size_t i = 1; i < count; ++i) clock.advance(100);
        view.script = nullptr;
        return take();
    }
    static std::vector<ScriptStepPtr> opening() {
        return {new wxScriptEvent(STEP_START), new ShowWallStep, new DiceStep(0, 3, 5),
                new DealStep(0, 0, {1, 2, 3, 4}), new HideHandsStep, new SortHandsStep,
                new BuhuaStep(0, 60, 136), new BuhuaStep(1, 61, 137), new BuhuaStep(2, 62, 138),
                new wxScriptEvent(STEP_PAUSE)};
    }
};

TEST_F(ScriptSounds, EachStepOfTheOpeningHasItsEffect) {
    dealRound();
    // Seat 0 has Gender 0, seat 1 Gender 1, seat 2 is empty.
    EXPECT_EQ(play(opening()), (Calls{"play 4.6.0", "play 4.3.0", "play 4.8.0", "play 4.9.0", "play 4.9.0",
                                      "play 4.9.0", "play 4.10.1", "play 4.10.2", "play 4.10.2"}));
}

TEST_F(ScriptSounds, AFlowerNeedsTheRoundAndItsPlayers) {
    dealRound();
    view.info = nullptr;
    EXPECT_EQ(play({new BuhuaStep(0, 60, 136), new DiceStep(1, 2, 2)}), Calls{"play 4.8.0"});
    view.info = info.get();
    view.model = nullptr;
    EXPECT_EQ(play({new BuhuaStep(0, 60, 136), new ShowWallStep}), Calls{"play 4.3.0"});
}

// The view reports the script's start and end as well as its steps: each
// step is heard once all the same.
TEST_F(ScriptSounds, AStepReportedAgainIsHeardOnce) {
    dealRound();
    StepsScript script(&view, {new wxScriptEvent(STEP_START), new ShowWallStep});
    view.script = &script;
    script.start();
    context->update(UPDATE_SCRIPT_STEP);  // "started"
    clock.advance(100);
    context->update(UPDATE_SCRIPT_STEP);  // "ended"
    view.script = nullptr;
    EXPECT_EQ(take(), (Calls{"play 4.6.0", "play 4.3.0"}));
    EXPECT_EQ(play({new wxScriptEvent(STEP_START)}), Calls{"play 4.6.0"}) << "a new script's steps are new";
}

TEST_F(ScriptSounds, NoScriptOrNoStepIsSilent) {
    context->update(UPDATE_SCRIPT_STEP);
    StepsScript script(&view, {new ShowWallStep});
    view.script = &script;  // not started: no current step
    context->update(UPDATE_SCRIPT_STEP);
    view.script = nullptr;
    EXPECT_EQ(take(), Calls{});
}

}  // namespace
