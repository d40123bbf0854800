/*
 * Answers two yes-or-no questions about a tournament's state.
 */
#include "table/widgets/TournamentChecks.h"

#include "session/tournament/FinalTableKind.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/TournamentInfo.h"

bool isFinalTableKindTwo(const vtl::TournamentState& state) { return getFinalTableKind(state) == 2; }

bool showsTournamentInfo(bool hasStatusByte, uint8_t statusByte, const TournamentStatus& status) {
    // Byte 50 settles it even for a finished tournament; without hasStatusByte the byte's value is
    // ignored.
    if (hasStatusByte && statusByte == 50) return true;
    return !status.finished && (status.finalTable || status.stage != 0);
}
