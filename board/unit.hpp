#pragma once
#include <array>

#include "common/game_object.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"

namespace game {

// What differs between the seven unit objects.
struct UnitKindInfo {
    Sprite resting;
    int vanishNumber;  // the number its vanish sprite is picked by
    Sound vanishSound;
    bool burstsWhenDestroyed;  // obj_fire makes its particle burst at every destruction
};

// A unit: one piece on the board. The seven unit objects share every field and
// every event; they differ only by their UnitKindInfo.
class Unit : public GameObject {
public:
    static constexpr engine::ObjectKind objectKind{"unit"};

    Unit(Game& owner, const UnitKindInfo& info) : GameObject(owner), info_(info) {}

    void onCreate() override;
    void onStep() override;
    void onAlarm(int alarm) override;
    void onHeld() override;
    void onGlobalRelease() override;
    std::span<const engine::ObjectKind* const> collisionKinds() const override;
    void onCollision(engine::Instance& blast) override;
    void onAnimationEnd() override;
    void onDestroy() override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int unitid = 0, uv = 0, uh = 0, powerup = 0, ides = 0, destroy = 0;
    int checkon = 1, movestep = 0;
    double yy = 0;
    int firt = 0, second = 0, move = 0, unit = 0, uvn = 0, uhn = 0;
    double xb = 0, yb = 0, xm = 0, ym = 0;
    int movecheck = 1, icheck = 0, movedai = 0, checkok = 0;
    double ims = 0.2;
    int spr = 0;
    int uvcm = 0, uhcm = 0;

private:
    // The ten sections of the step, in the order they run.
    void reshuffleDissolve();      // 1
    void firstSwapMove();          // 2
    void secondSwapMove();         // 3
    void swapArrival();            // 4
    void landing();                // 5
    void fall();                   // 6
    void matchMarking();           // 7
    void scanArming();             // 8
    void selectionReset();         // 9
    void cycleNotice();            // 10

    void swapCheck();              // alarm 0
    void moveScan();               // alarm 1
    void stepTo(double targetX, double targetY);
    engine::SpriteId vanishSprite() const;  // the sprite whose number is spr
    bool anyOtherUnitFalling() const;

    const UnitKindInfo& info_;
};

}  // namespace game
