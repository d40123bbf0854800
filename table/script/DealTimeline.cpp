/*
 * Turns the model's hands and dice into the timed steps of the opening deal. buildDealTimeline
 * first works out each seat's tiles, then moves a running time t through the start, the wall, the
 * dice, the deal rounds, the sorting and the flower replacements, adding steps on the way. The
 * order of the dealt tiles, and which free tiles count as replacements, are drawn at random.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/GameModel.h"
#include "table/script/DealScript.h"

namespace {

// Milliseconds of the opening. The flowers' replacements take time of their
// own, so the opening starts earlier the more flowers there are.
constexpr int kLeadIn = 900;
constexpr int kLeadInPerFlower = 400;
constexpr int kStartToWall = 200;
constexpr int kWallToDice = 300;
constexpr int kDiceRoll = 1250;
constexpr int kDealTime = 1000;  // one round of the deal, shared by the hands
constexpr int kDealToHide = 250;
constexpr int kHideToSort = 500;
constexpr int kSortToFlowers = 250;
constexpr int kPerFlower = 400;
constexpr int kEnd = 9900;
constexpr int kDealRounds = 4;
constexpr size_t kTilesPerDeal = 4;

using Tiles = DealScript::Tiles;

void shuffle(Tiles& tiles) {
    // Swaps each tile with one at a random place from 0 to i; the first can only swap with itself.
    for (size_t i = 0; i < tiles.size(); ++i) std::swap(tiles[i], tiles[std::rand() % (i + 1)]);
}

void add(Script::Timeline& timeline, int time, wxScriptEvent* step) {
    // emplace keeps a step already stored at this time and drops the new one, so t has to move
    // between steps.
    timeline.emplace(time, ScriptStepPtr(step));
}

// What one seat is dealt, what replaces its flowers, and its flowers.
struct SeatDeal {
    Tiles deal;
    Tiles replacements;
    Tiles flowers;
};

SeatDeal seatDeal(const Hand& hand, int seat) {
    SeatDeal s;
    for (const TilePtr& flower : hand.getFlowers()) {
        s.deal.push_back(flower->getCode());
        s.flowers.push_back(flower->getCode());
    }
    if (hand.isHidden()) {
        // The flowers count towards this number, and seat 0 gets one tile more than the others.
        const size_t dealt = seat == 0 ? Hand::kMaxTiles : Hand::kMaxTiles - 1;
        if (s.deal.size() < dealt) s.deal.resize(dealt, kTileHidden);
    } else {
        Tiles free;
        for (const TilePtr& tile : hand.getFreeTiles()) free.push_back(tile->getCode());
        shuffle(free);
        // With 14 free tiles and 2 flowers, 12 are kept, which makes 14 dealt with the flowers,
        // and the last 2 become the replacements.
        const size_t kept = free.size() > s.flowers.size() ? free.size() - s.flowers.size() : 0;
        s.deal.insert(s.deal.end(), free.begin(), free.begin() + kept);
        s.replacements.assign(free.begin() + kept, free.end());
    }
    // Every flower gets a replacement, hidden when the hand does not tell it.
    if (s.replacements.size() < s.flowers.size()) s.replacements.resize(s.flowers.size(), kTileHidden);
    shuffle(s.deal);
    return s;
}

}  // namespace

void buildDealTimeline(const GameModel& model, Script::Timeline& timeline) {
    int hands = model.countHands();
    // gap divides by this, so a count of 0 must not get through. Four hands give a gap of 250 ms,
    // two give 500.
    if (hands < 2) hands = 4;
    const int gap = kDealTime / hands;

    std::array<SeatDeal, DealScript::kSeats> seats;
    std::array<bool, DealScript::kSeats> seated{};
    int flowers = 0;
    for (int s = 0; s < DealScript::kSeats; ++s) {
        const HandPtr hand = model.getHand(s);
        if (!hand) continue;
        seated[s] = true;
        seats[s] = seatDeal(*hand, s);
        flowers += static_cast<int>(seats[s].flowers.size());
    }

    int t = std::max(kLeadIn - kLeadInPerFlower * flowers, 0);
    // The script runs its first step at once, so this pause is what makes a start at 900, 500 or
    // 100 wait. With three or more flowers t is 0 and the start itself takes that place.
    if (t > 0) add(timeline, 0, new wxScriptEvent(STEP_PAUSE));
    add(timeline, t, new wxScriptEvent(STEP_START));
    t += kStartToWall;
    add(timeline, t, new ShowWallStep);
    t += kWallToDice;
    const std::array<uint8_t, 4>& dice = model.getDices();
    add(timeline, t, new DiceStep(0, dice[0], dice[1]));
    t += kDiceRoll;
    add(timeline, t, new DiceStep(1, dice[2], dice[3]));
    t += kDiceRoll;

    for (int round = 0; round < kDealRounds; ++round) {
        for (int s = 0; s < DealScript::kSeats; ++s) {
            Tiles& left = seats[s].deal;
            // A skipped seat uses no time. A deal of 13 tiles goes out as 4, 4, 4 and 1.
            if (!seated[s] || left.empty()) continue;
            Tiles dealt;
            for (size_t n = std::min(kTilesPerDeal, left.size()); n > 0; --n) {
                dealt.push_back(left.back());
                left.pop_back();
            }
            add(timeline, t, new DealStep(s, round, dealt));
            t += gap;
        }
    }
    t += kDealToHide;
    add(timeline, t, new HideHandsStep);
    t += kHideToSort;
    add(timeline, t, new SortHandsStep);
    t += kSortToFlowers;

    for (int s = 0; s < DealScript::kSeats; ++s) {
        Tiles& seatFlowers = seats[s].flowers;
        std::sort(seatFlowers.begin(), seatFlowers.end());
        const size_t count = seatFlowers.size();
        for (size_t k = 0; k < count; ++k) {
            // The highest flower code goes first. seatDeal leaves a replacement for every flower,
            // so k stays in range.
            add(timeline, t, new BuhuaStep(s, seats[s].replacements[k], seatFlowers[count - 1 - k]));
            t += kPerFlower;
        }
    }
    // The finished event follows the last step, so this pause holds it back until 9900.
    if (t < kEnd) add(timeline, kEnd, new wxScriptEvent(STEP_PAUSE));
}
