#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Deck.h"
#include "model/FanRecord.h"
#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "model/SessionInfo.h"
#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"

// The settlement of one finished round as the server computed it.
class GameOverRecord : public vtl::SafeReferenced {
public:
    static constexpr int kSeats = 4;
    static constexpr uint8_t kNoPosition = 255;

    // End kinds.
    enum EndKind : int32_t { Settled = 0, NoSettlement = 1, Announced = 2 };

    // An empty record: no winner, no pattern, statuses, hands or deck.
    GameOverRecord();

    // From the game-over message (0x37); announced: settled in advance.
    static SafePtr<GameOverRecord> fromMessage(const vtl::Message& message, bool announced);

    // The record keeps its own copy: the client's session info changes on.
    void setSessionInfo(const SessionInfoPtr& info) {
        sessionInfo = info ? SessionInfoPtr(new SessionInfo(*info)) : SessionInfoPtr();
    }
    int32_t getSeatRotation() const { return seatRotation; }
    void setSeatRotation(int32_t rotation) { seatRotation = rotation; }

    bool isNoWinner() const { return HUPosition >= kSeats; }
    bool isValid() const { return isNoWinner() || FirePosition < kSeats; }
    bool hasWinnerAndFirer() const { return HUPosition < kSeats && FirePosition < kSeats; }
    bool isSelfDrawn() const { return HUPosition < kSeats && FirePosition == HUPosition; }
    bool isWonOnDiscard() const { return hasWinnerAndFirer() && FirePosition != HUPosition; }
    bool isFireTileTaken() const;
    bool hasBrokePlayer() const { return !getBrokePlayers().empty(); }
    std::vector<uint8_t> getBrokePlayers() const;
    // The winner's gain with a winner and a feeder; otherwise the total lost.
    int64_t getWinChips() const;

    PlayerStatusPtr getPlayerStatus(int seat) const;
    HandPtr getHand(int seat) const;

    std::string toString() const;
    // The settlement section of the game log.
    std::string printRecord() const;

    SessionInfoPtr sessionInfo;
    int32_t endKind = Settled;
    uint8_t confirmed = 0;
    HUPatternPtr pattern;
    std::array<PlayerStatusPtr, kSeats> statuses;
    std::array<HandPtr, kSeats> hands;
    std::array<uint8_t, 4> dice{};
    SafePtr<Deck> deck;
    uint8_t HUPosition = kNoPosition;
    uint8_t FirePosition = kNoPosition;
    int16_t FireTile = -1;
    int16_t ActualFAN = 0;
    int16_t secondFAN = 0;
    int64_t ActualAnte = 0;
    int64_t Rake = 0;
    int64_t RoundOff = 0;
    int32_t beginTime = 0;
    int32_t EndTime = 0;
    std::vector<uint8_t> POCoef;
    std::vector<uint8_t> PODetail;
    int64_t roundAmount = 0;     // message field 18
    uint16_t furtherValue = 0;   // message field 10
    int64_t furtherValue64 = 0;  // message field 33
    std::array<int64_t, kSeats> chips{};
    std::array<int64_t, kSeats> winChips{};
    // Seat record fields 12 to 15, one array a field.
    std::array<std::array<int64_t, kSeats>, 4> seatValues{};
    int32_t seatRotation = 0;
};

using GameOverRecordPtr = SafePtr<GameOverRecord>;
