/*
 * Answers the view's request to show a finished hand, either with a message box or with a result
 * frame that a timer shows later. One global factory object is registered at load, and the view
 * reaches showBalance through the DialogFactory interface.
 */
#include "dialogs/result/window/ResultWindows.h"

#include "dialogs/result/record/BalanceBuilder.h"
#include "dialogs/result/window/QXBalanceFrame2.h"
#include "session/core/GameClient.h"
#include "vtl/Display.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/MessageBoxes.h"

namespace {

constexpr int kNoResultText = 311;
constexpr int kNoResultCaption = 1;

ResultWindows g_resultWindows;
const DialogFactoryRegistration g_registration(&g_resultWindows);

}  // namespace

bool ResultWindows::showBalance(GameClientView& view, SessionInfo* session, GameOverRecord* record) {
    if (!session || !record) return false;
    QXMahjongFrame* tableFrame = view.getMahjongFrame();
    // The message box counts as the result shown, so this path returns true; false is left for a
    // null session or record.
    if (hasNoSettlement(*record)) {
        showTextBox(tableFrame, kNoResultText, kNoResultCaption, 1, -1);
        return true;
    }
    // Taken all the same: headless, the result is shown nowhere.
    if (!vtl::windowsAllowed("result window")) return true;
    GameClient* client = view.getGameClient();
    std::unique_ptr<BalanceInfo> result =
        buildBalanceInfo(*session, *record, view.getMySeat(), client ? client->getSession() : nullptr);
    // No smart pointer holds the frame, as wxWidgets frames are deleted through Destroy.
    auto* window = new QXBalanceFrame2(std::move(result), record, tableFrame, client);
    window->startShowTimer(kShowDelaySeconds);
    return true;
}
