#pragma once
#include <string>

#include "table/widgets/tblButton.h"

// The buttons between rounds: 0 leave the waiting list, 1 ready, 2 back to
// the waiting list, 3 back to the lobby, 4 go on, 5 refuse, 6 leave the
// tournament, 7 and 8 show the tournament in the lobby.
class tblButton2 : public tblKindButton<tblButton> {
public:
    enum Kind {
        LEAVE_WAITING_LIST = 0,
        READY = 1,
        BACK_TO_WAITING_LIST = 2,
        BACK_TO_LOBBY = 3,
        GO_ON = 4,
        REFUSE = 5,
        LEAVE_TOURNAMENT = 6,
        SHOW_TOURNAMENT = 7,
        SHOW_TOURNAMENT_INFO = 8,
    };
    static constexpr int kKinds = 9;

    explicit tblButton2(int kind = LEAVE_WAITING_LIST) : tblKindButton(kind) {}

    std::string className() const override { return "tblButton2"; }
    // The pictures of the option-button art: normal, hovered, pressed,
    // disabled (no highlighted one).
    void onCreate() override;
    void update() override;
    void onClick() override;
};

tblButton2 makeButton2(int kind);
