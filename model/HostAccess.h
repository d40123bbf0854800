#pragma once
#include <cstdint>
#include <string>

#include "vtl/Message.h"

// A new request message of that type from the host's message service; null
// when the host has no service manager, no message service or no message.
vtl::MessagePtr createHostMessage(int16_t type);

// The logged-in user's nickname from the host's user information; empty when
// the host has none.
std::wstring userNickname();
