#include "RingFixture.h"

namespace {
// The ring seat's states of the game itself, made by others.
const int32_t kPlayStates[] = {STATE_WAITING_GAME, STATE_GAME_INIT,        STATE_GAMING,
                               STATE_GAME_OVER,    STATE_REST,             STATE_SESSION_EXCEPTION,
                               STATE_GAMING_EXCEPTION, STATE_TO_BE_DESTROYED};
}  // namespace

RingFixture::RingFixture() {
    host.infos.user = user;
    // The registrations stay in standIns as long as the fixture does, and their maker captures
    // this to reach the journal.
    for (int32_t id : kPlayStates)
        standIns.emplace_back(new StateRegistration(
            {vtl::ActiveSession::RingSeat}, id,
            [this](GameClient& c, int32_t stateId) -> std::unique_ptr<GameState> {
                return std::unique_ptr<GameState>(new fakes::TestState(c, stateId, &journal));
            }));
    session = fakes::makeSession(vtl::ActiveSession::RingSeat, STATE_BUY_IN, kGameType);
    gameType = session->getRingGameRecord();
    gameType->setName(L"Quick 4");
    gameType->setAccountId(kAccount);
    gameType->setDefaultBuyIn(400);
}

RingFixture::~RingFixture() {
    // The view is declared after the client and so is destroyed first; it has to be detached while
    // both still exist.
    if (client) client->removeView(&view);
    client.reset();
}

void RingFixture::start(int32_t code) {
    if (client) client->removeView(&view);
    client.reset();
    // The state code must be in the session before the client is made, as syncState() enters the
    // state from there.
    session->setStateCode(code);
    client = new RingGameClient(nullptr, session.get());
    client->addView(&view);
    client->syncState();
}

SafePtr<vtl::Message> RingFixture::message(const std::string& text) {
    std::string error;
    SafePtr<vtl::Message> parsed = vtl::Message::fromString(text, error);
    EXPECT_TRUE(parsed) << text << ": " << error;
    return parsed;
}

int RingFixture::deliver(const std::string& text, int match) {
    SafePtr<vtl::Message> parsed = message(text);
    // -99 marks text that did not parse, so a null message is never dereferenced.
    return parsed ? client->handleMessage(*parsed, match) : -99;
}

std::vector<std::string> RingFixture::takeRequests() {
    std::vector<std::string> texts;
    for (const auto& sent : host.connections.connection.sent) texts.push_back(sent.message->toString());
    host.connections.connection.sent.clear();
    return texts;
}

// Sees only requests not yet taken, so call it before takeRequests(), which empties the list.
std::vector<std::string> RingFixture::addresses() const {
    std::vector<std::string> list;
    for (const auto& sent : host.connections.connection.sent)
        list.push_back(std::string(sent.address.begin(), sent.address.end()));
    return list;
}

std::vector<uint32_t> RingFixture::takeFlags() {
    std::vector<uint32_t> flags;
    flags.swap(view.flags);
    return flags;
}

std::string RingFixture::actionText() const {
    return client->getClientAction() ? client->getClientAction()->toString() : "none";
}

void RingFixture::seatPlayers() {
    SafePtr<SessionInfo> info(new SessionInfo);
    const wchar_t* names[] = {L"ann", L"me", L"bob", L"cy"};
    for (int seat = 0; seat < 4; ++seat) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = names[seat];
        info->setPlayer(seat, player);
    }
    info->setMyIndex(1);
    info->SessionID = session->getSessionID();  // the ids stay as they are
    info->GameID = session->getGameID();
    client->setSessionInfo(info);
}

// Runs after start(), since seatPlayers() needs the client.
void RingFixture::beforeCase(RingSetup setup) {
    if (setup == RingSetup::Seated) seatPlayers();
}
