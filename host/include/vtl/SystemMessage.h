#pragma once
#include <cstdint>
#include <string>

#include "vtl/ModelView.h"
#include "vtl/Property.h"

namespace vtl {

// The lobby's current system message; every new message is an update.
class SystemMessageModel : public Model {
    // 1 and above once a message has arrived.
    VTL_PROPERTY(int32_t, MsgId, 0)
    VTL_PROPERTY(char, Type, 0)
    VTL_PROPERTY(int32_t, AlterTime, 0)  // minutes since 1970-01-01 00:00 UTC
    VTL_PROPERTY(char, Priority, 0)
    VTL_PROPERTY(char, Status, 0)
    VTL_PROPERTY(std::wstring, Content)
};

}  // namespace vtl
