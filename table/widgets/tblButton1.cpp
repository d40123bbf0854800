/*
 * Gives the playing seat's buttons their places and pictures and turns a click into a call on the
 * seat's play. A click goes from the button to the game client and on to the seated play, ending
 * at the first one that is null. The cancel button replaces onClick with its own checks.
 */
#include "table/widgets/tblButton1.h"

#include "session/core/GameClient.h"
#include "session/seat/SeatPlay.h"
#include "table/TableClientView.h"
#include "table/art/MahjongResource.h"
#include "table/TableQueries.h"
#include "table/widgets/WidgetContext.h"

namespace {

constexpr ButtonPlace kPlaces[tblButton1::kKinds] = {
    {653, 560}, {739, 560}, {567, 560}, {739, 560}, {292, 602}};

}  // namespace

tblButton1 makeButton1(int kind) { return tblButton1(kind); }

void tblButton1::onCreate() {
    // The art's frame order differs from the picture numbers: frame 1 becomes picture 3 and frame
    // 3 becomes picture 1.
    static const int kPictureOfFrame[] = {PIC_NORMAL, PIC_HIGHLIGHTED, PIC_HOVERED, PIC_PRESSED,
                                          PIC_DISABLED};
    takePictures(&MahjongResource::getButtonDescription, kind_, kPictureOfFrame, 5);
}

void tblButton1::update() { placeByKind(kPlaces, kKinds); }

void tblButton1::onClick() {
    GameClient* client = gameClientOf(*this);
    if (!client) return;
    playClickSound(*this);
    SeatPlay* play = seatedPlay(client);
    if (!play) return;
    switch (getKind()) {
        case HU: play->pressHu(); break;
        case TING:
        case NO_TING: {
            const bool show = getKind() == TING;
            TableClientView* view = clientViewOf(*this);
            // pressTing stands first so that it runs even without a view; the options change only
            // when it returns true.
            if (play->pressTing(show) && view) view->showTingOptions(show);
            break;
        }
        case GIVE_UP: play->pressGiveUp(); break;
        default: break;
    }
}

void tblCancelAutoPlayButton::onClick() {
    GameClient* client = gameClientOf(*this);
    SeatPlay* play = client && client->isPlayer() ? seatPlayOf(client) : nullptr;
    if (play && play->canStopAutoPlay()) play->stopAutoPlay();
}
