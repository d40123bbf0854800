/*
 * Builds a table view with only the button builders in its slots and turns what they show into
 * plain values that tests can compare. The constructor wires client, view and builders; rebuild
 * draws one frame; the const getters then read the builders' widgets directly. They leave out
 * widgets that are absent or hidden, except for the blink of the cancel button, so results are
 * meaningful only after a rebuild.
 */
#include "ButtonTable.h"

#include <algorithm>

#include "table/widgets/tblOption.h"
#include "table/widgets/tblTingOption.h"

void PrintTo(const ShownButton& b, std::ostream* out) {
    *out << "{kind " << b.kind << (b.enabled ? " enabled" : " disabled") << (b.blinking ? " blinking" : "")
         << " at (" << b.x << "," << b.y << ")}";
}

void PrintTo(const ShownOption& o, std::ostream* out) {
    *out << "{tile " << o.tile << " action " << o.action << " " << o.index << "/" << o.count << " at ("
         << o.x << "," << o.y << ")}";
}

namespace {

template <class Button>
ShownButton shown(int kind, Button& button, bool blinking) {
    // getPosition returns its results through references; the depth has to be taken but is not
    // part of the comparison.
    int x = 0, y = 0;
    float depth = 0.0f;
    button.getPosition(x, y, depth);
    return {kind, button.isEnabled(), blinking, x, y};
}

}  // namespace

ButtonTable::ButtonTable(GameClient* client) {
    clientView.show(client);
    // Without a client there is no seat to ask for, so -1 stands for none.
    clientView.mySeat = client ? client->getMySeat() : -1;
    table.reset(new tlbView(&clientView));
    hand = std::make_shared<HandButtonsBuilder>(*table);
    action = std::make_shared<ActionButtonsBuilder>(*table);
    claims = std::make_shared<ClaimOptionsBuilder>(*table);
    table->setBuilder(BuilderSlot::HandButtons, hand);
    // One builder serves two slots, here and for the claims below. The members share ownership
    // with the table, so the getters look at the same objects that the table draws.
    table->setBuilder(BuilderSlot::CancelAutoPlayButton, hand);
    table->setBuilder(BuilderSlot::ActionButtons, action);
    table->setBuilder(BuilderSlot::Options, claims);
    table->setBuilder(BuilderSlot::TingOption, claims);
}

void ButtonTable::rebuild() {
    // Hides what the last frame showed; without it a button no longer wanted would still count as
    // visible.
    table->prePaint();
    table->rebuild();
}

std::vector<ShownButton> ButtonTable::handButtons() const {
    std::vector<ShownButton> out;
    for (int kind = 0; kind < 4; ++kind) {
        // The pointer is null while the button has not been made, so it is tested before use.
        tblButton1* button = hand->handButton(kind);
        if (button && button->isVisible())
            out.push_back(shown(kind, *button, button->getBlinkAnimation()->isRunning()));
    }
    return out;
}

bool ButtonTable::cancelShown() const { return hand->cancelButton() && hand->cancelButton()->isVisible(); }

bool ButtonTable::cancelBlinking() const {
    // Visibility is not asked here: a blink still running on a hidden button counts, which lets a
    // test catch one that was not stopped.
    return hand->cancelButton() && hand->cancelButton()->getBlinkAnimation()->isRunning();
}

std::vector<ShownButton> ButtonTable::actionButtons() const {
    std::vector<ShownButton> out;
    for (int kind = 0; kind < tblButton2::kKinds; ++kind) {
        tblButton2* button = action->actionButton(kind);
        // These buttons are reported as not blinking, without being asked.
        if (button && button->isVisible()) out.push_back(shown(kind, *button, false));
    }
    return out;
}

std::vector<ShownOption> ButtonTable::options() const {
    std::vector<ShownOption> out;
    // The key is the pair of tile and action code, so the map's order is not the order on the
    // table; the sort by index below restores that.
    for (const auto& [key, option] : claims->options()) {
        if (!option->isVisible()) continue;
        int x = 0, y = 0;
        float depth = 0.0f;
        option->getPosition(x, y, depth);
        out.push_back({key.first, key.second, option->getIndex(), option->getCount(), x, y});
    }
    std::sort(out.begin(), out.end(), [](const ShownOption& a, const ShownOption& b) { return a.index < b.index; });
    return out;
}

bool ButtonTable::tingOptionShown() const { return claims->tingOption() && claims->tingOption()->isVisible(); }
