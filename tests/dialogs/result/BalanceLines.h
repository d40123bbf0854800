#pragma once
// Lines of a result record for the tests.
#include "dialogs/result/record/BalanceInfo.h"

inline BalanceLine balanceLine(uint8_t position, const wchar_t* name, int64_t total) {
    BalanceLine made;
    made.position = position;
    made.name = name;
    made.total = total;
    return made;
}
