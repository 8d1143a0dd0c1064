#include "engine/instance.hpp"

#include <cmath>

#include "engine/world.hpp"

namespace engine {

void Instance::destroy() { world_->destroy(*this); }

void Instance::setAlarm(int alarm, int frames) {
    auto& a = alarms_[static_cast<size_t>(alarm)];
    a.left = frames >= 1 ? frames : -1;
    // An alarm set during the alarm pass is not counted down until the next frame.
    a.armedInAlarmPassOf = world_ && world_->pass() == Pass::Alarm ? world_->frame() : UINT64_MAX;
}

void Instance::setImageSpeed(double imagesPerFrame) {
    speedMilli_ = std::llround(imagesPerFrame * 1000.0);
}

bool Instance::advanceAnimation() {
    if (sprite == noSprite || speedMilli_ == 0) return false;
    const std::int64_t length = static_cast<std::int64_t>(world_->sprites()[sprite].imageCount) * 1000;
    indexMilli_ += speedMilli_;
    if (indexMilli_ < length) return false;
    indexMilli_ %= length;
    return true;
}

void Instance::drawSelf(Canvas& canvas) const {
    if (sprite == noSprite) return;
    canvas.drawSprite(sprite, image(), x, y, imageXscale, imageYscale, imageAngle, imageBlend, imageAlpha);
}

Box Instance::maskBox() const {
    const SpriteId id = maskSprite != noSprite ? maskSprite : sprite;
    if (id == noSprite) return {};
    const SpriteInfo& info = world_->sprites()[id];
    return {x - info.originX + info.mask.left, y - info.originY + info.mask.top,
            x - info.originX + info.mask.right, y - info.originY + info.mask.bottom};
}

}  // namespace engine
