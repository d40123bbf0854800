#pragma once
#include <cstdint>

#include "session/seat/RebuyQuestionState.h"

// State 36 of a tournament seat: the server asks the seats with too few
// chips to rebuy within a countdown. A tournament that takes tickets asks
// how many the user has, a refused rebuy ends the user's tournament, and the
// question's end leaves the state to the server's next notice.
class TGS_WaitingRebuy : public RebuyQuestionState {
public:
    using RebuyQuestionState::RebuyQuestionState;

    void onEnter(GameState* previous) override;
    int process(const vtl::Message& message) override;

    void queryBuyIn();
    int32_t getTickets() const { return tickets_; }
    bool isTicketMode() const { return ticketMode_; }

protected:
    // Field 1 carries the TourID.
    void fillRebuyRequest(vtl::Message& request, int64_t amount) override;

private:
    int processTourRebuyResult(const vtl::Message& message);
    int processSessionNotice(const vtl::Message& message);

    int32_t tickets_ = -1;
    bool ticketMode_ = false;
};
