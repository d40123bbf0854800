#pragma once
#include <cstdint>

#include "vtl/Message.h"
#include "vtl/ServiceManager.h"

namespace vtl {

// "MessageService": makes the host message objects of requests.
class MessageService : public Service {
public:
    // A new message of that type, or null when the host cannot make one.
    virtual SafePtr<Message> createMessage(int16_t type) = 0;
};

}  // namespace vtl
