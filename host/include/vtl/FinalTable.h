#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/ModelView.h"
#include "vtl/Property.h"

namespace vtl {

struct FinalTableEntry {
    std::wstring name;
    int64_t chips = 0;
};

using FinalTableList = std::vector<FinalTableEntry>;

// The lobby's final table of a tournament: 11 entries for an 8-seat table
// (8 first-round seats, 2 next-round, the champion), 21 for a 16-seat table.
class FinalTableModel : public Model {
    VTL_PROPERTY(int32_t, TourID, 0)
    VTL_PROPERTY(bool, Ready, false)
    VTL_PROPERTY(FinalTableList, Entries)
};

}  // namespace vtl
