#include "DefaultInfos.h"
#include "vtl/ConnectionManager.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

namespace vtl {

namespace {

// Sends nowhere: what the module asks to send before a host exists is logged
// and reported as not sent.
class DefaultConnection : public Connection {
public:
    bool send(Message* message, const std::wstring& serverAddress) override {
        VTL_LOG(kLogInfo) << "Warning!!!No connection, request not sent to \"" << serverAddress
                          << "\": " << (message ? message->toString() : std::string("no message"));
        return false;
    }
};

class DefaultConnectionManager : public ConnectionManager {
public:
    Connection* getConnection() override { return &connection_; }

private:
    DefaultConnection connection_;
};

// No module has resources without a host.
class DefaultResourceManager : public ResourceManager {
public:
    SafePtr<ModuleResource> getModuleResource(const std::string&, int) override {
        return SafePtr<ModuleResource>();
    }
};

// Never destroyed: statics of a module may still ask for them at unload.
HostObject* defaultConnectionManager() {
    static HostObject* manager = new DefaultConnectionManager;
    return manager;
}

HostObject* defaultResourceManager() {
    static HostObject* manager = new DefaultResourceManager;
    return manager;
}

}  // namespace

// The objects that must always be there answer while no host has installed
// its own; the service manager, module registry and event dispatcher may be
// missing and have no default.
HostObject* defaultHostObject(int id) {
    switch (id) {
        case kConnectionManager: return defaultConnectionManager();
        case kInfoManager: return defaultInfoManager();
        case kResourceManager: return defaultResourceManager();
        default: return nullptr;
    }
}

}  // namespace vtl
