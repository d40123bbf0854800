/*
 * Places a table tile and answers the mouse. setMouseState() sends pointer entry to onHover() and
 * a released left button to onClick(), while leaving undoes the hover. The raised state is kept in
 * three places that must change together: selected_, the view's hovered code and the host's
 * hovered tile. A click is only gathered into a TileClick here; clickSeatTile() decides what it
 * does.
 */
#include "table/tiles/tblTile.h"

#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "session/seat/SeatPlay.h"
#include "session/seat/SeatPlayCheck.h"
#include "table/TableClientView.h"
#include "table/tiles/TileHost.h"

namespace {

constexpr uint16_t kNoHoveredTile = 0xFFFF;

}  // namespace

// Integer division drops the fraction: order 20 gives -2000 / 35 = -57. A larger order gives a
// lower depth, which is nearer.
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
        // A tile that was not raised must not clear the hover of another one.
        if (!selected_) break;
        if (TableClientView* view = host_ ? host_->getClientView() : nullptr)
            view->hoverTile(kNoHoveredTile);
        selected_ = false;
        // The host may already point to another tile, whose entry has to survive this one's
        // leaving.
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
    const SeatPlay* play = view ? seatPlayOf(view->getGameClient()) : nullptr;
    if (!play || !play->getMyHand() || !play->getMyStatus()) return;
    TilePtr tile = play->getMyHand()->getTile(d.value);
    if (!tile) return;
    // While ting options are shown, a tile that leads to none of them is not raised.
    if (!play->getMyStatus()->tingOptions.empty() && view->areTingOptionsShown() &&
        !play->getMyStatus()->findTingOption(tile->getCode()))
        return;
    setSelected(true);
    view->hoverTile(static_cast<uint16_t>(tile->getCode()));
    host_->setHoveredTile(this);
}

void tblTile::onClick() {
    TableClientView* view = host_ ? host_->getClientView() : nullptr;
    GameClient* client = view ? view->getGameClient() : nullptr;
    if (!client) return;
    TileClick click;
    click.code = child_.getDesc().value;
    click.scriptRunning = view->getScript() != nullptr;
    click.tingOptionsShown = view->areTingOptionsShown();
    view->getTingFlags(click.autoGang, click.ziMoOnly);
    // The ting options stay shown when clickSeatTile() returns false.
    if (clickSeatTile(*client, click)) view->showTingOptions(false);
}
