#pragma once
#include <cstdint>
#include <string>

class GameClient;

// What the cashier window can do for a seat now, and its handlers' work on
// the client; the window itself only reads and writes its fields and shows
// the boxes these answer.
enum class CashierContext {
    None,
    RingBuyIn,          // a ring seat in state 0
    RingRebuy,          // a ring seat in state 36, asked to rebuy
    RingRebuyWindow,    // a ring seat with its in-game rebuy window open
    TourBuyIn,          // a tournament seat in state 0
    TourRebuyWindow,    // a tournament seat with its in-game rebuy window open
};
CashierContext cashierContext(GameClient* client);
bool isSeat(GameClient* client);

// The amount written into the field as the window is shown; the second
// field is emptied for a tournament, and hidden once its tournament started.
struct CashierAmount {
    bool write = false;
    int64_t amount = 0;
    bool clearSecondField = false;
    bool hideSecondField = false;
};
CashierAmount cashierAmount(GameClient* client);

// The confirmation's box: 0 none, 425 not a number, 426 above the ring
// balance, 427 above the tournament balance, 428 refused.
int cashierConfirm(GameClient* client, const std::wstring& amountText, const std::wstring& secondText);
void cashierRefresh(GameClient* client);
// False when there is no client (the window is then hidden by its view).
bool cashierCancel(GameClient* client);

// Enabled states of the buttons; `keep` leaves OK and REFRESH as they are.
struct CashierButtons {
    bool ok = false;
    bool refresh = false;
    bool cancel = false;
    bool keep = false;
};
CashierButtons cashierButtons(GameClient* client);
