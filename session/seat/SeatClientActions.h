#pragma once
#include <cstdint>
#include <string>

#include "model/ClientAction.h"

// The client actions of the seated player's protocol outside play.

// A seat answered the ready or go-on question.
class ReadyAction : public ClientAction {
public:
    ReadyAction(int32_t seat, bool ready)
        : ClientAction(static_cast<uint8_t>(seat), CAT_ACK), ready_(ready) {}
    bool isReady() const { return ready_; }
    // "P<seat> is ready. " or "P<seat> refused. "
    std::string toString() const override;

private:
    bool ready_;
};

// The ready or go-on question is open.
class WaitingAckAction : public ClientAction {
public:
    WaitingAckAction() : ClientAction(kNoOrigin, CAT_WAITINGACK) {}
    std::string toString() const override { return "Waiting Ack"; }
};

// A request's reply wait expired.
class TimeoutAction : public ClientAction {
public:
    explicit TimeoutAction(int32_t autoretry)
        : ClientAction(kNoOrigin, CAT_TIMEOUT), autoretry(autoretry) {}
    // "Timeout , autoretry =<n>"
    std::string toString() const override;

    int32_t autoretry;
};

// The outcome of a rebuy: the server's result, a timeout, or the server's
// question between games.
class RebuyAction : public ClientAction {
public:
    RebuyAction(int32_t seat, bool failed, bool asked)
        : ClientAction(static_cast<uint8_t>(seat), CAT_REBUY), failed(failed), asked(asked) {}
    // "P<seat> rebuy failed. " or "P<seat> rebuy ok. "
    std::string toString() const override;

    uint8_t result = 0;  // the server's code; 0 when none
    bool failed;
    bool asked;          // the server asked for the rebuy between games
    std::wstring text;
};

// An award notification of the server.
class AwardAction : public ClientAction {
public:
    AwardAction(std::wstring firstText, std::wstring secondText)
        : ClientAction(kNoOrigin, CAT_AWARD),
          firstText(std::move(firstText)),
          secondText(std::move(secondText)) {}

    std::wstring firstText;   // the notice's field 10
    std::wstring secondText;  // the notice's field 0
};
