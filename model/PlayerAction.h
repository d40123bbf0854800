#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "model/Tile.h"
#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"

class GameModel;
class Hand;
class PlayerOption;
class TingOption;

// Action codes: the request type, the server's action code and the class.
enum PlayerActionType : int {
    PAT_QUIT_GAME = 35,
    PAT_DISCARD_TILE = 36,
    PAT_DICHI = 37,
    PAT_ZHONGCHI = 38,
    PAT_GAOCHI = 39,
    PAT_PENG = 40,
    PAT_SELF_MINGGANG = 41,
    PAT_OTHER_MINGGANG = 42,
    PAT_ANGANG = 43,
    PAT_TING = 44,
    PAT_HU = 45,
    PAT_GIVEUP_OPTION = 46,
    PAT_START_AUTOPLAY = 47,
    PAT_STOP_AUTOPLAY = 48,
    PAT_DRAW_TILE = 52,
};

// "Invalid Player Action" for a code outside the table.
std::string getPlayerActionName(int code);
// 36..46 and 52.
bool isGameAction(int code);
// 36..45 and 52: the actions that carry a tile.
bool actionCarriesTile(int code);

// One move of a seat. Made here (from an option), by the decoder from the
// server's echo, or by the states; immutable but for the serial.
class PlayerAction : public vtl::SafeReferenced {
public:
    // Results of apply.
    enum ApplyResult { Refused = 0, Applied = 1, NotRecorded = 2 };
    // Results of compare.
    enum CompareResult { Echo = 0, Overridden = 1, OtherAction = 2, NotComparable = 3 };

    ~PlayerAction() override = default;
    virtual int apply(GameModel& model) const = 0;
    virtual int compare(const PlayerAction& received) const = 0;
    // "P<seat>" and the words of the action's code.
    virtual std::string toString() const;

    uint8_t getSeat() const { return seat_; }
    int getType() const { return type_; }
    int32_t getSerial() const { return serial_; }
    void setSerial(int32_t serial) { serial_ = serial; }
    // The wire value of the tile (0 for an action without one) and its code.
    uint16_t getTile() const { return tile_; }
    int16_t getTileCode() const { return tileCodeFromWire(tile_); }

    // The class of a code 35..48 with the seat and tile (a ting without its
    // flags); none for any other code.
    static SafePtr<PlayerAction> create(int code, int seat, uint16_t tile);
    // The action the user picks with an offered option: codes 36..43 and 45.
    static SafePtr<PlayerAction> createFromOption(const PlayerOption& option, int seat);
    // Decoded from an action (0x36) or draw (0x34) message (defined with the decoders).
    static SafePtr<PlayerAction> fromMessage(const vtl::Message& message);
    // The request for an action (defined with the requests).
    static SafePtr<vtl::Message> makeRequest(const PlayerAction& action, int64_t gameID);

protected:
    PlayerAction(int seat, int type, uint16_t tile = 0);
    // "P<seat><verb><tile name>."
    std::string tileText(const char* verb) const;

private:
    uint8_t seat_;
    int type_;
    int32_t serial_ = 0;
    uint16_t tile_;
};

using PlayerActionPtr = SafePtr<PlayerAction>;

std::ostream& operator<<(std::ostream& out, const PlayerAction& action);

// The actions of codes 36..45: one model operation on (seat, tile) each, one
// compare rule, and "P<seat><verb><tile name>.".
class TileAction : public PlayerAction {
public:
    int apply(GameModel& model) const override;
    int compare(const PlayerAction& received) const override;
    std::string toString() const override;

protected:
    TileAction(int seat, int type, uint16_t tile) : PlayerAction(seat, type, tile) {}
};

// Automatic play switched on (47) or off (48) by the seat.
class AutoPlayAction : public PlayerAction {
public:
    int apply(GameModel& model) const override;
    int compare(const PlayerAction& received) const override;

protected:
    AutoPlayAction(int seat, int type) : PlayerAction(seat, type) {}
};

// Quitting (35) and giving up the options (46): nothing to apply, nothing to compare.
class SeatNoticeAction : public PlayerAction {
public:
    int apply(GameModel&) const override { return NotRecorded; }
    int compare(const PlayerAction&) const override { return NotComparable; }

protected:
    SeatNoticeAction(int seat, int type) : PlayerAction(seat, type) {}
};

// The class of one action code: (seat) or (seat, tile).
template <class Base, int Code>
class CodedAction : public Base {
public:
    template <class... TileArg>
    explicit CodedAction(int seat, TileArg... tile) : Base(seat, Code, tile...) {}
};

using DiscardAction = CodedAction<TileAction, PAT_DISCARD_TILE>;
using DiChiAction = CodedAction<TileAction, PAT_DICHI>;
using ZhongChiAction = CodedAction<TileAction, PAT_ZHONGCHI>;
using GaoChiAction = CodedAction<TileAction, PAT_GAOCHI>;
using PengAction = CodedAction<TileAction, PAT_PENG>;
using SelfMingGangAction = CodedAction<TileAction, PAT_SELF_MINGGANG>;
using OtherMingGangAction = CodedAction<TileAction, PAT_OTHER_MINGGANG>;
using AnGangAction = CodedAction<TileAction, PAT_ANGANG>;
using HuAction = CodedAction<TileAction, PAT_HU>;
using StartAutoPlayAction = CodedAction<AutoPlayAction, PAT_START_AUTOPLAY>;
using StopAutoPlayAction = CodedAction<AutoPlayAction, PAT_STOP_AUTOPLAY>;
using QuitGameAction = CodedAction<SeatNoticeAction, PAT_QUIT_GAME>;
using GiveUpOptionAction = CodedAction<SeatNoticeAction, PAT_GIVEUP_OPTION>;

// A discard with the ting declaration, and the user's two ting choices.
class TingAction : public TileAction {
public:
    TingAction(int seat, uint16_t tile, uint8_t autoGang, uint8_t ziMoOnly)
        : TileAction(seat, PAT_TING, tile), autoGang_(autoGang), ziMoOnly_(ziMoOnly) {}

    uint8_t getAutoGang() const { return autoGang_; }
    uint8_t getZiMoOnly() const { return ziMoOnly_; }

    static SafePtr<TingAction> create(int seat, uint16_t tile, uint8_t autoGang,
                                      uint8_t ziMoOnly);
    // Discards a free tile of the option's discard kind from the seat's hand;
    // none when the hand holds no such tile.
    static SafePtr<TingAction> fromOption(const TingOption& option, int seat, const Hand& hand,
                                          uint8_t autoGang, uint8_t ziMoOnly);

private:
    uint8_t autoGang_;
    uint8_t ziMoOnly_;
};

// A tile the server dealt the seat from the wall.
class DrawAction : public PlayerAction {
public:
    DrawAction(int seat, uint16_t tile, uint8_t fromFront)
        : PlayerAction(seat, PAT_DRAW_TILE, tile), fromFront_(fromFront) {}
    int apply(GameModel& model) const override;
    int compare(const PlayerAction&) const override { return NotComparable; }
    std::string toString() const override;

    // 1: from the front of the wall; 0: a replacement draw from its tail.
    uint8_t getFromFront() const { return fromFront_; }

private:
    uint8_t fromFront_;
};
