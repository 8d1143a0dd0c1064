#pragma once
#include <string_view>

#include "common/game_object.hpp"

namespace game {

// The picture of the screen kept while the overlay is open.
inline constexpr std::string_view pauseScreenshot = "pause.png";

// The pause and results overlay. Opened by the pause button or by the level end,
// it freezes every other instance, shows the buttons of its screen (and, at a
// level end, saves a won level and moves `levelp` on), then answers the first
// request flag its buttons set: resume or next level, retry, or back.
class obj_stop final : public Object<obj_stop> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_stop"};
    using Object::Object;

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    void onDraw(engine::Canvas& canvas) override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int levelcheck = 0;  // `levelp` when the overlay opened

private:
    void showAds();
    void showResults();
    void answerPlay();
    void answerExits();
    void answerRestart();
    void prepareRestart();
};

}  // namespace game
