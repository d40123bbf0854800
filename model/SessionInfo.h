#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"

// One seated player of a table session.
class PlayerInfo : public vtl::SafeReferenced {
public:
    PlayerInfo() = default;

    // The seat's entries of a session sync (0x8B) or a ready question (0x6B);
    // none for an empty seat (no name). A list too short for the seat leaves
    // that value at its default, with a warning.
    static SafePtr<PlayerInfo> fromSessionSync(const vtl::Message& message, int seat);
    static SafePtr<PlayerInfo> fromReadyQuestion(const vtl::Message& message, int seat);

    // "Name = ann, InitChips = 500, Gender = 1, Avatar = 3"
    std::string toString() const;

    std::wstring Name;
    int64_t InitChips = -1;
    int32_t Gender = 0;
    int16_t Avatar = 0;
    int16_t thirdValue = -1;
    int16_t fourthValue = -1;  // session sync only
};

using PlayerInfoPtr = SafePtr<PlayerInfo>;

// The table session of a game client: ids, round, stakes, the game server and
// the four seated players. Copies are deep: a round model's or a game-over
// record's copy never changes with the client's current record.
class SessionInfo : public vtl::SafeReferenced {
public:
    static constexpr int kSeats = 4;
    static constexpr uint8_t kNoRoundValue = 255;

    SessionInfo() = default;
    SessionInfo(const SessionInfo& other);
    SessionInfo& operator=(const SessionInfo&) = delete;

    static SafePtr<SessionInfo> fromSessionSync(const vtl::Message& message);
    static SafePtr<SessionInfo> fromReadyQuestion(const vtl::Message& message);

    PlayerInfoPtr getPlayer(int seat) const;
    void setPlayer(int seat, const PlayerInfoPtr& player);
    // The first seat whose player has exactly this name, else -1.
    int findSeat(const std::wstring& name) const;
    PlayerInfoPtr getPlayerByName(const std::wstring& name) const;

    int32_t getMyIndex() const { return myidx; }
    void setMyIndex(int32_t seat) { myidx = seat; }
    // The user's seat, found by the nickname of the host's user information.
    void initMyIndex();

    std::string toString() const;

    uint32_t firstId = 0;
    uint32_t secondId = 0;
    int64_t SessionID = 0;
    int64_t GameID = 0;
    std::wstring sessionText;
    uint8_t RoundNo = 0;
    uint8_t furtherByte1 = kNoRoundValue;  // session sync field 15
    uint8_t furtherByte2 = kNoRoundValue;  // session sync field 16
    int64_t Base = 0;
    int64_t Ante = 0;
    std::wstring serverAddress;
    int32_t myidx = -1;
    uint8_t myQuitFlag = 0;

private:
    std::array<PlayerInfoPtr, kSeats> players_;
};

using SessionInfoPtr = SafePtr<SessionInfo>;
