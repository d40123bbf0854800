/*
 * Answers the module's requests to its host from containers and switches that a test fills in.
 * FakeHost puts its managers into the host's object table, and a lookup by name in the info or
 * service manager leads from there to the object holding the data. A FakeHost has to exist before
 * the code under test asks for a host object, and has to outlive that use.
 */
#include "FakeHost.h"

#include "vtl/Host.h"
#include "vtl/Time.h"

namespace fakes {

void FakeUserInfo::setSessions(std::vector<SafePtr<vtl::ActiveSession>> list) {
    // The list is replaced before the views are told, so a view that calls getSessions() during
    // the update reads the new one.
    sessions = std::move(list);
    update(SessionsChanged);
}

SafePtr<vtl::TournamentInfoModel> FakeLobbyInfo::getTournamentInfo(int32_t id) {
    auto& info = tournamentInfos[id];
    // The first request for an id stores its model, so later requests return the same one.
    if (!info) info = new vtl::TournamentInfoModel;
    return info;
}

bool FakeConfigInfo::getBool(const std::string& key, bool def) {
    auto it = bools.find(key);
    // A stored false wins over a true default; only a missing key yields def.
    return it == bools.end() ? def : it->second;
}

std::wstring FakeConfigInfo::getString(const std::string& key, const std::wstring& def) {
    auto it = strings.find(key);
    return it == strings.end() ? def : it->second;
}

int64_t FakeNetInfo::getCurrentTime() {
    return serviceTime ? *serviceTime : vtl::Time::now().getSeconds();
}

vtl::Info* FakeInfoManager::getInfo(const std::string& name, int) {
    if (name == "UserInfo") return withUser ? user.get() : nullptr;
    if (name == "LobbyInfo") return &lobby;
    if (name == "ConfigInfo") return &config;
    if (name == "StartupInfo") return &startup;
    if (name == "NetInfo") return &net;
    if (name == "GlobalUI") return &globalUI;
    return nullptr;
}

vtl::Service* FakeServiceManager::getService(const std::string& name, int) {
    if (name == "MessageService") return &messages;
    if (name == "FileService") return withFiles ? &files : nullptr;
    return nullptr;
}

bool FakeModuleRegistry::registerFactory(vtl::ModuleFactory* factory, const std::string& key) {
    // The first factory keeps its key: a second one for the same key is refused, as is null.
    if (!factory || factories.count(key)) return false;
    factories[key] = factory;
    return true;
}

bool FakeModuleRegistry::unregisterFactory(vtl::ModuleFactory* factory) {
    for (auto it = factories.begin(); it != factories.end(); ++it) {
        if (it->second.get() != factory) continue;
        // Noted before the erase, which may drop the last reference, so these pointers serve for
        // comparison only.
        unregistered.push_back(factory);
        factories.erase(it);
        return true;
    }
    return false;
}

FakeHost::FakeHost() {
    vtl::installHostObject(vtl::kServiceManager, &services);
    vtl::installHostObject(vtl::kConnectionManager, &connections);
    vtl::installHostObject(vtl::kModuleRegistry, &registry);
    vtl::installHostObject(vtl::kEventDispatcher, &dispatcher);
    vtl::installHostObject(vtl::kInfoManager, &infos);
}

FakeHost::~FakeHost() {
    // This body runs before the members are destroyed, so the table keeps no address of a dead
    // manager.
    for (int id : {vtl::kServiceManager, vtl::kConnectionManager, vtl::kModuleRegistry,
                   vtl::kEventDispatcher, vtl::kInfoManager})
        vtl::installHostObject(id, nullptr);
}

SafePtr<vtl::ActiveSession> makeSession(int32_t kind, int32_t stateCode, int32_t gameTypeId,
                                        int32_t tourId, int32_t seriesId) {
    SafePtr<vtl::ActiveSession> session(new vtl::ActiveSession);
    session->setKind(kind);
    session->setStateCode(stateCode);
    SafePtr<vtl::GameTypeRecord> gameType(new vtl::GameTypeRecord);
    gameType->setGameTypeID(gameTypeId);
    gameType->setServerAddress(L"ring-server");
    const bool tournament =
        kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver;
    if (tournament) {
        SafePtr<vtl::TournamentRecord> record(new vtl::TournamentRecord);
        record->setTourID(tourId);
        record->setSeriesID(seriesId);
        record->setGameTypeRecord(gameType);
        // Differs from the game type's address, so a test can tell which of the two was used.
        record->setServerAddress(L"tour-server");
        session->setTournamentRecord(record);
    } else {
        session->setRingGameRecord(gameType);
    }
    return session;
}

}  // namespace fakes
