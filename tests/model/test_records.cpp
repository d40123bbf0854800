/*
 * Checks the record of who sits at a table. SessionInfo has four seats, each with a PlayerInfo or
 * null, and finds a seat by nickname. The user's own seat is looked up from the nickname of the
 * current host, so a host must exist when initMyIndex runs or the index becomes -1.
 */
#include <gtest/gtest.h>

#include "model/SessionInfo.h"
#include "round_messages.h"

namespace {

PlayerInfoPtr player(const wchar_t* name, int64_t chips) {
    PlayerInfoPtr p(new PlayerInfo());
    p->Name = name;
    p->InitChips = chips;
    return p;
}

class SessionInfoTest : public ::testing::Test {
protected:
    // Seat 1 stays empty and seats 2 and 3 share a name, so the lookups meet both a null player
    // and a duplicate.
    SessionInfoTest() {
        info->setPlayer(0, player(L"ann", 500));
        info->setPlayer(2, player(L"Bo", 300));
        info->setPlayer(3, player(L"Bo", 100));
    }
    SessionInfoPtr info{new SessionInfo()};
};

TEST_F(SessionInfoTest, FindSeatMatchesTheExactName) {
    EXPECT_EQ(2, info->findSeat(L"Bo"));  // the first of two
    EXPECT_EQ(-1, info->findSeat(L"bo"));
    EXPECT_EQ(-1, info->findSeat(L"B"));
    EXPECT_EQ(info->getPlayer(2), info->getPlayerByName(L"Bo"));
    EXPECT_FALSE(info->getPlayerByName(L"nobody"));
    EXPECT_EQ(-1, SessionInfo().findSeat(L"Bo"));
}

TEST_F(SessionInfoTest, OutOfRangeSeatsHaveNoPlayer) {
    EXPECT_FALSE(info->getPlayer(-1));
    EXPECT_FALSE(info->getPlayer(4));
}

TEST_F(SessionInfoTest, CopyIsDeep) {
    SessionInfoPtr copy(new SessionInfo(*info));
    // Both changes come after the copy: a shared PlayerInfo would turn the copy's 500 into 1, and
    // a shared seat list would fill its seat 1.
    info->getPlayer(0)->InitChips = 1;
    info->setPlayer(1, player(L"new", 5));
    EXPECT_EQ(500, copy->getPlayer(0)->InitChips);
    EXPECT_NE(info->getPlayer(0), copy->getPlayer(0));
    EXPECT_FALSE(copy->getPlayer(1));
}

TEST_F(SessionInfoTest, TextListsEverySeat) {
    info->SessionID = 77;
    info->Base = 10;
    info->Ante = 2;
    info->getPlayer(0)->Gender = 1;
    info->getPlayer(0)->Avatar = 3;
    EXPECT_EQ(
        "SessionID = 77, Base = 10Ante = 2\n"
        "P0Name = ann, InitChips = 500, Gender = 1, Avatar = 3\n"
        "P1NULL\n"
        "P2Name = Bo, InitChips = 300, Gender = 0, Avatar = 0\n"
        "P3Name = Bo, InitChips = 100, Gender = 0, Avatar = 0\n",
        info->toString());
}

TEST_F(SessionInfoTest, MyIndexIsTheSeatOfTheUsersNickname) {
    struct Case {
        const wchar_t* nickname;
        int seat;
    };
    for (const Case& c : {Case{L"Bo", 2}, Case{L"ann", 0}, Case{L"watcher", -1}, Case{L"", -1}}) {
        // The host lives for one pass and must exist before initMyIndex, which takes no argument.
        testing_round::TestHost host(c.nickname);
        info->initMyIndex();
        EXPECT_EQ(c.seat, info->getMyIndex());
    }
}

TEST_F(SessionInfoTest, WithoutAHostTheUserSitsNowhere) {
    // Starting from 2 shows that a lookup without a host overwrites the old index instead of
    // keeping it.
    info->setMyIndex(2);
    info->initMyIndex();
    EXPECT_EQ(-1, info->getMyIndex());
}

TEST(PlayerInfo, DefaultsAndText) {
    PlayerInfo p;
    EXPECT_EQ(-1, p.InitChips);
    EXPECT_EQ(-1, p.thirdValue);
    EXPECT_EQ(-1, p.fourthValue);
    EXPECT_EQ("Name = , InitChips = -1, Gender = 0, Avatar = 0", p.toString());
}

}  // namespace
