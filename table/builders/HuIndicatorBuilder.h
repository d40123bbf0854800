#pragma once
#include <map>

#include "table/view/TableBuilder.h"

class GameModel;
class GameOverRecord;
class tblHu;

// Who won and who fed the win, as the table shows it: relative seats.
struct WinFacts {
    bool shown = false;
    int winner = -1;
    bool selfDrawn = false;
    int discarder = -1;  // -1: no seat at the table
};
// From the round model after a win, then from the game-over record when it
// names both the winner and the discarder (the record wins). A winner seat
// off the table shows nothing.
WinFacts readWin(const GameModel* model, const GameOverRecord* record, int bottom);

// The win displays (in the win slot): the winner's (self-drawn or on a
// discard) and the discarder's, each played once per new win.
class HuIndicatorBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    // By relative seat; made on first need.
    tblHu* display(int relativeSeat) const;

private:
    void play(int relativeSeat, int kind);

    std::map<int, tblHu*> displays_;
};
