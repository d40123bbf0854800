/*
 * Adapters that forward session list changes and system messages from their sources to the game
 * manager.
 */
#include "session/ManagerViews.h"

#include "session/GameManager.h"
#include "vtl/UserInfo.h"

void UserInfoView::onAsynUpdate(uint32_t flags) {
    if (flags & vtl::UserInfo::SessionsChanged) manager_.onUserInfoUpdate();
}

void SystemMessageView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    manager_.broadcastSystemMessage();
}
