#pragma once
#include <cstdint>

#include "vtl/SafeReferenced.h"

namespace vtl {

// The payload of a notification to a host module by name ("lobby",
// "mahjong"): a command code and a value. The value may name an object of
// the module (a session, a view), so it is pointer-sized; whoever receives
// such a value checks that the object is still live before using it.
// Lives in the host library so that host and module share one type.
class LobbyRequest : public SafeReferenced {
public:
    LobbyRequest(int32_t code, intptr_t value) : code_(code), value_(value) {}
    ~LobbyRequest() override;

    int32_t getCode() const { return code_; }
    intptr_t getValue() const { return value_; }

private:
    int32_t code_;
    intptr_t value_;
};

}  // namespace vtl

using vtl::LobbyRequest;
