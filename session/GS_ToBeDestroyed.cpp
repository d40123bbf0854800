/*
 * Registers at load the state for sessions that are about to go, for ring seats and both kinds of
 * observer; while it is current, messages are answered as ignored.
 */
#include "session/GS_ToBeDestroyed.h"

#include "session/ResultCodes.h"
#include "session/StateIds.h"
#include "session/StateRegistry.h"
#include "vtl/ActiveSession.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::RingObserver,
                                       vtl::ActiveSession::TournamentObserver},
                                      STATE_TO_BE_DESTROYED, stateMaker<GS_ToBeDestroyed>());
}  // namespace

int GS_ToBeDestroyed::process(const vtl::Message&) { return MSG_IGNORED; }
