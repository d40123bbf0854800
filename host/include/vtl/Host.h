#pragma once

namespace vtl {

// Ids of the host objects.
enum HostObjectId {
    kServiceManager = 0x401,
    kConnectionManager = 0x707,
    kModuleRegistry = 0x918,
    kEventDispatcher = 0x1840,
    kInfoManager = 0x1937,
    kResourceManager = 0x1949,
};

class HostObject {
public:
    virtual ~HostObject() = default;
};

// The host object of that id. 0x401, 0x918 and 0x1840 may be null; for
// 0x707, 0x1937 and 0x1949 a built-in default answers while no host has
// installed its own (no connection, default configuration, no resources).
HostObject* invoke(int id);

// Host side: installs (or, with null, removes) the object of an id. The host
// keeps ownership.
void installHostObject(int id, HostObject* object);

template <class T>
T* invokeAs(int id) {
    return dynamic_cast<T*>(invoke(id));
}

}  // namespace vtl
