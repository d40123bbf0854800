// The result record built from a game-over record and its session.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/result/record/BalanceBuilder.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "vtl/ActiveSession.h"

namespace {

using Packed = std::vector<uint16_t>;

// Group 0 marks a tile that belongs to no meld, unlike the peng's tiles below.
uint8_t freeFlag(int seat) { return makeTileFlag(static_cast<uint8_t>(seat), 0, 7); }

// A hand of `seat` with a peng of 1-dots from seat 3 (codes 0, 1, 2), then
// the free tiles given, and the flowers.
HandPtr handWithPeng(int seat, const std::vector<uint8_t>& free, vtl::Bytes flowers) {
    // Tiles and flags run in parallel, one flag for each tile, so anything added to one has to be
    // added to the other. The peng's flags name seat 3 as the source.
    vtl::Bytes tiles = {0, 1, 2}, flags(3, makeTileFlag(3, TileGroup::Peng, 0));
    for (uint8_t code : free) {
        tiles.push_back(code);
        flags.push_back(freeFlag(seat));
    }
    return Hand::create(seat, tiles, flags, flowers, {}, Hand::kNotTing);
}

// Thirteen tiles, four codes apart, so no two are of the same kind. With `first` as 2 the codes
// are 2, 6, 10 and so on up to 50.
HandPtr plainHand(int seat, uint8_t first) {
    vtl::Bytes tiles, flags;
    for (int i = 0; i < 13; ++i) {
        tiles.push_back(static_cast<uint8_t>(first + 4 * i));
        flags.push_back(freeFlag(seat));
    }
    return Hand::create(seat, tiles, flags, {}, {}, Hand::kNotTing);
}

// No user seat is set here, because the builder is told the seat as an argument.
SafePtr<SessionInfo> session() {
    SafePtr<SessionInfo> info(new SessionInfo);
    info->SessionID = 77;
    info->Base = 500;
    const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
    for (int seat = 0; seat < 4; ++seat) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = names[seat];
        info->setPlayer(seat, player);
    }
    return info;
}

// A settled hand; every per-seat amount differs so that a mix-up shows.
GameOverRecordPtr gameOver(uint8_t winner, uint8_t feeder) {
    GameOverRecordPtr record(new GameOverRecord);
    record->HUPosition = winner;
    record->FirePosition = feeder;
    record->FireTile = 0x155;  // only the low byte is the record's
    record->ActualFAN = 12;
    record->secondFAN = 4;
    record->Rake = 30;
    record->ActualAnte = -8;
    record->roundAmount = 900;
    // Too large for 32 bits, so a narrowing anywhere on the way would change it.
    record->furtherValue64 = 123456789012LL;
    record->POCoef = {8, 2, 0, 0, 0, 1};
    record->PODetail = {255, 1, 255};
    for (int seat = 0; seat < 4; ++seat) {
        record->winChips[seat] = 1000 + seat;
        // Each amount names its own origin: field 1 of seat 2 is 100 * 4 + 2 = 402, and field 3 of
        // seat 0 is 600.
        for (int field = 0; field < 4; ++field) record->seatValues[field][seat] = 100 * (field + 3) + seat;
    }
    record->pattern = new HUPattern(0);
    // The pattern of lower value is added first, so the order expected later cannot come from mere
    // insertion. The 300 does not fit in a byte, which shows how tile codes are cut.
    record->pattern->addRecord(new FANRecord(30, 2, {8, 300}));
    record->pattern->addRecord(new FANRecord(12, 8, {1}));
    return record;
}

SafePtr<vtl::ActiveSession> activeSession(int32_t kind, int32_t account) {
    SafePtr<vtl::ActiveSession> active(new vtl::ActiveSession);
    active->setKind(kind);
    SafePtr<vtl::GameTypeRecord> type(new vtl::GameTypeRecord);
    type->setAccountId(account);
    type->setGameTypeParam(25);
    // A tournament session carries its game type inside a tournament record, while a ring game
    // holds it directly. The same type goes into either, so only the kind and the account differ
    // between cases.
    if (kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver) {
        SafePtr<vtl::TournamentRecord> tournament(new vtl::TournamentRecord);
        tournament->setGameTypeRecord(type);
        active->setTournamentRecord(tournament);
    } else {
        active->setRingGameRecord(type);
    }
    return active;
}

