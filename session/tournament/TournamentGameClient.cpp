/*
 * Drives a tournament seat from three sides: server messages through onMessage, the lobby's
 * tournament information through infoView_, and changes of the table session through
 * onSessionInfoChanged. Their results gather in status_ and in the notices, and update tells the
 * views. When the session's tournament record is replaced, the information and its view are
 * fetched anew. Destruction may still withdraw an open registration.
 */
#include "session/tournament/TournamentGameClient.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/ClientKinds.h"
#include "session/core/HostServices.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatRequests.h"
#include "session/tournament/TGS_BuyIn.h"
#include "session/tournament/TGS_Registering.h"
#include "session/tournament/TGS_Rest.h"
#include "session/tournament/TGS_ToBeDestroyed.h"
#include "session/tournament/TGS_TournamentException.h"
#include "session/tournament/TGS_UnRegistering.h"
#include "session/tournament/TGS_WaitingRebuy.h"
#include "session/tournament/TGS_WaitingSession.h"
#include "session/tournament/TGS_WaitingTournament.h"
#include "session/tournament/TGS_WaitingTournamentException.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"

using vtl::ActiveSession;

namespace {

constexpr int32_t kTournamentSeat = ActiveSession::TournamentSeat;

// Namespace-scope objects: their constructors enter the client kind and its states in the
// registries during static initialisation, without a call from elsewhere.
const ClientKindRegistration kTournamentSeatKind(kTournamentSeat,
                                                 clientMaker<TournamentGameClient>());

// The tournament seat's own states; the states of the game itself are
// registered by their own files, for both seated kinds.
const StateRegistration kTournamentStates[] = {
    {{kTournamentSeat}, STATE_BUY_IN, stateMaker<TGS_BuyIn>()},
    {{kTournamentSeat}, STATE_REGISTERING, stateMaker<TGS_Registering>()},
    {{kTournamentSeat}, STATE_UNREGISTERING, stateMaker<TGS_UnRegistering>()},
    {{kTournamentSeat}, STATE_TOURNAMENT_EXCEPTION, stateMaker<TGS_TournamentException>()},
    {{kTournamentSeat}, STATE_WAITING_SESSION, stateMaker<TGS_WaitingSession>()},
    {{kTournamentSeat}, STATE_WAITING_TOURNAMENT, stateMaker<TGS_WaitingTournament>()},
    {{kTournamentSeat}, STATE_WAITING_TOURNAMENT_EXCEPTION,
     stateMaker<TGS_WaitingTournamentException>()},
    {{kTournamentSeat}, STATE_TO_BE_DESTROYED, stateMaker<TGS_ToBeDestroyed>()},
    {{kTournamentSeat}, STATE_WAITING_REBUY, stateMaker<TGS_WaitingRebuy>()},
    {{kTournamentSeat}, STATE_REST, stateMaker<TGS_Rest>()},
};

// Close reasons.

// Tournament action codes.
enum TourActionCode : uint8_t {
    TOUR_MOVED = 1,
    TOUR_SEATED = 2,
    TOUR_FINISHED = 3,
    TOUR_ENDED = 4,
    TOUR_FINAL_TABLE_ON = 10,
    TOUR_FINAL_TABLE_OFF = 11,
    TOUR_FINAL_TABLE_ON_AGAIN = 15,
    TOUR_FINAL_TABLE_OFF_AGAIN = 16,
    TOUR_STAGE1_ON = 20,
    TOUR_STAGE1_OFF = 21,
    TOUR_STAGE2_ON = 40,
    TOUR_STAGE2_OFF = 41,
    TOUR_STAGE3_ON = 50,
    TOUR_STAGE3_OFF = 51,
    TOUR_REBUY_OPEN = 52,
    TOUR_REBUY_CLOSED = 53,
};

// Codes the client knows but does nothing with.
bool isQuietCode(uint8_t code) {
    // These codes differ from unknown ones only in the log; onTourAction passes both on as
    // notices.
    return code == 5 || code == 30 || code == 31 || code == 54 || code == 100;
}

constexpr int32_t kSeriesSelector = 2;

// A view without a model is left alone, so this can be called for a seat whether or not its view
// is attached.
void leaveModel(vtl::View& view) {
    if (vtl::Model* model = view.getModel()) model->removeView(&view);
}

}  // namespace

