/*
 * Runs one-line text commands against the game client of a session. The line is split at spaces
 * and its first word picks an entry of a fixed table; the number and form of the arguments are
 * checked before the client is looked up. All entries except quitflag are made by on, which casts
 * the client's current state to the type the action needs and calls a method of it. The outcome is
 * a code, with a reason text whenever the action was not done. mahjong_scripted_action offers the
 * same through a C interface.
 */
#include "session/core/ScriptedActions.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "session/seat/AGS_Gaming.h"
#include "session/core/GameClient.h"
#include "session/core/GameManager.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

using Words = std::vector<std::string>;

// Accepts a word only when strtoll consumes all of it: "12" passes, "12a" and an empty word fail.
// Base 0 also reads prefixes, so "0x10" is 16 and "010" is 8. A value too large for long long is
// clamped to the limit and still accepted.
bool readNumber(const Words& words, size_t index, long long& out) {
    if (index >= words.size()) return false;
    const char* text = words[index].c_str();
    char* end = nullptr;
    out = std::strtoll(text, &end, 0);
    return end && end != text && *end == '\0';
}

// What an action needs: the count of words after the verb, and the run on the
// client. Each run tells which state it needs through the cast it makes.
struct Action {
    size_t minWords;
    size_t maxWords;
    // Gets all the words, the verb included, so the first argument is w[1]. It fills the string
    // when it does not return SCRIPTED_DONE.
    std::function<int(GameClient&, const Words&, std::string&)> run;
    bool numbers = true;  // its arguments are numbers
};

// Wraps a call on one state type into an Action. The run is refused when the client is in another
// state, or when the body returns false; the two cases give different reasons.
template <class State>
Action on(size_t minWords, size_t maxWords, std::function<bool(State&, const Words&)> body,
          bool numbers = true) {
    // Captures body by copy, because the table keeps the lambda long after on has returned.
    return {minWords, maxWords, [body](GameClient& client, const Words& w, std::string& why) {
                // The state is looked up at run time, not when the table is built, since the
                // client changes states between commands. The cast also gives null when there is
                // no current state.
                auto* state = dynamic_cast<State*>(client.getCurrentState());
                if (!state) {
                    GameState* current = client.getCurrentState();
                    why = "not in the state for it (current: " +
                          (current ? current->toString() : std::string("none")) + ")";
                    return SCRIPTED_REFUSED;
                }
                if (body(*state, w)) return SCRIPTED_DONE;
                why = "refused by " + state->toString();
                return SCRIPTED_REFUSED;
            },
            numbers};
}

// Puts the words after the verb back together with single spaces, so "register Spring Cup" gives
// "Spring Cup".
std::wstring joinedText(const Words& w) {
    std::string text;
    for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
    return vtl::toUnicode(text);
}

// Gives 0 for a missing or unreadable word. For entries with numbers set, runScriptedAction has
// already refused unreadable ones.
long long number(const Words& w, size_t i) {
    long long v = 0;
    readNumber(w, i, v);
    return v;
}

// An optional switch: a missing word counts as 0, and any non-zero number as 1.
uint8_t flag(const Words& w, size_t i) { return i < w.size() && number(w, i) != 0 ? 1 : 0; }

