#pragma once
#include <memory>

#include "dialogs/result/record/BalanceInfo.h"

class GameOverRecord;
class SessionInfo;

namespace vtl {
class ActiveSession;
}

// The result record of a finished hand, built from the client's session
// record and game-over record. mySeat is the seat the view shows as the
// user's; activeSession is the client's session (null without a client):
// it says whether amounts are money. The record copies what it shows.
std::unique_ptr<BalanceInfo> buildBalanceInfo(const SessionInfo& session,
                                              const GameOverRecord& record, int mySeat,
                                              const vtl::ActiveSession* activeSession);

// A hand that ended without a settlement has no result to show.
bool hasNoSettlement(const GameOverRecord& record);
