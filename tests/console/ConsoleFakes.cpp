/*
 * Turns the requests made of a fake host into records a test can read, and answers them with
 * objects the test prepared. The user's requests become text lines and report success; the lobby
 * notes the arguments it was given and hands out its own lists. ConsoleInfos joins the parts: it
 * is the host's info manager from its construction to its destruction, and answers the lobby and
 * connection names with its own members, leaving other names to the base.
 */
#include "ConsoleFakes.h"

#include "vtl/Host.h"
#include "vtl/Text.h"

bool ConsoleUser::login(const std::wstring& user, const std::wstring& password, int flag) {
    return record("login " + vtl::toAnsi(user) + " " + vtl::toAnsi(password) + " " + std::to_string(flag));
}

bool ConsoleUser::observeGame(int32_t id, int64_t session, int32_t flag) {
    return record("observe " + std::to_string(id) + " " + std::to_string(session) + " " +
                  std::to_string(flag));
}

bool ConsoleUser::observeTournament(int32_t id, int64_t session, int32_t flag) {
    return record("tobserve " + std::to_string(id) + " " + std::to_string(session) + " " +
                  std::to_string(flag));
}

SafePtr<vtl::GameTypeListModel> ConsoleLobby::list(int32_t from, int32_t to) {
    // A reference into the map, so the model made below is stored there: a test that fills list(0,
    // 9) and a console that later asks for 0 to 9 share one object.
    auto& model = gameTypeLists[{from, to}];
    if (!model) {
        model = new vtl::GameTypeListModel;
        model->setFrom(from);
        model->setTo(to);
    }
    return model;
}

SafePtr<vtl::GameTypeListModel> ConsoleLobby::getGameTypeList(int32_t from, int32_t to, int32_t first,
                                                              int32_t second) {
    gameTypeRequests.push_back({from, to, first, second});
    return list(from, to);
}

SafePtr<vtl::TournamentListModel> ConsoleLobby::getTournamentList(int32_t first, int32_t second,
                                                                  const vtl::TournamentQuery& query) {
    tournamentRequests.push_back({first, second});
    tournamentQuery = query;
    return tournaments;
}

ConsoleInfos::ConsoleInfos() {
    user = consoleUser;
    vtl::installHostObject(vtl::kInfoManager, this);
}

ConsoleInfos::~ConsoleInfos() { vtl::installHostObject(vtl::kInfoManager, nullptr); }

vtl::Info* ConsoleInfos::getInfo(const std::string& name, int flag) {
    if (name == "LobbyInfo") return &consoleLobby;
    if (name == "NetInfo") return &consoleNet;
    // Lets a test run a console on a host without a user interface; otherwise the base answers
    // this name.
    if (name == "GlobalUI" && !withGlobalUI) return nullptr;
    return FakeInfoManager::getInfo(name, flag);
}

vtl::GameTypeListEntry gameTypeEntry(int32_t id, const std::wstring& name, int32_t playing,
                                     uint16_t waiting) {
    vtl::GameTypeListEntry entry;
    entry.info = new vtl::GameTypeRecord;
    entry.info->setGameTypeID(id);
    entry.info->setName(name);
    entry.stats = new vtl::GameTypeStats;
    entry.stats->setGameTypeID(id);
    entry.stats->setPlaying(playing);
    entry.stats->setWaiting(waiting);
    return entry;
}
