#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ClientAction.h"
#include "vtl/Message.h"

// The tournament's two lists (message 0xEF, fields 4 and 5) for the views.
class TourInfoListAction : public ClientAction {
public:
    struct EntryA {
        std::wstring text;       // entry field 1
        uint16_t value = 0;      // entry field 2
        uint16_t second = 0;     // entry field 5
        uint16_t third = 0;      // entry field 6
        int64_t amounts[3] = {}; // entry fields 3, 4 and 7
    };
    struct EntryB {
        std::wstring text;       // entry field 1
        int32_t first = 0;       // entry field 2
        int32_t second = 0;      // entry field 3
        std::wstring otherText;  // entry field 4
        int64_t amount = 0;      // entry field 5
    };

    TourInfoListAction() : ClientAction(kNoOrigin, CAT_TOUR_INFO_LIST) {}

    // Both lists, entry by entry in message order.
    static SafePtr<TourInfoListAction> fromMessage(const vtl::Message& message);

    std::string toString() const override { return std::string(); }

    std::vector<EntryA> listA;
    std::vector<EntryB> listB;
};
