/*
 * Builds session records from the scenario's definitions, keeps them by name and reports what
 * later changes in them. define() fills a record, ties it to its game type or tournament from the
 * lobby, and then attaches a Watcher as a view. From then on each update of the record reaches
 * that Watcher, which writes one line under the session's name.
 */
#include "SessionBook.h"

#include "vtl/Text.h"

namespace devhost {

// Tells each update of one session, with the values it carries.
class SessionBook::Watcher : public vtl::View {
public:
    // `state` must be the state the session has when watching begins, as it becomes the left side
    // of the first reported change.
    Watcher(std::string name, const Reporter& reporter, int32_t state)
        : name_(std::move(name)), reporter_(reporter), state_(state) {}

    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override {
        auto* session = dynamic_cast<vtl::ActiveSession*>(getModel());
        // An update that comes from no ActiveSession model is passed over without a line.
        if (!session) return;
        std::string what;
        // The whole value is compared, so an update equal to none of the four cases gets the
        // general line with its number and the current values.
        switch (flags) {
            case vtl::ActiveSession::StateChanged:
                // The session already holds the new state when this runs; the old one is known
                // from state_ alone, so the text is built before state_ is overwritten. Going from
                // 16 to 4 reads "state 16 -> 4, closed: reason ...".
                what = "state " + std::to_string(state_) + " -> " +
                       std::to_string(session->getStateCode());
                state_ = session->getStateCode();
                if (state_ == kClosed)
                    what += ", closed: reason " + std::to_string(session->getCloseReason()) +
                            ", text \"" + vtl::toAnsi(session->getCloseText()) + "\"";
                break;
            case vtl::ActiveSession::SessionIDChanged:
                what = "SessionID " + std::to_string(session->getSessionID());
                break;
            case vtl::ActiveSession::GameIDChanged:
                what = "GameID " + std::to_string(session->getGameID());
                break;
            case vtl::ActiveSession::TournamentReplaced:
                what = "tournament record replaced: " + describe(*session);
                break;
            default:
                what = "values changed (update " + std::to_string(flags) + "): entry " +
                       std::to_string(session->getEntryNumber()) + ", rank " +
                       std::to_string(session->getRank()) + ", chips " +
                       std::to_string(session->getChipAmount()) + ", standing " +
                       std::to_string(session->getStanding());
        }
        reporter_.line("session " + name_ + ": " + what);
    }

private:
    static constexpr int32_t kClosed = 4;  // the state code a close writes
    std::string name_;
    const Reporter& reporter_;
    int32_t state_;
};

SessionBook::SessionBook(HostLobbyInfo& lobby, const Reporter& reporter)
    : lobby_(lobby), reporter_(reporter) {}

// The watchers must go while the records they are attached to are still held by sessions_.
SessionBook::~SessionBook() {
    watchers_.clear();  // each leaves its session
}

SafePtr<vtl::ActiveSession> SessionBook::define(const SessionDefinition& definition) {
    SafePtr<vtl::ActiveSession> session(new vtl::ActiveSession);
    session->setKind(definition.kind);
    session->setStateCode(definition.state);
    session->setSessionID(definition.sessionId);
    session->setGameID(definition.gameId);
    const bool ring = definition.kind == vtl::ActiveSession::RingSeat ||
                      definition.kind == vtl::ActiveSession::RingObserver;
    const bool tournament = definition.kind == vtl::ActiveSession::TournamentSeat ||
                            definition.kind == vtl::ActiveSession::TournamentObserver;
    // A session of any other kind gets neither record, and the definition's game type, tournament
    // and server go unused.
    if (ring || tournament) {
        SafePtr<vtl::GameTypeRecord> gameType = lobby_.gameTypeFor(definition.gameTypeId, definition.server);
        // A negative `rest` means the definition gives none, and the flag stays as the lobby's
        // record has it.
        if (definition.rest >= 0) gameType->setRestFlag(static_cast<uint8_t>(definition.rest));
        if (ring)
            session->setRingGameRecord(gameType);
        else
            session->setTournamentRecord(
                lobby_.tournamentFor(definition.tourId, definition.seriesId, definition.server, gameType));
    }
    sessions_[definition.name] = session;
    watchers_.push_back(std::make_unique<Watcher>(definition.name, reporter_, definition.state));
    // Attached last, so the values set above are not reported as changes.
    session->addView(watchers_.back().get());
    return session;
}

SafePtr<vtl::ActiveSession> SessionBook::find(const std::string& name) const {
    auto it = sessions_.find(name);
    // Looked up without operator[], which would add an empty entry for an unknown name.
    return it == sessions_.end() ? SafePtr<vtl::ActiveSession>() : it->second;
}

std::string SessionBook::nameOf(const vtl::ActiveSession* session) const {
    // The map is keyed by name, so the record is sought by comparing addresses entry by entry.
    for (const auto& entry : sessions_)
        if (entry.second.get() == session) return entry.first;
    return "";
}

std::string SessionBook::describe(const vtl::ActiveSession& s) {
    SafePtr<vtl::GameTypeRecord> gameType = s.getGameTypeRecord();
    const SafePtr<vtl::TournamentRecord>& tour = s.getTournamentRecord();
    // The tournament's address comes first, then the game type's; with neither record the server
    // is empty.
    std::wstring server = tour ? tour->getServerAddress()
                               : gameType ? gameType->getServerAddress() : std::wstring();
    return "kind=" + std::to_string(s.getKind()) + " state=" + std::to_string(s.getStateCode()) +
           " ss=" + std::to_string(s.getSessionID()) + " gm=" + std::to_string(s.getGameID()) +
           " gt=" + std::to_string(s.getGameTypeId()) +
           " to=" + std::to_string(tour ? tour->getTourID() : 0) +
           " se=" + std::to_string(s.getSeriesId()) + " server=\"" + vtl::toAnsi(server) + "\"";
}

}  // namespace devhost
