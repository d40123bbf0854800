/*
 * Pins the names of the state ids, the decimal text used for ids without a name, and the order in
 * which the states of each client kind are made.
 */
#include <gtest/gtest.h>

#include "session/core/StateIds.h"

// Besides the named ids this tries the gaps between them (5, 20), the first id past the end (68)
// and a negative one.
TEST(StateNames, NamedIdsAndTheRestInDecimal) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "BuyIn"},           {1, "JoinWaitingList"},   {2, "Registering"},
        {3, "RequestObserve"},  {4, "ToBeDestroyed"},     {5, "5"},
        {16, "InWaitingList"},  {17, "WaitingTournament"}, {18, "AreYouReady"},
        {19, "UnRegistering"},  {20, "20"},               {33, "WaitingSession"},
        {34, "WaitingGame"},    {35, "WaitingGoonAck"},   {36, "WaitingRebuy"},
        {37, "Rest"},           {48, "GameInit"},         {49, "Gaming"},
        {50, "GameOver"},       {64, "WaitingListException"}, {65, "SessionException"},
        {66, "GamingException"}, {67, "TournamentException"}, {68, "68"},
        {-1, "-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(getStateName(c.first), c.second) << c.first;
}

TEST(StateNames, IntToString) {
    EXPECT_EQ(intToString(-5), "-5");
    EXPECT_EQ(intToString(0), "0");
    EXPECT_EQ(intToString(68), "68");
    // The smallest value has no positive counterpart in 32 bits, so negating it first would
    // overflow.
    EXPECT_EQ(intToString(INT32_MIN), "-2147483648");
}

// Compares whole lists, so a moved id fails as well as a missing one. Ids 20 and 68 belong to an
// order although they have no name.
TEST(StateOrders, EachKindMakesItsStatesInItsOrder) {
    EXPECT_EQ(kRingGameStateOrder,
              (std::vector<int32_t>{0, 1, 16, 18, 33, 34, 48, 49, 50, 35, 36, 37, 20, 64, 65, 66, 4}));
    EXPECT_EQ(kTournamentStateOrder,
              (std::vector<int32_t>{0, 2, 19, 67, 33, 17, 68, 4, 34, 48, 49, 50, 36, 37, 65, 66}));
    EXPECT_EQ(kObserverStateOrder, (std::vector<int32_t>{3, 48, 49, 50, 4}));
}
