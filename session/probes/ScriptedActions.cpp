/*
 * Runs one line of text as an operation of a session's game client. runScriptedAction splits the
 * line, looks up its first word in the table of actions(), checks the count and form of the
 * arguments, finds the client and calls the entry's function. Entries made by on<State> need the
 * current state to be of that type, while those made by onClient work on the client and choose for
 * themselves. A line that fails the checks gives SCRIPTED_UNKNOWN before the client is touched;
 * what the client or state declines gives SCRIPTED_REFUSED with a reason.
 */
#include "session/probes/ScriptedActions.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "model/TileNames.h"
#include "session/core/CloseReason.h"
#include "session/core/GameClient.h"
#include "session/core/GameManager.h"
#include "session/core/StateIds.h"
#include "session/core/TrackingSwitch.h"
#include "session/observer/ObserverGameClient.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/seat/AGS_Gaming.h"
#include "session/seat/PlayerGameClient.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/tournament/TGS_BuyIn.h"
#include "session/tournament/TGS_WaitingRebuy.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/EventDispatcher.h"
#include "vtl/Host.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

using Words = std::vector<std::string>;

// The whole word has to be a number: "12a" and an empty word fail. Base 0 lets the prefix choose
// the base, so "0x10" is 16 and "010" is 8. A value beyond the range of long long is clamped to
// its limit and still accepted.
bool readNumber(const Words& words, size_t index, long long& out) {
    if (index >= words.size()) return false;
    const char* text = words[index].c_str();
    char* end = nullptr;
    out = std::strtoll(text, &end, 0);
    return end && end != text && *end == '\0';
}

// Words from this index on must be numbers (kNoNumbers: none need be).
constexpr size_t kNoNumbers = static_cast<size_t>(-1);

// The lobby's command that shows the status of a tournament (value: TourID).
constexpr int32_t kLobbyShowTournament = 1;

// What an action needs: the count of words after the verb, which of them are
// numbers, and the run on the client.
struct Action {
    size_t minWords;
    size_t maxWords;
    std::function<int(GameClient&, const Words&, std::string&)> run;
    // An index into the words with the verb at 0, so the default of 1 demands numbers for all
    // arguments. "tingwith" uses 2, since its first argument is a tile name and only the flags
    // after it are numbers.
    size_t numbersFrom = 1;
};

std::string currentStateText(const GameClient& client) {
    GameState* current = client.getCurrentState();
    return current ? current->toString() : std::string("none");
}

// An operation of the current state, which must be a State.
template <class State>
Action on(size_t minWords, size_t maxWords, std::function<bool(State&, const Words&)> body,
          size_t numbersFrom = 1) {
    // The lambda holds its own copy of body, because the Action stays in the static table long
    // after on() has returned.
    return {minWords, maxWords, [body](GameClient& client, const Words& w, std::string& why) {
                // The state is looked up when the action runs, not when the table is built. The
                // cast also accepts classes derived from State, so an entry for a base class
                // serves each of its states.
                auto* state = dynamic_cast<State*>(client.getCurrentState());
                if (!state) {
                    why = "not in the state for it (current: " + currentStateText(client) + ")";
                    return SCRIPTED_REFUSED;
                }
                if (body(*state, w)) return SCRIPTED_DONE;
                why = "refused by " + state->toString();
                return SCRIPTED_REFUSED;
            },
            numbersFrom};
}

// An operation of the client (which may pick its current state's own); the
// body gives the reason of a refusal.
Action onClient(size_t minWords, size_t maxWords,
                std::function<bool(GameClient&, const Words&, std::string&)> body,
                size_t numbersFrom = 1) {
    return {minWords, maxWords, [body](GameClient& client, const Words& w, std::string& why) {
                // The body has to fill in why before it returns false; nothing is added here.
                return body(client, w, why) ? SCRIPTED_DONE : SCRIPTED_REFUSED;
            },
            numbersFrom};
}

