#pragma once
#include <cstdint>

#include "session/ring/PGS_WaitingRebuy.h"

// State 36 of a tournament seat: the server asks the seats with too few
// chips to rebuy within a countdown. It has the ring seat's shape; a
// tournament that takes tickets asks how many the user has, a refused rebuy
// ends the user's tournament, and the question's end leaves the state to the
// server's next notice.
class TGS_WaitingRebuy : public PGS_WaitingRebuy {
public:
    using PGS_WaitingRebuy::PGS_WaitingRebuy;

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
