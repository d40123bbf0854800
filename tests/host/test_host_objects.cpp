/*
 * Checks the objects the module asks its host for, and what answers when no host has put them in
 * place. Objects are looked up by id through invoke; some ids have a built-in default, others give
 * null, and installHostObject replaces or restores either kind. The infos are reached one step
 * further, by name through the info manager. The defaults are shared between tests, so a test that
 * changes one has to put it back. The last tests turn to the session and the list models, which
 * are made directly and need no host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vtl/ActiveSession.h"
#include "vtl/ConfigInfo.h"
#include "vtl/ConnectionManager.h"
#include "vtl/EventDispatcher.h"
#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/NetInfo.h"
#include "vtl/ResourceManager.h"
#include "vtl/ServiceManager.h"
#include "vtl/StartupInfo.h"
#include "vtl/UserInfo.h"

namespace {

using namespace vtl;

// Puts a host object in place for one test and takes it out again.
class Installed {
public:
    // Does not take ownership: the object has to outlive this guard, which is why the tests
    // declare it before the block that holds the guard.
    Installed(int id, HostObject* object) : id_(id) { installHostObject(id, object); }
    // Installing null takes the object out again, also when an assertion leaves the test early.
    ~Installed() { installHostObject(id_, nullptr); }

private:
    int id_;
};

// Only its address matters to the tests, which check that the lookup gives back this very object.
class FakeServiceManager : public ServiceManager {
public:
    Service* getService(const std::string&, int) override { return nullptr; }
};

class FakeConnectionManager : public ConnectionManager {
public:
    Connection* getConnection() override { return nullptr; }
};

// Looked up anew at each use rather than kept, so it follows whatever is installed at the time.
InfoManager* infos() { return invokeAs<InfoManager>(kInfoManager); }

// Asks with flag 1. Tests that want flag 0 call getInfoAs themselves.
template <class T>
T* info(const char* name) {
    return infos()->getInfoAs<T>(name, 1);
}

TEST(DefaultHostObjects, ObjectsThatMustBeThereAnswerWithoutAHost) {
    EXPECT_NE(invokeAs<ConnectionManager>(kConnectionManager), nullptr);
    EXPECT_NE(invokeAs<InfoManager>(kInfoManager), nullptr);
    EXPECT_NE(invokeAs<ResourceManager>(kResourceManager), nullptr);
}

TEST(DefaultHostObjects, OptionalObjectsAreMissingWithoutAHost) {
    // The casts give the list one element type, as the named ids stand next to a plain number.
    // That number checks that an id nobody answers for gives null as well.
    for (int id : {int(kServiceManager), int(kModuleRegistry), int(kEventDispatcher), 0x1234})
        EXPECT_EQ(invoke(id), nullptr) << std::hex << id;
}

TEST(HostObjectInstall, AnInstalledOptionalObjectAnswersUntilRemoved) {
    FakeServiceManager services;
    {
        Installed installed(kServiceManager, &services);
        EXPECT_EQ(invokeAs<ServiceManager>(kServiceManager), &services);
    }
    EXPECT_EQ(invoke(kServiceManager), nullptr);
}

TEST(HostObjectInstall, RemovingTheHostsObjectBringsTheDefaultBack) {
    // Remembered in order to compare addresses: after the removal the same default object must
    // answer, not a fresh one.
    HostObject* builtIn = invoke(kConnectionManager);
    FakeConnectionManager host;
    {
        Installed installed(kConnectionManager, &host);
        EXPECT_EQ(invoke(kConnectionManager), &host);
    }
    EXPECT_EQ(invoke(kConnectionManager), builtIn);
}

TEST(DefaultInfoManager, AnswersEveryInfoByItsName) {
    struct Case {
        const char* name;
        int flag;
        // getInfo returns the base type, so a cast at run time tells whether the right kind of
        // object stands behind the name.
        std::function<bool(Info*)> isRightKind;
    };
    const Case cases[] = {
        {"NetInfo", 1, [](Info* i) { return dynamic_cast<NetInfo*>(i) != nullptr; }},
        {"ConfigInfo", 1, [](Info* i) { return dynamic_cast<ConfigInfo*>(i) != nullptr; }},
        {"GlobalUI", 1, [](Info* i) { return dynamic_cast<GlobalUI*>(i) != nullptr; }},
        {"UserInfo", 0, [](Info* i) { return dynamic_cast<UserInfo*>(i) != nullptr; }},
        {"LobbyInfo", 1, [](Info* i) { return dynamic_cast<LobbyInfo*>(i) != nullptr; }},
        {"StartupInfo", 1, [](Info* i) { return dynamic_cast<StartupInfo*>(i) != nullptr; }},
    };
    for (const Case& c : cases) {
        Info* answer = infos()->getInfo(c.name, c.flag);
        ASSERT_NE(answer, nullptr) << c.name;
        EXPECT_TRUE(c.isRightKind(answer)) << c.name;
    }
    // Names are matched with their case: "userinfo" is not "UserInfo" and gives null.
    EXPECT_EQ(infos()->getInfo("userinfo", 1), nullptr);
}

TEST(DefaultConfigInfo, EveryKeyAnswersItsDefault) {
    ConfigInfo* config = info<ConfigInfo>("ConfigInfo");
    // Each key is asked with both defaults. A stored value would give the same answer twice; only
    // a key without a value follows the default both times.
    for (const char* key : {"GameLog", "DisableFlash", "ET"}) {
        EXPECT_FALSE(config->getBool(key, false)) << key;
        EXPECT_TRUE(config->getBool(key, true)) << key;
    }
    EXPECT_EQ(config->getString("LP"), L"");
    EXPECT_EQ(config->getString("LC", L"1000"), L"1000");
}

TEST(DefaultConfigInfo, SoundSwitchKeepsWhatWasSet) {
    ConfigInfo* config = info<ConfigInfo>("ConfigInfo");
    // The config object is shared, so the test flips whatever it finds instead of assuming a
    // state, and sets the old one again at the end.
    const bool before = config->isSoundOn();
    config->setSoundOn(!before);
    EXPECT_EQ(config->isSoundOn(), !before);
    config->setSoundOn(before);
}

TEST(DefaultUserInfo, OutlivesEveryHolderThatLetsItGo) {
    {
        // The holder releases its reference at the end of the block. The manager has to keep one
        // of its own, or the object would go with the last holder and the next lookup would find
        // nothing to return.
        SafePtr<UserInfo> held(infos()->getInfoAs<UserInfo>("UserInfo", 0));
        ASSERT_TRUE(held);
    }
    UserInfo* user = infos()->getInfoAs<UserInfo>("UserInfo", 0);
    ASSERT_NE(user, nullptr);
    EXPECT_GE(user->refCount(), 1);
}

TEST(DefaultUserInfo, IsEmptyAndSendsNoRequest) {
    UserInfo* user = info<UserInfo>("UserInfo");
    // Starts with one session in it, to show that getSessions empties the vector rather than
    // adding to what is there.
    std::vector<SafePtr<ActiveSession>> sessions{SafePtr<ActiveSession>(new ActiveSession)};
    user->getSessions(sessions);
    EXPECT_TRUE(sessions.empty());
    EXPECT_FALSE(user->isLoggedIn());
    // A negative number means that no request was sent.
    EXPECT_LT(user->requestAccount(2), 0);
    EXPECT_FALSE(user->getMyRankEntry(5, 0));

    LogCapture log;
    EXPECT_FALSE(user->login(L"user", L"secret", 1));
    EXPECT_FALSE(user->joinGame(12));
    // The login is turned down, and whatever is logged about it must not include the password.
    EXPECT_FALSE(log.contains("secret"));
}

TEST(DefaultLobbyInfo, AnswersEmptyModelsAndNoRecords) {
    LobbyInfo* lobby = info<LobbyInfo>("LobbyInfo");

    // Models and records differ here: a model is always returned, though empty, so views can
    // attach to it, while a record that does not exist is null.
    SafePtr<TournamentInfoModel> tournament = lobby->getTournamentInfo(7);
    ASSERT_TRUE(tournament);
    EXPECT_FALSE(tournament->getRecord());
    EXPECT_FALSE(tournament->getState());
    EXPECT_EQ(tournament->prizePlaceCount(), 0);

    // The model remembers what it was asked for, tournament 7, although it has no rows; the list
    // of game types below keeps its range 5 to 9 likewise.
    SafePtr<RankingRowsModel> rows = lobby->getRankingRows(7, 0, 40);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->getTournamentId(), 7);
    EXPECT_EQ(rows->getCount(), 0);
    EXPECT_FALSE(rows->getRow(0));

    SafePtr<GameTypeListModel> types = lobby->getGameTypeList(5, 9, 1, 1);
    ASSERT_TRUE(types);
    EXPECT_EQ(types->getFrom(), 5);
    EXPECT_EQ(types->getTo(), 9);
    EXPECT_FALSE(types->getInfo(0));

    EXPECT_TRUE(lobby->getTournamentList(0, 100, TournamentQuery{2, 2, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(lobby->getRanking(3));
    EXPECT_TRUE(lobby->getFinalTable(7));
    EXPECT_TRUE(lobby->getSeriesInfo(3, 2));

    EXPECT_FALSE(lobby->getSystemMessages());
    EXPECT_FALSE(lobby->getGameType(1));
    EXPECT_FALSE(lobby->getTournament(7));
    EXPECT_FALSE(lobby->getTournamentBySeries(3, 2));
    EXPECT_FALSE(lobby->getTournamentSummary(7));
    EXPECT_FALSE(lobby->getPlayerEntry(7, 1));
    // Passed in with an object in it, because the call writes through this pointer: on failure it
    // must come back null and not keep what it held before.
    SafePtr<TournamentState> type(new TournamentState);
    EXPECT_FALSE(lobby->getTournamentType(type, 7, 1));
    EXPECT_FALSE(type);
}

TEST(DefaultStartupInfo, AsksForNoWindows) {
    StartupInfo* startup = info<StartupInfo>("StartupInfo");
    EXPECT_EQ(startup->getConsoleCount(), 0);
    EXPECT_EQ(startup->getConsoleViewCount(), 0);
    EXPECT_EQ(startup->getFrameViewCount(), 0);
}

// Reports to variables of the test by reference, since the callback itself is already gone when
// the test looks.
class WatchedCallback : public MessageBoxCallback {
public:
    WatchedCallback(bool& destroyed, int& answers) : destroyed_(destroyed), answers_(answers) {}
    ~WatchedCallback() override { destroyed_ = true; }
    void onResult(int) override { ++answers_; }

private:
    bool& destroyed_;
    int& answers_;
};

TEST(DefaultGlobalUI, LogsTheBoxAndReleasesItsHandlerUnanswered) {
    bool destroyed = false;
    int answers = 0;
    LogCapture log;
    // The box takes over the new callback. With no window to ask in, it must still release it, or
    // destroyed would stay false, and it must do so without calling onResult, since nobody chose
    // an answer.
    info<GlobalUI>("GlobalUI")->showMessageBox(nullptr, L"Start tracking!", L"warning", 1, 3,
                                               false, new WatchedCallback(destroyed, answers));
    EXPECT_TRUE(log.contains("Start tracking!"));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(answers, 0);
}

TEST(DefaultGlobalUI, KnowsNoAddressAndNoBitmap) {
    GlobalUI* ui = info<GlobalUI>("GlobalUI");
    // Filled beforehand to show that a failed lookup clears the text and does not leave an old
    // address in it.
    std::wstring url = L"stale";
    EXPECT_FALSE(ui->getUrl(url, L"RightAd"));
    EXPECT_EQ(url, L"");
    EXPECT_EQ(ui->loadBitmap("mahjongbk.bmp", "mahjong", 0), nullptr);
}

TEST(DefaultConnection, SendsNothingAndLogsIt) {
    Connection* connection = invokeAs<ConnectionManager>(kConnectionManager)->getConnection();
    // The connection itself exists, so callers need no special case for a missing host; it is send
    // that answers false.
    ASSERT_NE(connection, nullptr);
    SafePtr<Message> probe(new Message(0xEB));
    probe->setUInt32(0, 1);
    LogCapture log;
    EXPECT_FALSE(connection->send(probe.get(), L"server-1"));
    EXPECT_TRUE(log.contains("server-1"));
}

TEST(DefaultResourceManager, HasNoModuleResources) {
    ResourceManager* resources = invokeAs<ResourceManager>(kResourceManager);
    EXPECT_FALSE(resources->getModuleResource("mahjong", 1));
    EXPECT_FALSE(resources->getModuleResource("lobby", 1));
}

// Keeps the flags of each update in order, so a test can check both how many came and which.
class FlagView : public View {
public:
    void onSyncUpdate(uint32_t flags, void*, View*) override { flags_.push_back(flags); }
    std::vector<uint32_t> flags_;
};

TEST(ActiveSession, SetStateSendsTheStateFlagOnlyWhenTheCodeChanges) {
    SafePtr<ActiveSession> session(new ActiveSession);
    FlagView view;
    session->addView(&view);

    // setState returns the code from before the call: first 0, then 49. The second call changes
    // nothing, so the view receives a single update.
    EXPECT_EQ(session->setState(49), 0);
    EXPECT_EQ(session->setState(49), 49);
    EXPECT_EQ(session->getStateCode(), 49);
    EXPECT_EQ(view.flags_, std::vector<uint32_t>{ActiveSession::StateChanged});
    // The view is declared after the session and so is destroyed first; taking it out keeps the
    // session from holding a pointer to it.
    session->removeView(&view);
}

TEST(ActiveSession, GameTypeComesFromTheTournamentBeforeTheRingGame) {
    SafePtr<ActiveSession> session(new ActiveSession);
    EXPECT_FALSE(session->getGameTypeRecord());
    EXPECT_EQ(session->getGameTypeId(), 0);

    SafePtr<GameTypeRecord> ring(new GameTypeRecord);
    ring->setGameTypeID(11);
    session->setRingGameRecord(ring);
    // With no tournament set, the ring game's type counts.
    EXPECT_EQ(session->getGameTypeId(), 11);

    SafePtr<TournamentRecord> tournament(new TournamentRecord);
    tournament->setSeriesID(4);
    session->setTournamentRecord(tournament);
    // A tournament record takes precedence as soon as it is there, even without a type of its own:
    // the answer is null, not the ring game's 11. Once the tournament has its type, the id is 22.
    EXPECT_FALSE(session->getGameTypeRecord());  // the tournament has no game type yet
    EXPECT_EQ(session->getSeriesId(), 4);

    SafePtr<GameTypeRecord> tourType(new GameTypeRecord);
    tourType->setGameTypeID(22);
    tournament->setGameTypeRecord(tourType);
    EXPECT_EQ(session->getGameTypeId(), 22);
}

TEST(ActiveSession, SeriesEntryIsATournamentSeatOfASeriesWithoutItsTournament) {
    struct Case {
        int32_t kind;
        bool hasRecord;
        int32_t seriesID;
        int32_t tourID;
        bool seriesEntry;
    };
    // Three things must come together: the kind is a tournament seat, the series id is set, and
    // the tournament id is not above 0. So series 3 with tournament 0 or -1 is an entry, while
    // tournament 8 or series 0 is not.
    const Case cases[] = {
        {ActiveSession::TournamentSeat, true, 3, 0, true},
        {ActiveSession::TournamentSeat, true, 3, -1, true},
        {ActiveSession::TournamentSeat, true, 3, 8, false},
        {ActiveSession::TournamentSeat, true, 0, 0, false},
        {ActiveSession::TournamentSeat, false, 0, 0, false},
        {ActiveSession::TournamentObserver, true, 3, 0, false},
        {ActiveSession::RingSeat, true, 3, 0, false},
    };
    for (const Case& c : cases) {
        SafePtr<ActiveSession> session(new ActiveSession);
        session->setKind(c.kind);
        // Leaves the session without any record in one case, which must answer false and not reach
        // for a missing one.
        if (c.hasRecord) {
            SafePtr<TournamentRecord> record(new TournamentRecord);
            record->setSeriesID(c.seriesID);
            record->setTourID(c.tourID);
            session->setTournamentRecord(record);
        }
        EXPECT_EQ(session->isSeriesEntry(), c.seriesEntry)
            << "kind " << c.kind << " series " << c.seriesID << " tour " << c.tourID;
    }
}

TEST(ActiveSession, RingGameKinds) {
    SafePtr<ActiveSession> session(new ActiveSession);
    // Of the kinds 0 to 4 only 0 and 2 are ring games.
    for (int32_t kind = 0; kind <= 4; ++kind) {
        session->setKind(kind);
        EXPECT_EQ(session->isRingGame(), kind == 0 || kind == 2) << kind;
    }
}

TEST(LobbyLists, IndexesOutsideTheListGiveNoRecord) {
    SafePtr<GameTypeListModel> types(new GameTypeListModel);
    SafePtr<GameTypeRecord> record(new GameTypeRecord);
    // One entry that has a record but no statistics, so index 0 is valid and getStats still gives
    // null there.
    types->setEntries({GameTypeListEntry{record, nullptr}});
    EXPECT_EQ(types->getInfo(0), record);
    EXPECT_FALSE(types->getStats(0));
    EXPECT_FALSE(types->getInfo(1));
    // The index is signed, so the lower end needs its own check besides the upper one.
    EXPECT_FALSE(types->getInfo(-1));

    SafePtr<TournamentListModel> tournaments(new TournamentListModel);
    tournaments->setTournaments({SafePtr<TournamentRecord>(new TournamentRecord)});
    EXPECT_TRUE(tournaments->getTournament(0));
    EXPECT_FALSE(tournaments->getTournament(1));
}

}  // namespace