// Gives null, with an error in the log, for any other kind of client; callers must test the
// result.
TournamentGameClient* tournamentClientOf(GameClient& client) {
    auto* tournament = dynamic_cast<TournamentGameClient*>(&client);
    if (!tournament) VTL_LOG(vtl::kLogError) << "Not a tournament seat: " << client.toString();
    return tournament;
}

TournamentGameClient::TournamentGameClient(GameManager* owner, ActiveSession* session)
    : PlayerGameClient(owner, session, MODE_TOURNAMENT_SEAT) {
    // The states and status_ must exist before refreshTournamentInfo, which can run
    // onTournamentInfoUpdate at once, and that may change the state or close the client.
    addRegisteredStates(*this, kTournamentSeat, kTournamentStateOrder);
    status_ = new TournamentStatus(sessionTourId(*this));
    // One view per seat, since each seat watches a different player entry; all of them lead to the
    // same updateSeatMap.
    for (auto& view : seatViews_) view.reset(new TournamentSeatView([this] { updateSeatMap(); }));
    refreshTournamentInfo();
}

TournamentGameClient::~TournamentGameClient() {
    // The views go first because their callbacks use this object, which is about to lose its
    // members.
    infoView_.reset();
    for (auto& view : seatViews_) view.reset();
    // Must run while tournamentInfo_ is still held: the decision reads the tournament's status
    // byte, and without it the byte stays 0 and any sit-and-go would pass for open.
    autoUnregister();
    playerValues_.clear();
    previousTournament_.reset();
    notice_.reset();
    tournamentInfo_.reset();
    status_.reset();
}

bool TournamentGameClient::getTournamentStatusByte(uint8_t& status) const {
    // On false the caller's variable is not written, so the value it was initialised with stands.
    if (!tournamentInfo_ || !tournamentInfo_->getState()) return false;
    status = tournamentInfo_->getState()->getStage();
    return true;
}

void TournamentGameClient::refreshTournamentInfo() {
    // The old view is dropped before the information it watches is released; the new one is made
    // once the replacement is known.
    infoView_.reset();
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(*this);
    tournamentInfo_.reset();
    if (lobby) {
        tournamentInfo_ = isSeriesEntry()
                              ? lobby->getSeriesInfo(record ? record->getSeriesID() : 0, kSeriesSelector)
                              : lobby->getTournamentInfo(record ? record->getTourID() : 0);
    }
    infoView_.reset(new TournamentInfoView([this] { onTournamentInfoUpdate(); }));
    if (tournamentInfo_) {
        tournamentInfo_->addView(infoView_.get());
        // Attaching brings only later changes, so the status that is already there is run through
        // the handler once by hand.
        infoView_->update(0);
    } else {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no tournament information for tournament "
                               << (record ? record->getTourID() : 0);
    }
    update(UPDATE_REFRESH);
}

void TournamentGameClient::onSessionUpdate(uint32_t flags) {
    // moveToTournament raises this flag after it has put the new record into the session.
    if (flags & ActiveSession::TournamentReplaced) refreshTournamentInfo();
}

// Turns the lobby's status byte into a state change or a close. From 25 to 54 the tournament runs,
// so a seat still waiting has missed its start and goes to the exception state, unless it is a
// series entry. 55 and 60 close the client, and any other value, such as 20 or 57, only refreshes
// the views.
void TournamentGameClient::onTournamentInfoUpdate() {
    uint8_t status = 0;
    ActiveSession* session = getSession();
    if (getTournamentStatusByte(status) && session) {
        // A session already marked for destruction is not closed again when further updates
        // arrive.
        const bool closed = session->getStateCode() == STATE_TO_BE_DESTROYED;
        if (status >= kTourRunningFrom && status < kTourRunningUntil) {
            if (getStateId() == STATE_WAITING_TOURNAMENT && !isSeriesEntry())
                setSessionState(STATE_TOURNAMENT_EXCEPTION);
        } else if (status == kTourEnded) {
            if (!closed) close(CloseReason::TournamentEnded, std::wstring());
        } else if (status == kTourClosed) {
            if (!closed) close(CloseReason::TournamentClosed, std::wstring());
        }
    }
    update(UPDATE_TOUR_STATUS);
}

void TournamentGameClient::setTourAction(const SafePtr<TourAction>& notice) {
    notice_ = notice;
    update(UPDATE_TOUR_NOTICE);
}

void TournamentGameClient::notify(int32_t type, int32_t value) {
    setTourAction(SafePtr<TourAction>(new TourAction(type, value)));
}

