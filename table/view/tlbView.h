#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "scene/tblObject.h"
#include "table/bridge/ActionMovieContext.h"
#include "table/tiles/TileHost.h"
#include "table/view/InsertionList.h"
#include "table/view/BuilderSlot.h"

class TableClientView;
class tblAnimation;
class tblTile;

namespace vtl {
class IFlashContainer;
struct FlashCall;
}  // namespace vtl

// The retained scene of one game table. The table window drives it: a dirty
// frame hides every object and rebuilds the scene from the owner's client,
// round model and session (each builder in its slot); a clean frame only runs
// the render pass; each frame advances the running animations; each mouse
// event asks which object lies under the pointer. Objects are made on first
// need by the builders and kept for the view's life, in the order they came:
// at one depth a later object draws over an earlier one, and the earlier one
// takes the hit. It is the tiles' host. GUI thread only.
class tlbView : public TileHost {
public:
    explicit tlbView(TableClientView* view);
    ~tlbView() override;
    tlbView(const tlbView&) = delete;
    tlbView& operator=(const tlbView&) = delete;

    // Every slot in order, then update(). Always true.
    bool rebuild();
    // The render pass of every object, in the order they were adopted.
    void update();
    // Hides every object.
    void prePaint();
    // Advances every running animation by ms; true when one advanced.
    bool animate(int ms);
    // The object under the point (see the rules in tlbView.cpp), or null.
    tblObject* hitTest(int x, int y);

    // A chat bubble of the seat's line in the foreground movie.
    void showChat(int seat, const std::wstring& text);
    // The foreground movie's call handler; context is the view's
    // ActionMovieContext. Answers true for every call.
    static bool onFlashCall(void* context, vtl::FlashCall* call);
    // Installs the handler on the foreground movie once, then brings the
    // ring-game flags up to date. The rebuild runs it at the start of the
    // hand-button slot; running it again changes nothing.
    void prepareActionMovie();

    // Builders.
    void setBuilder(BuilderSlot slot, std::shared_ptr<SlotBuilder> builder);
    SlotBuilder* getBuilder(BuilderSlot slot) const;

    // What the builders and the scene objects use.
    TableClientView* getClientView() override { return view_; }
    // The table window's foreground movie, or null.
    vtl::IFlashContainer* getForegroundMovie() const;
    // Takes ownership; the object's owner view becomes this view, and it
    // draws after (at one depth, over) every object adopted before it.
    template <class T>
    T* adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        adoptObject(std::unique_ptr<tblObject>(std::move(object)));
        return raw;
    }
    // A clickable object (adopted first); not owned here. At one depth the
    // one added first is hit.
    void addHitObject(tblObject* object);
    // An animation the view advances while it runs, in the order they were
    // added; not owned here.
    void addAnimation(tblAnimation* animation);
    using Objects = InsertionList<tblObject, std::unique_ptr<tblObject>>;
    const Objects& getObjects() const { return objects_; }
    const InsertionList<tblObject>& getHitObjects() const { return hitObjects_; }
    const InsertionList<tblAnimation>& getAnimations() const { return animations_; }

    // The raised hand tile, written by the tile itself (null when none).
    tblTile* getHoveredTile() const override { return hoveredTile_; }
    void setHoveredTile(tblTile* tile) override { hoveredTile_ = tile; }
    // Hit first, even while a script runs.
    void setCancelAutoPlayButton(tblObject* button) { cancelAutoPlayButton_ = button; }
    tblObject* getCancelAutoPlayButton() const { return cancelAutoPlayButton_; }
    // The round number last passed on to the rank-info movie (-1 at first).
    int getCachedRoundNumber() const { return cachedRoundNumber_; }
    void setCachedRoundNumber(int round) { cachedRoundNumber_ = round; }
    ActionMovieContext& getActionMovieContext() { return actionMovie_; }

private:
    void adoptObject(std::unique_ptr<tblObject> object);
    bool isClickBlocked() const;

    TableClientView* view_;
    Objects objects_;
    InsertionList<tblObject> hitObjects_;
    InsertionList<tblAnimation> animations_;
    std::array<std::shared_ptr<SlotBuilder>, kBuilderSlotCount> builders_;
    tblTile* hoveredTile_ = nullptr;
    tblObject* cancelAutoPlayButton_ = nullptr;
    int cachedRoundNumber_ = -1;
    ActionMovieContext actionMovie_;
};
