#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "model/TourAction.h"
#include "session/seat/PlayerGameClient.h"
#include "session/core/RelayView.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/TournamentInfo.h"

// The views of the tournament seat on the lobby's models.
using TournamentInfoView = RelayView;
using TournamentSeatView = RelayView;

// The client of the user's seat in a tournament (session kind 1). Next to
// the in-game states it shares with the ring seat it has the registration
// and waiting states of a tournament; it keeps the user's standing for the
// views, watches the lobby's tournament information (whose status can move
// or close the client) and each seated player's lobby entry, turns the
// server's tournament actions into notices, and offers the tournament's
// in-game rebuy. A client of a sit-and-go that has not started unregisters
// the user when it goes away.
class TournamentGameClient : public PlayerGameClient {
public:
    TournamentGameClient(GameManager* owner, vtl::ActiveSession* session);
    ~TournamentGameClient() override;

    // Rebuys are offered by the tournament and open now.
    bool canRebuy() override;
    void onSessionUpdate(uint32_t flags) override;
    void onSessionInfoChanged(SessionInfo* old) override;
    void onGameModelChanged(GameModel* old) override;
    int onMessage(const vtl::Message& message, int match) override;

    // Gets the lobby's tournament information of the session again.
    void refreshTournamentInfo();
    // Stores the notice (may be null) and tells the views.
    void setTourAction(const SafePtr<TourAction>& notice);
    void notify(int32_t type, int32_t value);
    bool isSeriesEntry() const;
    // Of the record the session was moved from when there is one; 2 is a
    // sit-and-go; 0 without a record.
    int32_t getTournamentType() const;
    bool isTournamentStarted() const;
    // The value stored for a player's entry id; an unknown id is added with 0.
    uint16_t getPlayerValue(int16_t entryId);

    // The session moves to the tournament (TourID above 0) or to the
    // series' tournament; a lookup that finds no record changes nothing.
    void moveToTournament(int32_t tourId, int32_t seriesId);
    void setRebuyOpen(int32_t tourId, int32_t seriesId, bool open);
    void onTournamentInfoUpdate();
    void updateSeatMap();
    // The session takes the SessionID of the status (after a tournament state).
    void applyTournamentStatus();
    // Unregisters the user from a sit-and-go that has not started (or from a
    // series), unless the unregistration was accepted. Sent once.
    void autoUnregister();

    TournamentStatus& getStatus() const { return *status_; }
    const SafePtr<TourAction>& getTourAction() const { return notice_; }
    const SafePtr<vtl::TournamentInfoModel>& getTournamentInfo() const { return tournamentInfo_; }
    // The status byte of the tournament information's state record; false
    // when there is no such record.
    bool getTournamentStatusByte(uint8_t& status) const;
    int64_t getLastBase() const { return lastBase_; }
    int64_t getLastAnte() const { return lastAnte_; }
    const SafePtr<vtl::TournamentRecord>& getPreviousTournament() const { return previousTournament_; }

protected:
    void fillRebuyTarget(vtl::Message& request) override;

private:
    int onTourAction(const vtl::Message& message);
    int onTourRebuyResult(const vtl::Message& message, int match);
    void detachSeatViews();
    SafePtr<vtl::PlayerEntry> playerEntry(int32_t seat) const;

    TournamentStatusPtr status_;
    SafePtr<vtl::TournamentInfoModel> tournamentInfo_;
    SafePtr<TourAction> notice_;
    std::unique_ptr<TournamentInfoView> infoView_;
    std::array<std::unique_ptr<TournamentSeatView>, 4> seatViews_;
    int64_t lastBase_ = 0;
    int64_t lastAnte_ = 0;
    SafePtr<vtl::TournamentRecord> previousTournament_;
    std::map<int16_t, uint16_t> playerValues_;
    bool autoUnregistered_ = false;
};

// The tournament client of a state's client; null (logged) for another kind.
TournamentGameClient* tournamentClientOf(GameClient& client);
