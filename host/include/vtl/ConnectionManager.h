#pragma once
#include <string>

#include "vtl/Host.h"
#include "vtl/Message.h"

namespace vtl {

// The host's network connection to the service's servers.
class Connection {
public:
    virtual ~Connection() = default;
    // Sends the message to the server of that address; false when it did not
    // go out. The caller keeps its reference.
    virtual bool send(Message* message, const std::wstring& serverAddress) = 0;
};

// Host object 0x707; always there.
class ConnectionManager : public HostObject {
public:
    // Never null; the host keeps ownership.
    virtual Connection* getConnection() = 0;
};

}  // namespace vtl
