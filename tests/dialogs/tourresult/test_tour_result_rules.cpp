// What the tournament result window decides from its client's records: the
// place it shows, the prizes the place has won and the claims they call
// for, its title, and where its movie is loaded from.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PrizeTables.h"
#include "WindowsTestHost.h"
#include "dialogs/common/WebSite.h"
#include "dialogs/tourresult/TourResultFacts.h"
#include "dialogs/tourresult/TourResultMovie.h"
#include "vtl/TournamentInfo.h"

namespace {

using tourresulttest::Prize;

// Wraps a new record with the given table in a tournament info, the form in which awardsOfPlace
// takes it; the entries keep their order.
SafePtr<vtl::TournamentInfoModel> prizeTable(int32_t places, const std::vector<Prize>& prizes) {
    SafePtr<vtl::TournamentRecord> record(new vtl::TournamentRecord);
    tourresulttest::setPrizeTable(*record, places, prizes);
    SafePtr<vtl::TournamentInfoModel> info(new vtl::TournamentInfoModel);
    info->setRecord(record);
    return info;
}

// One place looked up in one prize table; claims has a value for each of the three award slots.
struct ClaimCase {
    const char* name;
    int32_t places;
    std::vector<Prize> prizes;
    int32_t place;
    size_t awards;  // entries kept
    std::array<bool, 3> claims;
};

TEST(TourResultRules, ThePlacesPrizesGiveTheirClaims) {
    // Place 1 is held by the entries of kinds 6, 2, 6 and 6. The first three fill the slots, and
    // kind 2 in the middle gives {true, false, true}. Place 2 is held by four entries of kind 6,
    // so all three slots can be claimed and the fourth entry falls away.
    const std::vector<Prize> table = {{6, 1, 3}, {2, 1, 1}, {6, 2, 2}, {6, 1, 9}, {6, 1, 9}};
    const ClaimCase cases[] = {
        {"champion: every entry that holds 1, the first three", 9, table, 1, 3, {true, false, true}},
        {"second: the first three of four entries", 9, table, 2, 3, {true, true, true}},
        {"two entries, the second of another kind", 9, {{6, 1, 3}, {2, 3, 5}}, 3, 2, {true, false, false}},
        {"a place beyond the prize places", 2, table, 3, 0, {false, false, false}},
        {"a place no entry holds", 9, {{6, 1, 1}}, 5, 0, {false, false, false}},
        {"only other kinds", 9, {{1, 1, 5}, {7, 1, 5}}, 4, 2, {false, false, false}},
        {"an unknown place", 9, table, -1, 0, {false, false, false}},
        {"place 0", 9, table, 0, 0, {false, false, false}},
        {"no prize table", 0, {}, 1, 0, {false, false, false}},
    };
    for (const ClaimCase& c : cases) {
        const auto info = prizeTable(c.places, c.prizes);
        const PlaceAwards awards = awardsOfPlace(info.get(), c.place);
        // Slots without an award are null, so counting the others tells how many entries were
        // kept.
        size_t kept = 0;
        for (const auto& award : awards) kept += award ? 1 : 0;
        EXPECT_EQ(c.awards, kept) << c.name;
        EXPECT_EQ(c.claims, claimsOf(awards)) << c.name;
    }
    // Without a tournament info there are no awards, and so no claims; the null pointer is a
    // permitted argument.
    EXPECT_EQ((std::array<bool, 3>{}), claimsOf(awardsOfPlace(nullptr, 1)));
}

TEST(TourResultRules, TheAwardsAreTheTablesEntriesInOrder) {
    const auto info = prizeTable(9, {{6, 1, 3}, {2, 2, 2}, {6, 2, 9}, {4, 1, 9}});
    // All four entries hold place 2, but there are three slots. They fill in table order whatever
    // the kind, so {4, 1, 9} is the one left out.
    const PlaceAwards awards = awardsOfPlace(info.get(), 2);
    const auto& prizes = info->getRecord()->getPrizes();
    EXPECT_EQ(prizes[0], awards[0]);
    EXPECT_EQ(prizes[1], awards[1]);
    EXPECT_EQ(prizes[2], awards[2]) << "the fourth entry that holds the place is not kept";
}

TEST(TourResultRules, AClaimAfterAnEmptySlotIsNotTaken) {
    PlaceAwards awards;
    // Slot 0 stays null. claimsOf ends at the first empty slot, so the claimed kind in slot 1
    // gives no claim.
    awards[1] = new vtl::PrizeEntry;
    awards[1]->setKind(kClaimedPrizeKind);
    EXPECT_EQ((std::array<bool, 3>{false, false, false}), claimsOf(awards));
}

// The three numbers the shown place is worked out from, and the place expected; -1 means that it
// is not known.
struct PlaceCase {
    int32_t finalRank;
    int16_t sessionRank, standing;
    int32_t shown;
};

TEST(TourResultRules, TheSessionsRankStandsInWhileTheFinalRankIsUnknown) {
    // A final rank other than -1 is taken as it is, 0 included. At -1 the session's rank is used,
    // but only with a standing above 0: rank 7 with standing 5 shows 7, while with standing 0 or
    // -1 the place stays -1.
    const PlaceCase cases[] = {
        {4, 9, 3, 4}, {-1, 7, 5, 7}, {-1, 7, 0, -1}, {-1, 7, -1, -1}, {0, 7, 5, 0}, {1, 7, 5, 1},
    };
    for (const PlaceCase& c : cases) {
        TourResultFacts facts;
        facts.finalRank = c.finalRank;
        facts.sessionRank = c.sessionRank;
        facts.standing = c.standing;
        EXPECT_EQ(c.shown, shownPlace(facts)) << c.finalRank << " " << c.standing;
    }
}

TEST(TourResultRules, OnlyTheChampionHasTheChampionsTitle) {
    EXPECT_EQ(130, tourResultTitleId(1));
    // An unknown place and place 0 get the same title as any place behind the first.
    for (int32_t place : {-1, 0, 2, 3, 100}) EXPECT_EQ(131, tourResultTitleId(place)) << place;
}

class TourResultMovieTest : public ::testing::Test {
protected:
    windowstest::WindowsHost host;
    windowstest::TempFolder folder;
};

TEST_F(TourResultMovieTest, TheMovieIsTheModulesFile) {
    const std::string movie = folder.write("LumoraTicketMain.swf", "placeholder");
    host.folders.setFolder("mahjong", folder.path());
    std::wstring address;
    ASSERT_TRUE(tourResultMovieAddress(address));
    // Widens the path character by character, which is right only for plain ASCII paths.
    EXPECT_EQ(std::wstring(movie.begin(), movie.end()), address);
}

TEST_F(TourResultMovieTest, WithoutTheFileTheMovieComesFromTheWebSite) {
    // Gives the module a folder with some other file in it, so that its resources are there and
    // only the movie is missing.
    folder.write("strings.txt", "");
    host.folders.setFolder("mahjong", folder.path());
    host.infos.config.strings[kWebSiteKey] = L"https://www.example.com";
    std::wstring address;
    ASSERT_TRUE(tourResultMovieAddress(address));
    EXPECT_EQ(L"https://www.example.com/flex/LumoraTicketMain.swf", address);
    // With no site set the call still succeeds but overwrites the address with an empty string, so
    // a caller has to check the address as well as the result.
    host.infos.config.strings.erase(kWebSiteKey);
    ASSERT_TRUE(tourResultMovieAddress(address));
    EXPECT_EQ(L"", address) << "no site set: nothing to load";
}

TEST_F(TourResultMovieTest, WithoutTheModulesResourcesThereIsNoMovie) {
    std::wstring address = L"kept";
    // No folder was set for the module. This is the failing case: the result is false and the
    // caller's string keeps its old value.
    EXPECT_FALSE(tourResultMovieAddress(address));
    EXPECT_EQ(L"kept", address);
}

}  // namespace
