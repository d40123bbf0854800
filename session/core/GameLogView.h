#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "vtl/ModelView.h"

class ChatAction;
class GameClient;
class GameOverConfirmAction;
class NewGameAction;
class PlayerAction;

// Writes one text file per game of its client into the host's game-log
// folder: a header with the round as dealt, a line per applied action and
// chat line, the settlement and a closing line. A recovered game continues
// its open file or starts a "_recover" file; no file is ever overwritten.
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

    bool isLogOpen() const { return file_.is_open(); }
    // The game whose log is open; -1 when none.
    int64_t getGameID() const { return gameID_; }
    const std::string& getFileName() const { return fileName_; }

    // The host's game-log folder; "" without a file service.
    static std::string getGameLogDir();
    // The first of <id>.txt, <id>_recover.txt, <id>_recover1.txt ... that
    // does not exist yet.
    static std::string chooseFileName(const std::string& dir, int64_t gameID);

private:
    GameClient* client() const;
    void closeLog();
    void writeDump(const GameClient& client);
    void write(const std::string& text);

    std::ofstream file_;
    int64_t gameID_ = -1;
    std::string fileName_;
};
