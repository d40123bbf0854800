/*
 * Works out which rectangles of a scene must be repainted and which items to draw there. Nodes
 * report changes into a set; update() rebuilds the slots of just those nodes, noting for each
 * touched item key how often it was present before, and then compares that with the counts
 * afterwards. Slots, the grid, the per-key counts and the per-node id lists describe the same live
 * items, so addSlot and dropSlot must change them together. The entries handed out point into the
 * slots and last until the next update.
 */
#include "scene/FrameTracker.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "scene/GDIRenderNode.h"

namespace {

// The shifts make the result depend on order, so rectangles with swapped edges get different
// seeds.
void mix(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

void mixRect(size_t& seed, const ItemRect& r) {
    for (int32_t v : {r.left, r.top, r.right, r.bottom}) mix(seed, std::hash<int32_t>()(v));
}

}  // namespace

// Depth, node and draw order take no part: an equal item from another node replaces this one
// without a repaint, and a change of depth shows in the Presence sums instead of as a removal and
// an addition.
bool FrameTracker::Key::operator==(const Key& o) const {
    return isText == o.isText && dst == o.dst && src == o.src && colour == o.colour &&
           name == o.name && text == o.text;
}

size_t FrameTracker::KeyHash::operator()(const Key& k) const {
    size_t seed = k.isText ? 1 : 0;
    mixRect(seed, k.dst);
    mixRect(seed, k.src);
    mix(seed, std::hash<std::string>()(k.name));
    mix(seed, std::hash<std::wstring>()(k.text));
    mix(seed, k.colour);
    return seed;
}

FrameTracker::FrameTracker(int width, int height) : grid_(width, height) {}

void FrameTracker::addNode(GDIRenderNode* node) {
    // A node that is already registered is not marked again.
    if (nodes_.insert(node).second) changed_.insert(node);
}

void FrameTracker::markChanged(const GDIRenderNode* node) { changed_.insert(node); }

// The pointer stays in changed_ and contributions_ merely as a key, so that the next update can
// find and drop the node's slots.
void FrameTracker::removeNode(GDIRenderNode* node) {
    nodes_.erase(node);
    changed_.insert(node);
    // Whatever takes the address next is another node.
    auto found = contributions_.find(node);
    // Otherwise a new node at this address with the same revision and place would pass for the old
    // one and inherit its items.
    if (found != contributions_.end()) found->second.placement.known = false;
}

FrameTracker::Key FrameTracker::keyOf(const Slot& slot) {
    if (slot.isText) {
        const TextItem& t = slot.text;
        // A text is keyed by its anchor point, not by its measured bounds.
        return {true, {t.x, t.y, t.x, t.y}, {}, t.fontName, t.text, t.colour};
    }
    const ImageItem& i = slot.image;
    return {false, i.dst, i.src, i.imageName, {}, 0};
}

// Must run before counts_ changes for this key. try_emplace keeps the first record, so when an
// item is dropped and added again in one update, `before` still tells the state of the previous
// frame.
void FrameTracker::note(const Slot& slot, PendingMap& pending) {
    Key key = keyOf(slot);
    auto found = counts_.find(key);
    const Presence before = found == counts_.end() ? Presence() : found->second;
    pending.try_emplace(std::move(key), Pending{before, slot.bounds});
}

int FrameTracker::allocate() {
    if (!freeSlots_.empty()) {
        int id = freeSlots_.back();
        freeSlots_.pop_back();
        return id;
    }
    // May move the whole vector, so no reference into slots_ can be held across this call.
    slots_.emplace_back();
    return static_cast<int>(slots_.size() - 1);
}

// The key and the bounds are read from the slot, so the count and the grid entry have to go before
// the slot is reset.
void FrameTracker::dropSlot(int id, PendingMap& pending) {
    Slot& slot = slots_[id];
    note(slot, pending);
    auto found = counts_.find(keyOf(slot));
    if (found != counts_.end()) {
        Presence& presence = found->second;
        presence.depthSum -= slot.depth;
        presence.orderSum -= slot.order;
        // Erasing at zero also discards any rounding residue left in depthSum.
        if (--presence.count <= 0) counts_.erase(found);
    }
    grid_.erase(id, slot.bounds);
    slot = Slot();
    freeSlots_.push_back(id);
    --liveCount_;
}

void FrameTracker::addSlot(Slot slot, PendingMap& pending) {
    note(slot, pending);
    Presence& presence = counts_[keyOf(slot)];
    ++presence.count;
    presence.depthSum += slot.depth;
    presence.orderSum += slot.order;
    int id = allocate();
    slot.live = true;
    grid_.insert(id, slot.bounds);
    contributions_[slot.node].ids.push_back(id);
    // The move comes last because the steps above still read the slot's key, bounds and node.
    slots_[id] = std::move(slot);
    ++liveCount_;
}

// Adds up positions and depths from the node to its root. One hidden ancestor hides the node, and
// the sums are then left partial, which does no harm as a hidden node gets no slots.
FrameTracker::Placement FrameTracker::placementOf(const GDIRenderNode* node) {
    Placement placement;
    placement.known = true;
    placement.revision = node->revision();
    for (const GDIRenderNode* p = node; p; p = p->parent()) {
        if (!p->visible()) {
            placement.shown = false;
            return placement;
        }
        placement.x += p->x();
        placement.y += p->y();
        placement.depth += p->depth();
    }
    placement.shown = true;
    return placement;
}

// Replaces all slots of one node: drops the old ones, then adds the current items at absolute
// positions, unless its placement is the same as last time.
void FrameTracker::rebuildNode(const GDIRenderNode* node, const TextMeasure& measure,
                               PendingMap& pending) {
    // A removed node is no longer dereferenced: its address may even be
    // taken by a new node by now, which is then in the set again.
    const bool live = nodes_.count(const_cast<GDIRenderNode*>(node)) != 0;
    const Placement placement = live ? placementOf(node) : Placement();
    auto old = contributions_.find(node);
    if (old != contributions_.end()) {
        // Hidden and shown again in one frame, or moved there and back: the
        // items stand as they stood.
        if (live && old->second.placement == placement) return;
        // Taken out first, because erasing the entry destroys the list.
        std::vector<int> ids = std::move(old->second.ids);
        contributions_.erase(old);
        for (int id : ids) dropSlot(id, pending);
    }
    if (!live) return;
    // Recorded for hidden nodes too, so one that stays unchanged returns early next time.
    contributions_[node].placement = placement;
    if (!placement.shown) return;

    const int sx = placement.x;
    const int sy = placement.y;
    const double sd = placement.depth;
    const auto& images = node->images();
    for (size_t i = 0; i < images.size(); ++i) {
        Slot slot;
        slot.image = images[i];
        // Summed in double and rounded to float once, here; the slot's depth is copied from the
        // result, so both agree.
        slot.image.depth = static_cast<float>(images[i].depth + sd);
        slot.image.dst = images[i].dst.movedBy(sx, sy);
        slot.depth = slot.image.depth;
        slot.bounds = slot.image.dst.normalized();
        slot.node = node;
        slot.order = node->drawOrder();
        slot.index = static_cast<int>(i);
        addSlot(std::move(slot), pending);
    }
    const auto& texts = node->texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        Slot slot;
        slot.isText = true;
        slot.text = texts[i];
        slot.text.depth = static_cast<float>(texts[i].depth + sd);
        slot.text.x += sx;
        slot.text.y += sy;
        slot.depth = slot.text.depth;
        // Measured after the shift, since the bounds must be absolute like those of an image.
        slot.bounds = measure(slot.text).normalized();
        slot.node = node;
        slot.order = node->drawOrder();
        slot.index = static_cast<int>(i);
        addSlot(std::move(slot), pending);
    }
}