bool TournamentGameClient::isSeriesEntry() const {
    return getSession() && getSession()->isSeriesEntry();
}

int32_t TournamentGameClient::getTournamentType() const {
    // Once moveToTournament has kept an earlier record, the type is that of the tournament the
    // user came from, not of the one now played.
    if (previousTournament_) return previousTournament_->getType();
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(*this);
    return record ? record->getType() : 0;
}

bool TournamentGameClient::isTournamentStarted() const {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(*this);
    return record && record->getStarted() > 0;
}

uint16_t TournamentGameClient::getPlayerValue(int16_t entryId) { return playerValues_[entryId]; }

int TournamentGameClient::onMessage(const vtl::Message& message, int match) {
    const int16_t type = message.getType();
    switch (type) {
    case MSG_TOUR_ACTION: return onTourAction(message);
    case MSG_REBUY_RESULT: return onTourRebuyResult(message, match);
    case MSG_TOUR_LIST:
        setClientAction(TourInfoListAction::fromMessage(message));
        return MSG_DONE;
    default:
        // Types from 200 up are skipped unless a case above names them. The tournament list, 0xEF
        // or 239, is such a type and would be lost without its own case.
        if (type >= 200) return MSG_SKIP;
        // The ring seat's hook is not for this client.
        return GameClient::onMessage(message, match);
    }
}

// Applies a tournament action to the client and its status. MSG_STATE_CHANGED is given for codes 1
// and 2, which the waiting tournament state handles as well; every other code ends here with
// MSG_DONE.
int TournamentGameClient::onTourAction(const vtl::Message& message) {
    FieldReader in(message, "tournament action");
    const uint8_t code = in.byte(0);
    VTL_LOG(vtl::kLogInfo) << "*******************************\n Tournament Action " << static_cast<int>(code);
    int result = MSG_DONE;
    switch (code) {
    case TOUR_MOVED: {
        moveToTournament(in.int32(2), 0);
        const int16_t entryNumber = in.int16(3);
        // Written after the move, and only when positive; 0 or less keeps the number the session
        // has.
        if (entryNumber > 0) setSessionEntryNumber(*this, entryNumber);
        result = MSG_STATE_CHANGED;
        break;
    }
    case TOUR_SEATED: result = MSG_STATE_CHANGED; break;
    case TOUR_FINISHED:
        // The finish is stored before the close, so it can be read while the close is being
        // handled.
        status_->finished = true;
        status_->finishCode = in.int32(4);
        close(CloseReason::TournamentFinished, std::wstring());
        break;
    case TOUR_ENDED: close(CloseReason::TournamentEnded, std::wstring()); break;
    case TOUR_FINAL_TABLE_ON:
    case TOUR_FINAL_TABLE_ON_AGAIN: status_->finalTable = true; break;
    case TOUR_FINAL_TABLE_OFF:
    case TOUR_FINAL_TABLE_OFF_AGAIN: status_->finalTable = false; break;
    case TOUR_STAGE1_ON: status_->stage = 1; break;
    case TOUR_STAGE2_ON: status_->stage = 2; break;
    case TOUR_STAGE3_ON: status_->stage = 3; break;
    // An off code clears the stage without looking at which one is on: 40 sets stage 2, and 21
    // after it gives 0.
    case TOUR_STAGE1_OFF:
    case TOUR_STAGE2_OFF:
    case TOUR_STAGE3_OFF: status_->stage = 0; break;
    // Field 2 is the tournament's id and field 1 the series id, which counts only when the first
    // is not positive.
    case TOUR_REBUY_OPEN: setRebuyOpen(in.int32(2), in.int32(1), true); break;
    case TOUR_REBUY_CLOSED: setRebuyOpen(in.int32(2), in.int32(1), false); break;
    default:
        if (!isQuietCode(code))
            VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Error tour action " << static_cast<int>(code);
        break;
    }
    // Each code goes out as a notice, known or not. It is a byte, at most 255, so it cannot
    // collide with the client's own notices, which start at 300.
    notify(code, 0);
    return result;
}

