#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/PlayerOption.h"
#include "table/view/TableBuilder.h"

class tblOption;
class tblTingOption;
struct SeatFacts;

// The claims offered to the user (in the options slot) and the waits of the
// ting choice under the hovered hand tile (in the ting-option slot).
class ClaimOptionsBuilder : public TableBuilder {
public:
    static constexpr size_t kMaxOptions = 5;
    // Claim options by (tile, action code).
    using OptionKey = std::pair<uint16_t, int32_t>;

    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    tblOption* option(uint16_t tile, int32_t action) const;
    const std::map<OptionKey, tblOption*>& options() const { return options_; }
    tblTingOption* tingOption() const { return ting_; }

    // The claims to show, in the order offered: every option but the win;
    // none while the seat cannot claim now.
    static std::vector<PlayerOptionPtr> claimsToShow(const SeatFacts& seat);

private:
    void buildOptions();
    void buildTingOption();

    std::map<OptionKey, tblOption*> options_;
    tblTingOption* ting_ = nullptr;
};
