// A game client of each kind, in any state, fed a stream of server messages
// through the game manager, with time passing and the session list changing
// between them. Every answer must be a result code, and whatever round and
// settlement the client holds must stay whole (ModelInvariants).
#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "FakeHost.h"
#include "FuzzSupport.h"
#include "MessageGenerator.h"
#include "ModelInvariants.h"
#include "session/core/GameClient.h"
#include "session/core/GameManager.h"
#include "session/core/ResultCodes.h"
#include "vtl/Clock.h"
#include "vtl/Event.h"

namespace {

// The session protocol's messages besides the game ones the generator lays out.
const std::vector<int16_t> kSessionTypes = {
    0x1E, 0x31, 0x66, 0x67, 0x68, 0x69, 0x6C, 0x6D, 0x6E, 0x6F, 0x72, 0x75, 0x7B, 0x7E,
    0x7F, 0x83, 0x87, 0x88, 0x89, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0xA0, 0xA1, 0xAA,
    0xAB, 0xC6, 0xC7, 0xEF, 0x100,
};

// Every state code a session can carry.
const std::vector<int32_t> kStateCodes = {0,  1,  2,  3,  4,  16, 17, 18, 19, 20, 33, 34,
                                          35, 36, 37, 48, 49, 50, 64, 65, 66, 67, 68};

// These three ids go both into the session built for an input and into the routing choices, so a
// message can match its session.
constexpr int32_t kGameType = 7;
constexpr int32_t kTour = 5;
constexpr int32_t kSeries = 2;

// Half the messages come from the game layouts and half from the session types above.
vtl::MessagePtr nextMessage(FuzzedDataProvider& in, fuzz::MessageGenerator& generator) {
    if (in.ConsumeBool()) return generator.next();
    return generator.make(kSessionTypes[in.ConsumeIntegralInRange<size_t>(0, kSessionTypes.size() - 1)]);
}

// Routing ids that name the session, another one, or none.
void route(FuzzedDataProvider& in, vtl::Message& message, const vtl::ActiveSession& session) {
    // Four equally likely choices. For the game type, whose own id is 7, that gives 0, 7, one of
    // 1..3, or any 64-bit value, which the casts below cut to 32 bits.
    auto pick = [&in](int64_t own) -> int64_t {
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: return 0;
            case 1: return own;
            case 2: return in.ConsumeIntegralInRange<int64_t>(1, fuzz::MessageGenerator::kIdCount);
            default: return in.ConsumeIntegral<int64_t>();
        }
    };
    message.setSessionID(pick(session.getSessionID()));
    message.setGameID(pick(session.getGameID()));
    message.setGameTypeID(static_cast<int32_t>(pick(kGameType)));
    message.setTourID(static_cast<int32_t>(pick(kTour)));
    message.setSeriesID(static_cast<int32_t>(pick(kSeries)));
}

void checkClient(const GameClient& client) {
    const int32_t state = client.getStateId();
    // -1 passes without a lookup; any other current state must be one the client really has.
    FUZZ_REQUIRE(state == -1 || client.hasState(state), "current state " << state);
    if (const GameModelPtr& model = client.getGameModel()) fuzz::checkModel(*model);
    if (const GameOverRecordPtr& record = client.getGameOverRecord()) fuzz::checkGameOver(*record);
    (void)client.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    FuzzedDataProvider in(data, size);
    // Host and clock are locals declared ahead of everything that uses them, so they are still
    // alive when the manager is destroyed at the end of the input.
    fakes::FakeHost host;
    vtl::ManualClock clock;
    const int32_t kind = in.ConsumeIntegralInRange<int32_t>(0, 3);
    const int32_t stateCode = kStateCodes[in.ConsumeIntegralInRange<size_t>(0, kStateCodes.size() - 1)];
    SafePtr<vtl::ActiveSession> session = fakes::makeSession(kind, stateCode, kGameType, kTour, kSeries);
    fuzz::trace("session kind " + std::to_string(kind) + " state " + std::to_string(stateCode));

    GameManager& manager = *GameManager::instance();
    host.user().setSessions({session});
    // Work queued by the session change runs now, before the first message is handled.
    vtl::runPending();
    // The generator draws from the same provider as the loop, so one byte stream decides both the
    // steps and the contents of the messages.
    fuzz::MessageGenerator generator(in, host.user().nickname);

    // Each pass takes at least one byte for the switch below, so the loop ends with the input.
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange<int>(0, 15)) {
            case 0:
                clock.advance(in.ConsumeIntegralInRange<int64_t>(1, 20000));
                fuzz::trace("advance");
                break;
            case 1:
                // The host drops the session, or gives it back.
                host.user().setSessions(in.ConsumeBool() ? std::vector<SafePtr<vtl::ActiveSession>>()
                                                         : std::vector<SafePtr<vtl::ActiveSession>>{session});
                vtl::runPending();
                fuzz::trace("sessions changed");
                break;
            // 14 of the 16 values land here, so messages far outnumber clock steps and session
            // changes.
            default: {
                // Looked up again for each message, because a session change may have altered the
                // manager's clients. With no client the message is still sent, and the generator
                // keeps the tiles it was last given.
                GameClient* client = manager.findClient(session.get());
                if (client && client->getGameModel())
                    generator.setKnownTiles(fuzz::tilesOf(*client->getGameModel()));
                vtl::MessagePtr message = nextMessage(in, generator);
                // Must come before the event is made, so that the event is built from a message
                // that already carries its ids.
                route(in, *message, *session);
                fuzz::trace(message->toString());
                SafePtr<vtl::Event> event = vtl::Event::forMessage(message.get());
                const int result = manager.handleEvent(event.get());
                FUZZ_REQUIRE(result >= MSG_INVALID && result <= MSG_FAILED, "result " << result);
                // Queued work is finished first, so the checks below see the state after all
                // effects of the message.
                vtl::runPending();
                break;
            }
        }
        // Checks every client the manager holds, not just the one of this session, and does so
        // after clock and session steps too.
        for (const auto& entry : manager.getClients())
            if (entry.second) checkClient(*entry.second);
    }
    // The manager is reached through a static instance and would otherwise carry clients into the
    // next input. Work queued by its destruction is drained while the host still exists.
    GameManager::destroy();
    vtl::runPending();
    return 0;
}
