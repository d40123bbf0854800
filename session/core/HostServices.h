#pragma once
#include <string>

#include "vtl/Message.h"

namespace vtl {
class ConfigInfo;
class FileService;
class LobbyInfo;
class ModuleRegistry;
class NetInfo;
class StartupInfo;
class UserInfo;
}  // namespace vtl

// The host's services as the sessions reach them; each is null when the
// host has not installed it.
vtl::UserInfo* hostUserInfo();
vtl::LobbyInfo* hostLobbyInfo();
vtl::ConfigInfo* hostConfigInfo();
vtl::StartupInfo* hostStartupInfo();
vtl::NetInfo* hostNetInfo();
vtl::FileService* hostFileService();
vtl::ModuleRegistry* hostModuleRegistry();

// Sends the message over the host's connection; false (logged) when there is
// no connection or it did not go out.
bool sendToServer(vtl::Message& message, const std::wstring& serverAddress);
