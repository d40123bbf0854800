// Lists from the server longer than their format can hold are refused at
// once, with one log line, before the model keeps or prints any of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hand_log.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/Hand.h"
#include "round_messages.h"

using namespace testing_round;

namespace {

// Far above every limit tested here, so that a list is seen to be refused by its length and not
// copied or printed first.
constexpr size_t kHuge = 524288;

// Seat 0 of an otherwise standard deal, changed by a case.
struct SeatCase {
    const char* what;
    std::function<void(SeatSpec&)> change;
    // Whether seat 0 still has a hand: overlong tile, discard and flower lists cost the hand,
    // overlong option lists do not.
    bool handBuilt;
    const char* warning;  // the one log line; "" for none
};

class ListBoundsTest : public ::testing::Test {
protected:
    // Builds a deal in which only seat 0 departs from the standard 16 hidden tiles, so a logged
    // line can only stem from the change. The change gets a complete seat and may replace it
    // entirely.
    GameModelPtr dealWithSeat0(const std::function<void(SeatSpec&)>& change) {
        DealSpec deal;
        SeatSpec me = hiddenSeat(0, 16);
        change(me);
        deal.seats = {me, hiddenSeat(1, 16), hiddenSeat(2, 16), hiddenSeat(3, 16)};
        vtl::MessagePtr message = deal.message();
        // The log lives as long as the fixture and the cases of a loop share it, so lines from an
        // earlier deal must go before this one is read.
        log.clear();
        return GameModel::fromMessage(*message, nullptr);
    }

    HandLog log;
};

TEST_F(ListBoundsTest, SeatListsBeyondTheirFormatAreRefusedWithOneLine) {
    // The modulo keeps the codes within range at any length, which leaves the length as the only
    // thing to object to.
    auto codes = [](size_t n) {
        vtl::Bytes bytes(n);
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i % kTileCodeCount);
        return bytes;
    };
    // Pairs such as 144 and 145 discards or 32 and 33 options pin a limit from both sides: the
    // largest permitted list passes silently and one more entry is refused.
    const SeatCase cases[] = {
        {"524288 tiles",
         [](SeatSpec& s) { s = hiddenSeat(0, kHuge); },
         false, "Warning!!!hand tile list holds 524288 entries, at most 30 can be; refused"},
        {"524288 discards", [&](SeatSpec& s) { s.discards = codes(kHuge); }, false,
         "Warning!!!hand discard list holds 524288 entries, at most 144 can be; refused"},
        {"145 discards", [&](SeatSpec& s) { s.discards = codes(145); }, false,
         "hand discard list holds 145 entries, at most 144"},
        {"144 discards", [&](SeatSpec& s) { s.discards = codes(144); }, true, ""},
        {"9 flowers", [](SeatSpec& s) { s.flowers.assign(9, 136); }, false,
         "hand flower list holds 9 entries, at most 8"},
        {"33 options", [](SeatSpec& s) { s.options.assign(33, OptionSpec{38, 0}); }, true,
         "option list holds 33 entries, at most 32"},
        {"32 options", [](SeatSpec& s) { s.options.assign(32, OptionSpec{38, 0}); }, true, ""},
        {"31 ting options",
         [](SeatSpec& s) { s.tingOptions.assign(31, TingSpec{0, {4}, {1}, {2}}); }, true,
         "ting option list holds 31 entries, at most 30"},
        {"35 waits",
         [](SeatSpec& s) {
             // All three lists have 35 entries and so agree with each other; only the limit of 34
             // is exceeded.
             s.tingOptions = {TingSpec{0, std::vector<uint16_t>(35, 4), vtl::Bytes(35, 1),
                                       std::vector<int16_t>(35, 2)}};
         },
         true, "ting option wait list holds 35 entries, at most 34"},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameModelPtr model = dealWithSeat0(c.change);
        // The model exists even when seat 0's hand is refused, as a bad list costs only what
        // depends on it.
        ASSERT_TRUE(model);
        EXPECT_EQ(static_cast<bool>(model->getHand(0)), c.handBuilt);
        const std::vector<std::string> lines = log.texts();
        if (*c.warning) {
            ASSERT_EQ(lines.size(), 1u);
            // A substring match, so rows may leave out the start or the end of the line.
            EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << lines[0];
        }
    }
}

