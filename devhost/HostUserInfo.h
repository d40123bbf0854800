#pragma once
// "UserInfo": the logged-in user of the development host and the active
// sessions that the scenario sets. Requests to the lobby's servers are told
// and answered at once; the scenario plays what the servers would do.
//
// Accounts: each is usable (state 1) with the configuration's "Balance"
// until the scenario says otherwise. A request for an account is answered
// from the event loop with the account update; so is every change the
// scenario makes to an account.
#include <map>
#include <optional>
#include <vector>

#include "Config.h"
#include "LobbyData.h"
#include "Reporter.h"
#include "vtl/UserInfo.h"

namespace devhost {

class HostUserInfo : public vtl::UserInfo {
public:
    HostUserInfo(const Config& config, const Reporter& reporter);

    // The scenario's list; the views hear SessionsChanged.
    void setSessions(const std::vector<SafePtr<vtl::ActiveSession>>& sessions);

    void getSessions(std::vector<SafePtr<vtl::ActiveSession>>& sessions) override;
    void syncSessions() override;
    void releaseSession(vtl::ActiveSession* session) override;

    std::wstring getNickname() override;
    int64_t getUserId() override;
    int64_t getToken() override;
    int32_t getLevel() override;
    std::wstring getLoginName() override;
    int32_t getLoginState() override { return loggedIn_ ? 3 : 1; }
    bool isLoggedIn() override { return loggedIn_; }

    bool login(const std::wstring& user, const std::wstring& password, int flag) override;
    bool logout() override;
    bool joinGame(int32_t gameTypeId) override;
    bool observeGame(int32_t gameTypeId, int64_t sessionId, int32_t flag) override;
    bool registerTournament(int32_t tourId) override;
    bool unregisterTournament(int32_t tourId) override;
    bool observeTournament(int32_t tourId, int64_t sessionId, int32_t flag) override;

    // The update that answers an account request or tells an account's change.
    static constexpr uint32_t AccountChanged = 0x80;

    int32_t requestAccount(int32_t accountId) override;
    int32_t getAccountSerial(int32_t accountId) override { return account(accountId).serial; }
    int32_t getAccountState(int32_t accountId) override { return account(accountId).state; }
    int64_t getBalance(int32_t accountId) override { return account(accountId).balance; }
    // The scenario's values of an account; a change is answered like a request.
    void setAccount(int32_t accountId, std::optional<int32_t> state, std::optional<int64_t> balance);

    // The user's entry in the tournament's ranking, as the scenario gave it
    // (null before); a new entry reaches the views as RankEntryChanged.
    SafePtr<vtl::MyRankEntry> getMyRankEntry(int32_t tourId, int32_t flag) override;
    void setMyRankEntry(int32_t tourId, const MyRankData& entry);

private:
    // Updates reach the views from the event loop, never inside the caller.
    void postUpdate(uint32_t flags);
    bool told(const std::string& request);
    const Config& config_;
    const Reporter& reporter_;
    std::vector<SafePtr<vtl::ActiveSession>> sessions_;
    struct Account {
        int32_t state = 1;
        int64_t balance = 0;
        int32_t serial = 0;  // of the latest answer
    };
    Account& account(int32_t accountId);
    void answerAccount(int32_t accountId, const std::string& why);
    bool loggedIn_ = true;
    std::map<int32_t, Account> accounts_;
    std::map<int32_t, SafePtr<vtl::MyRankEntry>> rankEntries_;  // by TourID
};

}  // namespace devhost
