/*
 * Finds the host's services by name through its managers and sends messages over its connection.
 * Nothing is cached, so each call reflects what the host has installed at that moment, and callers
 * must test for null each time.
 */
#include "session/core/HostServices.h"

#include "vtl/ConfigInfo.h"
#include "vtl/ConnectionManager.h"
#include "vtl/FileService.h"
#include "vtl/Host.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/NetInfo.h"
#include "vtl/ServiceManager.h"
#include "vtl/StartupInfo.h"
#include "vtl/UserInfo.h"

namespace {

template <class T>
T* info(const char* name, int flag) {
    // A missing manager and a missing entry both come out as null, so callers cannot tell them
    // apart.
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<T>(name, flag) : nullptr;
}

}  // namespace

vtl::UserInfo* hostUserInfo() { return info<vtl::UserInfo>("UserInfo", 0); }
vtl::LobbyInfo* hostLobbyInfo() { return info<vtl::LobbyInfo>("LobbyInfo", 1); }
vtl::ConfigInfo* hostConfigInfo() { return info<vtl::ConfigInfo>("ConfigInfo", 1); }
vtl::StartupInfo* hostStartupInfo() { return info<vtl::StartupInfo>("StartupInfo", 1); }
vtl::NetInfo* hostNetInfo() { return info<vtl::NetInfo>("NetInfo", 1); }

vtl::FileService* hostFileService() {
    // The file service is looked up in the service manager, not in the info manager used above.
    auto* services = vtl::invokeAs<vtl::ServiceManager>(vtl::kServiceManager);
    return services ? services->getServiceAs<vtl::FileService>("FileService", 1) : nullptr;
}

vtl::ModuleRegistry* hostModuleRegistry() {
    return vtl::invokeAs<vtl::ModuleRegistry>(vtl::kModuleRegistry);
}

// Makes one attempt only: a message that fails is neither queued nor retried here, so the caller
// must act on false.
bool sendToServer(vtl::Message& message, const std::wstring& serverAddress) {
    auto* connections = vtl::invokeAs<vtl::ConnectionManager>(vtl::kConnectionManager);
    vtl::Connection* connection = connections ? connections->getConnection() : nullptr;
    if (!connection) {
        VTL_LOG(vtl::kLogError) << "No connection to send " << message.toString();
        return false;
    }
    if (!connection->send(&message, serverAddress)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Message not sent " << message.toString();
        return false;
    }
    return true;
}