std::wstring joinedText(const Words& w) {
    std::string text;
    // Starts after the verb and puts one space between words: "chat", "hello", "all" gives "hello
    // all". A line with only the verb gives an empty text.
    for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
    return vtl::toUnicode(text);
}

// An absent word gives 0. The result of readNumber is not looked at, because runScriptedAction has
// already checked the words that the entry declares to be numbers.
long long number(const Words& w, size_t i) {
    long long v = 0;
    readNumber(w, i, v);
    return v;
}

// Optional flags default to 0, and any number other than 0 counts as 1: "ting 3 1" passes 1 for
// the first flag and 0 for the second.
uint8_t flag(const Words& w, size_t i) { return i < w.size() && number(w, i) != 0 ? 1 : 0; }

// The result is always false, so a caller can write "operation || refuse(...)" and set the reason
// only when the operation fails.
bool refuse(std::string& why, const std::string& reason) {
    why = reason;
    return false;
}

bool notInState(const GameClient& client, std::string& why, const char* wanted) {
    return refuse(why, std::string("not in ") + wanted + " (current: " + currentStateText(client) + ")");
}

// The buy-in window's cancel: a ring and a tournament buy-in close alike.
bool cancelBuyIn(GameClient& client, const Words&, std::string& why) {
    // The ring state has a cancel of its own, which closes the client as Left with an empty text.
    // The tournament branch makes the same close call directly.
    if (auto* ring = dynamic_cast<PGS_BuyIn*>(client.getCurrentState())) {
        ring->cancel();
        return true;
    }
    if (!dynamic_cast<TGS_BuyIn*>(client.getCurrentState())) return notInState(client, why, "a buy-in");
    client.close(CloseReason::Left, std::wstring());
    return true;
}

// The cashier's refresh: the balance of the buy-in or rebuy at hand.
bool refreshBalance(GameClient& client, const Words&, std::string& why) {
    GameState* state = client.getCurrentState();
    if (auto* ring = dynamic_cast<PGS_BuyIn*>(state)) {
        ring->refreshBalance();
    } else if (auto* rebuy = dynamic_cast<RebuyQuestionState*>(state)) {
        rebuy->refreshBalance();
    } else if (auto* tour = dynamic_cast<TGS_BuyIn*>(state)) {
        tour->refreshBalance();
    } else {
        // No state with a balance is current, so the rebuy window is the last possibility. It
        // needs a seat, an open window and an account that can be refreshed now; otherwise the
        // refusal names all three places where a refresh works.
        auto* seat = dynamic_cast<PlayerGameClient*>(&client);
        if (!seat || !seat->isRebuyWindowOpen() || !seat->canRefreshAccount())
            return notInState(client, why, "a buy-in, a rebuy or the rebuy window");
        seat->refreshAccount();
    }
    return true;
}

// The ticket window's refresh: asks how many tickets the user has.
bool queryBuyIn(GameClient& client, const Words&, std::string& why) {
    GameState* state = client.getCurrentState();
    if (auto* buyIn = dynamic_cast<TGS_BuyIn*>(state))
        buyIn->queryBuyIn();
    else if (auto* rebuy = dynamic_cast<TGS_WaitingRebuy*>(state))
        rebuy->queryBuyIn();
    else
        return notInState(client, why, "a tournament's buy-in or rebuy");
    return true;
}

// The cashier button during play: opens the rebuy window when a rebuy may
// be made now.
bool openRebuyWindow(GameClient& client, const Words&, std::string& why) {
    // Both conditions are tested here so that each refusal gets a reason of its own.
    if (!client.canRebuy()) return refuse(why, "no rebuy is possible now");
    if (client.isRebuyWindowOpen()) return refuse(why, "the rebuy window is open already");
    client.openRebuyWindow();
    return true;
}

bool closeRebuyWindow(GameClient& client, const Words&, std::string& why) {
    if (!client.isRebuyWindowOpen()) return refuse(why, "the rebuy window is not open");
    client.closeRebuyWindow();
    return true;
}

