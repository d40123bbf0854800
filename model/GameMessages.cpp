// The round model, hands and player actions decoded from the game messages:
// deal (0x33) and game sync (0x38), draw (0x34) and action (0x36).
#include "model/FieldReader.h"
#include "model/GameModel.h"
#include "model/MessageTypes.h"

namespace {

// An empty record in a seat list stands for an empty seat.
bool isSeatRecord(const vtl::Record& record) { return !record.empty(); }

}  // namespace

SafePtr<Hand> Hand::fromMessage(const vtl::Record& seatRecord, int seat) {
    FieldReader in(seatRecord, "seat record");
    return Hand::create(seat, in.bytes(5), in.bytes(6), in.bytes(7), in.bytes(8),
                        in.byte(9, kNotTing));
}

SafePtr<GameModel> GameModel::fromMessage(const vtl::Message& message, GameModelOwner* owner) {
    FieldReader in(message, message.getType() == MSG_DEAL ? "deal" : "game sync");
    SafePtr<GameModel> model(new GameModel(owner));
    model->BeginTime_ = in.int32(36);
    for (int i = 0; i < 4; ++i) model->Dices_[i] = in.byte(27 + i);
    model->roundAmount_ = in.int32(10);
    model->roundValue_ = in.int32(23);
    model->seatRotation_ = in.byte(20);
    model->turnTime_ = in.uint16(31);
    model->responseTime_ = in.uint16(32);

    const vtl::RecordList seats = in.records(38);
    checkListLength(in.what() + " field 38", seats.size(), kSeats);
    for (int seat = 0; seat < kSeats && seat < static_cast<int>(seats.size()); ++seat) {
        if (!isSeatRecord(seats[seat])) continue;
        model->statuses_[seat] = PlayerStatus::fromMessage(seats[seat], seat);
        model->hands_[seat] = Hand::fromMessage(seats[seat], seat);
    }
    model->deck_ = Deck::fromGameState(message);
    model->AP_ = in.byte(34, kNoSeat);
    model->ATS_ = in.byte(35, ATS_NONE);
    // Before the opening discard the server's active tile means nothing yet.
    if (model->isPastOpening()) model->AT_ = model->findTile(tileCodeFromWire(in.uint16(33)));
    return model;
}

SafePtr<PlayerAction> PlayerAction::fromMessage(const vtl::Message& message) {
    FieldReader in(message, message.getType() == MSG_DRAW ? "draw" : "action");
    const uint8_t seat = in.byte(0);
    SafePtr<PlayerAction> action;
    if (message.getType() == MSG_DRAW) {
        const uint16_t tile = in.uint16(2);
        action = new DrawAction(seat, tile, in.byte(3) == 0 ? 1 : 0);
    } else {
        const int code = in.int16(1);
        if (code < PAT_QUIT_GAME || code > PAT_STOP_AUTOPLAY) return action;
        action = PlayerAction::create(code, seat, actionCarriesTile(code) ? in.uint16(2) : 0);
    }
    if (action) action->setSerial(in.int32(9));
    return action;
}
