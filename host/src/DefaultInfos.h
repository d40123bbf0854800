#pragma once
#include "vtl/InfoManager.h"

namespace vtl {

// The information manager that answers while no host has installed its own:
// default configuration, no connection, an empty user and lobby, no windows
// asked for, and a global UI that logs instead of showing.
InfoManager* defaultInfoManager();

}  // namespace vtl
