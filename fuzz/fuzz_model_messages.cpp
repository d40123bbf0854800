// Every game message decoder of the model, and the round model driven by
// what they decode: a deal or game sync builds the round, then a stream of
// game messages and client operations changes it. After every step the
// round must still be whole (ModelInvariants).
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "MessageGenerator.h"
#include "ModelInvariants.h"
#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/PlayerAction.h"
#include "model/Rejection.h"
#include "model/SessionInfo.h"
#include "round_messages.h"

namespace {

// Given to both the host and the generator, so that generated texts can name the user.
const std::wstring kNickname = L"me";

// Stands in for the client that owns a round: it hands out the latest session record and ignores
// update notices.
class Owner : public GameModelOwner {
public:
    SessionInfoPtr getSessionInfo() const override { return session; }
    void onGameModelUpdate(uint32_t, GameModel*, vtl::View*) override {}
    SessionInfoPtr session;
};

// The record goes to the owner as well as the model, so a round built by a later deal can still
// ask its owner for it.
void takeSessionInfo(const SessionInfoPtr& info, GameModel& model, Owner& owner) {
    FUZZ_REQUIRE(info, "a session record decodes to a record");
    FUZZ_REQUIRE(info->getMyIndex() >= -1 && info->getMyIndex() < SessionInfo::kSeats,
                 "my seat " << info->getMyIndex());
    (void)info->toString();
    owner.session = info;
    model.setSessionInfo(info);
}

// What a game client does to its round between server messages.
void clientOperation(FuzzedDataProvider& in, GameModel& model) {
    // Reaches one past each end of the seats 0..3, so the model also gets -1 and 4.
    const int seat = in.ConsumeIntegralInRange<int>(-1, 4);
    const int operation = in.ConsumeIntegralInRange<int>(0, 7);
    fuzz::trace("operation " + std::to_string(operation) + " seat " + std::to_string(seat));
    switch (operation) {
        case 0: model.tickTimers(); break;
        case 1: model.stopTimers(); break;
        case 2: model.resetTimers(); break;
        case 3: model.recountVisibleTiles(); break;
        case 4: model.startAutoPlay(seat); break;
        case 5: model.stopAutoPlay(seat); break;
        case 6: model.clearOptions(); break;
        default: {
            // The user picks an offered option; its request is built and the
            // action applied as if the server echoed it.
            PlayerStatusPtr status = model.getPlayerStatus(seat);
            // An empty list must stop here: size() - 1 below would wrap round to the largest
            // size_t.
            if (!status || status->options.empty()) break;
            const PlayerOptionPtr& option =
                status->options[in.ConsumeIntegralInRange<size_t>(0, status->options.size() - 1)];
            // An option that yields no action leaves the round unchanged.
            if (PlayerActionPtr action = PlayerAction::createFromOption(*option, seat)) {
                (void)PlayerAction::makeRequest(*action, 1);
                model.applyAction(action);
            }
            break;
        }
    }
}

// The model is taken by reference because a deal or sync replaces the whole round. The other cases
// that touch the round dereference it unchecked, so the first message applied must be 0x33 or
// 0x38.
void applyMessage(const vtl::Message& message, FuzzedDataProvider& in, GameModelPtr& model,
                  Owner& owner) {
    fuzz::trace(message.toString());
    switch (message.getType()) {
        case 0x33:
        case 0x38:
            model = GameModel::fromMessage(message, &owner);
            FUZZ_REQUIRE(model, "a deal or game sync decodes to a round");
            model->recountVisibleTiles();
            break;
        case 0x34:
        case 0x36:
            // A message that decodes to no action is skipped and the round stays as it was.
            if (PlayerActionPtr action = PlayerAction::fromMessage(message)) {
                (void)action->toString();
                model->applyAction(action);
            }
            break;
        case 0x37: {
            GameOverRecordPtr record = GameOverRecord::fromMessage(message, in.ConsumeBool());
            FUZZ_REQUIRE(record, "a game over decodes to a record");
            // The session record may still be null here, as only 0x6B and 0x8B set it; a
            // settlement has to cope with that.
            record->setSessionInfo(owner.session);
            fuzz::checkGameOver(*record);
            (void)record->getWinChips();
            (void)record->getBrokePlayers();
            model->setGameOverRecord(record);
            break;
        }
        case 0x3B: (void)rejectedActionCode(message); break;
        case 0x6B:
            takeSessionInfo(SessionInfo::fromReadyQuestion(message), *model, owner);
            (void)PlayerInfo::fromReadyQuestion(message, in.ConsumeIntegralInRange<int>(-1, 4));
            break;
        case 0x8B:
            takeSessionInfo(SessionInfo::fromSessionSync(message), *model, owner);
            (void)PlayerInfo::fromSessionSync(message, in.ConsumeIntegralInRange<int>(-1, 4));
            break;
        case 0x9B: {
            SafePtr<ChatAction> chat = ChatAction::fromMessage(message);
            // Tests the pointer before the target; the description below does so again, since it
            // is built when chat is null too.
            FUZZ_REQUIRE(chat && (chat->getTarget() < 4 || chat->getTarget() == ChatAction::kEverybody),
                         "chat target " << int(chat ? chat->getTarget() : 0));
            (void)chat->toString();
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    // Static, so one host serves all inputs, while the owner and the round are new for each.
    static testing_round::TestHost host(kNickname);
    (void)quiet;

    FuzzedDataProvider in(data, size);
    fuzz::MessageGenerator generator(in, kNickname);
    // Declared before the model, which keeps a pointer to it, so the owner is destroyed after this
    // function's hold on the round is released.
    Owner owner;
    GameModelPtr model;
    // Forces a deal or a sync so that a round exists before anything uses it. An empty input reads
    // false here, giving 0x38, and skips the loop.
    applyMessage(*generator.make(in.ConsumeBool() ? 0x33 : 0x38), in, model, owner);
    fuzz::checkModel(*model);
    while (in.remaining_bytes() > 0) {
        // Refreshed before each step, because the previous one may have moved tiles or replaced
        // the round.
        generator.setKnownTiles(fuzz::tilesOf(*model));
        // One step in four is a client operation, the rest are messages.
        if (in.ConsumeIntegralInRange<int>(0, 3) == 0)
            clientOperation(in, *model);
        else
            applyMessage(*generator.next(), in, model, owner);
        fuzz::checkModel(*model);
    }
    (void)model->dumpForRecovery(1, 2);
    return 0;
}
