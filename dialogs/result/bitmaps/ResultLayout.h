#pragma once
#include <cstdint>

#include <wx/gdicmn.h>

// Where the drawn result window and the fan window put things, in pixels of
// the window.
struct ResultLayout {
    static wxPoint huMarkPos() { return {16, 31}; }
    static wxPoint winTilePos() { return {65, 32}; }
    static wxPoint flowerPos() { return {116, 32}; }
    static wxPoint handPos() { return {17, 77}; }
    static uint16_t groupGap() { return 4; }
    static wxPoint summaryPos1() { return {220, 120}; }
    static wxPoint summaryPos2() { return {22, 120}; }
    static wxPoint summaryPos3() { return {112, 119}; }
    static wxPoint summaryPos4() { return {22, 227}; }
    static wxPoint summaryPos5() { return {129, 227}; }
    static wxPoint addMarkPos1() { return {222, 258}; }
    static wxPoint addMarkPos2() { return {222, 283}; }
    static wxPoint addMarkPos3() { return {222, 308}; }
    static wxPoint addMarkPos4() { return {222, 332}; }
    // Rows 1..4; another row leaves pos as it is.
    static void rowPosRight(int row, wxPoint& pos);
    static void rowPosMiddle(int row, wxPoint& pos);
    static void rowPosLeft(int row, wxPoint& pos);
    // The add mark of rows 1..4; another row leaves pos as it is.
    static void addMarkPos(int row, wxPoint& pos);
    // FAN number k (from 1) in two columns, 24 pixels a line.
    static wxPoint fanNamePos(int k);
    static wxPoint fanValuePos(int k);
    static int fanListHeight(int count);
};
