/*
 * Checks the messages made for a player's actions and chat. makeRequest depends on the host for
 * its message and then fills in the fields; most of the expected values are built here field by
 * field and compared as a whole message. When the host gives no message, the result is null and a
 * warning is logged.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/ChatAction.h"
#include "model/PlayerAction.h"
#include "round_messages.h"

using namespace testing_round;

namespace {

constexpr int64_t kGameID = 9001;

// The request expected for an action: its fields as they must be written.
vtl::Message expectedRequest(int16_t type, const uint16_t* tile, const int32_t* ting,
                             int32_t serial) {
    vtl::Message m(type);
    // A null pointer leaves the field out, which differs from writing 0: a ting without choices
    // must still have field 1.
    if (tile) m.setUInt16(0, *tile);
    if (ting) m.setInt32(1, *ting);
    m.setInt32(2, 0);
    m.setInt64(3, kGameID);
    m.setInt32(4, serial);
    return m;
}

// The host member lives as long as the test, so makeRequest has somewhere to get its message from.
class RequestTest : public ::testing::Test {
protected:
    TestHost host;
};

TEST_F(RequestTest, EveryActionRequestHasItsTypeAndFields) {
    const uint16_t tile = 54;
    for (int code = PAT_QUIT_GAME; code <= PAT_STOP_AUTOPLAY; ++code) {
        PlayerActionPtr action = PlayerAction::create(code, 2, tile);
        ASSERT_TRUE(action) << code;
        // The serial differs per code, 400 for PAT_PENG for example, so a request that took it
        // from elsewhere would not match.
        action->setSerial(code * 10);
        vtl::MessagePtr request = PlayerAction::makeRequest(*action, kGameID);
        ASSERT_TRUE(request) << code;
        const bool withTile = code >= PAT_DISCARD_TILE && code <= PAT_HU;
        const int32_t noChoices = 0;
        EXPECT_EQ(expectedRequest(static_cast<int16_t>(code), withTile ? &tile : nullptr,
                                  code == PAT_TING ? &noChoices : nullptr, code * 10),
                  *request)
            << code << ": " << request->toString();
    }
}

TEST_F(RequestTest, DrawRequestCarriesNoTile) {
    // The draw holds tile 54, but its request must leave field 0 out.
    DrawAction draw(1, 54, 1);
    vtl::MessagePtr request = PlayerAction::makeRequest(draw, kGameID);
    ASSERT_TRUE(request);
    EXPECT_EQ(PAT_DRAW_TILE, request->getType());
    EXPECT_FALSE(request->has(0));
}

TEST_F(RequestTest, TingChoicesAreBitsOfField1) {
    struct Case {
        uint8_t autoGang, ziMoOnly;
        int32_t bits;
    };
    // The value is autoGang + 2 * ziMoOnly, so both choices together give 3.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{1, 1, 3}}) {
        TingAction ting(0, 40, c.autoGang, c.ziMoOnly);
        vtl::MessagePtr request = PlayerAction::makeRequest(ting, kGameID);
        ASSERT_TRUE(request);
        EXPECT_EQ(PAT_TING, request->getType());
        // The fallback -1 keeps a missing field apart from a written 0.
        EXPECT_EQ(c.bits, request->getInt32(1, -1));
        EXPECT_EQ(40, request->getUInt16(0));
    }
}

TEST_F(RequestTest, StartAutoPlayRequestHasNoTile) {
    vtl::MessagePtr request = PlayerAction::makeRequest(StartAutoPlayAction(3), kGameID);
    ASSERT_TRUE(request);
    EXPECT_EQ(47, request->getType());
    EXPECT_FALSE(request->has(0));
    EXPECT_FALSE(request->has(1));
}

TEST_F(RequestTest, ChatRequestFields) {
    struct Case {
        uint8_t target;
        uint8_t written;
    };
    // Targets 255 and 2 are written as given, while 9, which is no seat, becomes 255. The first
    // and last constructor arguments, both 1, turn up in none of the expected fields.
    for (const Case& c : {Case{255, 255}, Case{2, 2}, Case{9, 255}}) {
        ChatAction chat(1, c.target, L"hello", 1);
        vtl::MessagePtr request = ChatAction::makeRequest(chat, kGameID);
        ASSERT_TRUE(request);
        vtl::Message expected(0x9A);
        expected.setInt32(0, -1);
        expected.setInt32(1, 0);
        expected.setUInt8(2, c.written);
        expected.setWString(3, L"hello");
        expected.setInt32(4, 0);
        expected.setInt64(5, kGameID);
        expected.setInt32(6, 0);
        EXPECT_EQ(expected, *request) << request->toString();
    }
}

TEST_F(RequestTest, NoMessageFromTheHostGivesNoRequest) {
    host.services.messages.failing = true;
    HandLog log;
    EXPECT_FALSE(PlayerAction::makeRequest(DiscardAction(2, 0), kGameID));
    EXPECT_FALSE(ChatAction::makeRequest(ChatAction(1, 255, L"hi", 1), kGameID));
    EXPECT_EQ((std::vector<std::string>{
                  "Warning!!!Cannot create req for action P2 discards 1B1.",
                  "Warning!!!Cannot create req for chat "}),
              log.texts());
}

// Stays off the fixture because RequestTest would create a host. The first call runs with no host
// at all, the second with a host that has no service, and together they must log two warnings.
TEST(RequestWithoutHost, NoServiceGivesNoRequest) {
    HandLog log;
    EXPECT_FALSE(PlayerAction::makeRequest(DiscardAction(2, 0), kGameID));
    TestHost host;
    host.services.noService = true;
    EXPECT_FALSE(ChatAction::makeRequest(ChatAction(1, 255, L"hi", 1), kGameID));
    EXPECT_EQ(2u, log.texts().size());
}

}  // namespace
