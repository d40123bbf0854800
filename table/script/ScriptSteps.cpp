/*
 * Carries out the steps of the deal: Script::execute calls a step, which passes the seat and tiles
 * it holds on to the deal script. In another kind of script the cast gives null, and the step
 * still returns true.
 */
#include "table/script/ScriptSteps.h"

#include "table/script/DealScript.h"

namespace {

DealScript* dealScriptOf(Script& script) { return dynamic_cast<DealScript*>(&script); }

}  // namespace

// DiceStep runs this too, as it has no execute of its own.
bool wxScriptEvent::execute(Script&) { return true; }

std::string wxScriptEvent::toString() const { return "wxScriptEvent, type = " + std::to_string(type_); }

bool ShowWallStep::execute(Script& script) {
    if (DealScript* deal = dealScriptOf(script)) deal->showWall();
    return true;
}

bool DealStep::execute(Script& script) {
    if (DealScript* deal = dealScriptOf(script)) deal->dealTiles(seat_, tiles_);
    return true;
}

bool HideHandsStep::execute(Script& script) {
    if (DealScript* deal = dealScriptOf(script)) deal->hideHands();
    return true;
}

bool SortHandsStep::execute(Script& script) {
    if (DealScript* deal = dealScriptOf(script)) deal->sortHands();
    return true;
}

bool BuhuaStep::execute(Script& script) {
    if (DealScript* deal = dealScriptOf(script)) deal->replaceFlower(seat_, replacement_, flower_);
    return true;
}
