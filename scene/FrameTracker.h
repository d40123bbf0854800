#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scene/DrawItems.h"
#include "scene/ItemGrid.h"

class GDIRenderNode;

// Items of one depth, positions already absolute, in frame order.
struct RenderLayer {
    std::vector<ImageItem> images;
    std::vector<TextItem> texts;
};
using RenderFrame = std::map<float, RenderLayer>;

// The frame a renderer shows, kept from one frame to the next. Only nodes
// that changed since the last frame are looked at again, and an item counts
// as added (or removed) only when no equal item was in the previous frame
// (or is in the new one), so the work of a frame follows what changed, not
// the size of the scene. A depth alone is a change only where the item
// overlaps another: there it decides which one shows.
class FrameTracker {
public:
    // The absolute rectangle a text covers.
    using TextMeasure = std::function<ItemRect(const TextItem&)>;

    struct DrawEntry {
        bool isText = false;
        float depth = 0.0f;
        const ImageItem* image = nullptr;  // valid until the next update
        const TextItem* text = nullptr;
    };
    struct Changes {
        std::vector<ItemRect> rects;     // every changed rectangle, callers' included
        std::vector<DrawEntry> redraw;   // far to near; within a depth images first, then by place
    };

    FrameTracker(int width, int height);
    FrameTracker(const FrameTracker&) = delete;
    FrameTracker& operator=(const FrameTracker&) = delete;

    void addNode(GDIRenderNode* node);
    void markChanged(const GDIRenderNode* node);
    // The node is going away: its items leave with the next update.
    void removeNode(GDIRenderNode* node);
    const std::set<GDIRenderNode*>& nodes() const { return nodes_; }

    // Builds the new frame from the changed nodes and compares it with the
    // previous one. `extra` are rectangles the caller wants repainted.
    Changes update(const DirtySet& extra, const TextMeasure& measure);

    // Every item of the current frame in drawing order (a full repaint).
    std::vector<DrawEntry> everything() const;

    // The whole current frame by depth (for inspection; walks every item).
    RenderFrame frame() const;
    size_t itemCount() const { return liveCount_; }

private:
    struct Slot {
        bool live = false;
        bool isText = false;
        float depth = 0.0f;
        ImageItem image;
        TextItem text;
        ItemRect bounds;  // normalised: destination, or the measured text
        const GDIRenderNode* node = nullptr;
        uint64_t order = 0;  // the node's place when its items were taken
        int index = 0;
        unsigned stamp = 0;
    };
    struct Key {
        bool isText;
        ItemRect dst;
        ItemRect src;
        std::string name;
        std::wstring text;
        uint32_t colour;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // The live items of one key: how many, their depths added up (a depth
    // changes the sum; a sum that only rounds differently costs a repaint,
    // nothing more) and their nodes' places added up (a node placed last
    // changes it).
    struct Presence {
        int count = 0;
        double depthSum = 0.0;
        uint64_t orderSum = 0;
    };
    struct Pending {
        Presence before;
        ItemRect bounds;
    };
    using PendingMap = std::unordered_map<Key, Pending, KeyHash>;

    // What a node's items in the frame were made from: its items' revision
    // and the place its chain of nodes gives them.
    struct Placement {
        bool known = false;
        unsigned revision = 0;
        bool shown = false;
        int x = 0;
        int y = 0;
        double depth = 0.0;
        bool operator==(const Placement& o) const {
            return known && o.known && revision == o.revision && shown == o.shown && x == o.x &&
                   y == o.y && depth == o.depth;
        }
    };
    struct Contribution {
        Placement placement;
        std::vector<int> ids;  // its slots
    };

    static Key keyOf(const Slot& slot);
    static Placement placementOf(const GDIRenderNode* node);
    void rebuildNode(const GDIRenderNode* node, const TextMeasure& measure, PendingMap& pending);
    void dropSlot(int id, PendingMap& pending);
    void addSlot(Slot slot, PendingMap& pending);
    void note(const Slot& slot, PendingMap& pending);
    int allocate();
    // Another live item covers part of these bounds.
    bool overlapsAnother(const Key& key, const ItemRect& bounds);
    std::vector<DrawEntry> collectRedraw(const std::vector<ItemRect>& rects);
    // Far to near; within one depth images before texts, each in the order
    // of their nodes' places, then of the node's items.
    std::vector<DrawEntry> inDrawingOrder(std::vector<int> ids) const;

    std::set<GDIRenderNode*> nodes_;
    // Marked many times a frame (a rebuild hides and shows every object).
    std::unordered_set<const GDIRenderNode*> changed_;
    std::unordered_map<const GDIRenderNode*, Contribution> contributions_;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::unordered_map<Key, Presence, KeyHash> counts_;
    ItemGrid grid_;
    unsigned stamp_ = 0;
    size_t liveCount_ = 0;
};