// A refused list is dropped whole and not cut to its limit: 33 options leave none, 32 leave 32. A
// ting option whose waits are refused stays, with an empty wait list.
TEST_F(ListBoundsTest, RefusedListsLeaveNothingBehind) {
    GameModelPtr model =
        dealWithSeat0([](SeatSpec& s) { s.options.assign(33, OptionSpec{38, 0}); });
    EXPECT_TRUE(model->getPlayerStatus(0)->options.empty());
    model = dealWithSeat0([](SeatSpec& s) { s.options.assign(32, OptionSpec{38, 0}); });
    EXPECT_EQ(model->getPlayerStatus(0)->options.size(), 32u);
    model = dealWithSeat0([](SeatSpec& s) {
        s.tingOptions = {TingSpec{0, std::vector<uint16_t>(35, 4), vtl::Bytes(35, 1),
                                  std::vector<int16_t>(35, 2)}};
    });
    ASSERT_EQ(model->getPlayerStatus(0)->tingOptions.size(), 1u);
    EXPECT_TRUE(model->getPlayerStatus(0)->tingOptions[0]->waits.empty());
    model = dealWithSeat0([](SeatSpec& s) { s.discards.assign(144, 0); });
    EXPECT_EQ(model->getHand(0)->getDiscards().size(), 144u);
}

// A FAN with the given id and as many tiles as asked for, all of code 4, since only their number
// matters here.
vtl::Record fanRecord(uint16_t id, size_t tiles) {
    vtl::Record r;
    r.setUInt16(0, id);
    r.setInt16(1, 1);
    r.setUInt16List(2, vtl::U16List(tiles, 4));
    return r;
}

TEST_F(ListBoundsTest, SettlementListsBeyondTheirFormatAreRefused) {
    vtl::MessagePtr over(new vtl::Message(0x37));
    over->setUInt8(22, 255);  // no winner
    vtl::RecordList fans;
    for (uint16_t id = 1; id <= 82; ++id) fans.push_back(fanRecord(id, 1));
    over->setRecords(29, fans);
    over->setBytes(26, vtl::Bytes(kHuge, 1));
    // Exactly at the limit of 64, so this list must survive beside the refused coefficients.
    over->setBytes(27, vtl::Bytes(64, 2));
    log.clear();
    GameOverRecordPtr record = GameOverRecord::fromMessage(*over, false);
    EXPECT_TRUE(record->pattern->getRecords().empty());
    EXPECT_TRUE(record->POCoef.empty());
    EXPECT_EQ(record->PODetail.size(), 64u);
    // The message lacks most fields (each a warning of its own); of the lists
    // just the two refused are told, once each.
    std::vector<std::string> refused;
    for (const std::string& line : log.texts())
        if (line.find("; refused") != std::string::npos) refused.push_back(line);
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "Warning!!!FAN list holds 82 entries, at most 81 can be; refused",
                           "Warning!!!pay-out coefficient list holds 524288 entries, at most 64 "
                           "can be; refused"}));

    // A FAN's tiles beyond a hand's keep the FAN without them.
    fans = {fanRecord(3, 31), fanRecord(4, 30)};
    // Replaces the 82 entries of before with two that differ only in being one above and exactly
    // at the limit of 30 tiles.
    over->setRecords(29, fans);
    record = GameOverRecord::fromMessage(*over, false);
    ASSERT_EQ(record->pattern->getRecords().size(), 2u);
    for (const FANRecordPtr& fan : record->pattern->getRecords())
        EXPECT_EQ(fan->getTiles().size(), fan->getId() == 3 ? 0u : 30u);
}

}  // namespace
