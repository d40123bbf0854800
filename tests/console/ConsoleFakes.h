#pragma once
// What the console tests put around a console: an output that keeps every
// line, and a host whose user, lobby and user interface the tests set.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "console/ConsoleOutput.h"
#include "vtl/LobbyLists.h"

// Every output of a console, as it came.
class RecordingOutput : public ConsoleOutput {
public:
    void appendAction(const std::string& text) override { actions.push_back(text); }
    void appendStatus(const std::string& text) override {
        status = text;
        ++statusWrites;
    }
    std::vector<std::string> takeActions() {
        std::vector<std::string> out;
        out.swap(actions);
        return out;
    }

    std::vector<std::string> actions;
    std::string status;
    int statusWrites = 0;
};

// A user whose login state the test sets; every request is written down.
class ConsoleUser : public fakes::FakeUserInfo {
public:
    int32_t loginState = 1;
    bool loggedIn = false;
    std::wstring loginName = L"dev";
    std::vector<std::string> calls;

    std::wstring getLoginName() override { return loginName; }
    int32_t getLoginState() override { return loginState; }
    bool isLoggedIn() override { return loggedIn; }
    bool login(const std::wstring& user, const std::wstring& password, int flag) override;
    bool logout() override { return record("logout"); }
    bool joinGame(int32_t id) override { return record("join " + std::to_string(id)); }
    bool observeGame(int32_t id, int64_t session, int32_t flag) override;
    bool registerTournament(int32_t id) override { return record("register " + std::to_string(id)); }
    bool unregisterTournament(int32_t id) override { return record("unregister " + std::to_string(id)); }
    bool observeTournament(int32_t id, int64_t session, int32_t flag) override;

private:
    bool record(const std::string& call) {
        calls.push_back(call);
        return true;
    }
};

// A lobby that hands out the lists the test filled, and writes down what
// was asked of it.
class ConsoleLobby : public fakes::FakeLobbyInfo {
public:
    using Range = std::array<int32_t, 4>;  // from, to, first, second
    std::vector<Range> gameTypeRequests;
    std::map<std::pair<int32_t, int32_t>, SafePtr<vtl::GameTypeListModel>> gameTypeLists;
    SafePtr<vtl::TournamentListModel> tournaments{new vtl::TournamentListModel};
    std::vector<std::pair<int32_t, int32_t>> tournamentRequests;
    vtl::TournamentQuery tournamentQuery{};

    // The list of that range, made empty on first use.
    SafePtr<vtl::GameTypeListModel> list(int32_t from, int32_t to);

    SafePtr<vtl::GameTypeListModel> getGameTypeList(int32_t from, int32_t to, int32_t first,
                                                    int32_t second) override;
    SafePtr<vtl::TournamentListModel> getTournamentList(int32_t first, int32_t second,
                                                        const vtl::TournamentQuery& query) override;
};

// A connection whose state the test sets.
class ConsoleNet : public fakes::FakeNetInfo {
public:
    bool connected = true;
    std::string subject = "mj.example:9000 over tcp";
    bool isConnected() override { return connected; }
    std::string getSubject() override { return subject; }
};

class ConsoleInfos : public fakes::FakeInfoManager {
public:
    ConsoleInfos();
    ~ConsoleInfos() override;
    vtl::Info* getInfo(const std::string& name, int flag) override;

    SafePtr<ConsoleUser> consoleUser{new ConsoleUser};
    ConsoleLobby consoleLobby;
    ConsoleNet consoleNet;
    bool withGlobalUI = true;
};

// A game-type record and its statistics as the lobby keeps them.
vtl::GameTypeListEntry gameTypeEntry(int32_t id, const std::wstring& name, int32_t playing,
                                     uint16_t waiting);
