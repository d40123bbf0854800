/*
 * Builds a ring seat's client actions directly, without a client or fixture, and checks the
 * category, origin and text that each reports.
 */
#include <gtest/gtest.h>

#include "session/seat/SeatClientActions.h"

TEST(RingActions, CategoriesOriginsAndTexts) {
    struct Row {
        ClientActionPtr action;
        int32_t category;
        uint8_t origin;
        std::string text;
    };
    // The origin is one byte, so seat -1 becomes 0xFF, and the retry count is cut as well: 0x10005
    // prints 5. The seat goes into the text as a raw character; for seat 0 that is a zero byte,
    // which would end a plain literal.
    const Row rows[] = {
        {new ReadyAction(2, true), CAT_ACK, 2, "P\x02 is ready. "},
        {new ReadyAction(-1, false), CAT_ACK, 0xFF, "P\xFF refused. "},
        {new WaitingAckAction, CAT_WAITINGACK, 0xFF, "Waiting Ack"},
        {new TimeoutAction(1), CAT_TIMEOUT, 0xFF, "Timeout , autoretry =1"},
        {new TimeoutAction(0x10005), CAT_TIMEOUT, 0xFF, "Timeout , autoretry =5"},
        {new RebuyAction(3, true, false), CAT_REBUY, 3, "P\x03 rebuy failed. "},
        {new RebuyAction(0, false, true), CAT_REBUY, 0, std::string("P") + '\0' + " rebuy ok. "},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.action->getCategory(), row.category) << row.text;
        EXPECT_EQ(row.action->getOrigin(), row.origin) << row.text;
        EXPECT_EQ(row.action->toString(), row.text);
    }
}

TEST(RingActions, AwardKeepsBothTextsAndTheBaseText) {
    AwardAction award(L"ten", L"zero");
    EXPECT_EQ(award.getCategory(), CAT_AWARD);
    EXPECT_EQ(award.firstText, L"ten");
    EXPECT_EQ(award.secondText, L"zero");
    // Only the start is compared.
    EXPECT_EQ(award.toString().rfind("Invalid Client Action, origin = \xFF(", 0), 0u);
}
