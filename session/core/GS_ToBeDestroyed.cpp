/*
 * Registers a state for three kinds of session, the ring seat and both observers, in which a
 * message is answered with MSG_IGNORED and nothing else is touched.
 */
#include "session/core/GS_ToBeDestroyed.h"

#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "vtl/ActiveSession.h"

namespace {
const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::RingObserver,
                                       vtl::ActiveSession::TournamentObserver},
                                      STATE_TO_BE_DESTROYED, stateMaker<GS_ToBeDestroyed>());
}  // namespace

int GS_ToBeDestroyed::process(const vtl::Message&) { return MSG_IGNORED; }
