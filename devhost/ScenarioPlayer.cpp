/*
 * Runs a scenario's steps in order against the module: a step is printed, carried out, left to
 * settle and then checked against the standing rules on requests that must never be sent. Some
 * steps feed events to the module, others change the host's user, session and lobby data, and the
 * checks read back what the module sent or did. Positions in the connection's list of sent
 * requests tie a request to the step during which it went out. A pause hands control back to the
 * caller, and the next run() goes on behind it. A failing step leaves its reason in failure_ and
 * ends the run.
 */
#include "ScenarioPlayer.h"

#include "vtl/Clock.h"
#include "vtl/FlashStandIn.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Text.h"

namespace devhost {

namespace {
std::string describe(const SentRequest& request) {
    return request.message->toString() + " to \"" + vtl::toAnsi(request.server) + "\"";
}

// "0x0068" or "0x0068 to "server"", as an expectation names what it looks for.
std::string describeWanted(const Step& step) {
    return step.message->toString() +
           (step.scoped ? " to \"" + vtl::toAnsi(step.server) + "\"" : std::string());
}

// Null means that the step names no server, which an empty string could not tell from a server
// with an empty name. The pointer leads into the step, so it must not outlive it.
const std::wstring* serverOf(const Step& step) { return step.scoped ? &step.server : nullptr; }

// The step as printed: a movie call's secret arguments (the user's token)
// are masked, as the movie's container masks them.
std::string printedText(const Step& step) {
    // Only a movie step looks a movie up. For the other kinds the pointer stays null, the loop
    // below does not run and the step's text is printed as written.
    const vtl::FlashStandIn* movie =
        step.kind == Step::Movie ? vtl::findFlashStandIn(step.movie) : nullptr;
    bool secret = false;
    for (size_t i = 0; movie && i < step.arguments.size(); ++i)
        secret = secret || movie->isSecretArgument(step.function, i);
    // Past this point an argument is secret, so movie is not null. step.text would show that
    // argument, so the line is put together anew from the parsed parts, with each argument in
    // quotes.
    if (!secret) return step.text;
    std::wstring text = L"movie " + step.movie + L" " + step.function;
    for (size_t i = 0; i < step.arguments.size(); ++i)
        text += L" \"" +
                (movie->isSecretArgument(step.function, i) ? std::wstring(vtl::FlashStandIn::kMask)
                                                          : step.arguments[i]) +
                L"\"";
    return vtl::toAnsi(text);
}
}  // namespace

// Takes steps until one pauses, one fails or none is left. next_ moves on before the step runs, so
// the call after a pause starts with the step behind it. lastStep_ and the never rules point into
// the scenario's step list, which must therefore stay unchanged while the player is in use.
ScenarioPlayer::Status ScenarioPlayer::run() {
    // After a pause lastStep_ is still the pause, so a failure here names it as the moment the
    // request went out. On the first call there are no rules yet and the check passes.
    if (!checkNeverRules()) return Failed;  // what the pause let through
    while (next_ < scenario_.steps.size()) {
        const Step& step = scenario_.steps[next_++];
        context_.reporter.line(stepLocation(scenario_, step) + ": " + printedText(step));
        lastStep_ = &step;
        // Both marks move before the step does anything. With 3 requests sent before a step and 2
        // during it, the step after it sees previousStepStart_ 3 and stepStart_ 5, so the requests
        // at 3 and 4 belong to the step between. What is sent during a pause counts as the
        // pause's.
        previousStepStart_ = stepStart_;
        stepStart_ = context_.connection.sent().size();
        // A pause leaves before the settling and the rule check below; the next run() makes up for
        // the check first thing.
        if (step.kind == Step::Pause) {
            pause_ = step.milliseconds;
            return Paused;
        }
        bool ok = runStep(step);
        // Settling comes before the rule check, so a request sent from a call that the step posted
        // still counts as this step's. It is done after a failed step too.
        if (context_.settle)
            context_.settle();
        else
            vtl::runPending();
        if (moduleStarted_ && context_.watch) context_.watch();
        // A step that failed by itself skips the rule check, which keeps its own reason in
        // failure_ from being overwritten.
        if (!ok || !checkNeverRules()) return Failed;
    }
    finish();
    return Finished;
}

// False comes only from handlers that went through fail(), so failure_ is set whenever this
// returns false. Kinds whose handlers return nothing count as passed.
bool ScenarioPlayer::runStep(const Step& step) {
    switch (step.kind) {
        case Step::Server: deliver(step); return true;
        case Step::Expect: return expect(step);
        case Step::Forbid: return forbid(step);
        case Step::Never:
            // The rule starts at the present count, so earlier requests do not break it: with 7
            // sent so far, the request at index 7 is the first one looked at.
            neverRules_.push_back({&step, context_.connection.sent().size()});
            return true;
        case Step::Session:
            context_.sessions.define(step.session);
            return true;
        case Step::Sessions: sessions(step); return true;
        case Step::Lobby: lobby(step); return true;
        case Step::Click: click(step); return true;
        case Step::Press: press(step); return true;
        case Step::Act: return act(step);
        case Step::Check: return check(step);
        case Step::State: writeState(step); return true;
        case Step::GameType: setGameType(step); return true;
        case Step::Tournament: setTournament(step); return true;
        case Step::Account: setAccount(step); return true;
        case Step::Answer: answer(step); return true;
        case Step::Screenshot: return screenshot(step);
        case Step::Movie: return movie(step);
        case Step::Type: type(step); return true;
        case Step::Tick: tick(step); return true;
        case Step::FinalTable:
        case Step::Ranking:
        case Step::Series:
        case Step::Prizes: setLobbyData(step); return true;
        case Step::TourState: setTourState(step); return true;
        case Step::Pause: return true;
    }
    return true;
}

// Returns false so that a handler can record its reason and leave in one statement.
bool ScenarioPlayer::fail(const Step& step, const std::string& reason) {
    failure_ = stepLocation(scenario_, step) + ": " + reason;
    return false;
}

void ScenarioPlayer::deliver(const Step& step) {
    // The module gets a message object of its own, not the one that belongs to the parsed step.
    SafePtr<vtl::Message> message(new vtl::Message(*step.message));
    SafePtr<vtl::Event> event = vtl::Event::forMessage(message.get());
    moduleStarted_ = true;
    int result = context_.module.handleEvent(event.get());
    // Kept for a later check of the result; each server message replaces the result of the one
    // before.
    lastResult_ = result;
    context_.reporter.line("server message " + message->toString() + " -> " +
                           std::to_string(result));
}

bool ScenarioPlayer::expect(const Step& step) {
    // Requests that take() passes over on its way to the wanted one are printed but do not fail
    // the step.
    std::vector<SentRequest> skipped;
    if (context_.connection.take(*step.message, skipped, serverOf(step))) {
        for (const auto& s : skipped) context_.reporter.line("request passed over: " + describe(s));
        context_.reporter.line("expected request came");
        return true;
    }
    // Gathered for the failure text only. A scoped step lists just the requests to its own server,
    // so "no request came" can also mean that the pending ones went to other servers.
    std::string came;
    for (const auto& r : context_.connection.pending())
        if (!step.scoped || r.server == step.server)
            came += (came.empty() ? "" : "; ") + describe(r);
    return fail(step, "expected request " + describeWanted(step) + " did not come; " +
                          (came.empty() ? "no request came" : "came instead: " + came));
}

// Looks at what was sent while the previous step ran.
bool ScenarioPlayer::forbid(const Step& step) {
    // The scan begins at the start of the previous step and runs to the end of the list. Every
    // step moves the marks, a forbid included, so of two forbids in a row the second begins where
    // the first one started, not at the step before both.
    const auto& sent = context_.connection.sent();
    for (size_t i = previousStepStart_; i < sent.size(); ++i)
        if (requestMatches(sent[i], *step.message, serverOf(step)))
            return fail(step, "request " + describeWanted(step) +
                                  " must not have been sent; it was: " + describe(sent[i]));
    context_.reporter.line("no such request was sent");
    return true;
}

// Looks at a request once for each rule: after a pass without a match checkedUpTo moves to the end
// of the list, and the next pass begins with what is new. This counts on the sent list growing
// only at its end. The first match ends the check, with the rules tried in the order they were
// given.
bool ScenarioPlayer::checkNeverRules() {
    const auto& sent = context_.connection.sent();
    for (NeverRule& rule : neverRules_) {
        for (size_t i = rule.checkedUpTo; i < sent.size(); ++i) {
            if (!requestMatches(sent[i], *rule.step->message, serverOf(*rule.step))) continue;
            // The failure is placed at the line of the never step, so the step that was running
            // when the request went out has to be named in the text.
            std::string when = lastStep_ ? " while " + stepLocation(scenario_, *lastStep_) +
                                               " (" + printedText(*lastStep_) + ") ran"
                                         : std::string();
            return fail(*rule.step, "request " + describeWanted(*rule.step) +
                                        " must never be sent after this line; it was sent" +
                                        when + ": " + describe(sent[i]));
        }
        rule.checkedUpTo = sent.size();
    }
    return true;
}

bool ScenarioPlayer::check(const Step& step) {
    if (step.check == Step::CheckWindow) return checkWindow(step);
    if (step.check == Step::CheckResult) {
        // An optional holds the result, so a module that returned 0 is not taken for one that has
        // had no server message.
        if (!lastResult_) return fail(step, "no server message was delivered before this check");
        if (*lastResult_ != step.code)
            return fail(step, "the module returned " + std::to_string(*lastResult_) +
                                  " for the last server message, not " + std::to_string(step.code));
        context_.reporter.line("check passed");
        return true;
    }
    SafePtr<vtl::ActiveSession> session = context_.sessions.find(step.target);
    const std::string name = "session " + step.target;
    const int32_t state = session->getStateCode();
    if (step.check == Step::CheckState) {
        if (state != step.code)
            return fail(step, name + " is in state " + std::to_string(state) + ", not " +
                                  std::to_string(step.code));
    } else {
        // State 4 is the closed state. The reason and the text are compared only there, so a
        // session that is still open fails with its state and not with a differing reason.
        if (state != 4) return fail(step, name + " is not closed (state " + std::to_string(state) + ")");
        if (session->getCloseReason() != step.code)
            return fail(step, name + " was closed with reason " +
                                  std::to_string(session->getCloseReason()) + ", not " +
                                  std::to_string(step.code));
        // A step may leave the close text out, and then any text passes.
        if (step.hasText && session->getCloseText() != step.closeText)
            return fail(step, name + " was closed with the text \"" +
                                  vtl::toAnsi(session->getCloseText()) + "\", not \"" +
                                  vtl::toAnsi(step.closeText) + "\"");
    }
    context_.reporter.line("check passed");
    return true;
}

void ScenarioPlayer::sessions(const Step& step) {
    // Built in the order in which the step names the sessions and handed over in one call; a step
    // that names none hands over an empty list.
    std::vector<SafePtr<vtl::ActiveSession>> list;
    for (const auto& name : step.sessions) list.push_back(context_.sessions.find(name));
    context_.user.setSessions(list);
}

void ScenarioPlayer::lobby(const Step& step) {
    // The request carries one pointer-sized value: the step's number or, when the step names a
    // session, that session's address in its place. The address holds no reference, so something
    // else must keep the session alive through the delivery.
    intptr_t value = static_cast<intptr_t>(step.lobbyValue);
    if (!step.lobbySession.empty())
        value = reinterpret_cast<intptr_t>(context_.sessions.find(step.lobbySession).get());
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent(
        "mahjong", new LobbyRequest(step.lobbyCode, value), true));
    // This event takes the way through the dispatcher, so lastResult_ still holds the answer to
    // the last server message afterwards. It does count as the module's first event, which lets
    // watch() run from here on.
    moduleStarted_ = true;
    context_.dispatcher.deliver(event.get());
}

