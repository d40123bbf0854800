/*
 * Checks the per-seat state and the offers made to a player: defaults, the auto-play limit,
 * searches through offered options, and options read from records or printed. Tile codes run four
 * to a kind, so code / 4 gives the kind and the remainder the copy. A TingOption holds three
 * parallel lists (waits, flags, fan), and two tests make them uneven to fix how many waits
 * survive.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/PlayerAction.h"
#include "model/PlayerOption.h"
#include "model/PlayerStatus.h"
#include "round_messages.h"

using testing_round::SeatSpec;
using testing_round::TingSpec;

namespace {

TEST(PlayerStatus, NewStatusHasTheDefaults) {
    PlayerStatus status(2);
    EXPECT_EQ(
        "Timer = -1, AP = 0, APReason = 1, TimesOfAutoPlay = 0, TimeBudgetUsed = 0, "
        "QuitNextGame = 0",
        status.toString());
    // These members do not appear in the text above, so each needs its own check.
    EXPECT_EQ(60, status.TimeBudget);
    EXPECT_EQ(-1, status.timerStart);
    EXPECT_FALSE(status.getLastAction());
}

TEST(PlayerStatus, AutoPlayIsAllowedUpToTheLimit) {
    PlayerStatus status(0);
    // The limit is inclusive: 10 still passes and 11 is refused.
    status.TimesOfAutoPlay = 10;
    EXPECT_TRUE(status.canAutoPlay());
    status.TimesOfAutoPlay = 11;
    EXPECT_FALSE(status.canAutoPlay());
}

TEST(PlayerStatus, HuOptionIsFoundAmongTheOffered) {
    PlayerStatus status(1);
    status.options.push_back(new PlayerOption(20, PAT_PENG));
    EXPECT_FALSE(status.hasHuOption());
    status.options.push_back(new PlayerOption(20, PAT_HU));
    EXPECT_TRUE(status.hasHuOption());
}

TEST(PlayerStatus, TingOptionIsFoundByTheKindOfItsDiscard) {
    PlayerStatus status(0);
    TingOptionPtr option(new TingOption(41, {4}, {'Y'}, {3}));  // 2T2
    status.tingOptions.push_back(option);
    // Codes 40 to 43 share kind 10, so each copy finds the option made for 41; 39 and 44 are the
    // nearest codes of the neighbouring kinds.
    for (int16_t code : {40, 41, 42, 43}) EXPECT_EQ(option, status.findTingOption(code)) << code;
    EXPECT_FALSE(status.findTingOption(39));
    EXPECT_FALSE(status.findTingOption(44));
}

TEST(TingOption, TextListsEachWaitWithItsFlagAndFan) {
    TingOption option(0, {4, 16}, {'Y', 'N'}, {3, 2});
    EXPECT_EQ("1B : [2B(Y) FAN = 3,5B(N) FAN = 2]", option.toString());
}

TEST(PlayerOption, TextNamesTheActionTileAndObject) {
    PlayerOption option(54, PAT_PENG);
    const std::string text = option.toString();
    EXPECT_EQ(0u, text.find("PAT_PENG, tile = 5T3("));
    EXPECT_EQ(")\n", text.substr(text.size() - 2));
}

TEST(PlayerOption, FromOptionRecord) {
    vtl::Record record;
    record.setInt16(0, PAT_HU);
    record.setUInt16(1, 77);
    PlayerOptionPtr option = PlayerOption::fromMessage(record);
    EXPECT_EQ(PAT_HU, option->type);
    EXPECT_EQ(77, option->tile);
}

TEST(TingOption, FromRecordKeepsTheListsInStep) {
    TingSpec fields{0, {4, 16}, {'Y', 'N'}, {3, -2}};
    TingOptionPtr option = TingOption::fromMessage(SeatSpec::tingRecord(fields));
    EXPECT_EQ((std::vector<uint16_t>{4, 16}), option->waits);
    EXPECT_EQ((std::vector<int16_t>{3, -2}), option->FAN);
    EXPECT_EQ("1B : [2B(Y) FAN = 3,5B(N) FAN = -2]", option->toString());
}

TEST(TingOption, ShortFlagOrFanListDropsTheWaitsWithoutThemAndWarns) {
    struct Case {
        vtl::Bytes flags;
        std::vector<int16_t> fan;
        const char* text;
    };
    // A wait is kept if it has both a flag and a fan: one flag for two waits leaves 2B alone, and
    // an empty fan list leaves nothing.
    const Case cases[] = {
        {{'Y'}, {3, 2}, "1B : [2B(Y) FAN = 3]"},
        {{'Y', 'N'}, {}, "1B : []"},
    };
    for (const Case& c : cases) {
        HandLog log;
        TingOptionPtr option =
            TingOption::fromMessage(SeatSpec::tingRecord(TingSpec{0, {4, 16}, c.flags, c.fan}));
        EXPECT_EQ(c.text, option->toString());
        EXPECT_EQ(option->waits.size(), option->flags.size());
        // One warning covers the whole option, whether one wait was dropped or two.
        ASSERT_EQ(1u, log.texts().size());
        EXPECT_EQ(0u, log.texts()[0].find("Warning!!!Ting option of 1B1 has 2 waits"));
    }
}

TEST(TingOption, TextOfAnOptionMadeWithUnevenListsStopsAtTheShortest) {
    // No record is read here, so the bound of min(3, 1, 2) = 1 entry must hold without the
    // trimming done by fromMessage.
    TingOption option(0, {4, 16, 20}, {'Y'}, {3, 2});
    EXPECT_EQ("1B : [2B(Y) FAN = 3]", option.toString());
}

}  // namespace
