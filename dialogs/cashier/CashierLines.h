#pragma once
#include <string>
#include <vector>

#include <wx/gdicmn.h>

class GameClient;

// The account lines the cashier panel draws for a seat: a label of the
// string table (ids 403 to 424, 437 and 438) and its value beside it.
struct CashierLine {
    int labelId = 0;
    std::wstring value;
    wxPoint at;  // the label's place; the value stands at kValueColumn
};
constexpr int kCashierValueColumn = 150;

// Nothing for a client that is not a seat.
std::vector<CashierLine> cashierLines(GameClient* client);

// An amount of the account: money (account 2, units of 1/10000) as "$1.25",
// any other account as plain points.
std::wstring accountAmountText(int64_t amount, int32_t account);