// A click that finds no table window is told; what the scenario expects next
// tells whether it mattered.
void ScenarioPlayer::click(const Step& step) {
    // This reason stands when no click callback is installed; a callback that returns false gives
    // its own.
    std::string why = "no window (headless)";
    if (context_.click && context_.click(step.x, step.y, why)) why = "on the table window";
    context_.reporter.line("click " + std::to_string(step.x) + " " + std::to_string(step.y) +
                           ": " + why);
}

// As a click: a button that cannot be pressed is told, and what the
// scenario expects next tells whether it mattered.
void ScenarioPlayer::press(const Step& step) {
    std::string where, why = "no window (headless)";
    const bool pressed = context_.press && context_.press(step.button, where, why);
    context_.reporter.line("press " + step.button + ": " + (pressed ? "pressed in " + where : why));
}

// A refused action is told and the scenario goes on (what it expects next
// tells whether it mattered); an action the module does not know fails.
bool ScenarioPlayer::act(const Step& step) {
    std::string why = "the module offers no scripted actions";
    // Starting at -1 makes a missing callback count as an unknown action, which fails the step
    // with the reason above. From the callback, a negative result fails, 0 is printed as refused
    // and a positive one as done.
    int result = -1;
    if (context_.act) result = context_.act(context_.sessions.find(step.actSession).get(), step.actLine, why);
    if (result < 0) return fail(step, "action '" + step.actLine + "' not run: " + why);
    context_.reporter.line("act " + step.actSession + " " + step.actLine + ": " +
                           (result > 0 ? std::string("done") : "refused: " + why));
    return true;
}

