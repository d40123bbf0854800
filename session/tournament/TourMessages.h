#pragma once
#include <cstdint>

#include "model/MessageTypes.h"

// Field 0 of the registration request.
enum RegistrationApply : int32_t { APPLY_REGISTER = 1, APPLY_UNREGISTER = 2 };

// Field 0 of the registration reply.
enum RegistrationResult : uint8_t { REGISTRATION_DONE = 1, UNREGISTRATION_DONE = 4 };

// Field 0 of the tournament and series sync answers.
enum TourSyncResult : uint8_t { TOUR_SYNC_WAITING = 1, TOUR_SYNC_KEEP_WAITING = 2 };

// The synchronisation type of the tournament's SyncAction.
constexpr int32_t kTourSyncType = 2;

// Notices of the client's own, beside the server's tournament action codes.
enum TourNotice : int32_t {
    NOTICE_REGISTERED = 300,
    NOTICE_REGISTRATION_FAILED = 301,
    NOTICE_UNREGISTRATION_FAILED = 303,
    NOTICE_BASE_ROSE = 304,
    NOTICE_ANTE_ROSE = 305,
    NOTICE_BASE_AND_ANTE_ROSE = 306,
    NOTICE_MOVED_INTO_TOURNAMENT = 307,
    NOTICE_PLAYERS_BROKE = 308,
};

// The tournament status byte of the lobby's state record.
constexpr uint8_t kTourRunningFrom = 25;
constexpr uint8_t kTourRunningUntil = 55;  // excluded
constexpr uint8_t kTourEnded = 55;
constexpr uint8_t kTourClosed = 60;
constexpr uint8_t kTourRegistrationOpenUntil = 20;  // excluded

// The tournament type of a sit-and-go.
constexpr uint8_t kSitAndGo = 2;
