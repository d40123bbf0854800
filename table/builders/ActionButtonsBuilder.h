#pragma once
#include <vector>

#include "table/builders/KeptButtons.h"
#include "table/view/TableBuilder.h"
#include "table/widgets/tblButton2.h"

class GameClient;

// The buttons of the states around a hand: leaving the waiting list, the
// answers to the ready and go-on questions, the tournament's choices.
class ActionButtonsBuilder : public TableBuilder {
public:
    explicit ActionButtonsBuilder(tlbView& view);

    void build(BuilderSlot slot) override;

    tblButton2* actionButton(int kind) const { return buttons_.find(kind); }

    // The buttons the client's state offers, in the order they are made.
    static std::vector<ButtonTemplate> actionTemplates(GameClient* client);

private:
    KeptButtons<tblButton2> buttons_;
};
