/*
 * Builds client actions of several kinds through their constructors and compares their texts
 * exactly, so a changed label or separator fails here. ClientAction supplies the shared category
 * and origin, and PlainAction shows its text unchanged, while the other kinds are compared with
 * texts of their own.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/ChatAction.h"
#include "model/ClientAction.h"
#include "model/SystemMessageAction.h"
#include "model/TourAction.h"

namespace {

TEST(ClientAction, CategoryNames) {
    const char* names[] = {"CAT_ACK",     "CAT_REBUY",   "CAT_CHAT", "CAT_NEWGAME",
                           "CAT_GAMEOVER", "CAT_WAITINGACK", "CAT_TIMEOUT", "CAT_SYNC",
                           "CAT_SYSMSG",  "CAT_GAMEOVER_CONFIRM"};
    for (int category = 0; category < 10; ++category)
        EXPECT_STREQ(names[category], getClientActionName(category));
    // 10 and -1 lie just past the two ends of the ten names, and 300 would turn into 44 if it were
    // cut to a byte.
    for (int category : {10, -1, 300}) EXPECT_STREQ("Invalid Client Action", getClientActionName(category));
}

// A kind that keeps the base text.
class PlainAction : public ClientAction {
public:
    PlainAction(uint8_t origin, int32_t category) : ClientAction(origin, category) {}
};

TEST(ClientAction, BaseTextNamesTheCategoryOriginAndObject) {
    // The origin is the character '2' because the base text writes the byte as a character; the
    // number 2 would print a control character.
    PlainAction action('2', CAT_SYNC);
    // The text holds the object's address, which differs between runs, so the expected value is
    // formatted here from the same object.
    std::ostringstream id;
    id << static_cast<const void*>(&action);
    EXPECT_EQ("CAT_SYNC, origin = 2(" + id.str() + ")\n", action.toString());
}

TEST(ChatAction, OwnLineToEverybody) {
    ChatAction chat(1, ChatAction::kEverybody, L"hello", 1);
    EXPECT_EQ(CAT_CHAT, chat.getCategory());
    EXPECT_EQ(1, chat.getFlag());
    EXPECT_EQ("P1 says hello to 255", chat.toString());
    EXPECT_EQ("P3 says hi to 2", ChatAction(3, 2, L"hi", 0).toString());
}

TEST(SystemMessageAction, TextOfTheLobbyMessage) {
    EXPECT_EQ("No Message!", SystemMessageAction(nullptr).toString());
    SafePtr<vtl::SystemMessageModel> model(new vtl::SystemMessageModel());
    model->setMsgId(12);
    model->setType('A');
    model->setAlterTime(3000);
    model->setPriority('1');
    model->setStatus('N');
    model->setContent(L"Server restarts");
    SystemMessageAction action(model.get());
    EXPECT_EQ(CAT_SYSMSG, action.getCategory());
    EXPECT_EQ(ClientAction::kNoOrigin, action.getOrigin());
    EXPECT_EQ(
        "msgid = 12type = Aaltertime = 3000priority = 1status = Ncontent = Server restarts",
        action.toString());
}

TEST(TourAction, Text) {
    TourAction notice(304, 0);
    EXPECT_EQ("TourAction[304]", notice.toString());
    EXPECT_EQ(304, notice.getType());
    EXPECT_EQ(7, TourAction(12, 7).getValue());
}

}  // namespace