// Works on the seat's client whatever its current state is. "restrebuy" and "rebuy" are separate
// verbs that go to PGS_RingGameRest and RebuyQuestionState and are refused outside those states.
bool requestGameRebuy(GameClient& client, const Words& w, std::string& why) {
    auto* seat = dynamic_cast<PlayerGameClient*>(&client);
    if (!seat) return refuse(why, "not a seat");
    return seat->requestRebuy(number(w, 1)) || refuse(why, "the rebuy request was refused");
}

// The tournament's state record: 4 while it has no state, else 1, 2 or 3 by
// its stage (below 10, 10 to 15, 16 and above).
int finalTableKind(const vtl::TournamentState& state) {
    // The id is tested first, so the stage of a record without a valid id does not count. With an
    // id, stages 9, 10, 15 and 16 give 1, 2, 2 and 3.
    if (state.getId() < 1) return 4;
    if (state.getStage() < 10) return 1;
    return state.getStage() < 16 ? 2 : 3;
}

// Gives null and sets why when the client is no tournament seat, so callers only have to return
// false.
TournamentGameClient* tournamentSeat(GameClient& client, std::string& why) {
    auto* tour = client.isPlayer() && client.isTournament()
                     ? dynamic_cast<TournamentGameClient*>(&client) : nullptr;
    if (!tour) why = "not a tournament seat";
    return tour;
}

// The table's leave button of a tournament seat: a series entry, or a
// tournament whose final-table kind is 2, withdraws the registration.
bool leaveTournament(GameClient& client, const Words&, std::string& why) {
    TournamentGameClient* tour = tournamentSeat(client, why);
    if (!tour) return false;
    const auto& info = tour->getTournamentInfo();
    // A missing tournament info and a missing state record both end as a null state and share one
    // refusal.
    SafePtr<vtl::TournamentState> state = info ? info->getState() : nullptr;
    if (!state) return refuse(why, "the tournament has no state record");
    // A series entry passes at any stage. Otherwise stage 12 gives kind 2 and may leave, while
    // stage 5 gives kind 1 and is refused with that number in the reason.
    if (!tour->isSeriesEntry() && finalTableKind(*state) != 2)
        return refuse(why, "the tournament cannot be left now (final-table kind " +
                               std::to_string(finalTableKind(*state)) + ")");
    // The withdrawal is started by moving the session to this state. SCRIPTED_DONE therefore means
    // that the change was requested, not that the registration is gone.
    client.getSession()->setState(STATE_UNREGISTERING);
    return true;
}

// The table's buttons that show the tournament in the lobby.
bool showTournament(GameClient& client, const Words&, std::string& why) {
    // Only the check matters here; the tournament's id comes from the session's record below.
    if (!tournamentSeat(client, why)) return false;
    const auto& record = client.getSession()->getTournamentRecord();
    if (!record || record->getTourID() <= 0) return refuse(why, "the session names no tournament");
    auto* dispatcher = vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher);
    if (!dispatcher) return refuse(why, "the host has no event dispatcher");
    // The SafePtr holds the event during postEvent, which is given the bare pointer. The request
    // inside carries the lobby command and the TourID.
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent(
        "lobby", new LobbyRequest(kLobbyShowTournament, record->getTourID()), true));
    dispatcher->postEvent(event.get());
    return true;
}

// The chat panel's line, to the whole table.
bool chat(GameClient& client, const Words& w, std::string& why) {
    // The line was split into words before it got here, so it is put together again. The table
    // allows 1 to 64 words, and a longer line is turned down before this runs.
    return client.sendChat(joinedText(w), -1) || refuse(why, "the chat line was not sent");
}

// The observer console's quit.
bool quitObserving(GameClient& client, const Words&, std::string& why) {
    // Players' clients are refused here; they leave through the verbs of their own states.
    auto* observer = dynamic_cast<ObserverGameClient*>(&client);
    if (!observer) return refuse(why, "not an observer");
    observer->stopObserving();
    client.close(CloseReason::Left, std::wstring());
    return true;
}

