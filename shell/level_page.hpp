#pragma once
#include <cstdint>

#include "common/game_object.hpp"
#include "common/sprites.hpp"

namespace game {

// What tells the two level-select pages apart.
struct PageLayout {
    int page;        // the value of `next` that names the page
    int firstLevel;  // the level in the page's first cell
    int lastLevel;   // the level in its last cell
    Sprite picture;
};

// The star image that the level select shows for level d with best score b:
// image 0 from the level's target on, 1 from 1500 + 500 d, 2 from 1500 + 750 d;
// -1 (no star) below the target.
int levelStarImage(int d, std::int64_t b);

// A page of twenty levels in 4 columns and 5 rows: it makes a level button for each
// of its levels up to the one after the highest completed, and draws its picture
// with the stars of the completed levels.
class LevelPage : public GameObject {
public:
    LevelPage(Game& owner, const PageLayout& layout) : GameObject(owner), layout_(layout) {}

    void onCreate() override;
    void onStep() override;
    void onDraw(engine::Canvas& canvas) override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int c = 1;                  // the level of the next button to make
    double xx = 145, yy = 265;  // where that button goes
    double xxx = 145, yyy = 205;
    int d = 1;                  // the level whose star the draw comes to next

protected:
    // Runs after the page's buttons in every step.
    virtual void afterButtons() {}
    void makeButton();

private:
    bool endIfTurned();
    void drawStars(engine::Canvas& canvas);

    const PageLayout& layout_;
};

}  // namespace game
