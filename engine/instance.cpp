/*
 * Holds the parts of an instance that need the world: destruction, alarms, animation, drawing and
 * its mask box. Sprite data is looked up in the world's table by id on each use.
 */
#include "engine/instance.hpp"

#include <cmath>

#include "engine/world.hpp"

namespace engine {

namespace {

// Brings negative values into range as well: with length 4, -1 gives 3 and 5 gives 1. The length
// must not be zero.
std::int64_t wrapped(std::int64_t value, std::int64_t length) { return (value % length + length) % length; }

}  // namespace

void Instance::destroy() { world_->destroy(*this); }

void Instance::setAlarm(int alarm, int frames) {
    if (!indexInRange(alarm, alarmCount)) return;
    auto& a = alarms_[static_cast<size_t>(alarm)];
    a.left = frames >= 1 ? frames : -1;
    // An alarm set during the alarm pass is not counted down until the next frame.
    a.armedInAlarmPassOf = world_ && world_->pass() == Pass::Alarm ? world_->frame() : UINT64_MAX;
}

void Instance::setImageSpeed(double imagesPerFrame) {
    speed_ = std::llround(imagesPerFrame * static_cast<double>(imageUnits));
}

bool Instance::advanceAnimation() {
    // With no sprite or no speed the index stays put, yet an end raised earlier is still reported.
    if (sprite == noSprite || speed_ == 0) return animationEndOwed_;
    const std::int64_t length = world_->sprites()[sprite].imageCount * imageUnits;
    index_ += speed_;
    // With 4 images, 3.5 plus a speed of 1 wraps to 0.5, and 0.5 minus 1 wraps to 3.5; both raise
    // the end.
    if (index_ < 0 || index_ >= length) {
        index_ = wrapped(index_, length);
        animationEndOwed_ = true;
    }
    return animationEndOwed_;
}

void Instance::drawSelf(Canvas& canvas) const {
    if (sprite == noSprite) return;
    const int shown = static_cast<int>(wrapped(image(), world_->sprites()[sprite].imageCount));
    canvas.drawSprite(sprite, shown, x, y, imageXscale, imageYscale, imageAngle, imageBlend, imageAlpha);
}

Box Instance::maskBox() const {
    const SpriteId id = maskSprite != noSprite ? maskSprite : sprite;
    if (id == noSprite) return {};
    const SpriteInfo& info = world_->sprites()[id];
    // With x 100, an origin of 16 and a mask left of 2, the left edge is 86.
    return {x - info.originX + info.mask.left, y - info.originY + info.mask.top,
            x - info.originX + info.mask.right, y - info.originY + info.mask.bottom};
}

}  // namespace engine
