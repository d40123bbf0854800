/*
 * Answers questions about a finished round's settlement and turns it into text. The answers are
 * worked out on each call from the record's fields, so they follow any later change to them. Seats
 * index the parallel arrays of statuses, hands, chips and winChips, and a status or hand may be
 * null. The longer log text also draws on the session info, and leaves out the final hands without
 * it.
 */
#include "model/GameOverRecord.h"

#include <sstream>

#include "model/SeatText.h"
#include "model/TileNames.h"
#include "model/TimeText.h"
#include "vtl/Saturating.h"

namespace {

// Writes the bytes as numbers, not characters: the bytes 7 and 12 give "7,12", and an empty list
// gives empty text.
std::string byteListText(const std::vector<uint8_t>& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(bytes[i]);
    }
    return text;
}

}  // namespace

GameOverRecord::GameOverRecord() = default;

// The range check lets callers pass a position field straight in: kNoPosition (255) gives a null
// pointer.
PlayerStatusPtr GameOverRecord::getPlayerStatus(int seat) const {
    return seat >= 0 && seat < kSeats ? statuses[seat] : PlayerStatusPtr();
}

HandPtr GameOverRecord::getHand(int seat) const {
    return seat >= 0 && seat < kSeats ? hands[seat] : HandPtr();
}

// Compares the feeder's last remaining discard with the winning tile. With no feeder hand or no
// discards left there is nothing to match, and the tile counts as taken.
bool GameOverRecord::isFireTileTaken() const {
    if (!isWonOnDiscard()) return false;
    const HandPtr feeder = getHand(FirePosition);
    const TilePtr last = feeder ? feeder->getLastDiscard() : TilePtr();
    return !last || last->getCode() != FireTile;
}

// A seat is broke when its loss reaches its chips: 1000 chips with winChips of -1000 qualifies,
// -999 does not. A seat with no chips above zero is not listed. The test for positive chips also
// means the negation cannot overflow.
std::vector<uint8_t> GameOverRecord::getBrokePlayers() const {
    std::vector<uint8_t> broke;
    for (int seat = 0; seat < kSeats; ++seat)
        // Compared, not added: the server's values may be near the limits.
        if (chips[seat] > 0 && winChips[seat] <= -chips[seat])
            broke.push_back(static_cast<uint8_t>(seat));
    return broke;
}

int64_t GameOverRecord::getWinChips() const {
    if (hasWinnerAndFirer()) return winChips[HUPosition];
    int64_t lost = 0;
    // Only losses are summed, as a positive number: -300, 500, -200 and 0 give 500. Saturating, as
    // negating the lowest 64-bit value would overflow.
    for (int64_t chipsWon : winChips)
        if (chipsWon < 0) lost = vtl::saturatingSubtract(lost, chipsWon);
    return lost;
}

std::string GameOverRecord::toString() const {
    std::ostringstream out;
    if (pattern) out << pattern->toString() << "\n";
    out << "HUPosition = " << int(HUPosition) << ", FirePosition = " << int(FirePosition)
        << ", FireTile = " << tileName(FireTile) << ", ActualFAN = " << ActualFAN
        << ", ActualAnte = " << ActualAnte << ", POCoef = (" << byteListText(POCoef)
        << "), PODetail = (" << byteListText(PODetail) << ")\n";
    for (int seat = 0; seat < kSeats; ++seat)
        if (statuses[seat]) out << seatStatusText(seat, *statuses[seat], hands[seat].get());
    return out.str();
}

std::string GameOverRecord::printRecord() const {
    std::ostringstream out;
    out << "Game Over Record:\n\n";
    out << "EndTime=" << formatLogTime(timeFromSeconds(EndTime)) << "\n";
    // Widened to 64 bits first, so that two extreme 32-bit times cannot overflow the difference.
    out << "GameDuration=" << (static_cast<int64_t>(EndTime) - beginTime) << " sec\n";
    out << "WinPlayer=" << int(HUPosition) << "\n";
    out << "FirePlayer=" << int(FirePosition) << "\n";
    out << "WinChips=" << getWinChips() << "\n";
    out << "Rake=" << Rake << "\n";
    if (sessionInfo)
        out << "Base=" << sessionInfo->Base << "\nAnte=" << sessionInfo->Ante << "\n";
    else
        out << "Base=N/A\nAnte=N/A\n";
    out << "RoundOff=" << RoundOff << "\n";
    // A round that ended without a settlement has no wall counters to show.
    if (deck) out << "Deck-Front=" << deck->Front << "\nDeck-Rear=" << deck->Rear << "\n";
    out << "WinFAN=" << (ActualFAN + secondFAN) << "\n";
    out << "WinTile=" << (FireTile >= 0 && FireTile < kTileCodeCount ? tileName(FireTile) : "N/A")
        << "\n";
    out << (pattern ? pattern->toLongString() : std::string("\n"));
    if (!sessionInfo) return out.str();
    out << "Final Player Hands:\n";
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoPtr player = sessionInfo->getPlayer(seat);
        // Final chips are the starting chips plus the round's result: 5000 and -1200 give 3800. An
        // unknown player gets empty text, not a zero.
        const std::string chipsText =
            player ? std::to_string(vtl::saturatingAdd(player->InitChips, winChips[seat])) : std::string();
        out << seatHandsText(seat, player.get(), chipsText, hands[seat].get());
    }
    return out.str();
}
