#pragma once
#include <memory>

#include "session/core/GameState.h"
#include "session/core/RelayView.h"

// State 17 of a tournament seat: registered, it waits for the tournament to
// seat the user. Every change of the tournament's standing refreshes the
// views.
class TGS_WaitingTournament : public GameState {
public:
    TGS_WaitingTournament(GameClient& client, int32_t id);
    ~TGS_WaitingTournament() override;

    void prepare() override;
    void onEnter(GameState* previous) override;
    // The session's own messages and those naming only its tournament.
    bool accept(const vtl::Message& message, int match) override;
    int process(const vtl::Message& message) override;

    bool isStarted() const { return started_; }

private:
    int processTourAction(const vtl::Message& message);
    int processRegistrationReply(const vtl::Message& message);

    bool started_ = false;
    std::unique_ptr<WaitingListView> waitingView_;
};
