/*
 * Declares an in-memory host whose answers a test sets through public fields and whose records it
 * reads back from others. FakeHost owns five managers; the info and service managers hand out the
 * objects they own by name, while the connection, registry and dispatcher keep what they are
 * given. Requests with no field behind them get a fixed answer, an empty model or null. What is
 * sent or posted is stored and goes no further, so a test inspects it after the call.
 */
#pragma once
// Small host objects for the tests and the benchmarks: installed for the
// lifetime of a FakeHost, each recording what the module asked of it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vtl/ActiveSession.h"
#include "vtl/ConfigInfo.h"
#include "vtl/ConnectionManager.h"
#include "vtl/EventDispatcher.h"
#include "vtl/FileService.h"
#include "vtl/GlobalUI.h"
#include "vtl/InfoManager.h"
#include "vtl/LobbyInfo.h"
#include "vtl/MessageService.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/NetInfo.h"
#include "vtl/ServiceManager.h"
#include "vtl/StartupInfo.h"
#include "vtl/UserInfo.h"

namespace fakes {

// A user who is logged in from the start and whose join, observe and register requests succeed
// without changing the session list. A test that expects a new session adds it with setSessions().
class FakeUserInfo : public vtl::UserInfo {
public:
    std::vector<SafePtr<vtl::ActiveSession>> sessions;
    // Plain pointers in call order, repeats included. They hold no reference, so compare them with
    // sessions the test still owns.
    std::vector<vtl::ActiveSession*> released;
    int syncCount = 0;
    std::wstring nickname = L"me";

    // Replaces the session list and tells the views, as the host does.
    void setSessions(std::vector<SafePtr<vtl::ActiveSession>> list);

    // Overwrites whatever the caller had in out with a copy of the list; the copied pointers still
    // lead to the same session objects.
    void getSessions(std::vector<SafePtr<vtl::ActiveSession>>& out) override { out = sessions; }
    // Counts the request only; the views are not told until the test calls setSessions().
    void syncSessions() override { ++syncCount; }
    void releaseSession(vtl::ActiveSession* session) override { released.push_back(session); }
    std::wstring getNickname() override { return nickname; }
    int64_t getUserId() override { return 1; }
    int64_t getToken() override { return 0; }
    int32_t getLevel() override { return 0; }
    std::wstring getLoginName() override { return nickname; }
    int32_t getLoginState() override { return 3; }
    bool isLoggedIn() override { return true; }
    bool login(const std::wstring&, const std::wstring&, int) override { return true; }
    bool logout() override { return true; }
    bool joinGame(int32_t) override { return true; }
    bool observeGame(int32_t, int64_t, int32_t) override { return true; }
    bool registerTournament(int32_t) override { return true; }
    bool unregisterTournament(int32_t) override { return true; }
    bool observeTournament(int32_t, int64_t, int32_t) override { return true; }
    int32_t requestAccount(int32_t) override { return -1; }
    int32_t getAccountSerial(int32_t) override { return -1; }
    int32_t getAccountState(int32_t) override { return 1; }
    int64_t getBalance(int32_t) override { return 0; }
    SafePtr<vtl::MyRankEntry> getMyRankEntry(int32_t, int32_t) override { return {}; }
};

// Lobby data looked up by id in maps the test fills. List and ranking requests ignore their
// arguments and return a new empty model each time, so two calls never give the same object.
class FakeLobbyInfo : public vtl::LobbyInfo {
public:
    // Null until a test sets it, and handed out as it is.
    SafePtr<vtl::SystemMessageModel> systemMessages;
    std::map<int32_t, SafePtr<vtl::GameTypeRecord>> gameTypes;
    std::map<int32_t, SafePtr<vtl::TournamentRecord>> tournaments;
    // Filled on demand by getTournamentInfo(), unlike the two maps above, where an unknown id
    // gives null and adds nothing.
    std::map<int32_t, SafePtr<vtl::TournamentInfoModel>> tournamentInfos;