// Sorts rebuy results into those finished here and those left to the state. The tournament's rebuy
// count is stored first in either case; only a result with the in-game code in field 9 then
// becomes a RebuyAction and ends the rebuy wait.
int TournamentGameClient::onTourRebuyResult(const vtl::Message& message, int match) {
    if (!matchHasNoSessionBits(match)) return MSG_SKIP;
    FieldReader in(message, "rebuy result");
    const int32_t tourId = in.has(1) ? in.int32(1) : 0;
    // The server's count is stored with open set, so the record's maximum alone decides whether
    // the rebuy stays open.
    if (tourId > 0) storeTournamentRebuys(tourId, in.int16(8), true);
    // TGS_WaitingRebuy handles this same message type, so a result that does not belong to an
    // in-game rebuy must not be answered with MSG_DONE.
    if (!in.has(9) || in.int32(9) != kInGameRebuyCode) return MSG_STATE_CHANGED;
    const uint8_t result = in.byte(6);
    SafePtr<RebuyAction> action(new RebuyAction(getMySeat(), result != 0, false));
    action->result = result;
    setClientAction(action);
    endRebuyWait();
    return MSG_DONE;
}

// Puts another tournament's record into the session. A positive tourId picks it; otherwise the
// series id does, and the move then ends after the session's update, leaving status_ and the
// notices alone.
void TournamentGameClient::moveToTournament(int32_t tourId, int32_t seriesId) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    ActiveSession* session = getSession();
    if (!lobby || !session) return;
    SafePtr<vtl::TournamentRecord> record =
        tourId > 0 ? lobby->getTournament(tourId) : lobby->getTournamentBySeries(seriesId, kSeriesSelector);
    if (!record) {
        // The session keeps the record it has: a session without one would
        // lose its server and its ids.
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no tournament record to move to, TourID = " << tourId
                               << ", SeriesID = " << seriesId;
        return;
    }
    // This flag and the previous record are read before the new record goes in, because they
    // describe the seat before the move.
    const bool wasSeriesEntry = session->isSeriesEntry();
    if (tourId > 0) previousTournament_ = session->getTournamentRecord();
    session->setTournamentRecord(record);
    // The session's views hear of it; this client gets its new tournament
    // information from that update.
    session->update(ActiveSession::TournamentReplaced);
    if (tourId <= 0) return;
    // Player entries are looked up by this id, so it has to follow the session's record.
    status_->TourID = record->getTourID();
    if (wasSeriesEntry) notify(NOTICE_MOVED_INTO_TOURNAMENT, 0);
}

// Sets the flag as given on the lobby's record, found by the same rule as in moveToTournament: the
// tournament's id when positive, else the series id.
void TournamentGameClient::setRebuyOpen(int32_t tourId, int32_t seriesId, bool open) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    SafePtr<vtl::TournamentRecord> record;
    if (lobby)
        record = tourId > 0 ? lobby->getTournament(tourId)
                            : lobby->getTournamentBySeries(seriesId, kSeriesSelector);
    if (!record) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no tournament record for its rebuy, TourID = " << tourId
                               << ", SeriesID = " << seriesId;
        return;
    }
    record->setRebuyOpen(open);
}

bool TournamentGameClient::canRebuy() {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(*this);
    // A session without a record cannot rebuy; with one, the rebuy must be both enabled and open
    // at the moment.
    return record && record->getRebuyEnabled() == 1 && record->getRebuyOpen();
}

// A tournament seat's rebuy names the tournament (field 1), not a game type.
void TournamentGameClient::fillRebuyTarget(vtl::Message& request) {
    request.setInt32(1, sessionTourId(*this));
}

void TournamentGameClient::applyTournamentStatus() {
    if (ActiveSession* session = getSession()) {
        // Expects status_ to be filled already: its SessionID is copied to the session as it
        // stands, 0 included, before the views are told.
        session->setSessionID(status_->SessionID);
        session->update(ActiveSession::SessionIDChanged);
    }
    update(UPDATE_TOUR_STATUS);
}

void TournamentGameClient::detachSeatViews() {
    for (auto& view : seatViews_) leaveModel(*view);
}

// Finds the lobby's entry for the player in a seat, by status_->TourID and the player's
// fourthValue. Null for an empty seat, without a lobby, or when the lobby gives no entry.
SafePtr<vtl::PlayerEntry> TournamentGameClient::playerEntry(int32_t seat) const {
    PlayerInfoPtr player = getPlayerInfo(seat);
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    if (!player || !lobby) return {};
    return lobby->getPlayerEntry(status_->TourID, player->fourthValue);
}

