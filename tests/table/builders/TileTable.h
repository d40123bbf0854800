#pragma once
// The table of a seat in play: the real in-game states of the seat's client,
// every builder of the table in its slot, and a graphical view that gathers
// the update flags as the game windows' view does.
#include <cstdint>
#include <memory>
#include <vector>

#include "InPlayFixture.h"
#include "TableFakes.h"
#include "scene/tblAnimation.h"
#include "table/builders/TilesBuilder.h"
#include "table/tiles/tblTile.h"
#include "table/view/tlbView.h"

// Every flag of the client's updates since the table last drew.
class GatheringView : public tabletest::FakeGameView {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override {
        dirtyFlags |= flags != 0 ? flags : UPDATE_WITHOUT_FLAGS;
    }
    // As the client tells its views of a script step.
    void notifyScriptStep() override { dirtyFlags |= UPDATE_SCRIPT_STEP; }
};

// A tile as the table shows it: its descriptor and where its object stands
// (the offset an animation gives it).
struct ShownTile {
    TileDesc desc;
    int dx, dy;
    float depth;
};

class TileTable : public InPlayFixture {
public:
    ~TileTable() override;

    // The table of the fixture's client (made on first use), drawn from `seat`.
    tlbView& table();
    // A dirty frame as the table window draws it: every object hidden, every
    // slot built, the render pass; then the gathered flags go back to 0.
    void frame();
    // Advances the running animations.
    void animate(int ms) { table().animate(ms); }

    template <class Builder>
    Builder& builder(BuilderSlot slot) {
        auto* b = dynamic_cast<Builder*>(table().getBuilder(slot));
        EXPECT_NE(b, nullptr);
        return *b;
    }
    TilesBuilder& tiles() { return builder<TilesBuilder>(BuilderSlot::Tiles); }
    // The visible tiles, in key order.
    std::vector<tblTile*> shownTiles();
    // The object of the key, or null.
    tblTile* tileOf(const TileKey& key) { return tiles().tile(key); }
    static ShownTile shown(tblTile& tile);

    // The standard deal with a wall as the server deals it: 128 tiles in
    // play, 16 reserved at the tail.
    static DealSpec roundDeal();
    // In play with the user to discard: the user discards 1B, then seats 1,
    // 2 and 3 each draw a hidden tile and discard; the table has drawn each
    // step.
    void playAround();

    GatheringView view;
    int seat = 0;

private:
    std::unique_ptr<tlbView> table_;
};

// Objects of one class, made by the builders.
template <class Object>
std::vector<Object*> objectsOf(const tlbView& table) {
    std::vector<Object*> out;
    for (tblObject* object : table.getObjects())
        if (auto* typed = dynamic_cast<Object*>(object)) out.push_back(typed);
    return out;
}