// The host writes the code as the module would; the client follows it.
void ScenarioPlayer::writeState(const Step& step) {
    SafePtr<vtl::ActiveSession> session = context_.sessions.find(step.target);
    // Only a return value equal to the code just set prints a line; with another one the step says
    // nothing more.
    if (session->setState(step.code) == step.code)
        context_.reporter.line("session " + step.target + " is in state " +
                               std::to_string(step.code) + " already");
}

void ScenarioPlayer::setGameType(const Step& step) {
    // All the settings are in the record before update() is called, so what follows the record
    // does not see it half set.
    SafePtr<vtl::GameTypeRecord> record = context_.lobby.gameTypeFor(step.recordId, L"");
    for (const auto& setting : step.settings) applySetting(*record, setting);
    context_.reporter.line("game type " + std::to_string(step.recordId) + " record set");
    record->update(0);  // the buy-in and the waiting list follow their record
}

void ScenarioPlayer::setTournament(const Step& step) {
    SafePtr<vtl::TournamentRecord> record =
        context_.lobby.tournamentFor(step.tourId, step.seriesId, L"", nullptr);
    // Held back until the record is filled, so a status written ahead of other settings in the
    // step is still announced after them. Without a value no status is sent, while 0 is a status
    // like any other.
    std::optional<uint8_t> status;
    for (const auto& setting : step.settings) {
        // A plain setting goes straight into the record, "gt" links the game type record with that
        // number, and the remaining case is taken as the status. Another lobby setting would need
        // a branch of its own, or its number would end up as the status.
        if (!isLobbySetting(setting))
            applySetting(*record, setting);
        else if (setting.key == "gt")
            record->setGameTypeRecord(
                context_.lobby.gameTypeFor(static_cast<int32_t>(setting.number), L""));
        else
            status = static_cast<uint8_t>(setting.number);
    }
    context_.reporter.line("tournament to=" + std::to_string(step.tourId) + " se=" +
                           std::to_string(step.seriesId) + " record set");
    if (status) {
        context_.reporter.line("tournament status " + std::to_string(*status));
        context_.lobby.setTournamentStatus(step.tourId, step.seriesId, *status);
    }
}

