#pragma once
#include "scene/DrawItems.h"

class tblObject;

// What a scene object draws into: items relative to the node, a position
// relative to the parent node, a visible flag. Made by the render driver.
class RenderNode {
public:
    RenderNode() = default;
    RenderNode(const RenderNode&) = delete;
    RenderNode& operator=(const RenderNode&) = delete;
    virtual ~RenderNode() = default;

    virtual void addImage(const ImageItem& item) = 0;
    virtual void addText(const TextItem& item) = 0;
    virtual void moveBy(int dx, int dy, float dz) = 0;
    virtual void setPosition(int x, int y, float depth) = 0;
    virtual void getPosition(int& x, int& y, float& depth) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() = 0;
    // The point is in the parent's space; z gets the nearest hit depth.
    virtual bool hitTest(int x, int y, float& z) = 0;
    virtual void attach(RenderNode* parent) = 0;
    virtual RenderNode* parentNode() = 0;
    virtual void clear() = 0;
    virtual void commit() = 0;
    // Among items of one depth a node's items draw over those of the nodes
    // before it; a node takes its place when it is made. This puts it after
    // every node there is, and the nodes below it after it, in their order.
    virtual void placeLast() = 0;

    // The scene object drawing into this node (not owned).
    tblObject* owner() const { return owner_; }
    void setOwner(tblObject* owner) { owner_ = owner; }

private:
    tblObject* owner_ = nullptr;
};
