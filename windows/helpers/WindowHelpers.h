#pragma once
#include <cstdint>
#include <string>

#include "vtl/FlashContainer.h"
#include "vtl/LobbyRequest.h"

namespace vtl {
class Event;
}

// Small pieces every window of the module uses.

using vtl::FlashCall;

// The user-visible text of that id from the host's string table of the
// module ("mahjong"); empty when the host has no resources for the module.
std::wstring loadString(const std::string& module, const int& id);

// Posts the event through the host's event dispatcher; nothing when the host
// has none. The caller keeps its own reference across the call.
void postEvent(vtl::Event* event);

// The value in decimal ("-12").
std::wstring intToWString(int value);

// The seat's name for chat lines and result titles: texts 708 to 710 for
// seats 0 to 2, 711 for seat 3 and every other value.
std::wstring getSeatText(uint8_t seat);

// Asks a host module ("lobby", or "mahjong" itself) to do something: a
// LobbyRequest carried by a client-object notification.
void postLobbyRequest(const std::string& module, int32_t code, intptr_t value);