FrameTracker::Changes FrameTracker::update(const DirtySet& extra, const TextMeasure& measure) {
    PendingMap pending;
    std::unordered_set<const GDIRenderNode*> changed;
    // Empties changed_ for the next frame while this one is worked through.
    changed.swap(changed_);
    for (const GDIRenderNode* node : changed) rebuildNode(node, measure, pending);

    Changes changes;
    for (const auto& [key, p] : pending) {
        auto found = counts_.find(key);
        const Presence after = found == counts_.end() ? Presence() : found->second;
        // Only appearing or vanishing counts here. An item dropped and added again goes from 1 to
        // 1 and costs nothing; two equal items at depths 5 and 7 of which one leaves go from 2 to
        // 1, and the sum falling from 12 sends them to the overlap test below.
        if ((p.before.count == 0) != (after.count == 0)) {
            changes.rects.push_back(p.bounds);
        } else if (after.count != 0 &&
                   (p.before.depthSum != after.depthSum || p.before.orderSum != after.orderSum) &&
                   overlapsAnother(key, p.bounds)) {
            // Unmoved, but now in front of (or behind) what it overlaps.
            changes.rects.push_back(p.bounds);
        }
    }
    // Callers may pass reversed rectangles, but touches() needs ordered edges.
    for (const ItemRect& r : extra) changes.rects.push_back(r.normalized());
    changes.redraw = collectRedraw(changes.rects);
    return changes;
}

