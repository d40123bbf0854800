/*
 * Plays the logged-in user from configuration values and from what the scenario sets. Requests are
 * written to the run's account by told() and succeed at once; those that change state here also
 * post an update flag through postUpdate(), and the views then read the new values back through
 * the getters. State is therefore changed before the update is sent. Accounts come into being on
 * first use, through account(), which even the plain getters call.
 */
#include "HostUserInfo.h"

#include <algorithm>

#include "vtl/Clock.h"
#include "vtl/Text.h"

namespace devhost {

HostUserInfo::HostUserInfo(const Config& config, const Reporter& reporter)
    : config_(config), reporter_(reporter) {}

void HostUserInfo::setSessions(const std::vector<SafePtr<vtl::ActiveSession>>& sessions) {
    sessions_ = sessions;
    // Called directly, not posted, so the list has to be in place already for views that ask for
    // it during this call.
    update(SessionsChanged);
}

void HostUserInfo::getSessions(std::vector<SafePtr<vtl::ActiveSession>>& sessions) {
    // The caller gets its own copy of the list, so a later release does not disturb a loop over
    // it.
    sessions = sessions_;
}

void HostUserInfo::postUpdate(uint32_t flags) {
    // The posted call holds its own reference, which keeps this object alive until the update has
    // run.
    SafePtr<HostUserInfo> self(this);
    vtl::postToLoop([self, flags] { self->update(flags); });
}

SafePtr<vtl::MyRankEntry> HostUserInfo::getMyRankEntry(int32_t tourId, int32_t) {
    auto it = rankEntries_.find(tourId);
    return it == rankEntries_.end() ? SafePtr<vtl::MyRankEntry>() : it->second;
}

void HostUserInfo::setMyRankEntry(int32_t tourId, const MyRankData& given) {
    // A fresh object replaces the old entry instead of changing it, so whoever still holds the
    // earlier one keeps its values.
    SafePtr<vtl::MyRankEntry> entry(new vtl::MyRankEntry);
    entry->setRank(given.rank);
    entry->setPoints(given.points);
    entry->setEntryId(given.entryId);
    rankEntries_[tourId] = entry;
    postUpdate(RankEntryChanged);
}

void HostUserInfo::syncSessions() {
    reporter_.line("user: session list asked for again");
    postUpdate(SessionsChanged);
}

void HostUserInfo::releaseSession(vtl::ActiveSession* session) {
    // Matches the very object, not its SessionID.
    auto it = std::find_if(
        sessions_.begin(), sessions_.end(),
        [session](const SafePtr<vtl::ActiveSession>& s) { return s.get() == session; });
    if (it == sessions_.end()) {
        reporter_.line("user: release of a session that is not active ignored");
        return;
    }
    // Reported before the erase, which may drop the last reference and leave the pointer dangling.
    reporter_.line("user: session SessionID=" + std::to_string(session->getSessionID()) +
                   " released");
    sessions_.erase(it);
    postUpdate(SessionsChanged);
}

std::wstring HostUserInfo::getNickname() {
    return vtl::toUnicode(config_.getString("Nickname", "player"));
}

int64_t HostUserInfo::getUserId() { return config_.getInt64("UserId", 1); }
int64_t HostUserInfo::getToken() { return config_.getInt64("Token", 0); }
int32_t HostUserInfo::getLevel() { return config_.getInt("Level", 1); }

std::wstring HostUserInfo::getLoginName() {
    return vtl::toUnicode(config_.getString("User", "player"));
}

bool HostUserInfo::told(const std::string& request) {
    reporter_.line("user: " + request);
    return true;
}

// Any name and password are accepted. The name is only reported: getLoginName() goes on answering
// from the configuration.
bool HostUserInfo::login(const std::wstring& user, const std::wstring&, int) {
    told("login \"" + vtl::toAnsi(user) + "\"");
    loggedIn_ = true;
    postUpdate(LoggedIn);
    return true;
}

bool HostUserInfo::logout() {
    told("logout");
    loggedIn_ = false;
    postUpdate(LoggedOut);
    return true;
}

bool HostUserInfo::joinGame(int32_t gameTypeId) {
    return told("join game type " + std::to_string(gameTypeId));
}

namespace {
// For example "observe tournament 12 session 5 flag 0".
std::string observation(const std::string& what, int64_t id, int64_t sessionId, int32_t flag) {
    return "observe " + what + " " + std::to_string(id) + " session " +
           std::to_string(sessionId) + " flag " + std::to_string(flag);
}
}  // namespace

bool HostUserInfo::observeGame(int32_t gameTypeId, int64_t sessionId, int32_t flag) {
    return told(observation("game type", gameTypeId, sessionId, flag));
}

bool HostUserInfo::registerTournament(int32_t tourId) {
    return told("register for tournament " + std::to_string(tourId));
}

bool HostUserInfo::unregisterTournament(int32_t tourId) {
    return told("unregister from tournament " + std::to_string(tourId));
}

bool HostUserInfo::observeTournament(int32_t tourId, int64_t sessionId, int32_t flag) {
    return told(observation("tournament", tourId, sessionId, flag));
}

// Every account starts with the configuration's "Balance" (units of 1/10000).
HostUserInfo::Account& HostUserInfo::account(int32_t accountId) {
    auto it = accounts_.find(accountId);
    if (it == accounts_.end()) {
        Account fresh;
        // The fallback of 100000000 stands for 10000 whole units.
        fresh.balance = config_.getInt64("Balance", 100000000);
        // Later insertions into a std::map do not move its elements, so the returned reference
        // stays valid while other accounts are added.
        it = accounts_.emplace(accountId, fresh).first;
    }
    return it->second;
}

void HostUserInfo::answerAccount(int32_t accountId, const std::string& why) {
    Account& a = account(accountId);
    // Raised before the report and the post, so both the line and the views see the new serial.
    // The first answer of an account carries serial 1.
    ++a.serial;
    told("account " + std::to_string(accountId) + " " + why + ": state " +
         std::to_string(a.state) + ", balance " + std::to_string(a.balance) + ", serial " +
         std::to_string(a.serial));
    postUpdate(AccountChanged);
}

int32_t HostUserInfo::requestAccount(int32_t accountId) {
    answerAccount(accountId, "asked for");
    // The update is only posted, so the caller has this serial before the views hear of the
    // answer.
    return account(accountId).serial;
}

void HostUserInfo::setAccount(int32_t accountId, std::optional<int32_t> state,
                              std::optional<int64_t> balance) {
    Account& a = account(accountId);
    // Compared before the values are overwritten; a value not given never counts as a change. On a
    // fresh account, state 1 without a balance is "unchanged": the serial stays and no update goes
    // out.
    const bool changed = (state && *state != a.state) || (balance && *balance != a.balance);
    if (state) a.state = *state;
    if (balance) a.balance = *balance;
    if (changed)
        answerAccount(accountId, "changed");
    else
        told("account " + std::to_string(accountId) + " unchanged");
}

}  // namespace devhost
