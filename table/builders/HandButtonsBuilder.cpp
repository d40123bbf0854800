/*
 * Works out from the seat's facts which hand buttons appear, which take clicks and which one
 * blinks, and runs the cancel-auto-play button on its own. The choice is made by two static
 * functions that depend only on their arguments; buildHuTingButtons then applies it to the kept
 * widgets.
 */
#include "table/builders/HandButtonsBuilder.h"

#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"
#include "table/builders/SeatFacts.h"

HandButtonsBuilder::HandButtonsBuilder(tlbView& view) : TableBuilder(view), hand_(&makeButton1) {}

void HandButtonsBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::HandButtons) buildHuTingButtons();
    else if (slot == BuilderSlot::CancelAutoPlayButton) buildCancelAutoPlayButton();
}

std::vector<ButtonTemplate> HandButtonsBuilder::handTemplates(const SeatFacts& seat) {
    const bool exception = seat.state == STATE_GAMING_EXCEPTION;
    if (seat.scriptRunning || !seat.seated) return {};
    // In the exception state the buttons are still listed without a hand or status, but all
    // disabled, since each enabling condition below requires !exception.
    if (!exception && (seat.state != STATE_GAMING || !seat.hand || !seat.status)) return {};
    const bool free = !exception && !seat.handIsTing() && !seat.replyAwaited;
    std::vector<ButtonTemplate> templates;
    templates.push_back({tblButton1::GIVE_UP, free && seat.hasOptions() && !seat.tingOptionsShown});
    templates.push_back({tblButton1::HU, free && seat.hasHuOption()});
    // Exactly one of TING and NO_TING is listed, so the two never show together; TING stands in,
    // disabled, when there is no ting to choose.
    if (!seat.handIsTing() && seat.hasTingOptions())
        templates.push_back({seat.tingOptionsShown ? tblButton1::NO_TING : tblButton1::TING,
                             !exception && !seat.replyAwaited});
    else
        templates.push_back({tblButton1::TING, false});
    return templates;
}

int HandButtonsBuilder::blinkingKind(const std::vector<ButtonTemplate>& templates) {
    int kind = -1;
    for (const ButtonTemplate& t : templates)
        if (t.enabled && t.kind != tblButton1::GIVE_UP) kind = t.kind;  // the ting button comes last
    return kind;
}

void HandButtonsBuilder::buildHuTingButtons() {
    const std::vector<ButtonTemplate> templates = handTemplates(readSeatFacts(clientView()));
    if (templates.empty()) return;
    for (const ButtonTemplate& t : templates) {
        bool made = false;
        tblButton1* button = hand_.show(view(), t, &made);
        // Registered only when the button is made, or every build would add the same animation
        // again.
        if (made) view().addAnimation(button->getBlinkAnimation());
    }
    const int blinking = blinkingKind(templates);
    // Covers all kept buttons, not just the listed ones, so a NO_TING left from an earlier build
    // stops blinking once TING takes its place.
    for (const auto& [kind, button] : hand_.all()) {
        if (kind == blinking)
            button->getBlinkAnimation()->start();
        else
            button->getBlinkAnimation()->finish();
    }
}

void HandButtonsBuilder::buildCancelAutoPlayButton() {
    const SeatFacts seat = readSeatFacts(clientView());
    if (seat.seated && seat.play && seat.play->canStopAutoPlay()) {
        if (!cancel_) {
            cancel_ = view().adopt(std::make_unique<tblCancelAutoPlayButton>());
            view().addHitObject(cancel_);
            view().setCancelAutoPlayButton(cancel_);
            view().addAnimation(cancel_->getBlinkAnimation());
        }
        cancel_->setEnabled(true);
        cancel_->setVisible(true);
        cancel_->getBlinkAnimation()->start();
    } else if (cancel_) {
        // Only the blinking is ended; the button is kept for the next time auto-play can be
        // stopped.
        cancel_->getBlinkAnimation()->finish();
    }
}
