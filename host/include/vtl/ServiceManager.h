#pragma once
#include <string>

#include "vtl/Host.h"

namespace vtl {

// Base of the services that the service manager hands out.
class Service {
public:
    virtual ~Service() = default;
};

// Host object 0x401; may be missing.
class ServiceManager : public HostObject {
public:
    // "MessageService", "FileService" or "SoundService" with flag 1; null when
    // the host has no such service. The host keeps ownership.
    virtual Service* getService(const std::string& name, int flag) = 0;

    template <class T>
    T* getServiceAs(const std::string& name, int flag) {
        return dynamic_cast<T*>(getService(name, flag));
    }
};

}  // namespace vtl
