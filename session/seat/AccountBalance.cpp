/*
 * Fetches the balance in two steps. refresh() forgets the old figure, asks the host for the
 * account and keeps the serial of that request; later host updates run the owner's callback, which
 * calls answered() and then readBalance(). The balance stays -1 from the refresh until a usable
 * account has been read.
 */
#include "session/seat/AccountBalance.h"

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/seat/SeatRequests.h"
#include "vtl/Log.h"
#include "vtl/UserInfo.h"

namespace {
constexpr int32_t kAccountUsable = 1;
}  // namespace

AccountBalance::AccountBalance(GameClient& client, int32_t initialSerial,
                               std::function<void()> onHostUpdate)
    : requestedSerial(initialSerial), client_(client), onHostUpdate_(std::move(onHostUpdate)) {}

AccountBalance::~AccountBalance() = default;

bool AccountBalance::refresh() {
    const bool dropped = balance != -1;
    balance = -1;
    SafePtr<vtl::GameTypeRecord> gameType = requireGameType(client_, "account refresh");
    vtl::UserInfo* user = hostUserInfo();
    if (!user) VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no user info for account refresh";
    // The old balance is already gone here, so the caller learns of the drop even when nothing
    // could be asked.
    if (!gameType || !user) return dropped;
    requestedSerial = user->requestAccount(gameType->getAccountId());
    // One view serves repeated refreshes until stopWatching(); a refresh while watching only
    // replaces the serial.
    if (!view_) {
        view_.reset(new RelayView(onHostUpdate_));
        user->addView(view_.get());
    }
    return dropped;
}

void AccountBalance::stopWatching() { view_.reset(); }

bool AccountBalance::answered(int32_t& account) const {
    vtl::ActiveSession* session = client_.getSession();
    SafePtr<vtl::GameTypeRecord> gameType =
        session ? session->getGameTypeRecord() : SafePtr<vtl::GameTypeRecord>();
    vtl::UserInfo* user = hostUserInfo();
    if (!gameType || !user) return false;
    account = gameType->getAccountId();
    // With a requested serial of 5, a host serial of 4 is still an older answer; 5 or more will
    // do.
    return user->getAccountSerial(account) >= requestedSerial;
}

bool AccountBalance::readBalance(int32_t account) {
    vtl::UserInfo* user = hostUserInfo();
    if (!user) return false;
    const int32_t state = user->getAccountState(account);
    if (state != kAccountUsable) {
        VTL_LOG(vtl::kLogInfo) << "Error! not possible in rebuy for account state = !" << state;
        return false;
    }
    balance = user->getBalance(account);
    return true;
}
