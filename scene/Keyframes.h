#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "scene/tblAnimation.h"

class tblObject;

// What blink keyframes drive: a button's highlight. setHighlight stores the
// value and marks the object dirty.
class HighlightTarget {
public:
    virtual ~HighlightTarget() = default;
    virtual uint8_t getHighlight() const = 0;
    virtual void setHighlight(uint8_t highlight) = 0;
};

// What value keyframes drive: a die's picture. setValue stores the value and
// marks the object (and its ancestors) dirty, also when it did not change.
class ValueTarget {
public:
    virtual ~ValueTarget() = default;
    virtual void setValue(int value) = 0;
};

// The key nearest to `frame`: the last key at or before it, unless the next
// key is strictly nearer (a frame before the first key measures from 0).
template <class V>
V nearestKey(const std::map<int, V>& keys, int frame, V none) {
    const V* chosen = nullptr;
    int previousFrame = 0;
    for (const auto& [keyFrame, value] : keys) {
        if (keyFrame <= frame) {
            chosen = &value;
            previousFrame = keyFrame;
            continue;
        }
        if (keyFrame - frame < frame - previousFrame) chosen = &value;
        break;
    }
    return chosen ? *chosen : none;
}

// Moves objects along keyed offsets from where they stood at the start.
class tblPositionKeyframes : public tblKeyframeListener {
public:
    struct Key {
        int x = 0;
        int y = 0;
        float depth = 0.0f;
    };
    std::map<int, Key> keys;

    void addObject(tblObject* object) { objects_.insert(object); }
    void onFrame(int frame) override;

private:
    Key target(int frame) const;

    std::set<tblObject*> objects_;
    Key last_;
};

// Shows one object at a time (or none).
class tblFlipKeyframes : public tblKeyframeListener {
public:
    // A keyed object is hidden at once; it shows when its key is nearest.
    void setKeyframe(int frame, tblObject* object);
    void onFrame(int frame) override;
    tblObject* shown() const { return shown_; }

private:
    std::map<int, tblObject*> keys_;
    tblObject* shown_ = nullptr;
};

// Sets the highlight of buttons.
class tblFlashKeyframes : public tblKeyframeListener {
public:
    std::map<int, uint8_t> keys;

    void addButton(HighlightTarget* button) { buttons_.insert(button); }
    void onFrame(int frame) override;

private:
    std::set<HighlightTarget*> buttons_;
};

// Sets a die's picture: random rolling pictures, one per step, then the
// final face.
class tblValueKeyframes : public tblKeyframeListener {
public:
    std::map<int, int> keys;
    int finalValue = 0;
    int rollLength = 0;
    int stopFrame = 0;
    int step = 1;

    explicit tblValueKeyframes(ValueTarget* target = nullptr) : target_(target) {}
    void setTarget(ValueTarget* target) { target_ = target; }
    void makeRollKeyframes();
    void onFrame(int frame) override;

private:
    ValueTarget* target_;
};
