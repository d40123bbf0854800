#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/ActiveSession.h"
#include "vtl/InfoManager.h"
#include "vtl/ModelView.h"
#include "vtl/Ranking.h"

namespace vtl {

// "UserInfo": the logged-in user, the user's accounts and active sessions.
// Requests to the servers (login, join ...) return at once; what follows
// arrives as updates.
class UserInfo : public Model, public Info {
public:
    // Update flags.
    enum Update : uint32_t {
        LoggedIn = 0x2,
        LoggedOut = 0x4,
        LoginFailed = 0x8,
        LogoutFailed = 0x10,
        SessionsChanged = 0x20,
        RankEntryChanged = 0x40,
    };

    // The active sessions, in the host's order.
    virtual void getSessions(std::vector<SafePtr<ActiveSession>>& sessions) = 0;
    // Asks the servers for the session list again.
    virtual void syncSessions() = 0;
    // Drops the session (the module's client of it goes with the next
    // session-list update).
    virtual void releaseSession(ActiveSession* session) = 0;

    virtual std::wstring getNickname() = 0;
    virtual int64_t getUserId() = 0;
    virtual int64_t getToken() = 0;
    virtual int32_t getLevel() = 0;
    virtual std::wstring getLoginName() = 0;
    // 0 no login server, 1 nobody logged in, 2 and 3 logging in or logged in,
    // 4 logging out.
    virtual int32_t getLoginState() = 0;
    virtual bool isLoggedIn() = 0;

    // Each request returns false when it could not be made.
    virtual bool login(const std::wstring& user, const std::wstring& password, int flag) = 0;
    virtual bool logout() = 0;
    virtual bool joinGame(int32_t gameTypeId) = 0;
    virtual bool observeGame(int32_t gameTypeId, int64_t sessionId, int32_t flag) = 0;
    virtual bool registerTournament(int32_t tourId) = 0;
    virtual bool unregisterTournament(int32_t tourId) = 0;
    virtual bool observeTournament(int32_t tourId, int64_t sessionId, int32_t flag) = 0;

    // Accounts by account id. requestAccount asks for a fresh balance and
    // returns the serial its answer will carry (negative: no request made);
    // the answer is there once getAccountSerial has reached that serial.
    virtual int32_t requestAccount(int32_t accountId) = 0;
    virtual int32_t getAccountSerial(int32_t accountId) = 0;
    // 1 usable; 0 and 2 unusable.
    virtual int32_t getAccountState(int32_t accountId) = 0;
    virtual int64_t getBalance(int32_t accountId) = 0;

    // The user's entry in the ranking of the tournament, or null.
    virtual SafePtr<MyRankEntry> getMyRankEntry(int32_t tourId, int32_t flag) = 0;
};

}  // namespace vtl
