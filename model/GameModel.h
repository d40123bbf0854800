#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Deck.h"
#include "model/GameModelOwner.h"
#include "model/GameOverRecord.h"
#include "model/Hand.h"
#include "model/PlayerAction.h"
#include "model/PlayerStatus.h"
#include "model/SessionInfo.h"
#include "model/Tile.h"
#include "model/UpdateFlags.h"
#include "vtl/Message.h"
#include "vtl/ModelView.h"

// Active states: what the active player must do next.
enum ActiveState : uint8_t {
    ATS_DRAWN = 0,        // drew, must discard
    ATS_CLAIMED = 1,      // claimed a discard by chow or pung, must discard
    ATS_DISCARDED = 2,    // a tile lies discarded; the others may claim it
    ATS_WON = 5,          // a win was applied
    ATS_NONE = 7,         // nothing is active
    ATS_REPLACEMENT = 8,  // must make a replacement draw (kong, flower)
};

// The client's model of one round at one table. Changed only by applying the
// actions the server sends and by the option, clock and automatic-play
// operations; every change reaches the model's views and then the owner.
class GameModel : public vtl::Model {
public:
    static constexpr int kSeats = 4;
    static constexpr uint8_t kNoSeat = 255;
    static constexpr int16_t kOpeningMargin = 10;  // extra seconds for the dealer's first discard

    explicit GameModel(GameModelOwner* owner);
    ~GameModel() override;

    // The owner is going away (or replaced this model): the model, which
    // views may still hold, stops reporting to it.
    void detachOwner() { owner_ = nullptr; }

    // From a deal (0x33) or game sync (0x38) message; sends no update.
    static SafePtr<GameModel> fromMessage(const vtl::Message& message, GameModelOwner* owner);

    // The model's views, then the owner with this model as data.
    void update(uint32_t flags, void* data = nullptr, vtl::View* source = nullptr) override;

    // Keeps a deep copy (none drops it).
    void setSessionInfo(const SessionInfoPtr& info);
    const SessionInfoPtr& getSessionInfo() const { return sessionInfo_; }
    void setGameOverRecord(const GameOverRecordPtr& record) { gameOverRecord_ = record; }
    const GameOverRecordPtr& getGameOverRecord() const { return gameOverRecord_; }

    // Accessors.
    PlayerStatusPtr getPlayerStatus(int seat) const;
    HandPtr getHand(int seat) const;
    const SafePtr<Deck>& getDeck() const { return deck_; }
    const PlayerActionPtr& getLastAction() const { return lastAction_; }
    const std::vector<PlayerActionPtr>& getHistory() const { return history_; }
    const TilePtr& getPreviousActiveTile() const { return previousActiveTile_; }
    const TilePtr& getLastDiscard() const { return lastDiscard_; }
    PlayerStatusPtr getActivePlayerStatus() const;
    int32_t getRoundAmount() const { return roundAmount_; }
    int32_t getRoundValue() const { return roundValue_; }
    uint8_t getSeatRotation() const { return seatRotation_; }
    int32_t getBeginTime() const { return BeginTime_; }
    const std::array<uint8_t, 4>& getDices() const { return Dices_; }
    uint16_t getTurnTime() const { return turnTime_; }
    uint16_t getResponseTime() const { return responseTime_; }
    uint8_t getAP() const { return AP_; }
    uint8_t getATS() const { return ATS_; }
    const TilePtr& getAT() const { return AT_; }
    uint32_t getVisibleCount(int kind) const;  // 0 outside 0..33

    // Predicates and searches.
    bool isWon() const { return ATS_ == ATS_WON; }
    bool isTurnOf(int seat) const;
    bool isPastOpening() const;
    uint8_t getWinner() const;
    int getWinningTileOrigin() const;
    bool isSelfDrawnWin() const;
    bool isFlowerReplacementDue(int seat) const;
    TilePtr getDrawnTile(int seat) const;
    int countHands() const;
    TilePtr findTile(int16_t code) const;

    // Checks; each logs a warning and gives false when it fails.
    bool checkOrigin(int seat) const;
    bool checkActiveTile(int seat, int16_t code) const;

    // Changes.
    void setActive(uint8_t ap, uint8_t ats, const TilePtr& tile);
    void resetTimers();
    void recountVisibleTiles();
    bool setPlayerOptions(int seat, const PlayerOptionList& options,
                          const TingOptionList& tingOptions);
    void clearOptions();
    void tickTimers();
    void stopTimers();
    bool startAutoPlay(int seat);
    bool stopAutoPlay(int seat);

    bool addAction(const PlayerActionPtr& action);
    bool applyAction(const PlayerActionPtr& action);

    // Operations the actions apply; (seat, tile code) -> applied.
    bool drawTile(int seat, int16_t code, uint8_t fromFront);
    bool discardTile(int seat, int16_t code);
    bool tingAndDiscard(int seat, int16_t code);
    bool diChi(int seat, int16_t code);
    bool zhongChi(int seat, int16_t code);
    bool gaoChi(int seat, int16_t code);
    bool peng(int seat, int16_t code);
    bool otherMingGang(int seat, int16_t code);
    bool selfMingGang(int seat, int16_t code);
    bool anGang(int seat, int16_t code);
    bool hu(int seat, int16_t code);

    std::string toString() const;
    // The round as the game log's recovery text; empty without session info.
    std::string dumpForRecovery(int32_t gameTypeId, int32_t tourId) const;

private:
    using ClaimOperation = bool (Hand::*)(const TilePtr&);

    bool checkTurn(int seat) const;
    bool setAutoPlay(int seat, uint8_t on);
    bool discard(int seat, int16_t code, bool ting);
    bool claim(int seat, int16_t code, ClaimOperation operation, int lowOffset, int highOffset);
    void takeActiveTile();
    bool removeFromDiscarder(const Tile& tile);
    void addVisible(int kind, int count);
    bool anySeatHasOptions() const;
    void startTurnClock(int16_t seconds);
    void announceClocks();

    GameModelOwner* owner_;
    SessionInfoPtr sessionInfo_;
    GameOverRecordPtr gameOverRecord_;
    int32_t BeginTime_ = 0;
    std::array<uint8_t, 4> Dices_{};
    uint16_t turnTime_ = 0;
    uint16_t responseTime_ = 0;
    int32_t roundAmount_ = 0;
    int32_t roundValue_ = 0;
    uint8_t seatRotation_ = 0;
    std::vector<PlayerActionPtr> history_;
    PlayerActionPtr lastAction_;
    TilePtr previousActiveTile_;
    TilePtr lastDiscard_;
    std::array<PlayerStatusPtr, kSeats> statuses_;
    std::array<HandPtr, kSeats> hands_;
    TilePtr AT_;
    uint8_t AP_ = 0;
    uint8_t ATS_ = ATS_NONE;
    SafePtr<Deck> deck_;
    std::array<uint32_t, kVisibleKindCount> visibleCount_{};
};

using GameModelPtr = SafePtr<GameModel>;
