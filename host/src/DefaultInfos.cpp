/*
 * Answers questions about network, configuration, user, lobby and startup while no host does. One
 * manager holds an object for each subject and hands it out by name; the objects reply at once
 * with empty, zero, null or caller-given values and send nothing. Requests that would need a host
 * are logged and refused, so calling code can run its usual paths and meet an ordinary failure.
 * The sound switch is the one setting that callers can change here.
 */
#include "DefaultInfos.h"

#include <atomic>

#include "vtl/ConfigInfo.h"
#include "vtl/GlobalUI.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/NetInfo.h"
#include "vtl/StartupInfo.h"
#include "vtl/Time.h"
#include "vtl/UserInfo.h"

namespace vtl {

namespace {

// Describes a connection that is down. Only the time is a real answer, and it is in whole seconds,
// not milliseconds.
class DefaultNetInfo : public NetInfo {
public:
    std::wstring getServerAddress() override { return std::wstring(); }
    bool isConnected() override { return false; }
    std::string getSubject() override { return std::string(); }
    int32_t getNetLevel() override { return 0; }
    // No service to ask: the host clock.
    int64_t getCurrentTime() override { return Time::now().getSeconds(); }
};

// Lookups ignore the key and return the caller's def, so two callers asking for one key with
// different defaults get different answers.
class DefaultConfigInfo : public ConfigInfo {
public:
    bool getBool(const std::string&, bool def) override { return def; }
    std::wstring getString(const std::string&, const std::wstring& def) override { return def; }
    bool isAnimationOn() override { return true; }
    bool isSoundOn() override { return soundOn_.load(); }
    void setSoundOn(bool on) override { soundOn_.store(on); }

private:
    // Atomic, so that one thread can set the switch while another reads it without a lock.
    std::atomic<bool> soundOn_{true};
};

// Shows nothing and returns at once. A caller of showMessageBox must not wait for its callback to
// be run, nor use the callback afterwards unless it holds a reference of its own.
class DefaultGlobalUI : public GlobalUI {
public:
    void showMessageBox(wxWindow*, const std::wstring& text, const std::wstring& caption, int,
                        int, bool, MessageBoxCallback* callback) override {
        // Nobody can answer a box that is not shown: the handler is released
        // without a result, as the host would after its answer.
        SafePtr<MessageBoxCallback> released(callback);
        VTL_LOG(kLogInfo) << "Message box not shown without a host: " << caption << ": " << text;
    }
    void openPage(const std::wstring& key) override {
        VTL_LOG(kLogInfo) << "Page not opened without a host: " << key;
    }
    // The url is emptied as well as false returned, so a caller that reuses its string does not go
    // on with an earlier address.
    bool getUrl(std::wstring& url, const std::wstring&) override {
        url.clear();
        return false;
    }
    wxBitmap* loadBitmap(const std::string&, const std::string&, int) override { return nullptr; }
};

// A user who is not logged in: texts are empty, ids and levels are 0, and requests such as login
// or joinGame end in notSent().
class DefaultUserInfo : public UserInfo {
public:
    // Cleared rather than left alone, or a vector the caller reuses would keep the sessions of an
    // earlier call.
    void getSessions(std::vector<SafePtr<ActiveSession>>& sessions) override { sessions.clear(); }
    void syncSessions() override {}
    void releaseSession(ActiveSession*) override {}

    std::wstring getNickname() override { return std::wstring(); }
    int64_t getUserId() override { return 0; }
    int64_t getToken() override { return 0; }
    int32_t getLevel() override { return 0; }
    std::wstring getLoginName() override { return std::wstring(); }
    int32_t getLoginState() override { return 0; }  // no login server
    bool isLoggedIn() override { return false; }

    bool login(const std::wstring&, const std::wstring&, int) override { return notSent("login"); }
    bool logout() override { return notSent("logout"); }
    bool joinGame(int32_t) override { return notSent("join"); }
    bool observeGame(int32_t, int64_t, int32_t) override { return notSent("observe"); }
    bool registerTournament(int32_t) override { return notSent("register"); }
    bool unregisterTournament(int32_t) override { return notSent("unregister"); }
    bool observeTournament(int32_t, int64_t, int32_t) override { return notSent("tobserve"); }

    int32_t requestAccount(int32_t) override { return -1; }
    int32_t getAccountSerial(int32_t) override { return -1; }
    int32_t getAccountState(int32_t) override { return 0; }
    // A balance of -1 cannot be mistaken for that of an account holding 0.
    int64_t getBalance(int32_t) override { return -1; }