// Brings the status, the rise notices, the user's chips and the seat views in line with the new
// session info.
void TournamentGameClient::onSessionInfoChanged(SessionInfo*) {
    SessionInfoPtr info = getSessionInfo();
    // Without a table all seat views are detached. lastBase_ and lastAnte_ keep their values, so a
    // rise between two tables is still noticed.
    if (!info) {
        status_->SessionID = 0;
        detachSeatViews();
        update(UPDATE_TOUR_STATUS);
        return;
    }
    status_->SessionID = info->SessionID > 0 ? info->SessionID : 0;

    // Must come before the last values are overwritten below. From 100 and 10, a change to 200 and
    // 20 gives the combined notice, 200 and 10 the base notice, and 100 and 20 the ante notice. A
    // last base of 0 gives nothing to compare with, so no base notice follows.
    if (info->Base > lastBase_ && lastBase_ != 0)
        notify(info->Ante > lastAnte_ ? NOTICE_BASE_AND_ANTE_ROSE : NOTICE_BASE_ROSE, 0);
    else if (info->Ante > lastAnte_)
        notify(NOTICE_ANTE_ROSE, 0);
    // Only positive values of a real session are remembered; info that carries 0 does not wipe the
    // last known base or ante.
    if (info->SessionID > 0) {
        if (info->Base > 0) lastBase_ = info->Base;
        if (info->Ante > 0) lastAnte_ = info->Ante;
    }

    const int32_t mySeat = getMySeat();
    if (mySeat >= 0 && mySeat < SessionInfo::kSeats) {
        PlayerInfoPtr me = info->getPlayer(mySeat);
        // A negative InitChips leaves the session's chips alone, while 0 is taken over.
        if (me && me->InitChips >= 0) setSessionChips(*this, me->InitChips);
    }
    for (int32_t seat = 0; seat < SessionInfo::kSeats; ++seat) {
        TournamentSeatView& view = *seatViews_[seat];
        if (!info->getPlayer(seat)) {
            leaveModel(view);
            continue;
        }
        if (SafePtr<vtl::PlayerEntry> entry = playerEntry(seat)) {
            // The view leaves the entry it watched before it joins the new one, so a change of
            // player does not tie it to two. A taken seat whose entry is not found keeps its
            // former attachment.
            leaveModel(view);
            entry->addView(&view);
        }
    }
    update(UPDATE_TOUR_STATUS);
}

// Collects the players' values under their fourthValue, not their seat, so a value does not depend
// on where the player sits. Values of players who have left stay in the map.
void TournamentGameClient::updateSeatMap() {
    if (!getSessionInfo()) return;
    for (int32_t seat = 0; seat < SessionInfo::kSeats; ++seat) {
        if (SafePtr<vtl::PlayerEntry> entry = playerEntry(seat))
            playerValues_[getPlayerInfo(seat)->fourthValue] = static_cast<uint16_t>(entry->getValue());
    }
}

void TournamentGameClient::onGameModelChanged(GameModel*) {
    // A new game model clears the final-table and stage marks until the server sets them again; a
    // removed model leaves them as they are.
    if (getGameModel()) {
        status_->finalTable = false;
        status_->stage = 0;
    }
    update(UPDATE_TOUR_STATUS);
}

// Withdraws a registration that is still open when the client is destroyed. It applies to a
// sit-and-go whose registration is open and to any series entry, and sends at most one request
// successfully.
void TournamentGameClient::autoUnregister() {
    ActiveSession* session = getSession();
    if (autoUnregistered_ || !session) return;
    // A session closed as unregistered has already had its withdrawal confirmed, so a second
    // request would name a registration that is gone.
    if (session->getStateCode() == STATE_TO_BE_DESTROYED &&
        session->getCloseReason() == closeReasonCode(CloseReason::Unregistered))
        return;
    SafePtr<vtl::TournamentRecord> record = session->getTournamentRecord();
    if (!record) return;
    // Without the lobby's state the tournament is taken as not started.
    uint8_t status = 0;
    getTournamentStatusByte(status);
    // A sit-and-go with status 19 is withdrawn and one with status 20 is not.
    const bool openSitAndGo = record->getType() == kSitAndGo && status < kTourRegistrationOpenUntil;
    if (!openSitAndGo && !session->isSeriesEntry()) return;
    if (!sendUnregistration(*this)) return;
    // Set only after the request went out, so a failed send does not count as done.
    autoUnregistered_ = true;
    VTL_LOG(vtl::kLogInfo) << "Auto unregister sig&go , tid = " << record->getTourID();
}
