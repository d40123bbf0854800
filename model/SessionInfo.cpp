/*
 * Holds a table's seats and looks players up by seat or by name. Names are resolved by findSeat,
 * whose -1 for no match is passed on to getPlayer, which turns it into an empty pointer.
 * initMyIndex uses the same search, so the players must be set before it is called.
 */
#include "model/SessionInfo.h"

#include <sstream>

#include "model/HostAccess.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

std::string PlayerInfo::toString() const {
    std::ostringstream out;
    out << "Name = " << vtl::escapeForLog(vtl::toAnsi(Name)) << ", InitChips = " << InitChips
        << ", Gender = " << Gender << ", Avatar = " << Avatar;
    return out.str();
}

SessionInfo::SessionInfo(const SessionInfo& other)
    : vtl::SafeReferenced(),
      firstId(other.firstId),
      secondId(other.secondId),
      SessionID(other.SessionID),
      GameID(other.GameID),
      sessionText(other.sessionText),
      RoundNo(other.RoundNo),
      furtherByte1(other.furtherByte1),
      furtherByte2(other.furtherByte2),
      Base(other.Base),
      Ante(other.Ante),
      serverAddress(other.serverAddress),
      myidx(other.myidx),
      myQuitFlag(other.myQuitFlag) {
    // Copying the pointers alone would share the PlayerInfo objects, and a later change to one
    // would show in both sessions. Empty seats stay empty.
    for (int seat = 0; seat < kSeats; ++seat)
        if (other.players_[seat]) players_[seat] = new PlayerInfo(*other.players_[seat]);
}

PlayerInfoPtr SessionInfo::getPlayer(int seat) const {
    return seat >= 0 && seat < kSeats ? players_[seat] : PlayerInfoPtr();
}

void SessionInfo::setPlayer(int seat, const PlayerInfoPtr& player) {
    if (seat >= 0 && seat < kSeats) players_[seat] = player;
}

int SessionInfo::findSeat(const std::wstring& name) const {
    for (int seat = 0; seat < kSeats; ++seat)
        if (players_[seat] && players_[seat]->Name == name) return seat;
    return -1;
}

PlayerInfoPtr SessionInfo::getPlayerByName(const std::wstring& name) const {
    return getPlayer(findSeat(name));
}

// Sets myidx to -1 when no seated player has the nickname.
void SessionInfo::initMyIndex() { myidx = findSeat(userNickname()); }

std::string SessionInfo::toString() const {
    std::ostringstream out;
    out << "SessionID = " << SessionID << ", Base = " << Base << "Ante = " << Ante << "\n";
    for (int seat = 0; seat < kSeats; ++seat)
        out << "P" << seat << (players_[seat] ? players_[seat]->toString() : "NULL") << "\n";
    return out.str();
}