TEST(BalanceBuilder, ADiscardWin) {
    GameOverRecordPtr record = gameOver(2, 0);
    // The peng's three tiles and ten free ones make thirteen; the winning tile, 84 from seat 0, is
    // added by hu().
    record->hands[2] = handWithPeng(2, {40, 44, 48, 52, 56, 60, 64, 68, 72, 76}, {136, 139});
    record->hands[2]->hu(84, 0);
    // The user at seat 1 has a hand as well, so showing the user's tiles in place of the winner's
    // would be noticed.
    record->hands[1] = plainHand(1, 1);
    auto info = buildBalanceInfo(*session(), *record, 1, nullptr);

    EXPECT_EQ(BalanceInfo::WonOnDiscard, info->mode);
    // Winner and payer count from 1, which leaves 0 for nobody: seat 2 becomes 3 and seat 0
    // becomes 1.
    EXPECT_EQ(3, info->winner);
    EXPECT_EQ(1, info->payer);
    EXPECT_EQ(L"cy", info->winnerName);
    EXPECT_EQ(L"ann", info->payerName);
    EXPECT_EQ(1, info->mySeat);
    // The record was given 0x155, and only 0x55 of it is kept.
    EXPECT_EQ(0x55, info->fireTile);
    EXPECT_EQ(402, info->scoreUnit);  // the winner's fourth per-seat amount
    EXPECT_EQ((std::vector<uint8_t>{255, 1, 255}), info->payDetail);
    // The winner's hand: the meld, the concealed tiles in kind order, the winning tile.
    ASSERT_EQ(3u, info->tileGroups.size());
    EXPECT_EQ(1, info->tileGroups[0].meld);
    // Each tile is packed with its code in the high byte and the seat it came from in the low
    // byte, so code 1 from seat 3 is 0x0103.
    EXPECT_EQ((Packed{0x0003, 0x0103, 0x0203}), info->tileGroups[0].tiles);
    EXPECT_EQ(0, info->tileGroups[1].meld);
    ASSERT_EQ(10u, info->tileGroups[1].tiles.size());
    // Code 40 is 0x28 and the tiles are seat 2's own, hence 0x2802; the last one, 76, is 0x4C.
    EXPECT_EQ(0x2802, info->tileGroups[1].tiles[0]);
    EXPECT_EQ(0x4C02, info->tileGroups[1].tiles[9]);
    EXPECT_EQ(0, info->tileGroups[2].meld);
    // The winning tile stands in a group of its own, with the feeder as its source: 84 is 0x54 and
    // the seat is 0.
    EXPECT_EQ((Packed{0x5400}), info->tileGroups[2].tiles);
    EXPECT_EQ((std::vector<uint8_t>{136, 139}), info->flowers);
    // The pattern's order: higher value first; tile codes cut to their low byte.
    ASSERT_EQ(2u, info->fans.size());
    EXPECT_EQ(12, info->fans[0].id);
    EXPECT_EQ(8, info->fans[0].value);
    EXPECT_EQ((std::vector<uint8_t>{1}), info->fans[0].tiles);
    EXPECT_EQ(30, info->fans[1].id);
    // 300 less 256 leaves 44.
    EXPECT_EQ((std::vector<uint8_t>{8, 300 & 0xFF}), info->fans[1].tiles);
}

// Each amount in the record has a value of its own, so two fields swapped by the builder would
// fail here.
TEST(BalanceBuilder, TheAmountsOfTheHand) {
    auto info = buildBalanceInfo(*session(), *gameOver(2, 0), 0, nullptr);
    EXPECT_EQ(500, info->base);
    EXPECT_EQ(4, info->extraFan);
    EXPECT_EQ(12, info->actualFan);
    EXPECT_EQ(8, info->patternFan);
    EXPECT_EQ(30, info->rake);
    EXPECT_EQ(-8, info->actualAnte);
    EXPECT_EQ(900, info->roundAmount);
    EXPECT_EQ(123456789012LL, info->resultNumber);
    EXPECT_EQ(77, info->sessionId);
    EXPECT_EQ(0.0f, info->rakeRatio);  // the window computes the score table
}

