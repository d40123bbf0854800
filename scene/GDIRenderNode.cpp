/*
 * Implements a scene tree whose nodes hold images and texts at positions relative to their parent.
 * A change to a node's own items is reported to its registered renderers for that node alone,
 * while a move, a visibility change or a new parent is reported for the whole subtree, because
 * absolute places below it change too. Nodes do not own their children; parent and child pointers
 * are kept in step by attach() and the destructor. Calls that change nothing return before
 * notifying, which spares a repaint.
 */
#include "scene/GDIRenderNode.h"

#include <algorithm>

#include "scene/GDIRenderSystem.h"
#include "scene/GDIRenderer.h"
#include "vtl/Log.h"

namespace {

// The hit depth of a node that was not hit; every hit lies nearer.
constexpr double kHitFar = 260.0;

// Returns true when the value was refused; callers then leave without having changed the node.
bool refuseDepth(float value, const char* what) {
    if (isUsableDepth(value)) return false;
    VTL_LOG(vtl::kLogError) << "Refused " << what << " with an unusable depth";
    return true;
}

// Nodes are made on the GUI thread only.
uint64_t nextDrawOrder() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

GDIRenderNode::GDIRenderNode() : drawOrder_(nextDrawOrder()) {}

GDIRenderNode::~GDIRenderNode() {
    for (GDIRenderer* renderer : renderers_) renderer->nodeDestroyed(this);
    if (parent_) parent_->children_.erase(this);
    // Children become roots: they must not keep a pointer to a dead parent.
    for (GDIRenderNode* child : children_) {
        child->parent_ = nullptr;
        // Without the dead parent's offset, the child and all below it stand elsewhere.
        child->notifySubtree();
    }
}

void GDIRenderNode::registerWithCurrentRenderer() {
    // The cast gives null both without a current renderer and for one of another back end; the
    // item is stored all the same.
    auto* renderer = dynamic_cast<GDIRenderer*>(GDIRenderSystem::instance()->getCurrentRenderer());
    if (renderer) renderer->addNode(this);
}

void GDIRenderNode::notifyChanged() {
    for (GDIRenderer* renderer : renderers_) renderer->nodeChanged(this);
}

void GDIRenderNode::notifySubtree() {
    notifyChanged();
    for (GDIRenderNode* child : children_) child->notifySubtree();
}

void GDIRenderNode::addImage(const ImageItem& item) {
    if (refuseDepth(item.depth, "image item")) return;
    registerWithCurrentRenderer();
    images_.push_back(item);
    // The revision is part of what FrameTracker compares; without the increment it would take the
    // node as unchanged and keep its old items.
    ++revision_;
    notifyChanged();
}

void GDIRenderNode::addText(const TextItem& item) {
    if (refuseDepth(item.depth, "text item")) return;
    registerWithCurrentRenderer();
    texts_.push_back(item);
    ++revision_;
    notifyChanged();
}

void GDIRenderNode::moveBy(int dx, int dy, float dz) {
    // Checks the sum, since two finite floats can overflow to infinity.
    if (refuseDepth(depth_ + dz, "node move")) return;
    if (dx == 0 && dy == 0 && dz == 0.0f) return;
    x_ += dx;
    y_ += dy;
    depth_ += dz;
    notifySubtree();
}

void GDIRenderNode::setPosition(int x, int y, float depth) {
    if (refuseDepth(depth, "node position")) return;
    if (x == x_ && y == y_ && depth == depth_) return;
    x_ = x;
    y_ = y;
    depth_ = depth;
    notifySubtree();
}

void GDIRenderNode::getPosition(int& x, int& y, float& depth) {
    x = x_;
    y = y_;
    depth = depth_;
}

void GDIRenderNode::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    notifySubtree();
}

// Starts with zero offsets, so x and y are in the coordinates of this node's parent; ancestors'
// positions are not added.
bool GDIRenderNode::hitTest(int x, int y, float& z) {
    z = static_cast<float>(kHitFar);
    return treeHit(x, y, z, 0, 0, 0.0);
}

bool GDIRenderNode::treeHit(int x, int y, float& z, int ox, int oy, double d) const {
    if (!visible_) return false;
    ox += x_;
    oy += y_;
    d += depth_;
    bool hit = false;
    for (const ImageItem& item : images_) {
        if (!item.dst.movedBy(ox, oy).containsInclusive(x, y)) continue;
        // The smallest value is the nearest hit, so the walk goes on after a first one. An item at
        // -20 in a node at -5 gives 235.
        z = std::min(z, static_cast<float>(item.depth + d + kHitFar));
        hit = true;
    }
    for (const GDIRenderNode* child : children_) {
        if (child->treeHit(x, y, z, ox, oy, d)) hit = true;
    }
    return hit;
}

void GDIRenderNode::attach(RenderNode* parent) {
    auto* newParent = dynamic_cast<GDIRenderNode*>(parent);
    // A null parent is allowed and detaches the node; only a non-null one that fails the cast is
    // refused.
    if (parent && !newParent) {
        VTL_LOG(vtl::kLogError) << "Refused to attach a render node to a node of another back end";
        return;
    }
    if (newParent == parent_) {
        if (parent_) parent_->children_.insert(this);
        return;
    }
    // A node that would become its own ancestor would loop every walk.
    for (const GDIRenderNode* p = newParent; p; p = p->parent_) {
        if (p == this) {
            VTL_LOG(vtl::kLogError) << "Refused to attach a render node below itself";
            return;
        }
    }
    // Nothing was altered before this point, so a refused attach leaves the tree as it was.
    if (parent_) parent_->children_.erase(this);
    parent_ = newParent;
    if (parent_) parent_->children_.insert(this);
    notifySubtree();
}

void GDIRenderNode::placeLast() {
    drawOrder_ = nextDrawOrder();
    // FrameTracker's placement holds no draw order; only the new revision makes it take the items
    // again.
    ++revision_;
    notifyChanged();
    // The set is sorted by address, so a copy is sorted by draw order to keep the children's
    // relative order. With 20 as the last number given, this node gets 21 and childless children
    // at 4 and 9 get 22 and 23.
    std::vector<GDIRenderNode*> children(children_.begin(), children_.end());
    std::sort(children.begin(), children.end(),
              [](const GDIRenderNode* a, const GDIRenderNode* b) { return a->drawOrder_ < b->drawOrder_; });
    for (GDIRenderNode* child : children) child->placeLast();
}

void GDIRenderNode::clear() {
    if (images_.empty() && texts_.empty()) return;
    images_.clear();
    texts_.clear();
    ++revision_;
    notifyChanged();
}
