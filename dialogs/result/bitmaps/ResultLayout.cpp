/*
 * Turns row and FAN numbers into pixel positions: rows are looked up in fixed tables through
 * pickRow, FANs are computed on a two-column grid whose line height also gives the list height.
 */
#include "dialogs/result/bitmaps/ResultLayout.h"

namespace {

constexpr int kFanLine = 24;

void pickRow(int row, wxPoint& pos, const wxPoint (&rows)[4]) {
    if (row >= 1 && row <= 4) pos = rows[row - 1];
}

bool isOdd(int k) { return k % 2 != 0; }

}  // namespace

void ResultLayout::rowPosRight(int row, wxPoint& pos) {
    pickRow(row, pos, {{203, 260}, {203, 285}, {203, 310}, {203, 334}});
}

void ResultLayout::rowPosMiddle(int row, wxPoint& pos) {
    pickRow(row, pos, {{50, 259}, {50, 285}, {50, 311}, {50, 336}});
}

void ResultLayout::rowPosLeft(int row, wxPoint& pos) {
    pickRow(row, pos, {{24, 259}, {24, 285}, {24, 311}, {24, 336}});
}

void ResultLayout::addMarkPos(int row, wxPoint& pos) {
    pickRow(row, pos, {addMarkPos1(), addMarkPos2(), addMarkPos3(), addMarkPos4()});
}

// Odd numbers go left, even ones right: 1 gives (4, 1), 2 gives (202, 1), 3 gives (4, 25).
wxPoint ResultLayout::fanNamePos(int k) { return {isOdd(k) ? 4 : 202, kFanLine * ((k - 1) / 2) + 1}; }

wxPoint ResultLayout::fanValuePos(int k) { return {isOdd(k) ? 111 : 290, kFanLine * ((k - 1) / 2) + 2}; }

// Rounds up to whole lines: 7 FANs need 4 lines, 96 pixels.
int ResultLayout::fanListHeight(int count) { return kFanLine * ((count + 1) / 2); }