void ScenarioPlayer::setAccount(const Step& step) {
    // An empty value tells the user info that the step left it out, so a balance of 0 differs from
    // no balance given. When a key comes twice, the later one counts.
    std::optional<int32_t> state;
    std::optional<int64_t> balance;
    for (const auto& setting : step.settings) {
        if (setting.key == "state") state = static_cast<int32_t>(setting.number);
        if (setting.key == "balance") balance = setting.number;
    }
    context_.user.setAccount(step.recordId, state, balance);
}

void ScenarioPlayer::answer(const Step& step) {
    // The location goes along as the origin of the answer, and finish() prints it if no message
    // box used the answer.
    context_.ui.answerNextBox(step.code, stepLocation(scenario_, step));
}

// Nothing to save is told and the scenario goes on, as for a click; a
// picture that cannot be written fails.
bool ScenarioPlayer::screenshot(const Step& step) {
    const std::string name = "screenshot " + step.file;
    if (!context_.screenshot) {
        context_.reporter.line(name + ": no window (headless)");
        return true;
    }
    std::vector<std::string> written;
    std::string why;
    switch (context_.screenshot(step.file, written, why)) {
        case ShotResult::Saved: {
            std::string files;
            for (const auto& file : written) files += (files.empty() ? "" : ", ") + file;
            context_.reporter.line(name + ": saved " + files);
            return true;
        }
        case ShotResult::NothingShown: context_.reporter.line(name + ": " + why); return true;
        case ShotResult::Failed: break;
    }
    // Reached only for a failed save; the other two results return inside the switch.
    return fail(step, name + " not saved: " + why);
}

