#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "scene/RenderNode.h"

class GDIRenderer;

// The node of this back end. It knows the renderers it registered with, so
// that each change reaches exactly the renderers that draw it, and a
// destroyed node leaves them and its parent at once.
class GDIRenderNode : public RenderNode {
public:
    GDIRenderNode();
    ~GDIRenderNode() override;

    void addImage(const ImageItem& item) override;
    void addText(const TextItem& item) override;
    void moveBy(int dx, int dy, float dz) override;
    void setPosition(int x, int y, float depth) override;
    void getPosition(int& x, int& y, float& depth) override;
    void setVisible(bool visible) override;
    bool isVisible() override { return visible_; }
    bool hitTest(int x, int y, float& z) override;
    void attach(RenderNode* parent) override;
    RenderNode* parentNode() override { return parent_; }
    void clear() override;
    void commit() override {}
    void placeLast() override;

    const std::vector<ImageItem>& images() const { return images_; }
    const std::vector<TextItem>& texts() const { return texts_; }
    const std::set<GDIRenderNode*>& children() const { return children_; }
    const GDIRenderNode* parent() const { return parent_; }
    int x() const { return x_; }
    int y() const { return y_; }
    float depth() const { return depth_; }
    bool visible() const { return visible_; }
    // Changes whenever the node's own items or its place change.
    unsigned revision() const { return revision_; }
    // Its place among the nodes (see placeLast): never two nodes the same.
    uint64_t drawOrder() const { return drawOrder_; }

    // Renderer side of the registration.
    void addRenderer(GDIRenderer* renderer) { renderers_.insert(renderer); }
    void forgetRenderer(GDIRenderer* renderer) { renderers_.erase(renderer); }

private:
    bool treeHit(int x, int y, float& z, int ox, int oy, double d) const;
    void registerWithCurrentRenderer();
    void notifyChanged();   // the own items changed
    void notifySubtree();   // the place of this node and all below it changed

    GDIRenderNode* parent_ = nullptr;
    std::set<GDIRenderNode*> children_;
    std::set<GDIRenderer*> renderers_;
    bool visible_ = true;
    std::vector<ImageItem> images_;
    std::vector<TextItem> texts_;
    int x_ = 0;
    int y_ = 0;
    float depth_ = 0.0f;
    unsigned revision_ = 0;
    uint64_t drawOrder_;
};
