#pragma once
#include <string>

#include "table/widgets/tblButton.h"

// The playing seat's buttons in a round: 0 hu, 1 ting, 2 give up, 3 no ting,
// 4 cancel automatic play.
class tblButton1 : public tblKindButton<tblAnimationButton> {
public:
    enum Kind { HU = 0, TING = 1, GIVE_UP = 2, NO_TING = 3, CANCEL_AUTO_PLAY = 4 };
    static constexpr int kKinds = 5;

    explicit tblButton1(int kind = HU) : tblKindButton(kind) {}

    std::string className() const override { return "tblButton1"; }
    // The pictures of the button art: normal, highlighted, hovered, pressed,
    // disabled.
    void onCreate() override;
    void update() override;
    void onClick() override;
};

tblButton1 makeButton1(int kind);

// Stops the automatic play the server runs for the user.
class tblCancelAutoPlayButton : public tblButton1 {
public:
    tblCancelAutoPlayButton() : tblButton1(CANCEL_AUTO_PLAY) {}
    std::string className() const override { return "tblCancelAutoPlayButton"; }
    void onClick() override;
};