    SafePtr<vtl::SystemMessageModel> getSystemMessages() override { return systemMessages; }
    SafePtr<vtl::GameTypeRecord> getGameType(int32_t id) override { return find(gameTypes, id); }
    SafePtr<vtl::GameTypeListModel> getGameTypeList(int32_t, int32_t, int32_t, int32_t) override {
        return SafePtr<vtl::GameTypeListModel>(new vtl::GameTypeListModel);
    }
    SafePtr<vtl::TournamentListModel> getTournamentList(int32_t, int32_t,
                                                        const vtl::TournamentQuery&) override {
        return SafePtr<vtl::TournamentListModel>(new vtl::TournamentListModel);
    }
    SafePtr<vtl::TournamentRecord> getTournament(int32_t id) override { return find(tournaments, id); }
    SafePtr<vtl::TournamentRecord> getTournamentBySeries(int32_t, int32_t) override { return {}; }
    SafePtr<vtl::TournamentInfoModel> getTournamentInfo(int32_t id) override;
    SafePtr<vtl::TournamentInfoModel> getSeriesInfo(int32_t, int32_t) override {
        return SafePtr<vtl::TournamentInfoModel>(new vtl::TournamentInfoModel);
    }
    bool getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t, int32_t) override {
        // Clears the caller's pointer as well as returning false, so an earlier type is not
        // mistaken for the answer.
        type.reset();
        return false;
    }
    SafePtr<vtl::TournamentState> getTournamentSummary(int32_t) override { return {}; }
    SafePtr<vtl::PlayerEntry> getPlayerEntry(int32_t, int16_t) override { return {}; }
    SafePtr<vtl::SeriesRankingModel> getRanking(int32_t) override {
        return SafePtr<vtl::SeriesRankingModel>(new vtl::SeriesRankingModel);
    }
    SafePtr<vtl::RankingRowsModel> getRankingRows(int32_t, int32_t, int32_t) override {
        return SafePtr<vtl::RankingRowsModel>(new vtl::RankingRowsModel);
    }
    SafePtr<vtl::FinalTableModel> getFinalTable(int32_t) override {
        return SafePtr<vtl::FinalTableModel>(new vtl::FinalTableModel);
    }

private:
    // Shared by maps of different record types: the return type is the map's own pointer type, and
    // its default value, null, stands for an unknown id. Taking the map as const rules out
    // operator[], which would insert an entry.
    template <class Map>
    static typename Map::mapped_type find(const Map& map, int32_t id) {
        auto it = map.find(id);
        return it == map.end() ? typename Map::mapped_type() : it->second;
    }
};

// Settings by key. A key missing from the maps yields the caller's default, so a test stores only
// the settings it cares about.
class FakeConfigInfo : public vtl::ConfigInfo {
public:
    std::map<std::string, bool> bools;
    std::map<std::string, std::wstring> strings;
    bool getBool(const std::string& key, bool def) override;
    std::wstring getString(const std::string& key, const std::wstring& def) override;
    bool isAnimationOn() override { return true; }
    bool isSoundOn() override { return soundOn; }
    void setSoundOn(bool on) override { soundOn = on; }
    // Written by setSoundOn() and read by isSoundOn(); it is separate from bools, so a sound key
    // stored there does not change it.
    bool soundOn = true;
};

class FakeStartupInfo : public vtl::StartupInfo {
public:
    int32_t consoles = 0, consoleViews = 0, frameViews = 0;
    int32_t getConsoleCount() override { return consoles; }
    int32_t getConsoleViewCount() override { return consoleViews; }
    int32_t getFrameViewCount() override { return frameViews; }
};

class FakeNetInfo : public vtl::NetInfo {
public:
    std::wstring getServerAddress() override { return L"main"; }
    bool isConnected() override { return true; }
    std::string getSubject() override { return "test"; }
    int32_t getNetLevel() override { return 1; }
    // The host clock's seconds unless a test sets the service's own time.
    int64_t getCurrentTime() override;
    // Empty means the clock is used. A stored 0 is still a set time and is returned as 0.
    std::optional<int64_t> serviceTime;
};

// Records message boxes instead of opening them, so a call returns at once and no answer is given
// until the test uses the stored callback.
class FakeGlobalUI : public vtl::GlobalUI {
public:
    struct Box {
        std::wstring text, caption;
        int buttons, seconds;
        // Holds a reference, so the callback outlives the call that asked for the box and can be
        // run later.
        SafePtr<vtl::MessageBoxCallback> callback;
    };
    std::vector<Box> boxes;
    void showMessageBox(wxWindow*, const std::wstring& text, const std::wstring& caption,
                        int buttons, int seconds, bool, vtl::MessageBoxCallback* callback) override {
        // The parent window and the unnamed flag are not recorded.
        boxes.push_back({text, caption, buttons, seconds, callback});
    }
    void openPage(const std::wstring&) override {}
    bool getUrl(std::wstring& url, const std::wstring&) override {
        url.clear();
        return false;
    }
    wxBitmap* loadBitmap(const std::string&, const std::string&, int) override { return nullptr; }
};

