/*
 * Serves a tournament seat's client from an in-memory lobby and drives it with messages given as
 * text. The constructor puts the session's tournament record into the lobby as well, next to a
 * state object that setTourStatus() changes later; the client itself exists only after start().
 * Static helpers build the text of expected requests, to be compared with what takeRequests()
 * returns. In table cases beforeCase() clears the client's notice and afterCase() checks the one
 * the message left.
 */
#include "TourFixture.h"

#include "vtl/Host.h"

namespace {

// The tournament seat's states of the game itself, made by others.
const int32_t kPlayStates[] = {STATE_WAITING_GAME, STATE_GAME_INIT,         STATE_GAMING,
                               STATE_GAME_OVER,    STATE_SESSION_EXCEPTION, STATE_GAMING_EXCEPTION};

// Uses find() rather than operator[], so a miss adds nothing to the map and gives a default value,
// which is a null pointer for the lobby's maps.
template <class Map, class Key>
typename Map::mapped_type lookUp(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

std::string textOf(const vtl::Message& message) { return message.toString(); }

}  // namespace

SafePtr<vtl::TournamentRecord> TourLobby::getTournamentBySeries(int32_t id, int32_t) {
    return lookUp(bySeries, id);
}

// With withInfos off the lobby answers null even for a tournament it has a record of.
SafePtr<vtl::TournamentInfoModel> TourLobby::getTournamentInfo(int32_t id) {
    return withInfos ? FakeLobbyInfo::getTournamentInfo(id) : SafePtr<vtl::TournamentInfoModel>();
}

SafePtr<vtl::TournamentInfoModel> TourLobby::getSeriesInfo(int32_t id, int32_t) {
    return withInfos ? lookUp(seriesInfos, id) : SafePtr<vtl::TournamentInfoModel>();
}

// The output is overwritten on a miss too: the caller then gets false and a null type.
bool TourLobby::getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t id, int32_t selector) {
    type = lookUp(types, std::make_pair(id, selector));
    return bool(type);
}

SafePtr<vtl::PlayerEntry> TourLobby::getPlayerEntry(int32_t tourId, int16_t entryId) {
    return lookUp(entries, std::make_pair(tourId, entryId));
}

// Only "LobbyInfo" is redirected to the test's lobby; other names fall through to the base fake.
vtl::Info* TourInfos::getInfo(const std::string& name, int flag) {
    if (name == "LobbyInfo") return &tourLobby;
    return FakeInfoManager::getInfo(name, flag);
}

// Field 0 tells the two 0xC6 requests apart: 1 here, 2 in unregistration(), which also leaves out
// fields 3 and 4. The ticket choice travels as a 64-bit 1 or 0.
std::string TourFixture::registration(const std::wstring& text, bool ticket) {
    vtl::Message request(0xC6);
    request.setInt32(0, 1);
    request.setInt32(1, 0);
    request.setInt32(2, kTourID);
    request.setInt32(5, 0);
    request.setWString(3, text);
    request.setInt64(4, ticket ? 1 : 0);
    return textOf(request);
}

std::string TourFixture::unregistration() {
    vtl::Message request(0xC6);
    request.setInt32(0, 2);
    request.setInt32(1, 0);
    request.setInt32(2, kTourID);
    request.setInt32(5, 0);
    return textOf(request);
}

std::string TourFixture::idRequest(int16_t type, int32_t id) {
    vtl::Message request(type);
    request.setInt32(0, id);
    return textOf(request);
}

