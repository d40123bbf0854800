/*
 * Feeds hand-built server messages to the decoders and checks the objects and warnings that come
 * out. Many tests take a valid message from a helper, change or drop a field and decode it;
 * damaged input is expected to give default values, empty seats or a null action, with a logged
 * warning. Seats are found by their position in a list, so several tests shorten a list to check
 * the seats beyond its end. A tile code divided by 4 gives the kind and the remainder the copy, so
 * 54 is kind 13, third copy, printed as 5T3.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/MessageLists.h"
#include "model/Rejection.h"
#include "model/SessionInfo.h"
#include "round_fixture.h"

using namespace testing_round;

namespace {

// A text has to start with the "Warning!!!" prefix but may hold the piece anywhere, so a test
// passes whatever other warnings come with it. The tests create the HandLog before the decoding
// call whose texts they check.
bool anyWarning(const HandLog& log, const std::string& piece) {
    for (const std::string& text : log.texts())
        if (text.find("Warning!!!") == 0 && text.find(piece) != std::string::npos) return true;
    return false;
}

// ---- deal and game sync ----

TEST(DealDecoder, BuildsTheRoundFromItsFields) {
    DealSpec fields = standardDeal();
    fields.seats[0].options = {{PAT_ANGANG, 108}};
    // Codes 0, 4 and 16 are kinds 0, 1 and 4, which the text below shows as 1B, 2B and 5B. The
    // letters and the FAN values pair up with the tiles by index, so tile 4 goes with 'Y' and 3.
    fields.seats[0].tingOptions = {{0, {4, 16}, {'Y', 'N'}, {3, 2}}};
    // 0x0B is binary 1011. The status text below shows it as AP = 1, APReason = 1 and QuitNextGame
    // = 1; StatusFlagBits checks the flags in more combinations.
    fields.seats[2].status = 0x0B;
    fields.seats[2].timesOfAutoPlay = 4;
    fields.seats[2].secondCounter = 9;
    fields.seats[2].timeBudget = 90;
    fields.seats[2].timeBudgetUsed = 12;
    // The model is given the owner's address, so the owner is declared first: locals are destroyed
    // in reverse order, and the model goes before it.
    RecordingOwner owner;
    HandLog log;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), &owner);
    // A complete message decodes without a warning, so a warning in the tests below comes from the
    // field they changed.
    EXPECT_TRUE(log.texts().empty());

    EXPECT_EQ(400, model->getRoundAmount());
    EXPECT_EQ(1, model->getSeatRotation());
    EXPECT_EQ(9, model->getRoundValue());
    EXPECT_EQ(1767225600, model->getBeginTime());
    EXPECT_EQ((std::array<uint8_t, 4>{3, 5, 2, 6}), model->getDices());
    EXPECT_EQ(15, model->getTurnTime());
    EXPECT_EQ(8, model->getResponseTime());
    EXPECT_EQ(0, model->getAP());
    EXPECT_EQ(ATS_DRAWN, model->getATS());
    const Deck& deck = *model->getDeck();
    EXPECT_EQ(64, deck.Front);
    EXPECT_EQ(143, deck.Rear);
    EXPECT_EQ(128, deck.Reserved);

    const PlayerStatus& me = *model->getPlayerStatus(0);
    ASSERT_EQ(1u, me.options.size());
    EXPECT_EQ(PAT_ANGANG, me.options[0]->type);
    EXPECT_EQ(108, me.options[0]->tile);
    ASSERT_EQ(1u, me.tingOptions.size());
    EXPECT_EQ("1B : [2B(Y) FAN = 3,5B(N) FAN = 2]", me.tingOptions[0]->toString());

    const PlayerStatus& other = *model->getPlayerStatus(2);
    // Timer = -1 is a clock that is not running: decoding leaves the clocks stopped until the
    // model starts them.
    EXPECT_EQ(
        "Timer = -1, AP = 1, APReason = 1, TimesOfAutoPlay = 4, TimeBudgetUsed = 12, "
        "QuitNextGame = 1",
        other.toString());
    // The status text leaves out secondCounter and TimeBudget, so they need checks of their own.
    EXPECT_EQ(9, other.secondCounter);
    EXPECT_EQ(90, other.TimeBudget);

    const Hand& mine = *model->getHand(0);
    EXPECT_FALSE(mine.isHidden());
    // Seat 0 starts with 17 free tiles, one more than the usual 16, because it discards first
    // without drawing.
    EXPECT_EQ(17, mine.getFree());
    const Hand& pung = *model->getHand(1);
    EXPECT_TRUE(pung.isHidden());
    ASSERT_EQ(1u, pung.getGroups().size());
    EXPECT_EQ("{G0T4F2:NN1/041,NN2/041,NN3/042}", pung.getGroups()[0]->toString());
    EXPECT_EQ(124, pung.getLastDiscard()->getCode());
}

TEST(DealDecoder, StatusFlagBits) {
    struct Case {
        uint8_t flags;
        uint8_t ap;
        int32_t reason;
        uint8_t bit3;
        uint8_t bit2Or3;
    };
    // Bits 0 and 1 are set together or clear together in these cases: set, they give AP 1,
    // QuitNextGame 1 and APReason 1; clear, they give 0, 0 and 2. bit3Flag follows bit 3 alone,
    // while bit2Or3Flag is 1 for either bit, so 0x04 gives 0 and 1, and 0x0B gives 1 and 1.
    for (const Case& c : {Case{0x0B, 1, 1, 1, 1}, Case{0x04, 0, 2, 0, 1}, Case{0x00, 0, 2, 0, 0},
                          Case{0x03, 1, 1, 0, 0}}) {
        SeatSpec seat = hiddenSeat(1, 16);
        seat.status = c.flags;
        PlayerStatusPtr status = PlayerStatus::fromMessage(seat.record(), 1);
        EXPECT_EQ(c.ap, status->AP) << int(c.flags);
        EXPECT_EQ(c.ap, status->QuitNextGame) << int(c.flags);
        EXPECT_EQ(c.reason, status->APReason) << int(c.flags);
        EXPECT_EQ(c.bit3, status->bit3Flag) << int(c.flags);
        EXPECT_EQ(c.bit2Or3, status->bit2Or3Flag) << int(c.flags);
    }
}

TEST(DealDecoder, AbsentSeatRecordsAreEmptySeats) {
    DealSpec fields = standardDeal();
    // A seat number in range can have neither a status nor a hand, so callers of both getters must
    // be ready for null.
    fields.present = {true, false, true, false};
    GameModelPtr model = GameModel::fromMessage(*fields.message(), nullptr);
    EXPECT_EQ(2, model->countHands());
    EXPECT_TRUE(model->getPlayerStatus(2));
    EXPECT_FALSE(model->getPlayerStatus(1));
    EXPECT_FALSE(model->getHand(3));
}

TEST(DealDecoder, ShortSeatListGivesEmptySeatsAndAWarning) {
    DealSpec fields = standardDeal();
    // With two entries for four seats, the two that are present are still decoded and the other
    // seats stay empty.
    fields.seats.resize(2);
    HandLog log;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), nullptr);
    EXPECT_EQ(2, model->countHands());
    EXPECT_TRUE(anyWarning(log, "deal field 38 holds 2 entries, 4 expected"));
}

TEST(DealDecoder, RefusedHandLeavesTheSeatWithoutAHand) {
    DealSpec fields = standardDeal();
    // Twelve tiles without a meld are too few for a hand, so they are refused. The status is
    // decoded apart from the hand, which makes a seat with a status but a null hand a state that
    // callers can meet.
    fields.seats[3] = hiddenSeat(3, 12);
    HandLog log;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), nullptr);
    EXPECT_TRUE(model->getPlayerStatus(3));
    EXPECT_FALSE(model->getHand(3));
    EXPECT_TRUE(anyWarning(log, "Invalid number of tiles in hand!"));
}

TEST(DealDecoder, FullTileCountLeavesNothingReserved) {
    DealSpec fields = standardDeal();
    // Reserved is 144 less the tile count, so 144 leaves 0. The game over message further down
    // gets 144 - 100 = 44 in the same way.
    fields.tileCount = 144;
    EXPECT_EQ(0, GameModel::fromMessage(*fields.message(), nullptr)->getDeck()->Reserved);
}

TEST(DealDecoder, ActiveTileIsIgnoredBeforeTheOpeningDiscard) {
    DealSpec fields = standardDeal();
    // The model has no active tile during the opening, so the code 40 in the message is dropped
    // and not looked up in the hands.
    fields.activeTile = 40;
    EXPECT_FALSE(GameModel::fromMessage(*fields.message(), nullptr)->getAT());
}

TEST(GameSyncDecoder, ActiveTileIsFoundInTheHands) {
    DealSpec fields = standardDeal();
    fields.type = 0x38;
    // Code 0 is missing from these 16 tiles because it lies in the discards. With ap 255 and
    // ATS_DISCARDED this is the position right after seat 0's first discard.
    fields.seats[0] = visibleSeat(0, {4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 112, 116});
    fields.seats[0].discards = {0};
    fields.ap = 255;
    fields.ats = ATS_DISCARDED;
    fields.activeTile = 0;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), nullptr);
    ASSERT_TRUE(model->getAT());
    // This compares pointers: AT is the very tile object that the hand keeps in its discards, not
    // a second tile with the same code.
    EXPECT_EQ(model->getHand(0)->getLastDiscard(), model->getAT());
    // The call rebuilds the counts from the discards and open melds of the hands, so it has to
    // come before they are read.
    model->recountVisibleTiles();
    EXPECT_EQ(1u, model->getVisibleCount(0));   // the discard
    EXPECT_EQ(3u, model->getVisibleCount(30));  // seat 1's pung of NN
    EXPECT_EQ(1u, model->getVisibleCount(31));  // seat 1's discard
}

TEST(GameSyncDecoder, ConcealedKongIsNotCountedVisible) {
    DealSpec fields = standardDeal();
    fields.type = 0x38;
    fields.ats = ATS_DISCARDED;
    fields.ap = 255;
    SeatSpec kong = hiddenSeat(2, 12);
    // Codes 96 to 99 are the four copies of one kind, 96 / 4 = 24, which is why kind 24 is asked
    // for below.
    for (uint8_t code : {96, 97, 98, 99}) {
        kong.tiles.push_back(code);
        kong.flags.push_back(makeTileFlag(2, TileGroup::AnGang, 0));
    }
    fields.seats[2] = kong;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), nullptr);
    model->recountVisibleTiles();
    EXPECT_EQ(0u, model->getVisibleCount(24));
}

TEST(DealDecoder, WrongOrMissingFieldsGiveDefaultsAndWarnings) {
    vtl::MessagePtr message = standardDeal().message();
    // The decoder checks the width of a field as well as its presence. The 16-bit 2 is not
    // converted to a byte; AP falls back to 255, the value for no active seat.
    message->setUInt16(34, 2);  // AP of the wrong width
    message->erase(36);
    vtl::RecordList seats;
    message->getRecords(38, seats);
    seats[1].erase(5);  // no tiles
    message->setRecords(38, seats);
    HandLog log;
    GameModelPtr model = GameModel::fromMessage(*message, nullptr);
    EXPECT_EQ(255, model->getAP());
    EXPECT_EQ(0, model->getBeginTime());
    EXPECT_FALSE(model->getHand(1));
    EXPECT_TRUE(anyWarning(log, "Field 34 of deal is not a byte"));
    EXPECT_TRUE(anyWarning(log, "Field 36 of deal is missing, expected 32-bit"));
    EXPECT_TRUE(anyWarning(log, "Field 5 of seat record is missing"));
}

TEST(DealDecoder, EmptyMessageGivesAnEmptyRound) {
    HandLog log;
    GameModelPtr model = GameModel::fromMessage(vtl::Message(0x33), nullptr);
    // Even a message without fields gives a model with a deck, so a non-null result does not mean
    // that the message was complete. The damage shows in the missing hands and in the log.
    ASSERT_TRUE(model);
    EXPECT_EQ(0, model->countHands());
    EXPECT_TRUE(model->getDeck());
    EXPECT_FALSE(log.texts().empty());
}

// ---- draw and action ----

TEST(ActionDecoder, DrawMessages) {
    struct Case {
        uint16_t tile;
        uint8_t fromTail;
        uint8_t fromFront;
        const char* text;
    };
    // getFromFront() is the opposite of the fromTail flag in the message. Code 5 is kind 1, second
    // copy, and so reads 2B2; kHiddenWire takes the place of a code when the drawn tile is not
    // shown.
    for (const Case& c : {Case{0, 0, 1, "P3 draws 1B1."}, Case{5, 1, 0, "P3 draws (from tail) 2B2."},
                          Case{kHiddenWire, 0, 1, "P3 draws !HIDDEN!."}}) {
        PlayerActionPtr action = PlayerAction::fromMessage(*drawMessage(3, c.tile, c.fromTail, 41));
        ASSERT_TRUE(action);
        // fromMessage() returns the base type, and dynamic_cast gives null if another kind was
        // built, so the assertion has to stand before the first use.
        auto* drawn = dynamic_cast<DrawAction*>(action.get());
        ASSERT_TRUE(drawn);
        EXPECT_EQ(c.fromFront, drawn->getFromFront());
        EXPECT_EQ(41, action->getSerial());
        EXPECT_EQ(c.text, action->toString());
    }
}

TEST(ActionDecoder, ActionMessagesByCode) {
    struct Case {
        int16_t code;
        const char* text;
    };
    // The loop sends tile 54 with each of these codes, yet the last two texts name no tile:
    // auto-play and quitting ignore it.
    const Case cases[] = {
        {PAT_DISCARD_TILE, "P2 discards 5T3."}, {PAT_PENG, "P2 pengs 5T3."},
        {PAT_TING, "P2 tings and discards 5T3."}, {PAT_HU, "P2 hus 5T3."},
        {PAT_START_AUTOPLAY, "P2 starts to auto-play. "}, {PAT_QUIT_GAME, "P2 quits game."},
    };
    for (const Case& c : cases) {
        PlayerActionPtr action = PlayerAction::fromMessage(*actionMessage(2, c.code, 54, 7));
        ASSERT_TRUE(action) << c.code;
        EXPECT_EQ(c.code, action->getType());
        EXPECT_EQ(7, action->getSerial());
        EXPECT_EQ(c.text, action->toString());
    }
    // The action is kept in a named smart pointer because ting is a raw pointer into it; as a
    // temporary it would be gone before the checks below.
    const PlayerActionPtr decoded = PlayerAction::fromMessage(*actionMessage(2, PAT_TING, 54, 7));
    auto* ting = dynamic_cast<TingAction*>(decoded.get());
    ASSERT_TRUE(ting);
    EXPECT_EQ(0, ting->getAutoGang());
    EXPECT_EQ(0, ting->getZiMoOnly());
}

TEST(ActionDecoder, UnknownCodesGiveNoAction) {
    // A code without an action gives null and not some general action, so callers have to test the
    // result before they use it.
    for (int16_t code : {50, 52, 34, 49, -1})
        EXPECT_FALSE(PlayerAction::fromMessage(*actionMessage(0, code, 0, 0))) << code;
}

TEST(ActionDecoder, ActionWithoutATileNeedsNoTileField) {
    // The message has an origin and a code but no tile. The empty log shows that the tile field is
    // read just for codes that need it; reading it regardless would log a missing field here.
    vtl::Message message(0x36);
    message.setUInt8(0, 1);
    message.setInt16(1, PAT_STOP_AUTOPLAY);
    message.setInt32(9, 3);
    HandLog log;
    PlayerActionPtr action = PlayerAction::fromMessage(message);
    ASSERT_TRUE(action);
    EXPECT_EQ("P1 stops auto-playing.", action->toString());
    EXPECT_TRUE(log.texts().empty());
}

TEST(ActionDecoder, MissingCodeGivesNoActionAndAWarning) {
    // The code decides which kind of action is built, so no default can stand in for it and the
    // result is null.
    vtl::Message message(0x36);
    HandLog log;
    EXPECT_FALSE(PlayerAction::fromMessage(message));
    EXPECT_TRUE(anyWarning(log, "Field 1 of action is missing"));
}

// ---- game over ----

vtl::MessagePtr gameOverMessage() {
    // A settlement in which seat 0 wins on tile 54 fed by seat 1. Several tests decode it as it is
    // or change single fields first, so new values here must be followed in their expectations.
    vtl::MessagePtr m(new vtl::Message(0x37));
    for (int i = 0; i < 4; ++i) m->setUInt8(1 + i, static_cast<uint8_t>(i + 1));
    m->setInt32(5, 1767225600);
    m->setInt32(6, 1767226500);
    m->setUInt16(7, 100);
    m->setUInt16(8, 80);
    m->setUInt16(9, 120);
    m->setUInt16(10, 6);
    m->setInt16(11, 10);
    m->setInt16(12, 2);
    m->setInt64(14, 50);
    m->setInt64(15, 5);
    m->setInt64(16, 1);
    m->setInt64(18, 400);
    m->setUInt8(22, 0);
    m->setUInt8(23, 1);
    m->setUInt16(24, 54);
    m->setBytes(26, {1, 2});
    m->setBytes(27, {3});
    m->setInt32(28, 1);
    vtl::RecordList fans;
    auto fan = [](uint16_t id, int16_t value, vtl::U16List tiles) {
        vtl::Record r;
        r.setUInt16(0, id);
        r.setInt16(1, value);
        r.setUInt16List(2, tiles);
        return r;
    };
    // The ids go in as 62, 19, 62, 56 and come out as 19, 56, 62: the decoded pattern is ordered
    // by id and not by arrival.
    fans.push_back(fan(62, 2, {}));
    fans.push_back(fan(19, 24, {0, 0}));
    fans.push_back(fan(62, 2, {}));  // the same record again: kept once
    fans.push_back(fan(56, 2, {52}));
    m->setRecords(29, fans);
    vtl::RecordList seats;
    // These are 16 tiles without the winning 54, which the decoder has to add to the hand itself.
    SeatSpec winner = visibleSeat(0, {4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 112, 116});
    vtl::Record w = winner.record();
    w.setInt64(10, 500);
    w.setInt64(11, 300);
    // Fields 12 to 15 get 10, 20, 30 and 40. seatValues is indexed by field first and by seat
    // second, so field 15 of seat 0 is seatValues[3][0] = 40.
    for (int i = 0; i < 4; ++i) w.setInt64(12 + i, 10 * (i + 1));
    seats.push_back(w);
    SeatSpec feeder = hiddenSeat(1, 16);
    feeder.discards = {124};
    vtl::Record f = feeder.record();
    f.setInt64(10, 300);
    f.setInt64(11, -300);
    for (int i = 0; i < 4; ++i) f.setInt64(12 + i, 0);
    seats.push_back(f);
    // Seat 2 gets an empty record and seat 3 no record at all. Both end up empty, but just the
    // short list is logged: an empty record is accepted as a vacant seat without a warning.
    seats.push_back(vtl::Record());
    m->setRecords(30, seats);
    m->setInt64(33, 77);
    return m;
}

TEST(GameOverDecoder, BuildsTheSettlement) {
    HandLog log;
    GameOverRecordPtr record = GameOverRecord::fromMessage(*gameOverMessage(), false);
    EXPECT_EQ(std::vector<std::string>{"Warning!!!game over field 30 holds 3 entries, 4 expected"},
              log.texts());
    EXPECT_EQ(GameOverRecord::Settled, record->endKind);
    EXPECT_EQ(0, record->confirmed);
    EXPECT_EQ((std::array<uint8_t, 4>{1, 2, 3, 4}), record->dice);
    EXPECT_EQ(80, record->deck->Front);
    EXPECT_EQ(120, record->deck->Rear);
    EXPECT_EQ(44, record->deck->Reserved);
    EXPECT_EQ(0, record->HUPosition);
    EXPECT_EQ(1, record->FirePosition);
    EXPECT_EQ(54, record->FireTile);
    EXPECT_EQ(10, record->ActualFAN);
    EXPECT_EQ(2, record->secondFAN);
    EXPECT_EQ(50, record->ActualAnte);
    EXPECT_EQ(5, record->Rake);
    EXPECT_EQ(1, record->RoundOff);
    EXPECT_EQ(400, record->roundAmount);
    EXPECT_EQ(6, record->furtherValue);
    EXPECT_EQ(77, record->furtherValue64);
    EXPECT_EQ(900, record->EndTime - record->beginTime);
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), record->POCoef);
    EXPECT_EQ((std::vector<uint8_t>{3}), record->PODetail);
    EXPECT_EQ(500, record->chips[0]);
    EXPECT_EQ(-300, record->winChips[1]);
    EXPECT_EQ(40, record->seatValues[3][0]);
    EXPECT_FALSE(record->statuses[2]);
    EXPECT_FALSE(record->hands[3]);
    EXPECT_EQ(
        "HUPatten = 1 --- FAN = 19-(24) --- 1B1,1B1 FAN = 56-(2) --- 5T1 FAN = 62-(2) ---  ",
        record->pattern->toString());
    // The winner's hand has the winning tile from the feeder.
    const TilePtr& winning = record->hands[0]->getWinningTile();
    ASSERT_TRUE(winning);
    EXPECT_EQ(54, winning->getCode());
    // The tile keeps the feeder, seat 1, as its origin although seat 0 now holds it.
    EXPECT_EQ(1, winning->getOrigin());
    EXPECT_FALSE(record->hands[1]->getWinningTile());
}

TEST(GameOverDecoder, AnnouncedSettlement) {
    // The message is the same as in the test above, so the second argument of fromMessage() alone
    // decides between Settled and Announced.
    EXPECT_EQ(GameOverRecord::Announced,
              GameOverRecord::fromMessage(*gameOverMessage(), true)->endKind);
}

TEST(GameOverDecoder, SelfDrawnWinTakesTheTileFromTheFreeTiles) {
    vtl::MessagePtr m = gameOverMessage();
    // Winner and feeder are now both seat 0, which makes the win self-drawn. Tile 52 is already
    // among the 16 free tiles, so it is taken out of them and 15 remain, where a fed tile would be
    // added from outside.
    m->setUInt8(23, 0);
    m->setUInt16(24, 52);
    GameOverRecordPtr record = GameOverRecord::fromMessage(*m, false);
    EXPECT_EQ(15, record->hands[0]->getFree());
    EXPECT_TRUE(record->isSelfDrawn());
}

TEST(GameOverDecoder, EmptyMessageGivesAnEmptySettlement) {
    HandLog log;
    GameOverRecordPtr record = GameOverRecord::fromMessage(vtl::Message(0x37), false);
    EXPECT_TRUE(record->isNoWinner());
    // The default is -1 because 0 is a real tile code, 1B1. The pattern is an empty object and not
    // null.
    EXPECT_EQ(-1, record->FireTile);
    EXPECT_TRUE(record->pattern->getRecords().empty());
    EXPECT_TRUE(anyWarning(log, "Field 30 of game over is missing"));
}

// ---- session sync and ready question ----


TEST(SessionSyncDecoder, BuildsTheSessionAndItsPlayers) {
    // The decoder looks for the host's user among the seat names, so "bo" in the second place
    // gives getMyIndex() 1. The host has to exist before the message is decoded.
    TestHost host(L"bo");
    HandLog log;
    SessionInfoPtr info = SessionInfo::fromSessionSync(*sessionSyncMessage({L"ann", L"bo", L"", L"dee"}));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(12u, info->firstId);
    EXPECT_EQ(21u, info->secondId);
    EXPECT_EQ(77, info->SessionID);
    EXPECT_EQ(55, info->GameID);
    EXPECT_EQ(L"Table 5", info->sessionText);
    EXPECT_EQ(6, info->RoundNo);
    EXPECT_EQ(2, info->furtherByte1);
    EXPECT_EQ(255, info->furtherByte2);
    EXPECT_EQ(10, info->Base);
    EXPECT_EQ(2, info->Ante);
    EXPECT_EQ(L"game.example:4000", info->serverAddress);
    EXPECT_EQ(1, info->getMyIndex());
    EXPECT_EQ(1, info->myQuitFlag);
    // An empty name is a free seat. The seats after it keep their own index, so dee still takes
    // the fourth entry of the other lists.
    EXPECT_FALSE(info->getPlayer(2));
    const PlayerInfo& dee = *info->getPlayer(3);
    EXPECT_EQ("Name = dee, InitChips = 200, Gender = 0, Avatar = 6", dee.toString());
    EXPECT_EQ(10, dee.thirdValue);
    EXPECT_EQ(14, dee.fourthValue);
    // Decoding a single seat has to agree with decoding the whole message.
    EXPECT_EQ(info->getPlayer(1)->Name, PlayerInfo::fromSessionSync(*sessionSyncMessage({L"ann", L"bo", L"", L"dee"}), 1)->Name);
}

TEST(SessionSyncDecoder, TooFewNamesGiveNoPlayers) {
    TestHost host(L"bo");
    HandLog log;
    // With three names for four seats the session sync gives up the list, so even the named seats
    // get no player. The ready question further down differs: it fills the seats for which it has
    // names.
    SessionInfoPtr info = SessionInfo::fromSessionSync(*sessionSyncMessage({L"ann", L"bo", L"cy"}));
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(info->getPlayer(seat));
    EXPECT_EQ(-1, info->getMyIndex());
    EXPECT_EQ(0, info->myQuitFlag);
    EXPECT_TRUE(anyWarning(log, "session sync field 6 holds 3 entries, 4 expected"));
}

TEST(SessionSyncDecoder, UserWhoIsNotSeatedHasNoQuitFlag) {
    TestHost host(L"watcher");
    // A user without a seat has no entry in the list of quit flags, so index -1 leads to flag 0
    // and not to a read outside the list.
    SessionInfoPtr info = SessionInfo::fromSessionSync(*sessionSyncMessage({L"ann", L"bo", L"cy", L"dee"}));
    EXPECT_EQ(-1, info->getMyIndex());
    EXPECT_EQ(0, info->myQuitFlag);
}

TEST(SessionSyncDecoder, ShortListsLeaveDefaultsAndWarn) {
    TestHost host(L"dee");
    vtl::MessagePtr m = sessionSyncMessage({L"ann", L"bo", L"cy", L"dee"});
    // The names stay complete, so the players are still built. Field 10 has a value for seat 0
    // alone and seat 3 keeps -1; field 12 has two bytes, so the user in seat 3 gets quit flag 0.
    setInt16List(*m, 10, {7});
    m->setBytes(12, {0, 1});
    HandLog log;
    SessionInfoPtr info = SessionInfo::fromSessionSync(*m);
    EXPECT_EQ(7, info->getPlayer(0)->thirdValue);
    EXPECT_EQ(-1, info->getPlayer(3)->thirdValue);
    EXPECT_EQ(3, info->getMyIndex());
    EXPECT_EQ(0, info->myQuitFlag);
    EXPECT_TRUE(anyWarning(log, "session sync field 10 holds 1 entries, 4 expected"));
    EXPECT_TRUE(anyWarning(log, "session sync field 12 holds 2 entries, 4 expected"));
}

vtl::MessagePtr readyQuestion(std::vector<std::wstring> names) {
    // The lists run parallel with one entry for each seat: seat 2 takes 300, 1, 5 and 9 as its
    // chips, gender, avatar and thirdValue.
    vtl::MessagePtr m(new vtl::Message(0x6B));
    m->setUInt32(0, 33);
    setWideTextList(*m, 2, names);
    setInt64List(*m, 3, {500, 400, 300, 200});
    m->setBytes(4, {1, 0, 1, 0});
    setInt16List(*m, 5, {3, 4, 5, 6});
    setInt16List(*m, 6, {7, 8, 9, 10});
    return m;
}

TEST(ReadyQuestionDecoder, BuildsTheSeats) {
    TestHost host(L"cy");
    SessionInfoPtr info = SessionInfo::fromReadyQuestion(*readyQuestion({L"ann", L"", L"cy", L"dee"}));
    // The one id in this message goes to secondId. firstId and SessionID stay 0, and fourthValue
    // below stays -1 because no list here supplies it.
    EXPECT_EQ(0u, info->firstId);
    EXPECT_EQ(33u, info->secondId);
    EXPECT_EQ(0, info->SessionID);
    EXPECT_EQ(2, info->getMyIndex());
    EXPECT_FALSE(info->getPlayer(1));
    const PlayerInfo& cy = *info->getPlayer(2);
    EXPECT_EQ("Name = cy, InitChips = 300, Gender = 1, Avatar = 5", cy.toString());
    EXPECT_EQ(9, cy.thirdValue);
    EXPECT_EQ(-1, cy.fourthValue);
}

TEST(ReadyQuestionDecoder, ShortListsAreNeverReadPastTheirEnd) {
    TestHost host(L"dee");
    // The lists end at different places. Two names give players in seats 0 and 1, but there is one
    // chip amount, so seat 1 gets -1. The user's own name is missing from the list, hence index
    // -1.
    vtl::MessagePtr m = readyQuestion({L"ann", L"bo"});
    setInt64List(*m, 3, {500});
    HandLog log;
    SessionInfoPtr info = SessionInfo::fromReadyQuestion(*m);
    EXPECT_EQ(500, info->getPlayer(0)->InitChips);
    EXPECT_EQ(-1, info->getPlayer(1)->InitChips);
    EXPECT_FALSE(info->getPlayer(2));
    EXPECT_FALSE(info->getPlayer(3));
    EXPECT_EQ(-1, info->getMyIndex());
    EXPECT_TRUE(anyWarning(log, "ready question field 2 holds 2 entries, 4 expected"));
    EXPECT_TRUE(anyWarning(log, "ready question field 3 holds 1 entries, 4 expected"));
    // Asking for one seat directly is bounded in the same way: seat 3 lies past the two names and
    // gives null.
    EXPECT_FALSE(PlayerInfo::fromReadyQuestion(*m, 3));
}

TEST(ReadyQuestionDecoder, MissingNamesGiveNoPlayers) {
    vtl::Message m(0x6B);
    HandLog log;
    SessionInfoPtr info = SessionInfo::fromReadyQuestion(m);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(info->getPlayer(seat));
    EXPECT_TRUE(anyWarning(log, "Field 2 of ready question is missing"));
}

// ---- chat and rejection ----

TEST(ChatDecoder, ChatLine) {
    struct Case {
        uint8_t target;
        uint8_t decoded;
    };
    // Target 7 is not a seat, so the line is kept and addressed to everybody, 255, instead of
    // being dropped.
    for (const Case& c : {Case{2, 2}, Case{7, 255}, Case{255, 255}}) {
        vtl::Message m(0x9B);
        m.setUInt8(2, 1);
        m.setUInt8(3, c.target);
        m.setWString(4, L"hello");
        SafePtr<ChatAction> chat = ChatAction::fromMessage(m);
        EXPECT_EQ(CAT_CHAT, chat->getCategory());
        EXPECT_EQ(1, chat->getOrigin());
        EXPECT_EQ(c.decoded, chat->getTarget());
        EXPECT_EQ(0, chat->getFlag());
        EXPECT_EQ("P1 says hello to " + std::to_string(c.decoded), chat->toString());
    }
}

TEST(ChatDecoder, MissingFieldsGiveAnEmptyLineToEverybody) {
    HandLog log;
    SafePtr<ChatAction> chat = ChatAction::fromMessage(vtl::Message(0x9B));
    EXPECT_EQ(L"", chat->getText());
    EXPECT_EQ(255, chat->getTarget());
    // There is one warning for each missing field: origin, target and text.
    EXPECT_EQ(3u, log.texts().size());
}

TEST(RejectionDecoder, ActionCodeKeepsItsSign) {
    EXPECT_EQ(-5, toErrorCode(-5));
    vtl::Message m(0x3B);
    m.setInt16(1, PAT_PENG);
    EXPECT_EQ(PAT_PENG, rejectedActionCode(m));
    // Read as an unsigned 16-bit number, -2 would come out as 65534.
    m.setInt16(1, -2);
    EXPECT_EQ(-2, rejectedActionCode(m));
    HandLog log;
    // The result 0 alone does not tell a missing field from a 0 that was sent; the warning does.
    EXPECT_EQ(0, rejectedActionCode(vtl::Message(0x3B)));
    EXPECT_TRUE(anyWarning(log, "Field 1 of rejection is missing"));
}

}  // namespace