// Finds the info objects by exact name; an unknown name gives null. The pointers lead to members,
// so they are valid only while this manager lives.
class FakeInfoManager : public vtl::InfoManager {
public:
    // Held through a counted pointer, unlike the other info objects, so a reference taken and
    // dropped by the module does not delete it.
    SafePtr<FakeUserInfo> user{new FakeUserInfo};
    // False makes the lookup of "UserInfo" return null while the user object stays in place, so a
    // test can switch it off and on again.
    bool withUser = true;
    FakeLobbyInfo lobby;
    FakeConfigInfo config;
    FakeStartupInfo startup;
    FakeNetInfo net;
    FakeGlobalUI globalUI;
    vtl::Info* getInfo(const std::string& name, int flag) override;
};

class FakeMessageService : public vtl::MessageService {
public:
    // While true, createMessage() returns null, which lets a test take the caller's path for a
    // message that could not be made.
    bool fail = false;
    SafePtr<vtl::Message> createMessage(int16_t type) override {
        return fail ? SafePtr<vtl::Message>() : SafePtr<vtl::Message>(new vtl::Message(type));
    }
};

class FakeFileService : public vtl::FileService {
public:
    std::string logDir, gameLogDir;
    std::string getLogDir() override { return logDir; }
    std::string getGameLogDir() override { return gameLogDir; }
};

class FakeServiceManager : public vtl::ServiceManager {
public:
    FakeMessageService messages;
    FakeFileService files;
    // False hides the file service from getService(); the message service is still found.
    bool withFiles = true;
    vtl::Service* getService(const std::string& name, int) override;
};

// Keeps messages in the order they were sent, each with its address, and reports success for each
// one.
class FakeConnection : public vtl::Connection {
public:
    struct Sent {
        // A reference, not a copy: a message changed after sending shows the change here too.
        SafePtr<vtl::Message> message;
        std::wstring address;
    };
    std::vector<Sent> sent;
    bool send(vtl::Message* message, const std::wstring& address) override {
        sent.push_back({message, address});
        return true;
    }
};

class FakeConnectionManager : public vtl::ConnectionManager {
public:
    FakeConnection connection;
    vtl::Connection* getConnection() override { return &connection; }
};

class FakeModuleRegistry : public vtl::ModuleRegistry {
public:
    // The references held here keep a factory alive until it is unregistered or the registry is
    // destroyed.
    std::map<std::string, SafePtr<vtl::ModuleFactory>> factories;
    std::vector<vtl::ModuleFactory*> unregistered;
    bool registerFactory(vtl::ModuleFactory* factory, const std::string& key) override;
    // Removes one entry per call, the first in key order. A factory registered under "a" and "b"
    // loses "a" first and needs a second call for "b"; false means it was not found.
    bool unregisterFactory(vtl::ModuleFactory* factory) override;
};

class FakeEventDispatcher : public vtl::EventDispatcher {
public:
    // Events wait here undelivered; a test that needs their effect has to handle them itself.
    std::vector<SafePtr<vtl::Event>> posted;
    void postEvent(vtl::Event* event) override { posted.push_back(event); }
};

// Every host object a session needs, installed while it lives.
struct FakeHost {
    FakeHost();
    ~FakeHost();
    // The host's table stores the addresses of this object's members, and a copy's destructor
    // would empty the slots while the original still lives.
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // Reaches the user object even when withUser is false, so a test can prepare it first.
    FakeUserInfo& user() { return *infos.user; }

    FakeServiceManager services;
    FakeConnectionManager connections;
    FakeModuleRegistry registry;
    FakeEventDispatcher dispatcher;
    FakeInfoManager infos;
};

// A session record as the host makes it; ring kinds get a ring-game record
// of the game type, tournament kinds a tournament record with it.
SafePtr<vtl::ActiveSession> makeSession(int32_t kind, int32_t stateCode, int32_t gameTypeId = 7,
                                        int32_t tourId = 0, int32_t seriesId = 0);

}  // namespace fakes
