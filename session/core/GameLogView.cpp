/*
 * Keeps a text log of the rounds, driven by the updates of the GameClient it observes. A client
 * action opens the file, adds a chat line or the game-over record, or ends the log, and a model
 * step adds the last player action. openLog begins a file with a heading and a dump of the model,
 * and later lines are written only while the log is open. Text goes out through write, which
 * escapes it and reports a failure once.
 */
#include "session/core/GameLogView.h"

#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "model/TimeText.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/RoundActions.h"
#include "vtl/FileService.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/Time.h"

namespace {

int32_t gameTypeIdForLog(const vtl::ActiveSession* session) {
    auto record = session ? session->getGameTypeRecord() : SafePtr<vtl::GameTypeRecord>();
    return record ? record->getGameTypeID() : -1;
}

int32_t tourIdForLog(const vtl::ActiveSession* session) {
    const auto* record = session ? session->getTournamentRecord().get() : nullptr;
    return record ? record->getTourID() : -1;
}

std::string now() { return formatLogTime(vtl::Time::now()); }

}  // namespace

GameLogView::~GameLogView() { closeLog(); }

GameClient* GameLogView::client() const { return dynamic_cast<GameClient*>(getModel()); }

void GameLogView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    GameClient* owner = client();
    if (!owner) return;
    const ClientAction* action = owner->getClientAction().get();
    // The client keeps its last action after announcing it, so without the flag test a later
    // update of another kind would log it a second time. The step check below stands apart because
    // one update may carry both flags.
    if ((flags & UPDATE_CLIENT_ACTION) && action) {
        switch (action->getCategory()) {
        case CAT_CHAT:
            if (auto* chat = dynamic_cast<const ChatAction*>(action)) writeChat(*chat);
            break;
        case CAT_NEWGAME:
            if (auto* newGame = dynamic_cast<const NewGameAction*>(action)) openLog(*newGame);
            break;
        case CAT_GAMEOVER: writeRecord(); break;
        case CAT_GAMEOVER_CONFIRM:
            if (auto* confirm = dynamic_cast<const GameOverConfirmAction*>(action)) writeEnd(*confirm);
            break;
        default: break;
        }
    }
    if (flags & GM_UPDATE_STEP) {
        const auto& model = owner->getGameModel();
        if (model && model->getLastAction()) writeAction(*model->getLastAction());
    }
}

void GameLogView::openLog(const NewGameAction& action) {
    GameClient* owner = client();
    if (!owner) return;
    const SessionInfoPtr info = owner->getSessionInfo();
    const bool reallyNew = action.getReallyNew() != 0;
    // If game 71 is already being logged, an action with getReallyNew 0 for it adds a recovery
    // mark and a fresh dump to the same file. If the log is closed or belongs to another game, a
    // new file is begun with the recovery heading instead.
    if (!reallyNew && isLogOpen() && info && info->GameID == gameID_) {
        write("\nGame Recovered At " + now() + "\n");
        writeDump(*owner);
        return;
    }
    closeLog();
    if (!owner->getGameModel() || !info) return;

    gameID_ = info->GameID;
    const bool created =
        vtl::createRecoverFile(file_, getGameLogDir(), std::to_string(gameID_), ".txt");
    fileName_ = file_.path();
    writeFailed_ = false;
    if (!created) {
        VTL_LOG(vtl::kLogError) << "Cannot open game log " << vtl::escapeForLog(fileName_);
        gameID_ = -1;
        return;
    }
    write((reallyNew ? "VIZ2 " : "VIZ2 --- Game Recovered At ") + now() + "\n");
    writeDump(*owner);
}

void GameLogView::writeDump(const GameClient& owner) {
    const auto& model = owner.getGameModel();
    if (!model) return;
    write(model->dumpForRecovery(gameTypeIdForLog(owner.getSession()),
                                 tourIdForLog(owner.getSession())) +
          "\n");
}

void GameLogView::writeAction(const PlayerAction& action) {
    if (isLogOpen()) write(formatClockTime(vtl::Time::now()) + " - " + action.toString() + "\n");
}

void GameLogView::writeChat(const ChatAction& chat) {
    if (!isLogOpen()) return;
    // Another player's text stays on its own line: it cannot forge one.
    write(formatClockTime(vtl::Time::now()) + " - P" + std::to_string(chat.getOrigin()) +
          " says " + vtl::escapeForLog(vtl::toAnsi(chat.getText())) + ".\n");
}

void GameLogView::writeRecord() {
    GameClient* owner = client();
    if (!isLogOpen() || !owner || !owner->getGameOverRecord()) return;
    write("\n\n" + owner->getGameOverRecord()->printRecord() + "\n");
}

void GameLogView::writeEnd(const GameOverConfirmAction& confirm) {
    if (!isLogOpen()) return;
    if (confirm.getConfirm())
        write("Game Result Confirmed.\n");
    else if (confirm.getResponding())
        write("Game Aborted.\n");
    else
        write("Game Maybe Aborted.\n");
    // The log is closed whichever line was written, so actions and chat that come later are
    // dropped until openLog runs again.
    closeLog();
}

void GameLogView::closeLog() {
    file_.close();
    gameID_ = -1;
}

void GameLogView::write(const std::string& text) {
    // No outside text may turn the lines around it.
    if (file_.write(vtl::escapeInvisibleMarks(text)) || writeFailed_) return;
    // Reached only at the first failed write of a file: if three writes in a row fail, one error
    // is logged, not three. Later writes are still tried, and openLog clears the mark for the next
    // file.
    writeFailed_ = true;
    VTL_LOG(vtl::kLogError) << "Cannot write game log " << vtl::escapeForLog(fileName_);
}

std::string GameLogView::getGameLogDir() {
    vtl::FileService* files = hostFileService();
    return files ? files->getGameLogDir() : std::string();
}