    SafePtr<MyRankEntry> getMyRankEntry(int32_t, int32_t) override { return SafePtr<MyRankEntry>(); }

private:
    // The common end of the requests: its false becomes their result, and the given word tells
    // them apart in the log.
    static bool notSent(const char* request) {
        VTL_LOG(kLogInfo) << "Warning!!!No host, " << request << " request not sent";
        return false;
    }
};

// A lobby with nothing in it. Single records, summaries, player entries and the system messages
// come back as null, while game type and tournament lists, infos, rankings and tables come back as
// newly made models. Callers must therefore test the first kind for null; the second kind is made
// anew on each call, so changing one does not affect the next answer.
class DefaultLobbyInfo : public LobbyInfo {
public:
    SafePtr<SystemMessageModel> getSystemMessages() override { return nullptr; }

    SafePtr<GameTypeRecord> getGameType(int32_t) override { return nullptr; }
    SafePtr<GameTypeListModel> getGameTypeList(int32_t from, int32_t to, int32_t,
                                               int32_t) override {
        // The requested range is written into the list although no game type is added, so the
        // answer still tells which request it belongs to.
        SafePtr<GameTypeListModel> list(new GameTypeListModel);
        list->setFrom(from);
        list->setTo(to);
        return list;
    }
    SafePtr<TournamentListModel> getTournamentList(int32_t, int32_t,
                                                   const TournamentQuery&) override {
        return SafePtr<TournamentListModel>(new TournamentListModel);
    }

    SafePtr<TournamentRecord> getTournament(int32_t) override { return nullptr; }
    SafePtr<TournamentRecord> getTournamentBySeries(int32_t, int32_t) override { return nullptr; }

    SafePtr<TournamentInfoModel> getTournamentInfo(int32_t) override {
        return SafePtr<TournamentInfoModel>(new TournamentInfoModel);
    }
    SafePtr<TournamentInfoModel> getSeriesInfo(int32_t, int32_t) override {
        return SafePtr<TournamentInfoModel>(new TournamentInfoModel);
    }
    // The caller's pointer is reset along with the false result, so no state from an earlier call
    // stays in it.
    bool getTournamentType(SafePtr<TournamentState>& type, int32_t, int32_t) override {
        type.reset();
        return false;
    }
    SafePtr<TournamentState> getTournamentSummary(int32_t) override { return nullptr; }
    SafePtr<PlayerEntry> getPlayerEntry(int32_t, int16_t) override { return nullptr; }

    // The id asked for is put into the model, as getRankingRows and getFinalTable do too; the two
    // info lookups set none.
    SafePtr<SeriesRankingModel> getRanking(int32_t seriesId) override {
        SafePtr<SeriesRankingModel> ranking(new SeriesRankingModel);
        ranking->setSeriesID(seriesId);
        return ranking;
    }
    SafePtr<RankingRowsModel> getRankingRows(int32_t tourId, int32_t, int32_t) override {
        SafePtr<RankingRowsModel> rows(new RankingRowsModel);
        rows->setTournamentId(tourId);
        return rows;
    }
    SafePtr<FinalTableModel> getFinalTable(int32_t tourId) override {
        SafePtr<FinalTableModel> table(new FinalTableModel);
        table->setTourID(tourId);
        return table;
    }
};

class DefaultStartupInfo : public StartupInfo {
public:
    int32_t getConsoleCount() override { return 0; }
    int32_t getConsoleViewCount() override { return 0; }
    int32_t getFrameViewCount() override { return 0; }
};

// Finds its objects by exact, case-sensitive name; the number passed along plays no part, and an
// unknown name gives null. The pointers are lent: the manager keeps the objects, so callers must
// not delete them.
class DefaultInfoManager : public InfoManager {
public:
    Info* getInfo(const std::string& name, int) override {
        if (name == "NetInfo") return &net_;
        if (name == "ConfigInfo") return &config_;
        if (name == "GlobalUI") return &globalUI_;
        if (name == "UserInfo") return user_.get();
        if (name == "LobbyInfo") return &lobby_;
        if (name == "StartupInfo") return &startup_;
        return nullptr;
    }

private:
    DefaultNetInfo net_;
    DefaultConfigInfo config_;
    DefaultGlobalUI globalUI_;
    // Counted: callers hold it by SafePtr; this reference keeps it alive.
    SafePtr<DefaultUserInfo> user_{new DefaultUserInfo};
    DefaultLobbyInfo lobby_;
    DefaultStartupInfo startup_;
};

}  // namespace

// Built on the first call. C++ lets one thread build a local static while others wait, so all
// callers get the same manager.
InfoManager* defaultInfoManager() {
    // Never destroyed: statics of a module may still ask for it at unload.
    static InfoManager* manager = new DefaultInfoManager;
    return manager;
}

}  // namespace vtl
