#include "vtl/LobbyRequest.h"

namespace vtl {

// Out of line, so that the type's identity lives in the host library alone.
LobbyRequest::~LobbyRequest() = default;

}  // namespace vtl
