#pragma once
#include <cstdint>
#include <string>

#include "vtl/ModelView.h"
#include "vtl/NewFile.h"

class ChatAction;
class GameClient;
class GameOverConfirmAction;
class NewGameAction;
class PlayerAction;

// Writes one text file per game of its client into the host's game-log
// folder: a header with the round as dealt, a line per applied action and
// chat line, the settlement and a closing line. A recovered game continues
// its open file or starts a "_recover" file. A file is only ever created new:
// whatever is at a name already (a file, a link, a FIFO, a folder) is left
// alone and the next recover name is taken.
class GameLogView : public vtl::View {
public:
    GameLogView() = default;
    ~GameLogView() override;

    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

    void openLog(const NewGameAction& action);
    void writeAction(const PlayerAction& action);
    void writeChat(const ChatAction& chat);
    void writeRecord();
    void writeEnd(const GameOverConfirmAction& confirm);

    bool isLogOpen() const { return file_.isOpen(); }
    // The game whose log is open; -1 when none.
    int64_t getGameID() const { return gameID_; }
    const std::string& getFileName() const { return fileName_; }

    // The host's game-log folder; "" without a file service.
    static std::string getGameLogDir();

private:
    GameClient* client() const;
    void closeLog();
    void writeDump(const GameClient& client);
    void write(const std::string& text);

    vtl::NewFile file_;
    // A file that failed a write is told once: a full disk fails every line.
    bool writeFailed_ = false;
    int64_t gameID_ = -1;
    std::string fileName_;
};
