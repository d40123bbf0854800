#include "ScenarioPlayer.h"

#include "vtl/LobbyRequest.h"
#include "vtl/Clock.h"
#include "vtl/Text.h"

namespace devhost {

namespace {
std::string describe(const SentRequest& request) {
    return request.message->toString() + " to \"" + vtl::toAnsi(request.server) + "\"";
}
}  // namespace

ScenarioPlayer::Status ScenarioPlayer::run() {
    while (next_ < scenario_.steps.size()) {
        const Step& step = scenario_.steps[next_++];
        context_.reporter.line(stepLocation(scenario_, step) + ": " + step.text);
        if (step.kind == Step::Pause) {
            pause_ = step.milliseconds;
            return Paused;
        }
        bool ok = runStep(step);
        vtl::runPending();
        if (!ok) return Failed;
    }
    finish();
    return Finished;
}

bool ScenarioPlayer::runStep(const Step& step) {
    switch (step.kind) {
        case Step::Server: deliver(step); return true;
        case Step::Expect: return expect(step);
        case Step::Session:
            context_.sessions.define(step.session);
            return true;
        case Step::Sessions: sessions(step); return true;
        case Step::Lobby: lobby(step); return true;
        case Step::Click: click(step); return true;
        case Step::Act: return act(step);
        case Step::Pause: return true;
    }
    return true;
}

void ScenarioPlayer::deliver(const Step& step) {
    SafePtr<vtl::Message> message(new vtl::Message(*step.message));
    SafePtr<vtl::Event> event = vtl::Event::forMessage(message.get());
    int result = context_.module.handleEvent(event.get());
    context_.reporter.line("server message " + message->toString() + " -> " +
                           std::to_string(result));
}

bool ScenarioPlayer::expect(const Step& step) {
    std::vector<SentRequest> skipped;
    if (context_.connection.take(*step.message, skipped)) {
        for (const auto& s : skipped) context_.reporter.line("request passed over: " + describe(s));
        context_.reporter.line("expected request came");
        return true;
    }
    std::string came;
    for (const auto& r : context_.connection.pending())
        came += (came.empty() ? "" : "; ") + describe(r);
    failure_ = stepLocation(scenario_, step) + ": expected request " + step.message->toString() +
               " did not come; " + (came.empty() ? "no request came" : "came instead: " + came);
    return false;
}

void ScenarioPlayer::sessions(const Step& step) {
    std::vector<SafePtr<vtl::ActiveSession>> list;
    for (const auto& name : step.sessions) list.push_back(context_.sessions.find(name));
    context_.user.setSessions(list);
}

void ScenarioPlayer::lobby(const Step& step) {
    intptr_t value = static_cast<intptr_t>(step.lobbyValue);
    if (!step.lobbySession.empty())
        value = reinterpret_cast<intptr_t>(context_.sessions.find(step.lobbySession).get());
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent(
        "mahjong", new LobbyRequest(step.lobbyCode, value), true));
    context_.dispatcher.deliver(event.get());
}

// A click that finds no table window is told; what the scenario expects next
// tells whether it mattered.
void ScenarioPlayer::click(const Step& step) {
    std::string why = "no window (headless)";
    if (context_.click && context_.click(step.x, step.y, why)) why = "on the table window";
    context_.reporter.line("click " + std::to_string(step.x) + " " + std::to_string(step.y) +
                           ": " + why);
}

// A refused action is told and the scenario goes on (what it expects next
// tells whether it mattered); an action the module does not know fails.
bool ScenarioPlayer::act(const Step& step) {
    std::string why = "the module offers no scripted actions";
    int result = -1;
    if (context_.act) result = context_.act(context_.sessions.find(step.actSession).get(), step.actLine, why);
    if (result < 0) {
        failure_ = stepLocation(scenario_, step) + ": action '" + step.actLine + "' not run: " + why;
        return false;
    }
    context_.reporter.line("act " + step.actSession + " " + step.actLine + ": " +
                           (result > 0 ? std::string("done") : "refused: " + why));
    return true;
}

void ScenarioPlayer::finish() {
    for (const auto& r : context_.connection.pending())
        context_.reporter.line("request not expected by the scenario: " + describe(r));
    context_.reporter.line("scenario " + scenario_.file + " finished");
}

}  // namespace devhost