// The table is built once, on the first call. A new entry must allow at least as many words as its
// body reads through w[i] without a size check.
const std::map<std::string, Action>& actions() {
    static const std::map<std::string, Action> table = {
        {"buyin", on<PGS_BuyIn>(1, 1, [](PGS_BuyIn& s, const Words& w) { return s.buyIn(number(w, 1)); })},
        {"ready", on<PGS_AreYouReady>(0, 0, [](PGS_AreYouReady& s, const Words&) { return s.answerReady(); })},
        {"notready", on<PGS_AreYouReady>(0, 1, [](PGS_AreYouReady& s, const Words& w) {
             // Only the exact word "leave" passes false; no word, or any other word, passes true.
             // The entry turns the number check off for this reason.
             return s.answerNotReady(w.size() < 2 || w[1] != "leave");
         }, false)},
        {"register", on<TGS_BuyIn>(0, 16, [](TGS_BuyIn& s, const Words& w) {
             // Without arguments the ticket is used; otherwise all the words form one text, which
             // is why up to 16 are allowed.
             return w.size() < 2 ? s.registerWithTicket() : s.registerWith(joinedText(w));
         }, false)},
        {"paidbuyin", on<TGS_BuyIn>(0, 0, [](TGS_BuyIn& s, const Words&) {
             // beginBuyIn reports no result here, so the action counts as done once the state was
             // the right one.
             s.beginBuyIn();
             return true;
         })},
        {"goon", on<PGS_WaitingGoonAck>(0, 0, [](PGS_WaitingGoonAck& s, const Words&) { return s.answerGoOn(); })},
        {"refuse", on<PGS_WaitingGoonAck>(0, 0, [](PGS_WaitingGoonAck& s, const Words&) { return s.answerRefuse(); })},
        {"continue", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) { return s.continuePlaying(); })},
        {"leave", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) { return s.leaveTable(); })},
        {"restrebuy", on<PGS_RingGameRest>(1, 1, [](PGS_RingGameRest& s, const Words& w) {
             return s.requestRebuy(number(w, 1));
         })},
        {"rebuy", on<PGS_WaitingRebuy>(1, 1, [](PGS_WaitingRebuy& s, const Words& w) {
             return s.answerRebuy(number(w, 1));
         })},
        {"norebuy", on<PGS_WaitingRebuy>(0, 0, [](PGS_WaitingRebuy& s, const Words&) {
             // As with paidbuyin, no result is looked at, so being in the right state is enough
             // for done.
             s.answerNoRebuy();
             return true;
         })},
        {"discard", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) { return s.discardByName(w[1]); },
                                   false)},
        {"option", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) {
             return s.chooseOptionAt(static_cast<int>(number(w, 1)));
         })},
        {"nonhu", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) {
             return s.chooseNonHuOption(static_cast<int>(number(w, 1)));
         })},
        {"hu", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.hu(); })},
        {"giveup", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.giveUp(); })},
        {"ting", on<AGS_Gaming>(1, 3, [](AGS_Gaming& s, const Words& w) {
             // The last two arguments may be left out: "ting 2 1" calls tingAt(2, 1, 0).
             return s.tingAt(static_cast<int>(number(w, 1)), flag(w, 2), flag(w, 3));
         })},
        {"autoplay", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.startAutoPlay(); })},
        {"stopautoplay", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.stopAutoPlay(); })},
        {"quitflag", {1, 1, [](GameClient& c, const Words& w, std::string& why) {
                          // Works on the client itself and not on a state, so it does not depend
                          // on the current state; that is why the entry is written without on.
                          if (c.setQuitFlag(static_cast<int32_t>(number(w, 1)))) return int(SCRIPTED_DONE);
                          why = "quit flag refused";
                          return int(SCRIPTED_REFUSED);
                      }}},
    };
    return table;
}

}  // namespace

// SCRIPTED_UNKNOWN means that nothing was run: the line did not fit the table or no client was
// found. SCRIPTED_REFUSED comes only from the action's own run.
int runScriptedAction(const vtl::ActiveSession* session, const std::string& line, std::string& reason) {
    Words words = vtl::parseString(line, ' ');
    if (words.empty()) {
        reason = "no action given";
        return SCRIPTED_UNKNOWN;
    }
    auto it = actions().find(words[0]);
    if (it == actions().end()) {
        reason = "unknown action '" + words[0] + "'";
        return SCRIPTED_UNKNOWN;
    }
    const Action& action = it->second;
    // The verb is not counted. "ting" alone gives 0 words against a minimum of 1, and the reason
    // reads "'ting' takes 1 to 3 argument(s)".
    const size_t given = words.size() - 1;
    if (given < action.minWords || given > action.maxWords) {
        reason = "'" + words[0] + "' takes " + std::to_string(action.minWords) +
                 (action.maxWords != action.minWords ? " to " + std::to_string(action.maxWords) : "") +
                 " argument(s)";
        return SCRIPTED_UNKNOWN;
    }
    // Checks every argument before anything runs, so that a bad word is reported and not silently
    // read as 0 by number.
    for (size_t i = 1; action.numbers && i < words.size(); ++i) {
        long long ignored = 0;
        if (!readNumber(words, i, ignored)) {
            reason = "'" + words[i] + "' is not a number";
            return SCRIPTED_UNKNOWN;
        }
    }
    GameClient* client = session ? GameManager::instance()->findClient(session) : nullptr;
    if (!client) {
        reason = "no game client for the session";
        return SCRIPTED_UNKNOWN;
    }
    // Written just before the run, so only commands that passed all the checks above appear with
    // this line.
    vtl::Log(7) << "Scripted action \"" << vtl::escapeForLog(line) << "\" for gameclient " << client;
    return action.run(*client, words, reason);
}

// The session pointer must really point to a vtl::ActiveSession, as the cast cannot check it. A
// null line is treated as an empty one.
extern "C" int mahjong_scripted_action(const void* session, const char* line, char* reason,
                                       size_t reasonSize) {
    std::string why;
    int result = runScriptedAction(static_cast<const vtl::ActiveSession*>(session), line ? line : "", why);
    if (reason && reasonSize) {
        // strncpy does not terminate a text that fills the space, so the last byte is set by hand:
        // a buffer of 8 holds at most 7 characters of the reason. After SCRIPTED_DONE the buffer
        // holds an empty string.
        std::strncpy(reason, why.c_str(), reasonSize - 1);
        reason[reasonSize - 1] = '\0';
    }
    return result;
}
