#pragma once
#include <cstdint>

class DealScript;
class TableClientView;
class wxScriptEvent;

// What the table's tile builders ask of the client's state and of the
// running opening script.

// Gaming or its exception: the round model is on the table.
bool isPlayState(int32_t state);
// Game over, rest, the go-on question and the rebuy: the settled hand is on
// the table.
bool isAfterHandState(int32_t state);

// The hand is still at the table: there is no game client (nothing to ask),
// or the client is in the hand, from its start through play. The opening
// script plays on after its hand is over (a game ended during the deal, a
// session closed with the user's tournament); nothing of it is shown then.
bool isHandAtTable(TableClientView& view);

// The view's running script when it is the deal script; null otherwise.
const DealScript* runningDealScript(const TableClientView& view);
// The running script's current step when it is of that type; null otherwise.
const wxScriptEvent* currentScriptStep(const TableClientView& view, int32_t type);
