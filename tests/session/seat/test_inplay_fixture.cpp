/*
 * Runs a seat client with its real in-game states against a fake session, connection and clock. A
 * test chooses how far to go: start() builds a fresh client in a given state, deal() feeds it a
 * deal from there, and play() also lets the opening pass and empties the recorders. Messages are
 * then built and handed straight to the client, and the take functions return what was gathered
 * and clear it, so that each read covers only the time since the last. Whatever uses the client
 * needs one of those three entries first.
 */
#include "InPlayFixture.h"

#include "session/core/StateRegistry.h"

namespace {

const std::vector<int32_t>& realStates(int32_t kind) {
    static const std::vector<int32_t> ring = {
        STATE_WAITING_GAME, STATE_GAME_INIT,         STATE_GAMING,           STATE_GAME_OVER,
        STATE_REST,         STATE_SESSION_EXCEPTION, STATE_GAMING_EXCEPTION, STATE_TO_BE_DESTROYED};
    static const std::vector<int32_t> tournament = {
        STATE_WAITING_GAME, STATE_GAME_INIT,         STATE_GAMING,
        STATE_GAME_OVER,    STATE_SESSION_EXCEPTION, STATE_GAMING_EXCEPTION};
    return kind == vtl::ActiveSession::TournamentSeat ? tournament : ring;
}

const std::vector<int32_t>& standInStates(int32_t kind) {
    static const std::vector<int32_t> ring = {STATE_IN_WAITING_LIST, STATE_RING_GAME_REST,
                                              STATE_WAITING_SESSION, STATE_WAITING_GOON_ACK,
                                              STATE_WAITING_REBUY,   STATE_WAITING_LIST_EXCEPTION};
    static const std::vector<int32_t> tournament = {STATE_WAITING_SESSION, STATE_WAITING_REBUY,
                                                    STATE_REST, STATE_TOURNAMENT_EXCEPTION,
                                                    STATE_TO_BE_DESTROYED};
    return kind == vtl::ActiveSession::TournamentSeat ? tournament : ring;
}

int32_t modeOf(int32_t kind) {
    return kind == vtl::ActiveSession::TournamentSeat ? GameClient::MODE_TOURNAMENT_SEAT
                                                      : GameClient::MODE_RING_SEAT;
}

}  // namespace

SeatClient::SeatClient(vtl::ActiveSession* session, fakes::Journal* journal)
    : PlayerGameClient(nullptr, session, modeOf(session->getKind())) {
    const int32_t kind = session->getKind();
    addRegisteredStates(*this, kind, realStates(kind));
    for (int32_t id : standInStates(kind))
        addState(std::unique_ptr<GameState>(new fakes::TestState(*this, id, journal)));
}

// Keeps the text and not the action, since the client's current action may be replaced before the
// test looks.
void ActionRecorder::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    auto* client = static_cast<GameClient*>(getModel());
    if (flags == UPDATE_CLIENT_ACTION && client->getClientAction())
        texts_.push_back(client->getClientAction()->toString());
}

std::vector<std::string> ActionRecorder::take() {
    std::vector<std::string> out;
    out.swap(texts_);
    return out;
}

InPlayFixture::InPlayFixture(int32_t kind)
    : session(fakes::makeSession(kind, STATE_WAITING_GAME, 7, kind == 1 ? 12 : 0)) {}

// A test may end without having called start(), hence the null check. The views belong to the
// fixture, so they are detached before the client goes.
InPlayFixture::~InPlayFixture() {
    if (client) client->removeAllViews();
    client.reset();
}

// Order matters: the session gets its state code before the client is built, and syncState() comes
// last, when session info and views are in place. Calling this again replaces the client, so waits
// from an earlier round do not carry over.
void InPlayFixture::start(int32_t code) {
    session->setStateCode(code);
    client = new SeatClient(session.get(), &journal);
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = kGameID;
    info->SessionID = kSessionID;
    info->serverAddress = L"game-server";
    info->setMyIndex(0);
    client->setSessionInfo(info);
    client->addView(&view);
    client->addView(&actions);
    client->syncState();
}

