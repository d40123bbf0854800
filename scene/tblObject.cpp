/*
 * Connects scene objects to their render nodes. Each forwarding call makes the node first if
 * needed, and renderPass refills it only when the object is visible and dirty. Parent links live
 * in the nodes, so ancestry is found by going from node to node and asking each for its owner.
 */
#include "scene/tblObject.h"

#include "scene/RenderDriver.h"
#include "vtl/Log.h"

// The copy starts dirty through the member's default and has neither a node nor a parent.
tblObject::tblObject(const tblObject& other) : ownerView_(other.ownerView_) {}

tblObject& tblObject::operator=(const tblObject& other) {
    if (this != &other) {
        ownerView_ = other.ownerView_;
        dirty_ = true;
    }
    return *this;
}

tblObject::~tblObject() { node_.reset(); }

void tblObject::ensureNode() {
    if (node_) return;
    node_.reset(createRenderNode());
    // The node is stored and owned before onCreate runs, so onCreate can draw or position without
    // making a second node.
    node_->setOwner(this);
    onCreate();
}

void tblObject::addImage(const ImageItem& item) {
    ensureNode();
    node_->addImage(item);
}

void tblObject::addText(const TextItem& item) {
    ensureNode();
    node_->addText(item);
}

void tblObject::moveBy(int dx, int dy, float ddepth) {
    ensureNode();
    node_->moveBy(dx, dy, ddepth);
}

void tblObject::setPosition(int x, int y, float depth) {
    ensureNode();
    node_->setPosition(x, y, depth);
}

void tblObject::getPosition(int& x, int& y, float& depth) {
    ensureNode();
    node_->getPosition(x, y, depth);
}

void tblObject::setVisible(bool visible) {
    ensureNode();
    node_->setVisible(visible);
}

bool tblObject::isVisible() {
    ensureNode();
    return node_->isVisible();
}

bool tblObject::hitTest(int x, int y, float& depth) {
    ensureNode();
    return node_->hitTest(x, y, depth);
}

void tblObject::setParent(tblObject* parent) {
    // A cycle would make the walks up the parents endless, so the new parent's whole chain is
    // checked first.
    for (tblObject* p = parent; p; p = p->getParentObject()) {
        if (p == this) {
            VTL_LOG(vtl::kLogError) << "Refused to make " << className() << " its own ancestor";
            return;
        }
    }
    ensureNode();
    if (parent) parent->ensureNode();
    // A null parent detaches the node.
    node_->attach(parent ? parent->node_.get() : nullptr);
}

tblObject* tblObject::getParentObject() const {
    RenderNode* parentNode = node_ ? node_->parentNode() : nullptr;
    return parentNode ? parentNode->owner() : nullptr;
}

void tblObject::renderPass() {
    ensureNode();
    update();
    // Checked after update, which may change either condition. A hidden object stays dirty and is
    // drawn once it is visible again.
    if (node_->isVisible() && dirty_) {
        node_->clear();
        draw();
        node_->commit();
        dirty_ = false;
    }
}

void tblObject::placeLast() {
    ensureNode();
    node_->placeLast();
}

void tblObject::invalidateChain(tblObject* object) {
    for (tblObject* o = object; o; o = o->getParentObject()) o->dirty_ = true;
}

tblWindow::~tblWindow() {
    std::set<HoverWatcher*> watchers;
    // Watchers may remove themselves while being told; the swapped-out set keeps this loop's
    // iterator valid.
    watchers.swap(watchers_);
    for (HoverWatcher* watcher : watchers) watcher->onTargetDeleted();
}
