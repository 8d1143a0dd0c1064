/*
 * Folds mouse and touch events into one pointer state in view units, which sample() reads. One
 * source holds the pointer at a time: while a finger is tracked the mouse is ignored, and a finger
 * landing while the pointer is down is not taken up.
 */
#include "engine/sdl/pointer_input.hpp"

#include <algorithm>

#include "engine/sdl/display.hpp"

namespace engine {
namespace {

// Both ends are included, so x can equal viewWidth itself.
double clampX(double x) { return std::clamp(x, 0.0, double(viewWidth)); }
double clampY(double y) { return std::clamp(y, 0.0, double(viewHeight)); }

}  // namespace

void PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) letGo();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: letGo(); break;
    default: break;
    }
}

// A press and release that both arrive between two samples would otherwise vanish: pressed at (10,
// 20) and lifted, the first sample gives down at (10, 20), the next gives up. While still held,
// the live state wins, with any later movement.
PointerState PointerInput::sample() {
    const std::optional<PointerState> press = unseenPress_;
    unseenPress_.reset();
    return press && !state_.down ? *press : state_;
}

void PointerInput::press(double x, double y) {
    state_ = {true, clampX(x), clampY(y)};
    unseenPress_ = state_;
}

void PointerInput::move(double x, double y) {
    state_.x = clampX(x);
    state_.y = clampY(y);
}

void PointerInput::release(double x, double y) {
    state_ = {false, clampX(x), clampY(y)};
}

// A lift where the pointer is, so the game sees the release; a press no step has
// seen yet is kept and still counts once.
void PointerInput::letGo() {
    finger_.reset();
    if (state_.down) release(state_.x, state_.y);
}

void PointerInput::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // SDL can also report a touch as mouse events under this id; handleFinger() already covers
        // those.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_)
            move(event.motion.x, event.motion.y);
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || finger_) return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        press(button.x, button.y);
    else if (state_.down)  // with nothing down, it ends a press already let go
        release(button.x, button.y);
}

void PointerInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives touch positions as fractions of the window, so 0.5 becomes half of viewWidth.
    const double x = touch.x * viewWidth, y = touch.y * viewHeight;
    if (event.type == SDL_FINGERDOWN) {
        if (finger_ || state_.down) return;
        finger_ = touch.fingerId;
        press(x, y);
        return;
    }
    // After letGo() finger_ is empty and equals no id, so that finger's remaining events are
    // dropped.
    if (finger_ != touch.fingerId) return;
    if (event.type == SDL_FINGERMOTION) {
        move(x, y);
    } else {
        finger_.reset();
        release(x, y);
    }
}

}  // namespace engine
