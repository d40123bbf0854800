#pragma once
#include <cstdint>
#include <string>

#include "vtl/SafeReferenced.h"

// Categories of the items a game client hands to its views.
enum ClientActionCategory : int32_t {
    CAT_ACK = 0,
    CAT_REBUY = 1,
    CAT_CHAT = 2,
    CAT_NEWGAME = 3,
    CAT_GAMEOVER = 4,
    CAT_WAITINGACK = 5,
    CAT_TIMEOUT = 6,
    CAT_SYNC = 7,
    CAT_SYSMSG = 8,
    CAT_GAMEOVER_CONFIRM = 9,
    // The states' own categories; they have no printed name.
    CAT_TOUR_INFO_LIST = 10,
    CAT_AWARD = 15,
};

// "Invalid Client Action" for a category without a name.
const char* getClientActionName(int32_t category);

// An item for the views; its kinds say what happened.
class ClientAction : public vtl::SafeReferenced {
public:
    static constexpr uint8_t kNoOrigin = 0xFF;  // -1

    uint8_t getOrigin() const { return origin_; }
    int32_t getCategory() const { return category_; }

    // The category's name, ", origin = ", the origin as a character, then the
    // object's address in parentheses and a line end.
    virtual std::string toString() const;

protected:
    ClientAction(uint8_t origin, int32_t category) : origin_(origin), category_(category) {}

private:
    uint8_t origin_;
    int32_t category_;
};

using ClientActionPtr = SafePtr<ClientAction>;

// The hexadecimal address of an object, as the text forms identify objects.
std::string objectIdentifier(const void* object);
