// The tiles the table's builder made, under the mouse of a real table
// window: a hovered hand tile rises, a clicked one is discarded.
#include "InPlayFixture.h"
#include "TableWindowClicks.h"
#include "table/builders/TilesBuilder.h"
#include "table/tiles/tblTile.h"

namespace {

class TilesOnTable : public OnTableWindow<InPlayFixture> {
public:
    // In play, the user to discard, the table drawn.
    void SetUp() override {
        play();
        open();
        rebuild();
    }
    tblTile* handTile(uint16_t code) {
        auto* tiles = dynamic_cast<TilesBuilder*>(tableView().getBuilder(BuilderSlot::Tiles));
        return tiles ? tiles->tile({static_cast<int16_t>(code), 0, 0, STYLE_STANDING}) : nullptr;
    }
    // Moves the pointer onto the middle of the hand tile's picture (its
    // child draws it).
    void pointAt(uint16_t code, wxPoint& at) {
        tblTile* tile = handTile(code);
        ASSERT_NE(tile, nullptr);
        const auto& node = *static_cast<const GDIRenderNode*>(tile->getChild().node());
        ASSERT_FALSE(node.images().empty());
        const ItemRect r = node.images().front().dst.movedBy(node.x(), node.y());
        at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        mouse(wxEVT_MOTION, at.x, at.y);
    }
};

TEST_F(TilesOnTable, AClickOnAHandTileDiscardsIt) {
    wxPoint at;
    ASSERT_NO_FATAL_FAILURE(pointAt(k3B, at));
    mouse(wxEVT_LEFT_DOWN, at.x, at.y);
    mouse(wxEVT_LEFT_UP, at.x, at.y);
    const std::vector<std::string> sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().substr(0, 15), "0x0024 0:u16=8 ");
}

TEST_F(TilesOnTable, TheHandTileUnderThePointerRisesAtTheNextFrame) {
    wxPoint at;
    ASSERT_NO_FATAL_FAILURE(pointAt(k3B, at));
    EXPECT_EQ(view.hovered, k3B);
    rebuild();
    EXPECT_EQ(handTile(k3B)->getDesc().y, 614 - 10);
    EXPECT_EQ(handTile(k2B)->getDesc().y, 614);
}

}  // namespace
