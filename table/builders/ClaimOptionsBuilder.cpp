/*
 * Fills two slots from the same seat facts: the claim options while the ting choice is closed, and
 * the waits of the hovered tile while it is open. The tingOptionsShown flag keeps the two apart.
 * Widgets are made on first need, owned by the view and found again later, the claims by tile and
 * action.
 */
#include "table/builders/ClaimOptionsBuilder.h"

#include <memory>

#include "model/PlayerAction.h"
#include "table/TableClientView.h"
#include "table/builders/SeatFacts.h"
#include "table/view/tlbView.h"
#include "table/widgets/tblOption.h"
#include "table/widgets/tblTingOption.h"
#include "vtl/Log.h"

namespace {

constexpr uint16_t kNoTile = 0xFFFF;

}  // namespace

void ClaimOptionsBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::Options) buildOptions();
    else if (slot == BuilderSlot::TingOption) buildTingOption();
}

tblOption* ClaimOptionsBuilder::option(uint16_t tile, int32_t action) const {
    auto it = options_.find({tile, action});
    return it == options_.end() ? nullptr : it->second;
}

std::vector<PlayerOptionPtr> ClaimOptionsBuilder::claimsToShow(const SeatFacts& seat) {
    if (!seat.canMove() || !seat.hasOptions() || seat.tingOptionsShown || !seat.hand ||
        seat.handIsTing())
        return {};
    std::vector<PlayerOptionPtr> claims;
    for (const PlayerOptionPtr& option : seat.status->options)
        if (option && option->type != PAT_HU) claims.push_back(option);
    return claims;
}

void ClaimOptionsBuilder::buildOptions() {
    const std::vector<PlayerOptionPtr> claims = claimsToShow(readSeatFacts(clientView()));
    // Too many claims show none at all, not the first five.
    if (claims.size() > kMaxOptions) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "How can you have 5+ options !";
        return;
    }
    const int count = static_cast<int>(claims.size());
    for (int i = 0; i < count; ++i) {
        const PlayerOption& claim = *claims[i];
        tblOption*& shown = options_[{claim.tile, claim.type}];
        if (!shown) {
            shown = view().adopt(std::make_unique<tblOption>(claim));
            view().addHitObject(shown);
        }
        // Place and count are set at each build because a kept option can return in other company:
        // second of two now (index 1, count 2), alone later (index 0, count 1).
        shown->setIndex(i);
        shown->setCount(count);
        shown->setVisible(true);
    }
}

void ClaimOptionsBuilder::buildTingOption() {
    const SeatFacts seat = readSeatFacts(clientView());
    if (!seat.canMove() || !seat.hasTingOptions() || !seat.tingOptionsShown) return;
    const uint16_t hovered = seat.view->getHoveredTile();
    // The bound also keeps the cast to int16_t below from changing the value.
    if (hovered == kNoTile || hovered >= 144) return;
    TingOptionPtr choice = seat.status->findTingOption(static_cast<int16_t>(hovered));
    if (!choice) return;
    // One widget serves every hovered tile, so its waits are replaced at each build.
    if (!ting_) ting_ = view().adopt(std::make_unique<tblTingOption>());
    ting_->setOptions(choice->waits, choice->flags, choice->FAN);
    ting_->setVisible(true);
}