TourFixture::TourFixture() {
    infos.user = user;
    // Puts this fixture's info manager in place before the session and the client are made, so
    // that lookups reach tourLobby.
    vtl::installHostObject(vtl::kInfoManager, &infos);
    for (int32_t id : kPlayStates)
        standIns.emplace_back(new StateRegistration(
            {vtl::ActiveSession::TournamentSeat}, id,
            [this](GameClient& c, int32_t stateId) -> std::unique_ptr<GameState> {
                return std::unique_ptr<GameState>(new fakes::TestState(c, stateId, &journal));
            }));
    session = fakes::makeSession(vtl::ActiveSession::TournamentSeat, STATE_BUY_IN, 7, kTourID);
    record = session->getTournamentRecord();
    record->setAccountId(kAccount);
    record->setFirstCost(1000);
    record->setSecondCost(100);
    record->setStartingChips(1500);
    record->setMaxRebuys(2);
    lobby.tournaments[kTourID] = record;
    // Relies on withInfos still being true, as the lobby would otherwise return null here.
    lobby.getTournamentInfo(kTourID)->setRecord(record);
    lobby.getTournamentInfo(kTourID)->setState(tourState);
}

TourFixture::~TourFixture() { drop(); }

// Does nothing when there is no client, so start() can call it the first time and the destructor
// after any test. The view is detached before the client is released.
void TourFixture::drop() {
    if (client) client->removeView(&view);
    client.reset();
}

void TourFixture::start(int32_t code) {
    drop();
    session->setStateCode(code);
    client = new TournamentGameClient(nullptr, session.get());
    client->addView(&view);
    client->syncState();
    // What the entry sent and flagged is thrown away, so a test sees only what follows. The log
    // and the journal keep their entries.
    takeRequests();
    takeFlags();
}

int TourFixture::deliver(const std::string& text, int match) {
    std::string error;
    SafePtr<vtl::Message> parsed = vtl::Message::fromString(text, error);
    EXPECT_TRUE(parsed) << text << ": " << error;
    return parsed ? client->handleMessage(*parsed, match) : -99;
}

std::vector<std::string> TourFixture::takeRequests() {
    std::vector<std::string> texts;
    for (const auto& sent : host.connections.connection.sent) texts.push_back(sent.message->toString());
    host.connections.connection.sent.clear();
    return texts;
}

std::vector<uint32_t> TourFixture::takeFlags() {
    std::vector<uint32_t> flags;
    flags.swap(view.flags);
    return flags;
}

std::string TourFixture::actionText() const {
    return client->getClientAction() ? client->getClientAction()->toString() : "none";
}

// Without a notice the result is kNone, -1000, which is also the default of ExpectedNotice: a case
// that names no notice thus checks that there is none.
int TourFixture::noticeType() const {
    return client->getTourAction() ? client->getTourAction()->getType() : ExpectedNotice::kNone;
}

// The stage is written before update(0), so whoever the update reaches reads the new value. Needs
// withInfos on.
void TourFixture::setTourStatus(uint8_t status) {
    tourState->setStage(status);
    lobby.getTournamentInfo(kTourID)->update(0);
}

// Values rise with the seat: seat 0 is "p0" with 1000 chips and entry 11, seat 3 is "p3" with 1003
// chips and entry 14. Seat 1 is "me" with 1001 and 12. GameID is left unset.
SafePtr<SessionInfo> TourFixture::seatedInfo(int64_t sessionId, int64_t base, int64_t ante) {
    SafePtr<SessionInfo> info(new SessionInfo);
    for (int seat = 0; seat < 4; ++seat) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = seat == 1 ? L"me" : L"p" + std::to_wstring(seat);
        player->InitChips = 1000 + seat;
        player->fourthValue = static_cast<int16_t>(11 + seat);
        info->setPlayer(seat, player);
    }
    info->setMyIndex(1);
    info->SessionID = sessionId;
    info->Base = base;
    info->Ante = ante;
    return info;
}

void TourFixture::beforeCase(const ExpectedNotice&) {
    // Drops a notice that entering the state may have left, so afterCase() sees only the message's
    // own.
    client->setTourAction(SafePtr<TourAction>());
}

void TourFixture::afterCase(const ExpectedNotice& notice) { EXPECT_EQ(noticeType(), notice.type); }
