#pragma once
#include <cstdint>
#include <string>

#include "vtl/GameTypeRecord.h"
#include "vtl/ModelView.h"
#include "vtl/Property.h"
#include "vtl/TournamentRecord.h"

namespace vtl {

// The host's record of one active session of the user: a seat or an observer
// place at a ring game or a tournament. The host makes and drops it; the
// module reads it and writes its state code (and the values below that it
// keeps current), sending the update flag of each write itself.
class ActiveSession : public Model {
public:
    enum SessionKind : int32_t {
        RingSeat = 0,
        TournamentSeat = 1,
        RingObserver = 2,
        TournamentObserver = 3,
    };
    // Update flags of the session's views.
    enum Update : uint32_t {
        ValuesChanged = 0,
        SessionIDChanged = 1,
        GameIDChanged = 2,
        TournamentReplaced = 8,
        StateChanged = 16,
    };

    VTL_PROPERTY(int32_t, Kind, RingSeat)
    VTL_PROPERTY(int32_t, CloseReason, 0)
    VTL_PROPERTY(std::wstring, CloseText)
    // The state id the session's game client is to be in.
    VTL_PROPERTY(int32_t, StateCode, 0)
    // Null for ring-game sessions.
    VTL_PROPERTY(SafePtr<TournamentRecord>, TournamentRecord)
    // The game type of a ring game; null for tournament sessions.
    VTL_PROPERTY(SafePtr<GameTypeRecord>, RingGameRecord)
    VTL_PROPERTY(int64_t, SessionID, 0)
    VTL_PROPERTY(int64_t, GameID, 0)
    VTL_PROPERTY(std::wstring, SessionText)
    // Tournament values; -1 when reset.
    VTL_PROPERTY(int16_t, EntryNumber, -1)
    // The user's rank in the tournament; it counts only while Standing is
    // above 0.
    VTL_PROPERTY(int16_t, Rank, -1)
    VTL_PROPERTY(int64_t, ChipAmount, -1)
    // The standing value beside the rank (also shown by the table's
    // tournament panel).
    VTL_PROPERTY(int16_t, Standing, -1)
    // The seat an observer watches, chosen when the place was opened.
    VTL_PROPERTY(int32_t, ObservedSeat, 0)

public:
    // Writes the state code and sends StateChanged when it differs; returns
    // the previous code either way.
    int32_t setState(int32_t code) {
        const int32_t previous = m_StateCode;
        if (code != previous) {
            m_StateCode = code;
            update(StateChanged);
        }
        return previous;
    }

    bool isRingGame() const { return m_Kind == RingSeat || m_Kind == RingObserver; }

    // A tournament seat registered for a series whose tournament is not
    // fixed yet.
    bool isSeriesEntry() const {
        return m_Kind == TournamentSeat && m_TournamentRecord && m_TournamentRecord->isSeriesEntry();
    }

    // The tournament's game type when there is a tournament record, else the
    // ring-game record; may be null.
    SafePtr<GameTypeRecord> getGameTypeRecord() const {
        return m_TournamentRecord ? m_TournamentRecord->getGameTypeRecord() : m_RingGameRecord;
    }
    int32_t getGameTypeId() const {
        SafePtr<GameTypeRecord> record = getGameTypeRecord();
        return record ? record->getGameTypeID() : 0;
    }
    int32_t getSeriesId() const { return m_TournamentRecord ? m_TournamentRecord->getSeriesID() : 0; }
};

}  // namespace vtl
