/*
 * Passes the ring game flags on to the foreground movie, one movie function per flag, and drops
 * repeats.
 */
#include "table/bridge/ActionMovieContext.h"

#include "table/bridge/MovieCall.h"

void ActionMovieContext::send(bool& cached, bool on, const wchar_t* function) {
    // The cached flags start false, so a first false sends nothing.
    if (cached == on) return;
    // Stored before the call, so that a repeat made from within it stops at the test above.
    cached = on;
    callMovie(movie_, function, {movieFlag(on)});
}

void ActionMovieContext::setRingGameRest(bool on) { send(rest_, on, L"setRingGameRest"); }
void ActionMovieContext::setRingGameWait(bool on) { send(wait_, on, L"setRingGameWait"); }
void ActionMovieContext::setRingGameInWaitingList(bool on) {
    send(inWaitingList_, on, L"setRingGameInWaitingList");
}
void ActionMovieContext::setRingGameWait2(bool on) { send(wait2_, on, L"setRingGameWait2"); }
void ActionMovieContext::setRingGameNeedRebuy(bool on) { send(needRebuy_, on, L"setRingGameNeedRebuy"); }
