#pragma once
#include <vector>

#include "table/builders/KeptButtons.h"
#include "table/view/TableBuilder.h"
#include "table/widgets/tblButton1.h"

struct SeatFacts;

// The playing seat's buttons in a round: hu, ting or no ting, give up (in
// the hand-button slot), and the cancel-auto-play button (in its own slot).
class HandButtonsBuilder : public TableBuilder {
public:
    explicit HandButtonsBuilder(tlbView& view);

    void build(BuilderSlot slot) override;

    tblButton1* handButton(int kind) const { return hand_.find(kind); }
    tblCancelAutoPlayButton* cancelButton() const { return cancel_; }

    // The hand buttons for the seat, in the order they are made; empty when
    // none are shown.
    static std::vector<ButtonTemplate> handTemplates(const SeatFacts& seat);
    // The kind that blinks among the templates, or -1.
    static int blinkingKind(const std::vector<ButtonTemplate>& templates);

private:
    void buildHuTingButtons();
    void buildCancelAutoPlayButton();

    KeptButtons<tblButton1> hand_;
    tblCancelAutoPlayButton* cancel_ = nullptr;
};