// The title strip's settings button, which every table shows.
bool pressSettings(GameClient&, const Words&, std::string& why) {
    // The client plays no part in this, yet the verb still needs a session that has one, since
    // runScriptedAction finds the client before it runs any entry.
    return pressTrackingButton() || refuse(why, "the settings button does nothing (configuration key ET unset)");
}

// The table is built once, at the first call. The two counts of an entry leave out the verb, so
// (1, 1) means exactly one argument. An entry that takes words other than numbers has to pass
// numbersFrom, or runScriptedAction turns those words down before the body runs.
const std::map<std::string, Action>& actions() {
    static const std::map<std::string, Action> table = {
        {"buyin", on<PGS_BuyIn>(1, 1, [](PGS_BuyIn& s, const Words& w) { return s.buyIn(number(w, 1)); })},
        {"cancel", onClient(0, 0, cancelBuyIn)},
        {"refresh", onClient(0, 0, refreshBalance)},
        {"leavelist", on<PGS_InWaitingList>(0, 0, [](PGS_InWaitingList& s, const Words&) { return s.leave(); })},
        {"ready", on<PGS_AreYouReady>(0, 0, [](PGS_AreYouReady& s, const Words&) { return s.answerReady(); })},
        {"notready", on<PGS_AreYouReady>(0, 1, [](PGS_AreYouReady& s, const Words& w) {
             // "notready" alone goes back to the waiting list and "notready leave" leaves. Any
             // other word counts as staying.
             return s.answerNotReady(w.size() < 2 || w[1] != "leave");
         }, kNoNumbers)},
        {"register", on<TGS_BuyIn>(0, 16, [](TGS_BuyIn& s, const Words& w) {
             // Without a word the ticket is used; with words they are joined by spaces and passed
             // as one text, which is why up to 16 are allowed.
             return w.size() < 2 ? s.registerWithTicket() : s.registerWith(joinedText(w));
         }, kNoNumbers)},
        {"paidbuyin", on<TGS_BuyIn>(0, 0, [](TGS_BuyIn& s, const Words&) {
             // No result of beginBuyIn is used, so the verb counts as done once the state is the
             // right one. "chooserebuy", "clearrebuy" and "norebuy" work the same way.
             s.beginBuyIn();
             return true;
         })},
        {"querybuyin", onClient(0, 0, queryBuyIn)},
        {"unregister", onClient(0, 0, leaveTournament)},
        {"showtour", onClient(0, 0, showTournament)},
        {"settings", onClient(0, 0, pressSettings)},
        {"goon", on<PGS_WaitingGoonAck>(0, 0, [](PGS_WaitingGoonAck& s, const Words&) { return s.answerGoOn(); })},
        {"refuse", on<PGS_WaitingGoonAck>(0, 0, [](PGS_WaitingGoonAck& s, const Words&) { return s.answerRefuse(); })},
        {"continue", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) { return s.continuePlaying(); })},
        {"leave", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) { return s.leaveTable(); })},
        {"restrebuy", on<PGS_RingGameRest>(1, 1, [](PGS_RingGameRest& s, const Words& w) {
             return s.requestRebuy(number(w, 1));
         })},
        {"chooserebuy", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) {
             s.chooseRebuy();
             return true;
         })},
        {"clearrebuy", on<PGS_RingGameRest>(0, 0, [](PGS_RingGameRest& s, const Words&) {
             s.clearRebuyChoice();
             return true;
         })},
        {"rebuy", on<RebuyQuestionState>(1, 1, [](RebuyQuestionState& s, const Words& w) {
             return s.answerRebuy(number(w, 1));
         })},
        {"norebuy", on<RebuyQuestionState>(0, 0, [](RebuyQuestionState& s, const Words&) {
             s.answerNoRebuy();
             return true;
         })},
        {"rebuywindow", onClient(0, 0, openRebuyWindow)},
        {"closerebuywindow", onClient(0, 0, closeRebuyWindow)},
        {"gamerebuy", onClient(1, 1, requestGameRebuy)},
        {"discard", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) { return s.discardByName(w[1]); },
                                   kNoNumbers)},
        {"option", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) {
             return s.chooseOptionAt(static_cast<int>(number(w, 1)));
         })},
        {"nonhu", on<AGS_Gaming>(1, 1, [](AGS_Gaming& s, const Words& w) {
             return s.chooseNonHuOption(static_cast<int>(number(w, 1)));
         })},
        {"hu", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.hu(); })},
        {"giveup", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.giveUp(); })},
        {"ting", on<AGS_Gaming>(1, 3, [](AGS_Gaming& s, const Words& w) {
             return s.tingAt(static_cast<int>(number(w, 1)), flag(w, 2), flag(w, 3));
         })},
        {"tingwith", on<AGS_Gaming>(1, 3, [](AGS_Gaming& s, const Words& w) {
             // A negative code is refused without asking the state. As the tile name is looked up
             // only here, a bad one gives SCRIPTED_REFUSED, not SCRIPTED_UNKNOWN.
             const int16_t code = tileCode(w[1]);
             return code >= 0 && s.tingWithTile(code, flag(w, 2), flag(w, 3));
         }, 2)},
        {"autoplay", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.startAutoPlay(); })},
        {"stopautoplay", on<AGS_Gaming>(0, 0, [](AGS_Gaming& s, const Words&) { return s.stopAutoPlay(); })},
        {"quitflag", onClient(1, 1, [](GameClient& c, const Words& w, std::string& why) {
             return c.setQuitFlag(static_cast<int32_t>(number(w, 1))) || refuse(why, "quit flag refused");
         })},
        {"chat", onClient(1, 64, chat, kNoNumbers)},
        {"quit", onClient(0, 0, quitObserving)},
    };
    return table;
}

}  // namespace

