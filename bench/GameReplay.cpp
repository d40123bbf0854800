/*
 * Plays a scenario's steps and adds up the time its server messages take, by two routes.
 * replayThroughManager() sends each server message through the game manager on a fake host and
 * runs the other steps untimed in between. replayRoundModel() skips everything but the round
 * messages and applies them straight to a GameModel. Both use isRoundMessage() to choose what
 * counts towards the round figures, so the cost per round message can be compared between them.
 */
#include "GameReplay.h"

#include <chrono>
#include <map>

#include "FakeHost.h"
#include "model/GameModel.h"
#include "model/MessageTypes.h"
#include "model/PlayerAction.h"
#include "session/core/GameManager.h"
#include "session/core/ResultCodes.h"
#include "session/probes/ScriptedActions.h"
#include "vtl/Clock.h"
#include "vtl/Event.h"
#include "vtl/Timer.h"

namespace {

using Clock = std::chrono::steady_clock;

// A steady clock does not jump when the system time is set, so a difference is never negative.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

SafePtr<vtl::ActiveSession> makeSession(const devhost::SessionDefinition& d) {
    SafePtr<vtl::ActiveSession> session =
        fakes::makeSession(d.kind, d.state, d.gameTypeId, d.tourId, d.seriesId);
    session->setSessionID(d.sessionId);
    session->setGameID(d.gameId);
    // The address goes to the tournament record if the session has one, otherwise to the ring game
    // record; an empty one leaves the session as it was made.
    if (!d.server.empty()) {
        if (const auto& tournament = session->getTournamentRecord())
            tournament->setServerAddress(d.server);
        else if (const auto& ring = session->getRingGameRecord())
            ring->setServerAddress(d.server);
    }
    return session;
}

// The host's side of one replay: its objects, the clock and the sessions.
class ReplayHost {
public:
    explicit ReplayHost(const ReplaySettings& settings) {
        if (!settings.gameLogDir.empty()) {
            host_.infos.config.bools["GameLog"] = true;
            host_.services.files.gameLogDir = settings.gameLogDir;
        }
    }
    // The manager is destroyed here, and the work still queued is run, while the host, clock and
    // sessions exist: members go after this body. The next replay then starts without this one's
    // manager.
    ~ReplayHost() {
        GameManager::destroy();
        vtl::runPending();
    }

    // Untimed: everything but a server message.
    void step(const devhost::Step& step) {
        switch (step.kind) {
            // Later steps find the session by its name; a second definition of the same name
            // replaces the first.
            case devhost::Step::Session: sessions_[step.session.name] = makeSession(step.session); break;
            case devhost::Step::Sessions: {
                std::vector<SafePtr<vtl::ActiveSession>> list;
                for (const std::string& name : step.sessions) list.push_back(sessions_[name]);
                host_.user().setSessions(list);
                break;
            }
            // Moves the manual clock without waiting, so a pause of 5000 ms does not hold up the
            // replay.
            case devhost::Step::Pause: clock_.advance(step.milliseconds); break;
            case devhost::Step::Act: {
                std::string reason;
                runScriptedAction(sessions_[step.actSession].get(), step.actLine, reason);
                break;
            }
            default: break;  // requests are not checked here; no windows to click
        }
        // Work queued by this step is finished now, or it would run after the next message and in
        // a state the scenario did not mean.
        vtl::runPending();
        // Nothing here reads the requests sent, so they are dropped rather than piling up over a
        // game.
        host_.connections.connection.sent.clear();
    }

    // Timed: the host hands the message to the game manager.
    double deliver(const SafePtr<vtl::Message>& message, int& result) {
        // The event is wrapped before the clock starts and queued work runs after it stops, so the
        // time covers the manager's handling alone. The queue is still emptied before returning,
        // so that the next message finds that work done.
        SafePtr<vtl::Event> event = vtl::Event::forMessage(message.get());
        const Clock::time_point start = Clock::now();
        result = GameManager::instance()->handleEvent(event.get());
        const double seconds = secondsSince(start);
        vtl::runPending();
        return seconds;
    }

private:
    fakes::FakeHost host_;
    vtl::ManualClock clock_;
    std::map<std::string, SafePtr<vtl::ActiveSession>> sessions_;
};

}  // namespace

void ReplayTimes::add(const ReplayTimes& other) {
    // Plain sums, so several scenarios and iterations can be folded into one total; averages have
    // to be worked out from the sums afterwards.
    seconds += other.seconds;
    messages += other.messages;
    roundSeconds += other.roundSeconds;
    roundMessages += other.roundMessages;
    invalid += other.invalid;
}

bool isRoundMessage(const vtl::Message& message) {
    switch (message.getType()) {
        case MSG_DEAL:
        case MSG_GAME_SYNC:
        case MSG_DRAW:
        case MSG_ACTION: return true;
        default: return false;
    }
}

ReplayTimes replayThroughManager(const devhost::Scenario& scenario, const ReplaySettings& settings) {
    ReplayTimes times;
    ReplayHost host(settings);
    for (const devhost::Step& step : scenario.steps) {
        if (step.kind != devhost::Step::Server) {
            host.step(step);
            continue;
        }
        int result = MSG_DONE;
        const double seconds = host.deliver(step.message, result);
        // A refused message is counted here, and its time still goes into the totals below. A
        // caller has to look at invalid before it relies on the times.
        if (result == MSG_INVALID || result == MSG_FAILED) ++times.invalid;
        times.seconds += seconds;
        ++times.messages;
        // Round messages count in both pairs of totals: a deal, a draw and one other message give
        // messages 3 and roundMessages 2.
        if (isRoundMessage(*step.message)) {
            times.roundSeconds += seconds;
            ++times.roundMessages;
        }
    }
    return times;
}

ReplayTimes replayRoundModel(const devhost::Scenario& scenario) {
    ReplayTimes times;
    SafePtr<GameModel> model;
    for (const devhost::Step& step : scenario.steps) {
        if (step.kind != devhost::Step::Server || !isRoundMessage(*step.message)) continue;
        const vtl::Message& message = *step.message;
        // Decoding the message is inside the timed part, along with applying it.
        const Clock::time_point start = Clock::now();
        // Each deal or game sync replaces the model, so one scenario can hold several hands. Draws
        // and actions before the first of them have no model to go to, but still count as
        // messages.
        if (message.getType() == MSG_DEAL || message.getType() == MSG_GAME_SYNC) {
            model = GameModel::fromMessage(message, nullptr);
        } else if (model) {
            if (!model->addAction(PlayerAction::fromMessage(message))) ++times.invalid;
        }
        times.roundSeconds += secondsSince(start);
        ++times.roundMessages;
    }
    // Round messages are all this route plays, so both pairs of totals are the same and callers
    // can read either.
    times.seconds = times.roundSeconds;
    times.messages = times.roundMessages;
    return times;
}
