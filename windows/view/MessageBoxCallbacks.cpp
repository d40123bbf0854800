/*
 * Turns a box's answer into a call on the view's client, which is looked up afresh through the
 * weak view when the answer comes. Both handlers stop when that lookup gives null; answer 1 is the
 * first button.
 */
#include "windows/view/MessageBoxCallbacks.h"

#include "session/core/GameClient.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/view/GameClientView.h"

ViewBoxCallback::ViewBoxCallback(GameClientView* view) : view_(view) {}

GameClient* ViewBoxCallback::liveClient() const {
    return clientOfView(view_.get());
}

void LeaveTableCallback::onResult(int answer) {
    GameClient* client = liveClient();
    if (answer == 1 && client) client->releaseSession();
}

void AccountMailCallback::onResult(int answer) {
    GameClient* client = liveClient();
    if (!client) return;
    if (answer == 1)
        if (vtl::GlobalUI* ui = hostGlobalUI()) ui->openPage(L"AccountEnableMail");
    // Reached after answer 1 even when the host has no UI to open the page.
    client->releaseSession();
}