bool FrameTracker::overlapsAnother(const Key& key, const ItemRect& bounds) {
    bool overlaps = false;
    grid_.forEachNear(bounds, [&](int id) {
        const ItemRect& r = slots_[id].bounds;
        // Strict overlap: items that merely share an edge cannot cover each other. Once one is
        // found, the remaining ids return at once.
        if (overlaps || r.right <= bounds.left || bounds.right <= r.left || r.bottom <= bounds.top ||
            bounds.bottom <= r.top)
            return;
        // An equal item covers the same place with the same picture, so their order does not show.
        overlaps = !(keyOf(slots_[id]) == key);
    });
    return overlaps;
}

std::vector<FrameTracker::DrawEntry> FrameTracker::collectRedraw(const std::vector<ItemRect>& rects) {
    // The stamp marks slots already collected in this pass, so an item touching several rectangles
    // is listed once. 0 is the value of a fresh slot and is skipped when the counter wraps.
    if (++stamp_ == 0) {
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
    std::vector<int> ids;
    for (const ItemRect& rect : rects) {
        grid_.forEachNear(rect, [&](int id) {
            Slot& s = slots_[id];
            if (s.stamp == stamp_ || !s.bounds.touches(rect)) return;
            s.stamp = stamp_;
            ids.push_back(id);
        });
    }
    return inDrawingOrder(std::move(ids));
}

std::vector<FrameTracker::DrawEntry> FrameTracker::everything() const {
    std::vector<int> ids;
    for (size_t id = 0; id < slots_.size(); ++id)
        if (slots_[id].live) ids.push_back(static_cast<int>(id));
    return inDrawingOrder(std::move(ids));
}

std::vector<FrameTracker::DrawEntry> FrameTracker::inDrawingOrder(std::vector<int> ids) const {
    std::sort(ids.begin(), ids.end(), [this](int a, int b) {
        const Slot& x = slots_[a];
        const Slot& y = slots_[b];
        // Greater depth is farther away and is drawn first: 200 goes before 10, so the nearer item
        // ends on top.
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.isText != y.isText) return !x.isText;
        if (x.order != y.order) return x.order < y.order;
        return x.index < y.index;
    });
    std::vector<DrawEntry> entries;
    entries.reserve(ids.size());
    for (int id : ids) {
        const Slot& s = slots_[id];
        entries.push_back({s.isText, s.depth, s.isText ? nullptr : &s.image, s.isText ? &s.text : nullptr});
    }
    return entries;
}

RenderFrame FrameTracker::frame() const {
    std::vector<const Slot*> live;
    for (const Slot& s : slots_)
        if (s.live) live.push_back(&s);
    // Nearest first, the reverse of the drawing order. An image and a text of one node can tie,
    // which is harmless as they go to separate lists.
    std::sort(live.begin(), live.end(), [](const Slot* x, const Slot* y) {
        if (x->depth != y->depth) return x->depth < y->depth;
        if (x->order != y->order) return x->order < y->order;
        return x->index < y->index;
    });
    RenderFrame result;
    for (const Slot* s : live) {
        RenderLayer& layer = result[s->depth];
        if (s->isText)
            layer.texts.push_back(s->text);
        else
            layer.images.push_back(s->image);
    }
    return result;
}
