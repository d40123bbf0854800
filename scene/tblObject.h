#pragma once
#include <memory>
#include <set>
#include <string>

#include "scene/DrawItems.h"
#include "scene/RenderNode.h"

class tlbView;

// A drawable thing of the table. It owns one render node, made on first
// use, and draws into it only when it is dirty.
//
// A copy is a fresh object: it takes the fields but never the node, so two
// objects cannot own (or delete) the same node. Assigning to an object keeps
// its own node and marks it dirty.
class tblObject {
public:
    tblObject() = default;
    tblObject(const tblObject& other);
    tblObject& operator=(const tblObject& other);
    virtual ~tblObject();

    virtual std::string className() const { return "tblObject"; }
    virtual void draw() = 0;
    virtual void onCreate() = 0;
    virtual void update() = 0;

    void ensureNode();
    RenderNode* node() const { return node_.get(); }

    void addImage(const ImageItem& item);
    void addText(const TextItem& item);
    void moveBy(int dx, int dy, float ddepth);
    void setPosition(int x, int y, float depth);
    void getPosition(int& x, int& y, float& depth);
    void setVisible(bool visible);
    bool isVisible();
    bool hitTest(int x, int y, float& depth);

    // The parent is kept by the node chain, so that a parent that goes first
    // leaves no dangling pointer in its children.
    void setParent(tblObject* parent);
    tblObject* getParentObject() const;

    void renderPass();
    // Makes the node when there is none and puts it after every node there
    // is (RenderNode::placeLast): at one depth this object then draws over
    // every object placed before it.
    void placeLast();
    void invalidate() { invalidateChain(this); }
    static void invalidateChain(tblObject* object);
    bool isDirty() const { return dirty_; }

    tlbView* getOwnerView() const { return ownerView_; }
    void setOwnerView(tlbView* view) { ownerView_ = view; }

private:
    std::unique_ptr<RenderNode> node_;
    bool dirty_ = true;
    tlbView* ownerView_ = nullptr;
};

// Told when the window it points at is being destroyed.
class HoverWatcher {
public:
    virtual ~HoverWatcher() = default;
    virtual void onTargetDeleted() = 0;
};

// A scene object that takes mouse states: 0 enter, 1 move, 2 left button
// down, 3 left button up, 4 leave.
class tblWindow : public tblObject {
public:
    enum MouseState { kEnter = 0, kMove = 1, kLeftDown = 2, kLeftUp = 3, kLeave = 4 };

    tblWindow() = default;
    // Watchers follow one window: a copy starts without any.
    tblWindow(const tblWindow& other) : tblObject(other) {}
    tblWindow& operator=(const tblWindow& other) {
        tblObject::operator=(other);
        return *this;
    }
    ~tblWindow() override;

    std::string className() const override { return "tblWindow"; }
    virtual void setMouseState(int state) = 0;

    void addWatcher(HoverWatcher* watcher) { watchers_.insert(watcher); }
    void removeWatcher(HoverWatcher* watcher) { watchers_.erase(watcher); }
    const std::set<HoverWatcher*>& watchers() const { return watchers_; }

private:
    std::set<HoverWatcher*> watchers_;
};