TEST(BalanceBuilder, LinesCarryEachSeatsAmountsAndTheSeededCoefficients) {
    auto info = buildBalanceInfo(*session(), *gameOver(2, 0), 0, nullptr);
    ASSERT_EQ(4u, info->lines.size());
    const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
    for (int seat = 0; seat < 4; ++seat) {
        const BalanceLine& line = info->lines[seat];
        EXPECT_EQ(seat, line.position);
        EXPECT_EQ(names[seat], line.name);
        // Each seat gets the same six coefficients, whether it won, paid or did neither.
        EXPECT_EQ((std::array<int64_t, 6>{8, 2, 0, 0, 0, 1}), line.scores);
        // The extras do not follow the record's order. extra1 comes from field 3, extra2 from
        // field 2 and extra3 from field 0; field 1 is left out because it supplies the score unit.
        EXPECT_EQ(600 + seat, line.extra1);  // sixth per-seat amount
        EXPECT_EQ(500 + seat, line.extra2);  // fifth
        EXPECT_EQ(300 + seat, line.extra3);  // third
        EXPECT_EQ(1000 + seat, line.total);
    }
}

TEST(BalanceBuilder, ShortCoefficientsSeedZeros) {
    GameOverRecordPtr record = gameOver(2, 0);
    // One value short of the six a line holds. The five that are present are not copied either:
    // the scores stay all zero.
    record->POCoef = {8, 2, 0, 0, 0};
    auto info = buildBalanceInfo(*session(), *record, 0, nullptr);
    for (const BalanceLine& line : info->lines) EXPECT_EQ((std::array<int64_t, 6>{}), line.scores);
}

TEST(BalanceBuilder, PositionsFollowTheSeatRotation) {
    const struct {
        int32_t rotation;
        std::array<uint8_t, 4> positions;
    } cases[] = {{0, {0, 1, 2, 3}}, {1, {1, 2, 3, 0}}, {3, {3, 0, 1, 2}}, {-1, {3, 0, 1, 2}}};
    for (const auto& c : cases) {
        GameOverRecordPtr record = gameOver(2, 0);
        record->setSeatRotation(c.rotation);
        auto info = buildBalanceInfo(*session(), *record, 0, nullptr);
        // Lines stay in seat order whatever the rotation is; only the position stored in them
        // changes.
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(c.positions[seat], info->lines[seat].position) << c.rotation << " " << seat;
    }
}

TEST(BalanceBuilder, ASelfDrawnWin) {
    // The same seat as winner and feeder is what marks a self-drawn win, and the payer then
    // repeats the winner.
    auto info = buildBalanceInfo(*session(), *gameOver(1, 1), 0, nullptr);
    EXPECT_EQ(BalanceInfo::SelfDrawn, info->mode);
    EXPECT_EQ(2, info->winner);
    EXPECT_EQ(2, info->payer);
    EXPECT_EQ(L"bob", info->winnerName);
    EXPECT_EQ(info->winnerName, info->payerName);
}

TEST(BalanceBuilder, WithoutAWinnerOrAFeederTheUsersOwnHandIsShown) {
    const struct {
        uint8_t winner, feeder;
    } cases[] = {{4, 4}, {255, 255}, {2, 4}, {2, 200}};
    for (const auto& c : cases) {
        GameOverRecordPtr record = gameOver(c.winner, c.feeder);
        // Only seat 3, the user's, has a hand, so any tiles shown must be from there.
        record->hands[3] = plainHand(3, 2);
        auto info = buildBalanceInfo(*session(), *record, 3, nullptr);
        EXPECT_EQ(BalanceInfo::NoWinner, info->mode) << int(c.winner) << " " << int(c.feeder);
        EXPECT_EQ(0, info->winner);
        EXPECT_EQ(0, info->payer);
        EXPECT_EQ(L"", info->winnerName);
        EXPECT_EQ(L"", info->payerName);
        // The record does hold patterns, pay details and seat amounts; without a winner they are
        // left out on purpose.
        EXPECT_TRUE(info->fans.empty());
        EXPECT_TRUE(info->payDetail.empty());
        EXPECT_EQ(0, info->scoreUnit);
        ASSERT_EQ(1u, info->tileGroups.size());
        EXPECT_EQ(13u, info->tileGroups[0].tiles.size());
        // The first tile is code 2 with seat 3 as its source, in the same packing as for a
        // winner's hand.
        EXPECT_EQ(0x0203, info->tileGroups[0].tiles[0]);
        EXPECT_EQ(4u, info->lines.size());
    }
}

