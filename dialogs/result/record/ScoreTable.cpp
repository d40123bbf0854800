// The score table: the server's payout coefficient and paying seat of each
// column turned into what each seat receives or pays in it. The unit is the
// server's: products and negations stop at the ends of 64 bits.
#include "dialogs/result/record/BalanceInfo.h"
#include "vtl/Saturating.h"

namespace {

// Every column amount is the unit times the coefficient over this.
constexpr int64_t kDivisor = 240;
constexpr uint8_t kEveryOtherSeat = 255;
constexpr int kColumns = BalanceLine::kColumns;

// The seeded coefficient as the column's factor: its absolute value, read
// as the signed 16-bit number of its low bits.
int64_t coefficientOf(int64_t seeded) {
    return static_cast<int16_t>(static_cast<uint16_t>(vtl::magnitudeOf(seeded) & 0xFFFF));
}

class ScoreTable {
public:
    explicit ScoreTable(BalanceInfo& record) : record_(record), lines_(record.lines) {}

    void compute() {
        const int winner = record_.winner - 1;
        record_.rakeRatio = rakeRatio(winner);
        const bool scored = record_.mode == BalanceInfo::WonOnDiscard ||
                            record_.mode == BalanceInfo::SelfDrawn;
        if (record_.mode == BalanceInfo::NoWinner || (scored && !isLine(winner))) {
            clearAll();
            return;
        }
        if (!scored) return;  // another mode keeps its columns
        int64_t coefficients[kColumns];
        for (int k = 0; k < kColumns; ++k)
            coefficients[k] = coefficientOf(lines_[winner].scores[k]);
        for (int k = 0; k < kColumns; ++k) {
            if (record_.mode == BalanceInfo::WonOnDiscard)
                discardColumn(k, winner, coefficients[k]);
            else
                selfDrawnColumn(k, winner, coefficients[k]);
        }
    }

private:
    bool isLine(int index) const { return index >= 0 && index < static_cast<int>(lines_.size()); }

    // The seat that pays column k as the server named it; none (-1) for a
    // column without an entry or an entry that names no seat.
    int payerOf(int k) const {
        if (k >= static_cast<int>(record_.payDetail.size())) return -1;
        const int seat = record_.payDetail[k];
        return isLine(seat) ? seat : -1;
    }
    bool splitsOver(int k) const {
        return k < static_cast<int>(record_.payDetail.size()) &&
               record_.payDetail[k] == kEveryOtherSeat;
    }

    float rakeRatio(int winner) const {
        if (!isLine(winner) || lines_[winner].total == 0) return 0;
        const double whole = static_cast<double>(record_.rake) +
                             static_cast<double>(lines_[winner].total);
        if (whole == 0) return 0;
        return static_cast<float>(static_cast<double>(record_.rake) / whole);
    }

    void clearAll() {
        for (BalanceLine& line : lines_) line.scores.fill(0);
    }
    void clearColumn(int k) {
        for (BalanceLine& line : lines_) line.scores[k] = 0;
    }

    void discardColumn(int k, int winner, int64_t c) {
        const int named = payerOf(k);
        const int payer = named == winner ? record_.payer - 1 : named;
        const int64_t win = vtl::scaledQuotient(record_.scoreUnit, c, kDivisor);
        clearColumn(k);
        lines_[winner].scores[k] = win;
        if (isLine(payer) && payer != winner) lines_[payer].scores[k] = vtl::saturatingNegate(win);
    }

    void selfDrawnColumn(int k, int winner, int64_t c) {
        const int named = payerOf(k);
        const int64_t win = vtl::scaledQuotient(record_.scoreUnit, c, kDivisor);
        if (named == winner || splitsOver(k)) {
            // Every other seat pays an even share; a table without two
            // players has nobody to share it.
            const int64_t divisor = kDivisor * record_.playerCount() - kDivisor;
            const int64_t share =
                divisor > 0 ? vtl::saturatingNegate(vtl::scaledQuotient(c, record_.scoreUnit, divisor)) : 0;
            for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
                lines_[i].scores[k] = i == winner ? win : share;
            return;
        }
        clearColumn(k);
        lines_[winner].scores[k] = win;
        if (named >= 0) lines_[named].scores[k] = vtl::saturatingNegate(win);
    }

    BalanceInfo& record_;
    std::vector<BalanceLine>& lines_;
};

}  // namespace

void BalanceInfo::computeScores() { ScoreTable(*this).compute(); }
