#pragma once
#include <string>

#include "vtl/Host.h"

namespace vtl {

// Base of the informations the info manager hands out.
class Info {
public:
    virtual ~Info() = default;
};

// Host object 0x1937; always there.
class InfoManager : public HostObject {
public:
    // "NetInfo", "ConfigInfo", "GlobalUI", "UserInfo", "LobbyInfo" or
    // "StartupInfo". Flag 1 makes the info when it does not exist yet, so that
    // the answer is never null; flag 0 (used for "UserInfo") only looks and may
    // answer null. Null for an unknown name. The host keeps ownership; the
    // counted "UserInfo" may be held by a SafePtr as well.
    virtual Info* getInfo(const std::string& name, int flag) = 0;

    template <class T>
    T* getInfoAs(const std::string& name, int flag) {
        return dynamic_cast<T*>(getInfo(name, flag));
    }
};

}  // namespace vtl
