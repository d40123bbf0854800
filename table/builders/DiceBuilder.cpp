/*
 * Rolls two dice across the table when the opening script reaches a dice step; the paths are
 * random, the faces come from the step. Both dice share one animation, made at the first roll and
 * given new keyframes at each later one. A build first carries on or ends the running roll, and
 * only then looks for a new step.
 */
#include "table/builders/DiceBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/UpdateFlags.h"
#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "table/TableClientView.h"
#include "table/builders/TablePhase.h"
#include "table/layout/Dice.h"
#include "table/layout/TableMetrics.h"
#include "table/script/ScriptSteps.h"
#include "table/view/tlbView.h"
#include "table/widgets/tblShaZhi.h"

DiceFlight diceFlight(int die, const std::array<int, 4>& r) {
    const int band = die == 0 ? 160 : 340;
    // With r = {73, 215, 8, 40} the first die flies from (233, 265) to (532, 200). The bands cover
    // y 160 to 269 and 340 to 449, so the two paths never cross.
    return {210 + r[0] % 50, band + r[1] % 110, 540 - r[2] % 50, band + r[3] % 110};
}

double diceFlightSeconds(double distance, int speed) {
    // Without a positive speed the division would fail or give a negative time, so the cap is
    // used.
    if (speed <= 0) return DiceBuilder::kMaxFlightSeconds;
    return std::min(distance / speed, DiceBuilder::kMaxFlightSeconds);
}

DiceBuilder::DiceBuilder(tlbView& view) : TableBuilder(view) {}

DiceBuilder::~DiceBuilder() {
    if (animation_) animation_->clear(true);
}

void DiceBuilder::build(BuilderSlot) {
    TableClientView* client = clientView();
    // Without a client a running roll is still shown, but no new one can start.
    const bool atTable = !client || isHandAtTable(*client);
    if (animation_ && animation_->isRunning()) {
        if (atTable) {
            for (tblShaZhi* d : dice_) d->setVisible(true);
        } else {
            animation_->finish();  // the hand is over: the dice are put away
        }
    }
    if (!client || !atTable || !(client->getDirtyFlags() & UPDATE_SCRIPT_STEP)) return;
    const auto* step = dynamic_cast<const DiceStep*>(currentScriptStep(*client, STEP_DICE));
    if (step) roll(step->getDie1(), step->getDie2());
}

void DiceBuilder::roll(int first, int second) {
    if (!animation_) {
        animation_ = std::make_unique<tblAnimation>(kFrames);
        view().addAnimation(animation_.get());
        for (tblShaZhi*& d : dice_) d = view().adopt(std::make_unique<tblShaZhi>());
    }
    animation_->finish();
    // Each roll adds its own keyframes; those of the last roll must go first, or both sets would
    // move the same dice.
    animation_->clear(true);
    for (tblShaZhi* d : dice_) d->setPosition(0, 0, 0.0f);

    const int faces[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        std::array<int, 4> r;
        for (int& n : r) n = std::rand();
        const DiceFlight flight = diceFlight(i, r);
        const double distance = std::hypot(flight.endX - flight.startX, flight.endY - flight.startY);
        // Also used as a key of the path below; the 0.8 s cap keeps it at 800 or less, before
        // kStopFrame and kFrames.
        const int ms = static_cast<int>(diceFlightSeconds(distance, tableMetrics().diceSpeed) * 1000.0);

        auto* value = new tblValueKeyframes(dice_[i]);
        value->finalValue = clampDie(faces[i]);
        value->rollLength = ms;
        value->stopFrame = kStopFrame;
        value->step = kRollStep;
        auto* path = new tblPositionKeyframes;
        path->addObject(dice_[i]);
        path->keys[0] = {flight.startX, flight.startY, kDepth};
        path->keys[ms] = {flight.endX, flight.endY, kDepth};
        animation_->addListener(value);
        animation_->addListener(path);
    }
    for (tblShaZhi* d : dice_) d->setVisible(true);
    animation_->start();
}
