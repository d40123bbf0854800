/*
 * Posts the wish to buy a tournament ticket as a lobby event, wrapping a counted purchase record
 * in a request and the request in an event.
 */
#include "dialogs/ticket/TicketPurchase.h"

#include "vtl/Event.h"
#include "windows/helpers/WindowHelpers.h"

// The base is built before purchase_, so the address has to come from the parameter.
TicketPurchaseRequest::TicketPurchaseRequest(const SafePtr<TicketPurchase>& purchase)
    : LobbyRequest(kCode, reinterpret_cast<intptr_t>(purchase.get())), purchase_(purchase) {}

void postTicketPurchase(int32_t seriesId, int32_t tourId) {
    SafePtr<TicketPurchase> purchase(new TicketPurchase(seriesId, tourId));
    SafePtr<LobbyRequest> request(new TicketPurchaseRequest(purchase));
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent("lobby", request.get(), true));
    postEvent(event.get());
}
