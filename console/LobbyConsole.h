#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "console/ConsoleView.h"
#include "vtl/GameTypeRecord.h"
#include "vtl/LobbyLists.h"
#include "vtl/TournamentRecord.h"
#include "vtl/UserInfo.h"

class LobbyConsole;

// The lobby console's view on the host's user information: the user's
// logins and logouts go to the history, any change to the status.
class UserInfoConsoleView : public vtl::View {
public:
    explicit UserInfoConsoleView(LobbyConsole& owner) : vtl::View(true), owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void onAsynUpdate(uint32_t flags) override;

private:
    LobbyConsole& owner_;
};

// The lobby console's view on the lobby's tournament list.
class TournamentListConsoleView : public vtl::View {
public:
    explicit TournamentListConsoleView(LobbyConsole& owner) : vtl::View(true), owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void onAsynUpdate(uint32_t flags) override;

    static std::string formatTournament(const vtl::TournamentRecord& tournament);

private:
    LobbyConsole& owner_;
};

// The developer console of the lobby side: it shows the login state, the
// game types and the tournaments of the host's user and lobby models, and
// takes the commands that log in and out, join and observe games, register
// for tournaments and quit the client. It views a game-type list of the
// lobby; it lives until its window is closed.
class LobbyConsole : public ConsoleView {
public:
    explicit LobbyConsole(ConsoleOutput* output = nullptr);
    ~LobbyConsole() override;

    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void onAsynUpdate(uint32_t flags) override;
    void onAttachModel() override;
    void handleCommand(const std::string& line) override;

    static std::string formatGameType(const vtl::GameTypeRecord& info);
    static std::string formatGameTypeStat(const vtl::GameTypeStats& stats);

    // The status text: the login line, then the game types.
    std::string statusText() const;

private:
    // The game types of another id range.
    void viewGameTypes(int32_t from, int32_t to);
    void login(const std::string& user, const std::string& password);
    void logout();
    vtl::GameTypeListModel* gameTypes() const;

    SafePtr<vtl::UserInfo> userInfo_;
    SafePtr<vtl::GameTypeListModel> gameTypeList_;
    SafePtr<vtl::TournamentListModel> tournamentList_;
    std::unique_ptr<UserInfoConsoleView> userInfoView_;
    std::unique_ptr<TournamentListConsoleView> tournamentListView_;
};