int runScriptedAction(const vtl::ActiveSession* session, const std::string& line, std::string& reason) {
    // The verb is word 0 and has to match a table key exactly, including its case.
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
    // "discard 1B" has two words and so one argument, which fits the entry's range of 1 to 1.
    const size_t given = words.size() - 1;
    if (given < action.minWords || given > action.maxWords) {
        // The range is spelled out only when the limits differ: "'ting' takes 1 to 3 argument(s)",
        // but "'buyin' takes 1 argument(s)".
        reason = "'" + words[0] + "' takes " + std::to_string(action.minWords) +
                 (action.maxWords != action.minWords ? " to " + std::to_string(action.maxWords) : "") +
                 " argument(s)";
        return SCRIPTED_UNKNOWN;
    }
    // For kNoNumbers the start is the largest size_t, so the loop does not run at all.
    for (size_t i = action.numbersFrom; i < words.size(); ++i) {
        long long ignored = 0;
        if (!readNumber(words, i, ignored)) {
            reason = "'" + words[i] + "' is not a number";
            return SCRIPTED_UNKNOWN;
        }
    }
    // A null session is reported like a session without a client.
    GameClient* client = session ? GameManager::instance()->findClient(session) : nullptr;
    if (!client) {
        reason = "no game client for the session";
        return SCRIPTED_UNKNOWN;
    }
    // Logged after the checks, so the log holds the lines that reached a client, including those
    // it then refuses. The line is escaped because it is free text.
    VTL_LOG(vtl::kLogInfo) << "Scripted action \"" << vtl::escapeForLog(line) << "\" for gameclient " << client;
    return action.run(*client, words, reason);
}

extern "C" int mahjong_scripted_action(const void* session, const char* line, char* reason,
                                       size_t reasonSize) {
    // A null line is treated as empty and gives SCRIPTED_UNKNOWN with "no action given".
    std::string why;
    int result = runScriptedAction(static_cast<const vtl::ActiveSession*>(session), line ? line : "", why);
    // A caller that wants no reason may pass null or size 0. After a success the buffer receives
    // an empty string.
    if (reason && reasonSize) {
        std::strncpy(reason, why.c_str(), reasonSize - 1);
        // strncpy writes no terminator when the text fills the space, so a longer reason is cut to
        // reasonSize - 1 characters and ended here.
        reason[reasonSize - 1] = '\0';
    }
    return result;
}
