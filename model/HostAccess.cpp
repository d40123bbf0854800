/*
 * Looks up the host's managers anew on each call and keeps no pointer between calls; each lookup
 * is tested before the next one uses it, so a gap anywhere in the chain ends in the empty result.
 */
#include "model/HostAccess.h"

#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/MessageService.h"
#include "vtl/ServiceManager.h"
#include "vtl/UserInfo.h"

vtl::MessagePtr createHostMessage(int16_t type) {
    auto* services = vtl::invokeAs<vtl::ServiceManager>(vtl::kServiceManager);
    if (!services) return vtl::MessagePtr();
    auto* messages = services->getServiceAs<vtl::MessageService>("MessageService", 1);
    return messages ? messages->createMessage(type) : vtl::MessagePtr();
}

std::wstring userNickname() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    if (!infos) return std::wstring();
    auto* user = infos->getInfoAs<vtl::UserInfo>("UserInfo", 0);
    return user ? user->getNickname() : std::wstring();
}
