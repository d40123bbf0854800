/*
 * Gives the text forms of client actions, with the name looked up by category and the object told
 * apart by its address.
 */
#include "model/ClientAction.h"

#include <sstream>

// kNames is indexed by the category's value, so its order must follow the enum; 10 is past its
// last entry and gives the fallback text.
const char* getClientActionName(int32_t category) {
    static const char* const kNames[] = {
        "CAT_ACK",     "CAT_REBUY", "CAT_CHAT",   "CAT_NEWGAME", "CAT_GAMEOVER",
        "CAT_WAITINGACK", "CAT_TIMEOUT", "CAT_SYNC", "CAT_SYSMSG", "CAT_GAMEOVER_CONFIRM",
    };
    if (category < 0 || category >= static_cast<int32_t>(sizeof kNames / sizeof kNames[0]))
        return "Invalid Client Action";
    return kNames[category];
}

std::string objectIdentifier(const void* object) {
    std::ostringstream out;
    out << object;
    return out.str();
}

std::string ClientAction::toString() const {
    std::string text = getClientActionName(category_);
    text += ", origin = ";
    text += static_cast<char>(origin_);
    text += "(" + objectIdentifier(this) + ")\n";
    return text;
}
