/*
 * Checks how the identifiers of a message are compared with those of a session. MessageKey::read
 * and SessionKey::of turn a message and a host record into plain keys in which 0 stands for no
 * identifier, and match compares the two. It answers -1 for no match, 0 for a match without
 * reservation, and otherwise a value whose hex digits tell which identifiers differ and how.
 */
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "session/core/MessageKey.h"

namespace {

// Both helpers take the series before the tournament, and the session before the game.
MessageKey key(int32_t gameType, int32_t series, int32_t tour, int64_t session, int64_t game) {
    MessageKey k;
    k.type = 0x36;
    k.GameTypeID = gameType;
    k.SeriesID = series;
    k.TourID = tour;
    k.SessionID = session;
    k.GameID = game;
    return k;
}

SessionKey sessionKey(int32_t gameType, int32_t series, int32_t tour, int64_t session, int64_t game) {
    SessionKey s;
    s.GameTypeID = gameType;
    s.SeriesID = series;
    s.TourID = tour;
    s.SessionID = session;
    s.GameID = game;
    return s;
}

}  // namespace

// Each identifier is treated on its own: the negative ones become 0 while tournament 5 and game 9
// beside them are kept.
TEST(MessageKey, NegativeIdentifiersReadAsZero) {
    vtl::Message message(0x36);
    message.setGameTypeID(-3);
    message.setSeriesID(-1);
    message.setTourID(5);
    message.setSessionID(-77);
    message.setGameID(9);
    const MessageKey k = MessageKey::read(message);
    EXPECT_EQ(k.type, 0x36);
    EXPECT_EQ(k.GameTypeID, 0);
    EXPECT_EQ(k.SeriesID, 0);
    EXPECT_EQ(k.TourID, 5);
    EXPECT_EQ(k.SessionID, 0);
    EXPECT_EQ(k.GameID, 9);
}

TEST(MessageKey, WhichTypesNeedAGameClient) {
    // Neighbours with different answers, such as 59 and 60 or 91 and 92, pin the exact type at
    // which the answer flips.
    const std::pair<int16_t, bool> cases[] = {
        {0x33, true},  {59, true},    {60, false},  {91, false},  {92, true},  {123, true},
        {124, false},  {125, false},  {126, true},  {179, true},  {180, false}, {190, false},
        {197, false},  {198, true},   {201, true},  {202, false}, {239, true},  {238, false},
        {256, true},   {255, false},  {-1, true},   {0, true},
    };
    for (const auto& c : cases) {
        MessageKey k;
        k.type = c.first;
        EXPECT_EQ(k.needsGameClient(), c.second) << c.first;
    }
}

TEST(MessageKey, MatchValues) {
    struct Case {
        const char* what;
        MessageKey message;
        SessionKey session;
        int expected;
    };
    // A game or session in common decides before the wider identifiers: game 9 on both sides gives
    // 0 although the tournaments are 4 and 3. In the other values the last hex digit marks what
    // only the message names, the middle one what only the session has, and the first what both
    // have but differ in; within a digit 1 is the game, 2 the session and 4 the tournament. So
    // 0x030 is 0x010 plus 0x020: the session has a game and a session id, the message neither.
    const Case cases[] = {
        {"the very game", key(0, 0, 0, 0, 9), sessionKey(7, 0, 0, 5, 9), 0},
        {"the session, no game named", key(7, 0, 0, 5, 0), sessionKey(7, 0, 0, 5, 9), 0x010},
        {"the session, another game", key(7, 0, 0, 5, 8), sessionKey(7, 0, 0, 5, 9), 0x100},
        {"the session, a game it is not in yet", key(7, 0, 0, 5, 8), sessionKey(7, 0, 0, 5, 0),
         0x001},
        {"the session, neither has a game", key(0, 0, 0, 5, 0), sessionKey(7, 0, 0, 5, 0), 0},
        {"game type only, session fresh", key(7, 0, 0, 0, 0), sessionKey(7, 0, 0, 0, 0), 0},
        {"game type only, session in a game", key(7, 0, 0, 0, 0), sessionKey(7, 0, 0, 5, 9),
         0x030},
        {"another session of the game type", key(7, 0, 0, 6, 0), sessionKey(7, 0, 0, 5, 0),
         0x200},
        {"a session id for a fresh session", key(7, 0, 0, 6, 0), sessionKey(7, 0, 0, 0, 0),
         0x002},
        {"another game type", key(8, 0, 0, 0, 0), sessionKey(7, 0, 0, 0, 0), -1},
        {"no game type at all", key(0, 0, 0, 0, 0), sessionKey(7, 0, 0, 0, 0), -1},
        {"the tournament", key(0, 0, 3, 0, 0), sessionKey(7, 0, 3, 0, 0), 0},
        {"another tournament", key(0, 0, 3, 0, 0), sessionKey(7, 0, 4, 0, 0), -1},
        {"a tournament, session has none", key(7, 0, 3, 0, 0), sessionKey(7, 0, 0, 0, 0), 0x004},
        {"no tournament, session in one", key(7, 0, 0, 0, 0), sessionKey(7, 0, 3, 0, 0), -1},
        {"another tournament, but the game", key(0, 0, 4, 0, 9), sessionKey(7, 0, 3, 0, 9), 0},
        {"another tournament, but the session", key(0, 0, 4, 5, 0), sessionKey(7, 0, 3, 5, 0), 0},
        {"the series", key(0, 2, 0, 0, 0), sessionKey(7, 2, 0, 0, 0), 0},
        {"another series", key(7, 2, 0, 0, 0), sessionKey(7, 3, 0, 0, 0), -1},
        {"no series, session in one", key(7, 0, 0, 0, 0), sessionKey(7, 2, 0, 0, 0), -1},
        {"tournament new, then series", key(0, 2, 3, 0, 0), sessionKey(7, 2, 0, 0, 0), 0x004},
    };
    for (const Case& c : cases) EXPECT_EQ(c.message.match(c.session), c.expected) << c.what;
}

TEST(MessageKey, SessionKeyFromTheHostRecord) {
    // makeSession takes the state, the game type, the tournament and then the series, so -4 is the
    // tournament here; key and sessionKey have the last two the other way round.
    auto tournament = fakes::makeSession(vtl::ActiveSession::TournamentSeat, 33, 7, -4, 2);
    tournament->setSessionID(5);
    tournament->setGameID(9);
    const SessionKey s = SessionKey::of(*tournament);
    EXPECT_EQ(s.GameTypeID, 7);
    EXPECT_EQ(s.TourID, 0);  // negative counts as none
    EXPECT_EQ(s.SeriesID, 2);
    EXPECT_EQ(s.SessionID, 5);
    EXPECT_EQ(s.GameID, 9);

    auto ring = fakes::makeSession(vtl::ActiveSession::RingSeat, 16, 8);
    // match also takes the host record directly, and has to give the same values as for a
    // SessionKey: tournament 3 against a session without one is 0x004, as in the table above.
    EXPECT_EQ(key(8, 0, 0, 0, 0).match(*ring), 0);
    EXPECT_EQ(key(8, 0, 3, 0, 0).match(*ring), 0x004);
}
