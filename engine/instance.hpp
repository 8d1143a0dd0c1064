#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/canvas.hpp"
#include "engine/checked_index.hpp"
#include "engine/fields.hpp"
#include "engine/object_kind.hpp"
#include "engine/sprite_table.hpp"

namespace engine {

class World;

// The passes of one frame, in the order the world runs them. Every pass visits
// the active instances in creation order before the next pass starts.
enum class Pass : std::uint8_t {
    Alarm, Press, Held, GlobalPress, GlobalRelease, Step, Collision, Animation, Draw
};

inline constexpr int alarmCount = 12;
inline constexpr int passCount = 9;

// One instance of an object of the game. Subclasses override the events they
// have. Contract of every event: it may create and destroy instances, set
// alarms, (de)activate and ask for a room change; a destroyed instance gets no
// further event, and a room change takes effect when the event returns.
class Instance {
public:
    virtual ~Instance() = default;
    virtual const ObjectKind& kind() const = 0;

    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onAlarm(int /*alarm*/) {}
    virtual void onPress() {}
    virtual void onHeld() {}
    virtual void onGlobalPress() {}
    virtual void onGlobalRelease() {}
    virtual void onStep() {}
    // Kinds whose overlap with this instance runs onCollision in the collision pass.
    virtual std::span<const ObjectKind* const> collisionKinds() const { return {}; }
    virtual void onCollision(Instance& /*other*/) {}
    virtual void onAnimationEnd() {}
    // Without an override, an instance draws its shown sprite at its position.
    virtual void onDraw(Canvas& canvas) { drawSelf(canvas); }
    // The instance's own fields, for the trace (the engine's own state is listed by the world).
    virtual void describeFields(FieldVisitor& /*visitor*/) {}

    bool is(const ObjectKind& k) const { return kind().isA(k); }
    World& world() const { return *world_; }
    void destroy();
    bool alive() const { return alive_; }
    bool active() const { return active_; }
    std::uint64_t serial() const { return serial_; }

    // Alarms: set to n >= 1 in frame t, the alarm event runs once in the alarm
    // pass of frame t + n; set to 0 or below, the alarm is off. An alarm number
    // outside 0 to alarmCount - 1 is asserted (checked_index.hpp): setting it does
    // nothing, and it reads as off (-1).
    void setAlarm(int alarm, int frames);
    int alarm(int alarm) const {
        return indexInRange(alarm, alarmCount) ? alarms_[static_cast<size_t>(alarm)].left : -1;
    }

    // Animation, counted in whole fractions of an image: every thousandth and every 1/n up
    // to n = 16 is exact, so 0.2 or 1/3 images a frame give whole frames per image. Passing
    // the last image (or the first, at a negative speed) wraps and ends the animation.
    void setImageSpeed(double imagesPerFrame);
    double imageSpeed() const { return static_cast<double>(speed_) / imageUnits; }
    void setImageIndex(int image) { index_ = static_cast<std::int64_t>(image) * imageUnits; }
    double imageIndex() const { return static_cast<double>(index_) / imageUnits; }
    int image() const { return static_cast<int>(index_ / imageUnits); }

    // Draws the shown sprite; an image index past its last image wraps, as after a
    // change to a sprite of fewer images.
    void drawSelf(Canvas& canvas) const;
    Box maskBox() const;  // the mask in room coordinates; empty without a sprite

    double x = 0, y = 0;
    SpriteId sprite = noSprite;      // the sprite shown; setting it keeps the image index
    SpriteId maskSprite = noSprite;  // the sprite whose mask is used, when not the shown one
    double depth = 0;                // larger depths are drawn first
    bool visible = true;
    double imageXscale = 1, imageYscale = 1, imageAngle = 0, imageAlpha = 1;
    Rgb imageBlend = white;

private:
    friend class World;
    struct Alarm {
        int left = -1;
        std::uint64_t armedInAlarmPassOf = UINT64_MAX;  // frame whose alarm pass set it
    };
    static constexpr std::int64_t imageUnits = 18'018'000;  // 2^4 * 3^2 * 5^3 * 7 * 11 * 13
    // Advances the animation by one frame; true when its animation-end event is due, or
    // still owed from the frame it was frozen in.
    bool advanceAnimation();

    World* world_ = nullptr;
    std::uint64_t serial_ = 0;
    bool alive_ = true;
    bool active_ = true;
    std::int64_t joined_ = -1;  // the world's tick of the pass it was made or activated in
    std::array<Alarm, alarmCount> alarms_{};
    std::int64_t index_ = 0;
    std::int64_t speed_ = 0;
    bool animationEndOwed_ = false;
};

}  // namespace engine
