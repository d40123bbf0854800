/*
 * Keeps a table from session kind to client maker, which registration objects fill and the game
 * manager reads.
 */
#include "session/core/ClientKinds.h"

#include <map>

#include "session/core/MapEntry.h"

namespace {
// Built on first use, so registrations made during static initialisation in other files find it
// ready.
std::map<int32_t, GameClientMaker>& makers() {
    static std::map<int32_t, GameClientMaker> registered;
    return registered;
}
}  // namespace

GameClientMaker registerClientKind(int32_t sessionKind, GameClientMaker maker) {
    return replaceMapEntry(makers(), sessionKind, std::move(maker));
}

GameClientPtr makeGameClient(int32_t sessionKind, GameManager& owner, vtl::ActiveSession& session) {
    auto it = makers().find(sessionKind);
    return it != makers().end() ? it->second(owner, session) : GameClientPtr();
}

ClientKindRegistration::ClientKindRegistration(int32_t sessionKind, GameClientMaker maker)
    : kind_(sessionKind), previous_(registerClientKind(sessionKind, std::move(maker))) {}

// Overlapping registrations of one kind must end in reverse order, or an outdated maker is put
// back.
ClientKindRegistration::~ClientKindRegistration() { registerClientKind(kind_, std::move(previous_)); }
