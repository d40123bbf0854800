/*
 * Keeps the scene of one table and runs its builders, animations and hit tests over it. rebuild()
 * calls the builders slot by slot and ends with the render pass of update(). Objects come in
 * through adopt() and belong to objects_, while the hit list, the animation list, the hovered tile
 * and the cancel button are plain pointers beside it. The destructor therefore lets go of the
 * builders and those pointers before it deletes the objects.
 */
#include "table/view/tlbView.h"

#include "scene/MouseStateDispatcher.h"
#include "scene/tblAnimation.h"
#include "scene/tblObject.h"
#include "table/ITableWindow.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/bridge/ActionMovieCalls.h"
#include "table/bridge/ChatBubble.h"
#include "table/bridge/RingGameFlags.h"
#include "vtl/FlashContainer.h"

tlbView::tlbView(TableClientView* view) : view_(view) {}

tlbView::~tlbView() {
    // The movie may outlive this view by a moment: it must not call into the
    // context that goes with it.
    if (vtl::IFlashContainer* movie = actionMovie_.getMovie()) movie->SetCallHandler(nullptr, nullptr);
    // Builders delete their own animations while the objects those animate
    // still exist; a builder may fill several slots.
    for (auto& builder : builders_) builder.reset();
    // The builders have just deleted the animations they made, so these pointers must not be
    // followed any more.
    animations_.clear();
    hitObjects_.clear();
    hoveredTile_ = nullptr;
    cancelAutoPlayButton_ = nullptr;
    // Out of the list first, so that nothing reaches one that is going; the
    // last adopted goes first.
    std::vector<std::unique_ptr<tblObject>> objects = objects_.takeAll();
    while (!objects.empty()) objects.pop_back();
}

bool tlbView::rebuild() {
    for (int i = 0; i < kBuilderSlotCount; ++i) {
        const auto slot = static_cast<BuilderSlot>(i);
        // Stands before the builder lookup, so the movie is prepared even when nothing fills this
        // slot.
        if (slot == BuilderSlot::HandButtons) prepareActionMovie();
        if (SlotBuilder* builder = builders_[i].get()) builder->build(slot);
    }
    update();
    return true;
}

void tlbView::update() {
    for (tblObject* object : objects_) object->renderPass();
}

// Has to run before rebuild(): after it, this would hide what the builders have just shown.
void tlbView::prePaint() {
    for (tblObject* object : objects_) object->setVisible(false);
}

// An animation that ends during this very step still counts as advanced, so its last frame is
// reported too. Stopped ones stay in the list and are skipped.
bool tlbView::animate(int ms) {
    bool advanced = false;
    for (tblAnimation* animation : animations_) {
        if (!animation->isRunning()) continue;
        animation->advance(ms);
        advanced = true;
    }
    return advanced;
}

// Without a client view nothing is blocked; a running script blocks before the ting lock is even
// asked about.
bool tlbView::isClickBlocked() const {
    if (!view_) return false;
    if (view_->getScript()) return true;
    return isTingLocked(view_->getGameClient());
}

tblObject* tlbView::hitTest(int x, int y) {
    // Comes before the block check so that the button still answers while other clicks are
    // blocked. Its depth is ignored: it wins over whatever lies in front of it.
    if (cancelAutoPlayButton_ && cancelAutoPlayButton_->isVisible()) {
        float depth = 0.0f;
        if (cancelAutoPlayButton_->hitTest(x, y, depth)) return cancelAutoPlayButton_;
    }
    if (isClickBlocked()) return nullptr;
    return hitTestNearest(hitObjects_, x, y);
}

void tlbView::showChat(int seat, const std::wstring& text) {
    if (view_) showChatBubble(*view_, getForegroundMovie(), seat, text);
}

// Static because the movie keeps a plain function and a context pointer. The cast relies on
// prepareActionMovie() having passed &actionMovie_ as that context.
bool tlbView::onFlashCall(void* context, vtl::FlashCall* call) {
    if (context && call) handleActionMovieCall(*static_cast<ActionMovieContext*>(context), *call);
    return true;
}

void tlbView::prepareActionMovie() {
    GameClient* client = view_ ? view_->getGameClient() : nullptr;
    if (!client) return;
    if (!actionMovie_.isRegistered()) {
        vtl::IFlashContainer* movie = getForegroundMovie();
        // Nothing is registered yet, so the next rebuild tries again.
        if (!movie) return;
        movie->SetCallHandler(&actionMovie_, &tlbView::onFlashCall);
        actionMovie_.setRegistration(view_, movie);
    }
    updateRingGameFlags(actionMovie_, *client);
}

void tlbView::setBuilder(BuilderSlot slot, std::shared_ptr<SlotBuilder> builder) {
    const int index = static_cast<int>(slot);
    // Count and other values outside the slots are ignored. A null builder empties the slot.
    if (index >= 0 && index < kBuilderSlotCount) builders_[index] = std::move(builder);
}

SlotBuilder* tlbView::getBuilder(BuilderSlot slot) const {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < kBuilderSlotCount ? builders_[index].get() : nullptr;
}

vtl::IFlashContainer* tlbView::getForegroundMovie() const {
    ITableWindow* window = view_ ? view_->getTableWindow() : nullptr;
    return window ? window->getForegroundMovie() : nullptr;
}

void tlbView::adoptObject(std::unique_ptr<tblObject> object) {
    if (!object) return;
    if (objects_.count(object.get()) != 0) {
        // Letting the pointer delete the object here would leave objects_ holding a dead one.
        object.release();  // adopted twice: it is ours already
        return;
    }
    // The widgets find the client, the window and the movies through this pointer; without it
    // those lookups give null.
    object->setOwnerView(this);
    object->placeLast();
    objects_.add(std::move(object));
}

void tlbView::addHitObject(tblObject* object) { hitObjects_.add(object); }

void tlbView::addAnimation(tblAnimation* animation) { animations_.add(animation); }