// The newest movie of that file calls out, as the user's press in it would.
// A movie that is not there fails the step with windows; without windows
// (where the module shows no movies) it is told. A call the module does not
// handle is told.
bool ScenarioPlayer::movie(const Step& step) {
    const std::string name = "movie " + vtl::toAnsi(step.movie);
    vtl::FlashStandIn* movie = vtl::findFlashStandIn(step.movie);
    if (!movie) {
        // The loaded movies are listed in the message, so a misspelt file name in the step can be
        // seen at once.
        std::string loaded;
        for (const vtl::FlashStandIn* live : vtl::liveFlashStandIns()) {
            const std::string file = vtl::toAnsi(live->getMovieFile());
            loaded += (loaded.empty() ? "" : ", ") + (file.empty() ? "(no file)" : file);
        }
        const std::string why = "no such movie is loaded (movies: " +
                                (loaded.empty() ? std::string("none") : loaded) + ")";
        if (context_.windows) return fail(step, name + ": " + why);
        context_.reporter.line(name + ": " + why + ", no window (headless)");
        return true;
    }
    // Firing runs the module's handler, which could change or close the movie. The text and the
    // handler flag are therefore taken first, and movie is not used after fire().
    const std::string call = vtl::toAnsi(movie->describe({step.function, step.arguments, L""}));
    const bool handler = movie->hasCallHandler();
    const bool handled = movie->fire(step.function, step.arguments);
    context_.reporter.line(name + " calls " + call + ": " +
                           (handled   ? "handled"
                            : handler ? "not handled by the module"
                                      : "no handler is installed"));
    return true;
}

// As a press: a control that cannot be reached is told, and what the
// scenario expects next tells whether it mattered.
void ScenarioPlayer::type(const Step& step) {
    std::string where, held, why = "no window (headless)";
    // held is what the callback reports the control to contain, which need not equal the keys
    // typed, for instance when the control had text before.
    const bool typed = context_.type && context_.type(step.control, step.typed, where, held, why);
    context_.reporter.line("type " + step.control + ": " +
                           (typed ? "typed in " + where + ", now holding " + held : why));
}

void ScenarioPlayer::tick(const Step& step) {
    std::string where, why = "no window (headless)";
    bool clicked = false;
    // A code other than 0 asks for a ticked box, 0 for a clear one. With code 1 the line reads
    // "ticked in" the window after a click, and "already ticked in" it when the box needed none.
    const bool reached = context_.tick && context_.tick(step.control, step.code != 0, where, clicked, why);
    const std::string state = step.code ? "ticked" : "clear";
    context_.reporter.line("tick " + step.control + ": " +
                           (!reached  ? why
                            : clicked ? state + " in " + where
                                      : "already " + state + " in " + where));
}

