#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "scene/tblObject.h"

// A scene button: one picture per visual state, a click on release.
class MahjongResource;

// Where a button of each kind stands on the table.
struct ButtonPlace {
    int x, y;
};

class tblButton : public tblWindow, public HighlightTarget {
public:
    // Picture indexes; the visual states 0..2 use the picture of their number.
    enum Picture { PIC_NORMAL = 0, PIC_PRESSED = 1, PIC_HOVERED = 2, PIC_HIGHLIGHTED = 3, PIC_DISABLED = 4 };
    enum State { STATE_NORMAL = 0, STATE_PRESSED = 1, STATE_HOVERED = 2 };

    std::string className() const override { return "tblButton"; }
    void draw() override;
    void onCreate() override {}
    void update() override {}
    void setMouseState(int state) override;
    virtual void onClick() = 0;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    uint8_t getHighlight() const override { return highlight_; }
    void setHighlight(uint8_t highlight) override;
    int getState() const { return state_; }
    // At places[kind] with the depth; a kind outside the table stays put.
    void placeByKind(const ButtonPlace* places, int count, int kind, float depth);

    void setPicture(int index, const ImageItem& item) { images_[index] = item; }
    // Frame f of a picture of the button art becomes picture pictureOfFrame[f].
    using ArtLookup = bool (MahjongResource::*)(int32_t subType, int32_t frame, ImageItem& out) const;
    void takePictures(ArtLookup lookup, int subType, const int* pictureOfFrame, int frames);
    // The picture drawn now; an empty item when the table has none there.
    ImageItem currentPicture() const;
    size_t pictureCount() const { return images_.size(); }
    int currentPictureIndex() const;

private:
    bool enabled_ = true;
    uint8_t highlight_ = 0;
    int state_ = STATE_NORMAL;
    std::map<int, ImageItem> images_;
};

// A button whose highlight can blink.
class tblAnimationButton : public tblButton {
public:
    tblAnimationButton() = default;
    // A copy is a fresh button: the blink animation stays with its owner.
    tblAnimationButton(const tblAnimationButton& other) : tblButton(other) {}
    tblAnimationButton& operator=(const tblAnimationButton& other);
    ~tblAnimationButton() override;

    std::string className() const override { return "tblAnimationButton"; }

    // Made on first use: 320 frames, looping, the highlight on from frame 81
    // to 240 of each period.
    tblAnimation* getBlinkAnimation();
    bool hasBlinkAnimation() const { return bool(blink_); }

private:
    std::unique_ptr<tblAnimation> blink_;
};

// A button of one of a set of kinds, each kind with its own place on the
// table.
template <class Base>
class tblKindButton : public Base {
public:
    static constexpr float kDepth = -113.0f;

    int getKind() const { return kind_; }

protected:
    explicit tblKindButton(int kind) : kind_(kind) {}
    // At places[kind]; a kind outside the table stays put.
    void placeByKind(const ButtonPlace* places, int count) { Base::placeByKind(places, count, kind_, kDepth); }

    int kind_;
};
