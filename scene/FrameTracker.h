#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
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
// the size of the scene.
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
        std::vector<DrawEntry> redraw;   // far to near; within a depth images first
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
    struct Pending {
        int before;
        ItemRect bounds;
    };
    using PendingMap = std::unordered_map<Key, Pending, KeyHash>;

    static Key keyOf(const Slot& slot);
    void rebuildNode(const GDIRenderNode* node, const TextMeasure& measure, PendingMap& pending);
    void dropSlot(int id, PendingMap& pending);
    void addSlot(Slot slot, PendingMap& pending);
    void note(const Slot& slot, PendingMap& pending);
    int allocate();
    std::vector<DrawEntry> collectRedraw(const std::vector<ItemRect>& rects);

    std::set<GDIRenderNode*> nodes_;
    std::set<const GDIRenderNode*> changed_;
    std::unordered_map<const GDIRenderNode*, std::vector<int>> contributions_;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::unordered_map<Key, int, KeyHash> counts_;
    ItemGrid grid_;
    unsigned stamp_ = 0;
    size_t liveCount_ = 0;
};
