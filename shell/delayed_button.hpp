#pragma once
#include "common/game_object.hpp"
#include "common/sounds.hpp"

namespace game {

// Where a delayed button's sound starts within its press: before it shows itself
// pressed, or after it has armed its act.
enum class PressSound { first, last };

// What sets one delayed button apart, besides its act.
struct DelayedPress {
    Sound sound;
    PressSound soundAt;
    int frames;  // from the last press to the act
};

// A button that shows its image 1 when pressed and acts a number of frames after
// the last press, through alarm 0: a press before then starts the count again. The
// alarm shows image 0 again, then acts.
template <class Base>
class DelayedButton : public Base {
public:
    using Base::Base;
    void onAlarm(int) final {
        this->setImageIndex(0);
        act();
    }

protected:
    void press(const DelayedPress& how) {
        if (how.soundAt == PressSound::first) this->audio().play(how.sound);
        this->setImageIndex(1);
        this->setAlarm(0, how.frames);
        if (how.soundAt == PressSound::last) this->audio().play(how.sound);
    }
    virtual void act() = 0;
};

}  // namespace game