TEST(BalanceBuilder, MissingPiecesLeaveTheirPartsEmpty) {
    // No hand for the winner, no pattern, an empty seat, an observer
    // following no seat.
    GameOverRecordPtr record = gameOver(2, 0);
    record->pattern = HUPatternPtr();
    SafePtr<SessionInfo> info = session();
    info->setPlayer(0, PlayerInfoPtr());
    // The winner at seat 2 has no hand in this record, and the builder must not fall back to
    // another seat's.
    auto built = buildBalanceInfo(*info, *record, 0, nullptr);
    EXPECT_TRUE(built->tileGroups.empty());
    EXPECT_TRUE(built->flowers.empty());
    EXPECT_TRUE(built->fans.empty());
    EXPECT_EQ(L"", built->payerName);
    EXPECT_EQ(L"", built->lines[0].name);
    // The empty seat keeps its line, with an empty name, but is not counted as a player.
    EXPECT_EQ(3, built->playerCount());

    GameOverRecordPtr drawn = gameOver(4, 4);
    // Seat 0 has a hand, so treating an invalid user seat as 0 would show tiles. The seats tried
    // below, -1 and 4, lie just outside the range at either end.
    drawn->hands[0] = plainHand(0, 0);
    EXPECT_TRUE(buildBalanceInfo(*session(), *drawn, -1, nullptr)->tileGroups.empty());
    EXPECT_TRUE(buildBalanceInfo(*session(), *drawn, 4, nullptr)->tileGroups.empty());
}

TEST(BalanceBuilder, MoneyOnlyForRingGamesOfTheMoneyAccount) {
    const struct {
        int32_t kind, account;
        bool money;
    } cases[] = {
        {vtl::ActiveSession::RingSeat, 2, true},          {vtl::ActiveSession::RingObserver, 2, true},
        {vtl::ActiveSession::RingSeat, 3, false},         {vtl::ActiveSession::TournamentSeat, 2, false},
        {vtl::ActiveSession::TournamentObserver, 2, false},
    };
    // Both conditions are needed: account 3 fails in a ring game, and account 2 fails in a
    // tournament. The type parameter is passed on in each case.
    for (const auto& c : cases) {
        auto info = buildBalanceInfo(*session(), *gameOver(2, 0), 0, activeSession(c.kind, c.account).get());
        EXPECT_EQ(c.money, info->money) << c.kind << " " << c.account;
        EXPECT_EQ(25, info->gameTypeParam);
    }
    // A session that holds neither kind of record has no game type to read, so the builder has to
    // leave the defaults.
    SafePtr<vtl::ActiveSession> withoutType(new vtl::ActiveSession);
    auto info = buildBalanceInfo(*session(), *gameOver(2, 0), 0, withoutType.get());
    EXPECT_FALSE(info->money);
    EXPECT_EQ(0, info->gameTypeParam);
}

TEST(BalanceBuilder, OnlyARecordWithoutSettlementHasNone) {
    // A new record counts as settled until its end kind says otherwise.
    GameOverRecord record;
    EXPECT_FALSE(hasNoSettlement(record));
    record.endKind = GameOverRecord::NoSettlement;
    EXPECT_TRUE(hasNoSettlement(record));
    record.endKind = GameOverRecord::Announced;
    EXPECT_FALSE(hasNoSettlement(record));
}

}  // namespace
