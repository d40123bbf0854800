#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One seat's line of a hand's result.
struct BalanceLine {
    static constexpr int kColumns = 6;

    BalanceLine() = default;
    BalanceLine(const BalanceLine&) = default;
    BalanceLine& operator=(const BalanceLine&) = default;

    // The seat's index plus the hand's seat rotation, modulo 4; windows find
    // lines by it.
    uint8_t position = 0;
    std::wstring name;  // empty for an empty seat
    // Seeded with the payout coefficients, then the amounts of the score table.
    std::array<int64_t, kColumns> scores{};
    int64_t extra1 = 0;  // the seat's sixth per-seat amount
    int64_t extra2 = 0;  // the fifth
    int64_t extra3 = 0;  // the third
    int64_t total = 0;   // the seat's win chips (negative for a loss)
};

// One scoring item of the winning pattern.
struct BalanceFan {
    uint16_t id = 0;
    uint16_t value = 0;
    std::vector<uint8_t> tiles;  // the low byte of each tile code
};

// One group of the shown hand; each entry packs a tile: code in the high
// byte, origin seat (4 none) in the low byte.
struct BalanceTileGroup {
    std::vector<uint16_t> tiles;
    uint8_t meld = 0;  // 1 for a chi, peng or gang; 0 for concealed tiles and the winning tile

    static uint16_t pack(uint8_t code, uint8_t origin) {
        return static_cast<uint16_t>(code << 8 | origin);
    }
    static uint8_t codeOf(uint16_t packed) { return static_cast<uint8_t>(packed >> 8); }
};

// The self-contained result of one finished hand, as the result windows show
// it. It holds copies only, so it outlives the game client it came from.
class BalanceInfo {
public:
    enum Mode : uint8_t { WonOnDiscard = 0, SelfDrawn = 1, NoWinner = 2 };
    static constexpr uint8_t kNoSeat = 255;

    BalanceInfo() = default;
    ~BalanceInfo() = default;

    void setSummary(uint8_t mode, const std::wstring& winnerName, const std::wstring& payerName,
                    uint8_t winner, uint8_t payer);

    // Lines with a name.
    uint16_t playerCount() const;
    // The position of the line k - 1 places after the reference line
    // (`mySeat` when above 0), walking the lines cyclically; 255 for k
    // outside 1..4 or an index outside the lines.
    uint8_t seatAt(int16_t k) const;
    // Of the first line with that position; empty / 0 without one.
    std::wstring nameOfSeat(uint8_t position) const;
    // The low 32 bits of the total; for callers that ask for them only.
    int32_t amountOfSeat(uint8_t position) const;
    // The full total; 0 without a line of that position.
    int64_t totalOfSeat(uint8_t position) const;
    // The seat's loss as a percentage of all winnings; 0 for a seat that
    // lost nothing or when nobody won anything.
    float lossPercent(uint8_t position) const;

    std::vector<BalanceTileGroup> getTileGroups() const { return tileGroups; }
    std::vector<BalanceFan> getFans() const { return fans; }
    std::vector<uint8_t> getFlowers() const { return flowers; }

    // Overwrites the score columns with each seat's amounts and sets
    // `rakeRatio` (the score table).
    void computeScores();

    // The first line with that position, or null.
    const BalanceLine* lineOf(uint8_t position) const;

    int32_t mySeat = 0;
    int32_t gameTypeParam = 0;
    std::vector<uint8_t> flowers;
    uint8_t fireTile = 255;
    std::vector<BalanceTileGroup> tileGroups;
    std::vector<BalanceFan> fans;
    std::vector<BalanceLine> lines;
    uint8_t mode = NoWinner;
    std::wstring winnerName;
    std::wstring payerName;
    uint8_t winner = 0;  // seat + 1, 0 none
    uint8_t payer = 0;   // seat + 1, 0 none
    std::vector<uint8_t> payDetail;
    int16_t patternFan = 0;
    int16_t extraFan = 0;
    int16_t actualFan = 0;
    int64_t base = 0;
    int64_t scoreUnit = 0;
    int64_t rake = 0;
    float rakeRatio = 0;
    int64_t actualAnte = 0;
    int64_t roundAmount = 0;
    int64_t resultNumber = 0;
    int64_t sessionId = 0;
    bool money = false;
};
