/*
 * Keeps one table of state makers, keyed by session kind and state id, and builds a client's
 * states from it. StateRegistration objects fill the table and, when destroyed, put back what they
 * displaced. A kind's makers must be in place before addRegisteredStates runs for it, as that
 * looks each id up once and does not come back to one it skipped.
 */
#include "session/core/StateRegistry.h"

#include <map>
#include <utility>

#include "session/core/GameClient.h"
#include "session/core/MapEntry.h"
#include "vtl/Log.h"

namespace {
// A function-local static is built on first use, so registrations made by other files during load
// find a constructed map whatever the order of the files.
std::map<std::pair<int32_t, int32_t>, GameStateMaker>& makers() {
    static std::map<std::pair<int32_t, int32_t>, GameStateMaker> registered;
    return registered;
}
}  // namespace

GameStateMaker registerState(int32_t sessionKind, int32_t stateId, GameStateMaker maker) {
    return replaceMapEntry(makers(), std::make_pair(sessionKind, stateId), std::move(maker));
}

int addRegisteredStates(GameClient& client, int32_t sessionKind, const std::vector<int32_t>& order) {
    int made = 0;
    for (int32_t id : order) {
        auto it = makers().find(std::make_pair(sessionKind, id));
        std::unique_ptr<GameState> state;
        if (it != makers().end()) state = it->second(client, id);
        // Covers both an id without a maker and a maker that gave null.
        if (!state) {
            VTL_LOG(vtl::kLogError) << "No state of " << id << " registered for session kind " << sessionKind;
            continue;
        }
        client.addState(std::move(state));
        ++made;
    }
    return made;
}

StateRegistration::StateRegistration(std::initializer_list<int32_t> sessionKinds, int32_t stateId,
                                     GameStateMaker maker)
    : kinds_(sessionKinds), id_(stateId) {
    for (int32_t kind : kinds_) previous_.push_back(registerState(kind, id_, maker));
}

StateRegistration::~StateRegistration() {
    for (size_t i = 0; i < kinds_.size(); ++i) registerState(kinds_[i], id_, std::move(previous_[i]));
}
