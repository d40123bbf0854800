#include "table/widgets/tblButton1.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_Gaming.h"
#include "table/TableClientView.h"
#include "table/art/MahjongResource.h"
#include "table/widgets/WidgetContext.h"
#include "vtl/Log.h"

namespace {

constexpr ButtonPlace kPlaces[tblButton1::kKinds] = {
    {653, 560}, {739, 560}, {567, 560}, {739, 560}, {292, 602}};

void warn(const char* text) { vtl::Log(7) << "Warning!!!" << text; }

}  // namespace

tblButton1 makeButton1(int kind) { return tblButton1(kind); }

void tblButton1::onCreate() {
    static const int kPictureOfFrame[] = {PIC_NORMAL, PIC_HIGHLIGHTED, PIC_HOVERED, PIC_PRESSED,
                                          PIC_DISABLED};
    takePictures(&MahjongResource::getButtonDescription, kind_, kPictureOfFrame, 5);
}

void tblButton1::update() { placeByKind(kPlaces, kKinds); }

void tblButton1::onClick() {
    GameClient* client = gameClientOf(*this);
    if (!client) return;
    playClickSound(*this);
    AGS_Gaming* gaming = inRoundState(client);
    if (!gaming) return;
    const PlayerStatusPtr& status = gaming->getMyStatus();
    TableClientView* view = clientViewOf(*this);
    switch (getKind()) {
        case HU:
            if (status->hasHuOption() && !gaming->hu()) warn("You cannot hu !");
            break;
        case TING:
        case NO_TING: {
            const bool show = getKind() == TING;
            if (status->tingOptions.empty())
                warn(show ? "You cannot ting !" : "You cannot no-ting !");
            else if (view)
                view->showTingOptions(show);
            break;
        }
        case GIVE_UP:
            if (!status->options.empty() && !gaming->giveUp()) warn("You cannot giveup !");
            break;
        default: break;
    }
}

void tblCancelAutoPlayButton::onClick() {
    GameClient* client = gameClientOf(*this);
    if (!client || !client->isPlayer() || client->getStateId() != STATE_GAMING) return;
    auto* gaming = dynamic_cast<AGS_Gaming*>(client->getCurrentState());
    if (gaming && gaming->canStopAutoPlay()) gaming->stopAutoPlay();
}
