/*
 * Looks up host objects by id: an installed object wins, and an id without one falls through to
 * the default.
 */
#include "vtl/Host.h"

#include <map>
#include <mutex>

namespace vtl {

HostObject* defaultHostObject(int id);  // DefaultHostObjects.cpp

namespace {
std::mutex g_hostMutex;
std::map<int, HostObject*>& installed() {
    static std::map<int, HostObject*> objects;
    return objects;
}
}  // namespace

HostObject* invoke(int id) {
    {
        std::lock_guard<std::mutex> lock(g_hostMutex);
        auto it = installed().find(id);
        if (it != installed().end()) return it->second;
    }
    // The lock is released by now, so code behind the default can call invoke again without
    // deadlocking.
    return defaultHostObject(id);
}

void installHostObject(int id, HostObject* object) {
    std::lock_guard<std::mutex> lock(g_hostMutex);
    if (object)
        installed()[id] = object;
    else
        installed().erase(id);
}

}  // namespace vtl
