// Text forms of the round model: the dump and the game log's recovery text.
#include <sstream>

#include "model/GameModel.h"
#include "model/SeatText.h"
#include "model/TimeText.h"

// The int casts make the byte values print as numbers, not characters. Seats without a status are
// skipped; one with a status but no hand passes a null hand on.
std::string GameModel::toString() const {
    std::ostringstream out;
    out << "ATS = " << int(ATS_) << ", AP = " << int(AP_)
        << ", AT = " << (AT_ ? AT_->toText() : std::string("NULL")) << "\n";
    for (int seat = 0; seat < kSeats; ++seat)
        if (statuses_[seat]) out << seatStatusText(seat, *statuses_[seat], hands_[seat].get());
    return out.str();
}

// A game type below 1 is written as NULL, while a tournament id that is not positive is left out:
// 0 and 0 give "GameTypeID=NULL,SessionID=...".
std::string GameModel::dumpForRecovery(int32_t gameTypeId, int32_t tourId) const {
    if (!sessionInfo_) return std::string();
    const SessionInfo& info = *sessionInfo_;
    std::ostringstream out;
    out << "GameTypeID=";
    if (gameTypeId < 1)
        out << "NULL";
    else
        out << gameTypeId;
    if (tourId > 0) out << ",TournamentID=" << tourId;
    out << ",SessionID=" << info.SessionID << ",GameID=" << info.GameID
        << ",RoundNo=" << int(info.RoundNo) << "\n";
    out << "BeginTime=" << formatLogTime(timeFromSeconds(BeginTime_)) << "\n";
    out << "Dices=[" << int(Dices_[0]) << "," << int(Dices_[1]) << "," << int(Dices_[2]) << ","
        << int(Dices_[3]) << "]\n";
    // Without a deck the line is still written, as N/A.
    if (deck_)
        out << "Deck=Front:" << deck_->Front << ",Rear:" << deck_->Rear
            << ",Reserved:" << deck_->Reserved << ",List:N/A\n";
    else
        out << "Deck=N/A\n";
    // The heading depends on whether the opening is over, so the same round can be dumped under
    // either one.
    out << (isPastOpening() ? "Recovered Hands:" : "Initial Hands:") << "\n";
    // All four seats are written; an empty one passes null pointers and an empty chip text.
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerInfoPtr player = info.getPlayer(seat);
        const std::string chips = player ? std::to_string(player->InitChips) : std::string();
        out << seatHandsText(seat, player.get(), chips, hands_[seat].get());
    }
    return out.str();
}
