#pragma once
#include <cstdint>

// The flag word a game client's views receive. The client, its states and
// kinds, the round model and the graphical view each own some of the bits;
// several may be set at once.
enum GameUpdateFlag : uint32_t {
    // No bit: a plain refresh (a request went out, a balance or list was
    // read again, the round model's options were withdrawn).
    UPDATE_REFRESH = 0,

    // The client itself.
    UPDATE_STATE = 0x1,                // the current state changed
    UPDATE_CLIENT_ACTION = 0x2,        // a client action was set
    UPDATE_TICK = 0x4,                 // a countdown of a state changed
    UPDATE_SESSION_INFO = 0x8,         // the session info or my quit flag changed
    UPDATE_SESSION_STATE = 0x10,       // the session's state code changed
    UPDATE_GAME_OVER_RECORD = 0x20,    // the current game-over record changed
    UPDATE_TOUR_STATUS = 0x40,         // a tournament seat's standing or seat views changed
    UPDATE_TOUR_NOTICE = 0x80,         // a new tournament notice

    // The round model.
    GM_UPDATE_STEP = 0x100,     // a new active step, or a seat's automatic play changed
    GM_UPDATE_TURN = 0x200,     // the active player or state changed, or clocks reset
    GM_UPDATE_OPTIONS = 0x400,  // a seat's options changed, or options pending after a reset
    GM_UPDATE_TIMERS = 0x800,   // clocks reset, started, stopped or ticked

    // The client replaced its round model.
    UPDATE_GAME_MODEL = 0xA10,

    // The graphical view.
    UPDATE_WITHOUT_FLAGS = 0x1000,  // stands for a flag word 0 in the accumulated flags
    UPDATE_HOVER_TILE = 0x2000,     // the hovered tile changed
    UPDATE_TING_DISPLAY = 0x4000,   // the ting options were shown or hidden
    UPDATE_SCRIPT_STEP = 0x8000,    // the opening script advanced, started or ended
};