// Works on a copy, so the caller's spec keeps its type. The seat and game id are written last and
// replace whatever the spec put there.
vtl::MessagePtr InPlayFixture::dealMessage(const DealSpec& spec, uint8_t mySeat, int16_t type) {
    DealSpec fields = spec;
    fields.type = type;
    vtl::MessagePtr message = fields.message();
    message->setUInt8(37, mySeat);
    message->setInt64(41, kGameID);
    return message;
}

void InPlayFixture::deal(const DealSpec& spec) {
    start(STATE_GAME_INIT);
    ASSERT_EQ(deliver(dealMessage(spec)), 1);
    ASSERT_EQ(client->getStateId(), STATE_GAMING);
}

void InPlayFixture::play(const DealSpec& spec) {
    deal(spec);
    // Passing the opening delay comes before the emptying below, so anything the opening sends or
    // shows is dropped as well.
    clock.advance(GS_Gaming::kGameInitMs);
    ASSERT_FALSE(gaming().isInGameInit());
    takeRequests();
    takeFlags();
    actions.take();
    log.clear();
}

int InPlayFixture::deliver(const vtl::MessagePtr& message, int match) {
    return client->handleMessage(*message, match);
}

// Text that does not parse gives -99, which cannot be taken for the 1 that tests expect of a
// handled message.
int InPlayFixture::deliver(const std::string& text, int match) {
    vtl::MessagePtr message = parse(text);
    return message ? deliver(message, match) : -99;
}

vtl::MessagePtr InPlayFixture::parse(const std::string& text) {
    std::string error;
    vtl::MessagePtr message = vtl::Message::fromString(text, error);
    EXPECT_TRUE(message) << text << ": " << error;
    return message;
}

vtl::MessagePtr InPlayFixture::action(uint8_t seat, int16_t code, uint16_t tile) {
    return testing_round::actionMessage(seat, code, tile, 0);
}

vtl::MessagePtr InPlayFixture::draw(uint8_t seat, uint16_t tile, uint8_t fromTail) {
    return testing_round::drawMessage(seat, tile, fromTail, 0);
}

// Borrows the seat record's encoding: its lists 11 and 12 become fields 4 and 5 of the message,
// which is changed in place and returned.
vtl::MessagePtr InPlayFixture::offering(vtl::MessagePtr message,
                                        const std::vector<OptionSpec>& options,
                                        const std::vector<TingSpec>& tings) {
    SeatSpec lists;
    lists.options = options;
    lists.tingOptions = tings;
    const vtl::Record record = lists.record();
    message->setRecords(4, record.getRecords(11));
    message->setRecords(5, record.getRecords(12));
    return message;
}

// Looks in the current client on each call and works in any state, so a reference kept across
// start() would belong to the former client.
AGS_Gaming& InPlayFixture::gaming() {
    auto* state = dynamic_cast<AGS_Gaming*>(client->getState(STATE_GAMING));
    EXPECT_NE(state, nullptr);
    return *state;
}

GameModel& InPlayFixture::model() {
    EXPECT_TRUE(client->getGameModel());
    return *client->getGameModel();
}

std::vector<std::string> InPlayFixture::takeRequests() {
    std::vector<std::string> texts;
    for (const auto& sent : host.connections.connection.sent)
        texts.push_back(sent.message->toString());
    host.connections.connection.sent.clear();
    return texts;
}

// Leaves the list alone, so it has to be called before takeRequests(). The wide address is
// narrowed character by character, which suits plain ASCII names.
std::vector<std::string> InPlayFixture::addresses() const {
    std::vector<std::string> list;
    for (const auto& sent : host.connections.connection.sent)
        list.push_back(std::string(sent.address.begin(), sent.address.end()));
    return list;
}

std::vector<uint32_t> InPlayFixture::takeFlags() {
    std::vector<uint32_t> flags;
    flags.swap(view.flags);
    return flags;
}

std::string InPlayFixture::actionText() const {
    return client->getClientAction() ? client->getClientAction()->toString() : "none";
}
