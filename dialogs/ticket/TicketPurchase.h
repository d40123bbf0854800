#pragma once
#include <cstdint>

#include "vtl/LobbyRequest.h"
#include "vtl/SafeReferenced.h"

// The tournament whose ticket the user wants to buy, handed to the lobby.
class TicketPurchase : public vtl::SafeReferenced {
public:
    TicketPurchase(int32_t seriesId, int32_t tourId) : seriesId_(seriesId), tourId_(tourId) {}
    int32_t getSeriesId() const { return seriesId_; }
    int32_t getTourId() const { return tourId_; }

private:
    int32_t seriesId_;
    int32_t tourId_;
};

// LobbyRequest 8: the value is the purchase record's full address, and the
// request holds a counted reference to it, so the record lives as long as
// the request does. A lobby that keeps the record takes a reference of its
// own (getPurchase); one that drops the request frees it.
class TicketPurchaseRequest : public LobbyRequest {
public:
    static constexpr int32_t kCode = 8;

    explicit TicketPurchaseRequest(const SafePtr<TicketPurchase>& purchase);
    const SafePtr<TicketPurchase>& getPurchase() const { return purchase_; }

private:
    SafePtr<TicketPurchase> purchase_;
};

// Asks the lobby to sell a ticket of the tournament (series id, tournament id).
void postTicketPurchase(int32_t seriesId, int32_t tourId);
