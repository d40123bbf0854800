#include "table/tiles/tblTile.h"

#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "model/TileNames.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_Gaming.h"
#include "session/seat/SeatPlayCheck.h"
#include "table/TableClientView.h"
#include "table/tiles/TileHost.h"
#include "vtl/Log.h"

namespace {

constexpr uint16_t kNoHoveredTile = 0xFFFF;

// Why a click leads nowhere, as the log says it; null when it may go on.
const char* refusalText(SeatPlayRefusal refusal) {
    switch (refusal) {
    case PLAY_IN_SCRIPT: return " in script state !";
    case PLAY_NOT_GAMING: return " not in gaming state !";
    case PLAY_WAITING: return " in gaming waiting !";
    case PLAY_NOT_MY_TURN: return " is not my turn !";
    case PLAY_NO_HAND: return " but no hand or player !";
    case PLAY_TING: return " but is ting !";
    default: return nullptr;
    }
}

// The missing hand or player reads "Client on", as it always has.
const char* refusalOpening(SeatPlayRefusal refusal) {
    return refusal == PLAY_NO_HAND ? "Client on " : "Click on ";
}

bool offersTing(const AGS_Gaming& gaming) {
    return gaming.getMyStatus() && !gaming.getMyStatus()->tingOptions.empty();
}

}  // namespace

float tileDepthOfOrder(int32_t order) { return static_cast<float>(-(100 * order) / 35); }

void tblTile::update() {
    const TileDesc& d = child_.getDesc();
    child_.setPosition(d.x, d.y, tileDepthOfOrder(d.order));
}

void tblTile::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    invalidate();
}

void tblTile::setDesc(const TileDesc& desc) {
    child_.setDesc(desc);
    invalidate();
}

void tblTile::setMouseState(int state) {
    switch (state) {
    case kEnter: {
        const bool before = selected_;
        onHover();
        if (selected_ != before) invalidate();
        break;
    }
    case kLeftUp:
        onClick();
        invalidate();
        break;
    case kLeave:
        if (!selected_) break;
        if (TableClientView* view = host_ ? host_->getClientView() : nullptr)
            view->hoverTile(kNoHoveredTile);
        selected_ = false;
        if (host_ && host_->getHoveredTile() == this) host_->setHoveredTile(nullptr);
        invalidate();
        break;
    default:
        break;
    }
}

void tblTile::onHover() {
    const TileDesc& d = child_.getDesc();
    if (d.style != STYLE_STANDING || d.value == kTileHidden) return;
    TableClientView* view = host_ ? host_->getClientView() : nullptr;
    AGS_Gaming* gaming = view ? getSeatGaming(view->getGameClient()) : nullptr;
    if (!gaming || !gaming->getMyHand() || !gaming->getMyStatus()) return;
    TilePtr tile = gaming->getMyHand()->getTile(d.value);
    if (!tile) return;
    if (offersTing(*gaming) && view->areTingOptionsShown() &&
        !gaming->getMyStatus()->findTingOption(tile->getCode()))
        return;
    setSelected(true);
    view->hoverTile(static_cast<uint16_t>(tile->getCode()));
    host_->setHoveredTile(this);
}

void tblTile::onClick() {
    TableClientView* view = host_ ? host_->getClientView() : nullptr;
    GameClient* client = view ? view->getGameClient() : nullptr;
    if (!client) return;
    const int16_t code = child_.getDesc().value;
    const std::string name = tileName(code);
    const SeatPlayRefusal refusal = view->getScript() ? PLAY_IN_SCRIPT : checkSeatPlay(client);
    if (const char* reason = refusalText(refusal)) {
        vtl::Log(7) << refusalOpening(refusal) << name << reason;
        return;
    }
    AGS_Gaming* gaming = getSeatGaming(client);
    if (!gaming) return;  // the checks above let only a seat in play through
    const HandPtr hand = gaming->getMyHand();
    if (!hand->hasTile(code)) return;

    if (offersTing(*gaming) && view->areTingOptionsShown()) {
        if (gaming->canTingWith(code)) {
            bool autoGang = false, ziMoOnly = false;
            view->getTingFlags(autoGang, ziMoOnly);
            if (!gaming->tingWithTile(code, autoGang ? 1 : 0, ziMoOnly ? 1 : 0))
                vtl::Log(7) << "Warning!!!" << "You cannot ting " << name << ", hand = " << *hand;
        }
        view->showTingOptions(false);
        return;
    }
    vtl::Log(7) << "You try to discard " << name;
    if (!gaming->discard(code))
        vtl::Log(7) << "Warning!!!" << "You cannot discard " << name << ", hand = " << *hand;
}
