/*
 * Turns a frame number into changes on scene objects: offsets, visibility, highlights or die
 * pictures. Positions are interpolated between keys, while the other kinds take the value of the
 * nearest key.
 */
#include "scene/Keyframes.h"

#include <cstdlib>
#include <utility>

#include "scene/tblObject.h"
#include "vtl/Log.h"

namespace {

// previous + delta·t / span, the product taken in 32 bits, the rest in
// floating point, truncated toward zero.
int interpolate(int previous, int next, int t, int span) {
    auto product = static_cast<int32_t>(static_cast<int64_t>(next - previous) * t);
    // The sum is truncated, not the quotient: going from 10 to 0 at t 3 of 4 gives 10 - 7.5 = 2.5,
    // so 2.
    return static_cast<int>(previous + static_cast<double>(product) / span);
}

}  // namespace

// Frames before the first key start from a zero offset at frame 0; frames past the last key hold
// its offset.
tblPositionKeyframes::Key tblPositionKeyframes::target(int frame) const {
    int previousFrame = 0;
    Key previous;
    for (const auto& [keyFrame, key] : keys) {
        if (keyFrame <= frame) {
            previousFrame = keyFrame;
            previous = key;
            continue;
        }
        int t = frame - previousFrame;
        int span = keyFrame - previousFrame;
        Key result;
        result.x = interpolate(previous.x, key.x, t, span);
        result.y = interpolate(previous.y, key.y, t, span);
        result.depth = previous.depth + (key.depth - previous.depth) * t / span;
        return result;
    }
    return previous;
}

void tblPositionKeyframes::onFrame(int frame) {
    Key next = target(frame);
    // Keys are offsets from the start but moveBy is relative, so only the difference is applied:
    // 10 last time and 14 now moves by 4.
    for (tblObject* object : objects_)
        object->moveBy(next.x - last_.x, next.y - last_.y, next.depth - last_.depth);
    last_ = next;
}

void tblFlipKeyframes::setKeyframe(int frame, tblObject* object) {
    keys_[frame] = object;
    if (object) object->setVisible(false);
}

void tblFlipKeyframes::onFrame(int frame) {
    // Hidden before the next one is shown, so an object that stays chosen ends up visible.
    if (shown_) shown_->setVisible(false);
    tblObject* next = nearestKey<tblObject*>(keys_, frame, nullptr);
    if (next) next->setVisible(true);
    shown_ = next;
}

void tblFlashKeyframes::onFrame(int frame) {
    uint8_t value = nearestKey<uint8_t>(keys, frame, 0);
    // Setting a highlight marks the button dirty, so equal values are skipped.
    for (HighlightTarget* button : buttons_)
        if (button->getHighlight() != value) button->setHighlight(value);
}

void tblValueKeyframes::makeRollKeyframes() {
    if (step < 1) {
        VTL_LOG(vtl::kLogError) << "Dice roll step " << step << " taken as 1";
        // With a step of 0 the loop below would never reach rollLength.
        step = 1;
    }
    int rolling[15];
    for (int i = 0; i < 15; ++i) rolling[i] = 6 + i;
    // Shuffles the pictures 6 to 20, so neighbouring steps get different ones even when the list
    // starts over.
    for (int i = 1; i < 15; ++i) std::swap(rolling[i], rolling[std::rand() % (i + 1)]);
    int frame = 0;
    if (rollLength > 0) {
        int i = 0;
        do {
            if (i == 15) i = 0;
            keys[frame] = rolling[i];
            frame += step;
            ++i;
        } while (frame < rollLength);
    }
    // Falls on the first step at or past rollLength: step 3 and length 10 roll at 0, 3, 6 and 9
    // and settle at 12.
    keys[frame] = finalValue - 1;
    keys[stopFrame] = finalValue - 1;
}

void tblValueKeyframes::onFrame(int frame) {
    if (keys.empty()) makeRollKeyframes();
    if (target_) target_->setValue(nearestKey<int>(keys, frame, 0));
}
