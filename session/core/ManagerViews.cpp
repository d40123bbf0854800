/*
 * Passes the host's session and system message updates on to the game manager.
 */
#include "session/core/ManagerViews.h"

#include "session/core/GameManager.h"
#include "vtl/UserInfo.h"

void UserInfoView::onAsynUpdate(uint32_t flags) {
    // Updates without this bit are ignored.
    if (flags & vtl::UserInfo::SessionsChanged) manager_.onUserInfoUpdate();
}

void SystemMessageView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    manager_.broadcastSystemMessage();
}