// Headless there are no windows to look at: told, as a click is.
bool ScenarioPlayer::checkWindow(const Step& step) {
    // Indexed by step.windowState, so the words must keep the order of the enumerators, and a new
    // state needs a word here.
    static const char* const names[] = {"shown", "hidden", "enabled", "disabled", "absent"};
    const std::string wanted = names[step.windowState];
    if (!context_.windowState) {
        context_.reporter.line("check window " + step.control + ": no window (headless)");
        return true;
    }
    std::string what;
    // A negative answer fails the step whatever state was wanted, "absent" included, so for a
    // window that is rightly absent the callback itself has to answer 1.
    const int holds = context_.windowState(step.control, step.windowState, what);
    if (holds < 0) return fail(step, "no open window is, or holds, a window " + step.control);
    if (holds == 0) return fail(step, "the window " + what + ", not " + wanted);
    context_.reporter.line("check passed: " + what);
    return true;
}

void ScenarioPlayer::setLobbyData(const Step& step) {
    const LobbyData& data = step.lobbyData;
    const std::string tour = "tournament " + std::to_string(data.tourId);
    switch (step.kind) {
        case Step::FinalTable:
            // The ready flag is optional: without it the line ends after the entries, otherwise
            // with "ready" or "not ready".
            context_.lobby.setFinalTable(data);
            context_.reporter.line("final table of " + tour + ": " +
                                   std::to_string(data.finalTable.size()) + " entries" +
                                   (data.ready ? *data.ready ? ", ready" : ", not ready" : ""));
            return;
        case Step::Ranking:
            // The rows are stored before the line is put together, because the count "in all" is
            // read back from the lobby and has to take them in. The first count is of this step's
            // rows alone.
            context_.lobby.setRankingRows(data);
            context_.reporter.line(
                "ranking of " + tour + ": " + std::to_string(data.rows.size()) + " rows from index " +
                std::to_string(data.from) + ", " +
                std::to_string(context_.lobby.getRankingRows(data.tourId, 0, 0)->getCount()) +
                " in all" + (data.me ? ", the user's entry at rank " + std::to_string(data.me->rank) : ""));
            // The user's own entry goes to the user info too; a step without one makes no call
            // there.
            if (data.me) context_.user.setMyRankEntry(data.tourId, *data.me);
            return;
        case Step::Series:
            context_.lobby.setSeriesMembers(data);
            context_.reporter.line("series " + std::to_string(data.seriesId) + ": " +
                                   std::to_string(data.members.size()) + " members");
            return;
        case Step::Prizes:
            context_.lobby.setPrizes(data);
            context_.reporter.line("prizes of to=" + std::to_string(data.tourId) + " se=" +
                                   std::to_string(data.seriesId) + ": " +
                                   std::to_string(data.prizes.size()) + " prizes" +
                                   (data.places ? ", " + std::to_string(*data.places) + " places" : ""));
            return;
        default: return;
    }
}

void ScenarioPlayer::setTourState(const Step& step) {
    const LobbyData& data = step.lobbyData;
    SafePtr<vtl::TournamentInfoModel> info = context_.lobby.informationFor(data.tourId, data.seriesId);
    SafePtr<vtl::TournamentState> state = info->getState();
    // The settings go into the state object that belongs to info, and tellInformation() follows
    // once after the last of them, so it tells the finished state.
    for (const auto& setting : step.settings) applySetting(*state, setting);
    context_.reporter.line("tournament state to=" + std::to_string(data.tourId) + " se=" +
                           std::to_string(data.seriesId) + " set");
    HostLobbyInfo::tellInformation(*info);
}

// Requests left over and answers never used are printed only; the run still counts as finished. A
// failed run does not get here and prints neither.
void ScenarioPlayer::finish() {
    for (const auto& r : context_.connection.pending())
        context_.reporter.line("request not expected by the scenario: " + describe(r));
    for (const auto& origin : context_.ui.unusedAnswers())
        context_.reporter.line("the answer of " + origin + " was never used: no message box came");
    context_.reporter.line("scenario " + scenario_.file + " finished");
}

}  // namespace devhost
