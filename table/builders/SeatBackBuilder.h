#pragma once
#include <cstdint>
#include <string>

#include "table/view/TableBuilder.h"

class SessionInfo;
class tblBack;
struct TableFacts;

// The seat back: the prevailing wind and the dealer of the round, its Base
// and its round amount; a new round number also goes to the rank-info movie.
class SeatBackBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot slot) override;

    tblBack* seatBack() const { return back_; }

    // The session record the seat back shows: the round model's, else the
    // game-over record's; null when there is neither.
    static const SessionInfo* shownSession(const TableFacts& facts);
    // An amount as the seat back writes it for the facts' session.
    static std::wstring amountText(const TableFacts& facts, int64_t value);

private:
    void passRoundNumber(const SessionInfo& session);

    tblBack* back_ = nullptr;
};
