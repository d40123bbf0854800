/*
 * Keeps a scene button's visual state and chooses the picture drawn for it. Mouse events change
 * the state in setMouseState, a change asks for a redraw, and draw adds the picture that
 * currentPictureIndex selects. Subclasses fill the picture map through takePictures and supply the
 * click action. The blinking variant adds a looping animation keyed on the same highlight value.
 */
#include "table/widgets/tblButton.h"

#include "table/art/MahjongResource.h"
#include "table/art/WidgetArt.h"

void tblButton::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate();
}

void tblButton::setHighlight(uint8_t highlight) {
    highlight_ = highlight;
    invalidate();
}

// Disabled wins, then a pressed or hovered state that has a picture, then the highlight. A hovered
// button without picture 2 and with highlight 1 therefore gives 3.
int tblButton::currentPictureIndex() const {
    if (!enabled_) return PIC_DISABLED;
    if (state_ != STATE_NORMAL && images_.count(state_)) return state_;
    return highlight_ ? PIC_HIGHLIGHTED : PIC_NORMAL;
}

ImageItem tblButton::currentPicture() const {
    auto it = images_.find(currentPictureIndex());
    return it == images_.end() ? ImageItem() : it->second;
}

void tblButton::takePictures(ArtLookup lookup, int subType, const int* pictureOfFrame, int frames) {
    const MahjongResource* art = widgetArt();
    if (!art) return;
    for (int frame = 0; frame < frames; ++frame) {
        ImageItem item;
        if ((art->*lookup)(subType, frame, item)) setPicture(pictureOfFrame[frame], item);
    }
}

void tblButton::placeByKind(const ButtonPlace* places, int count, int kind, float depth) {
    if (kind < 0 || kind >= count) return;
    setPosition(places[kind].x, places[kind].y, depth);
}

void tblButton::draw() { addImage(currentPicture()); }

void tblButton::setMouseState(int mouse) {
    if (!enabled_) return;
    const int before = state_;
    switch (mouse) {
        case kEnter: state_ = STATE_HOVERED; break;
        case kLeftDown: state_ = STATE_PRESSED; break;
        case kLeftUp:
            // The state returns to normal before the click action runs, and it is read again
            // afterwards, so onClick must leave the button alive.
            state_ = STATE_NORMAL;
            onClick();
            break;
        case kLeave: state_ = STATE_NORMAL; break;
        default: break;
    }
    if (state_ != before) invalidate();
}

tblAnimationButton& tblAnimationButton::operator=(const tblAnimationButton& other) {
    // Only the base part is assigned; blink_ keeps its own animation, whose keys point to this
    // button.
    tblButton::operator=(other);
    return *this;
}

tblAnimationButton::~tblAnimationButton() {
    if (blink_) blink_->clear(true);
}

tblAnimation* tblAnimationButton::getBlinkAnimation() {
    if (!blink_) {
        blink_.reset(new tblAnimation(320));
        blink_->setLoop(true);
        auto* keys = new tblFlashKeyframes;
        keys->keys = {{0, 0}, {160, 1}, {320, 0}};
        keys->addButton(this);
        blink_->addListener(keys);
    }
    return blink_.get();
}
