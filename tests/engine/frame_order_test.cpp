#include <gtest/gtest.h>

#include <variant>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// Every probe of a room takes every pass in frame 1: its alarm is due, a tap inside the
// frame goes down and up over all of them, they overlap, and a one-image animation at
// speed 1 ends every frame.
Probe::Setup busy(bool collides) {
    return [collides](Probe& p) {
        p.sprite = box;
        p.setImageSpeed(1);
        if (collides) p.collidesWith = {&probeKind};
        p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 1); });
    };
}

TEST(FrameOrder, PassesRunInOrderAndEachVisitsInstancesInCreationOrder) {
    ProbeWorld w("1 down 5 5\n1 up\n");
    Room room{"order", {placed(w.log, "A", 0, 0, busy(true)), placed(w.log, "B", 0, 0, busy(false)),
                        placed(w.log, "C", 0, 0, busy(true))}, {}, noSprite};
    w.world.gotoRoom(room);
    w.run(2);
    const std::vector<std::string> frame1 = {
        "1 A alarm 0",        "1 B alarm 0",        "1 C alarm 0",
        "1 A press",          "1 B press",          "1 C press",
        "1 A held",           "1 B held",           "1 C held",
        "1 A global press",   "1 B global press",   "1 C global press",
        "1 A global release", "1 B global release", "1 C global release",
        "1 A step",           "1 B step",           "1 C step",
        "1 A collision B",    "1 A collision C",    "1 C collision A", "1 C collision B",
        "1 A animation end",  "1 B animation end",  "1 C animation end",
        "1 A draw",           "1 B draw",           "1 C draw",
    };
    EXPECT_EQ(w.log.linesIn(1), frame1);
}

TEST(FrameOrder, DrawsLargerDepthsFirstAndEqualDepthsInCreationOrder) {
    struct Case {
        const char* label;
        double depth;
    };
    const Case cases[] = {{"A", 0}, {"B", 10}, {"C", -5}, {"D", 10}, {"E", 0}, {"F", -5}};
    ProbeWorld w;
    double x = 0;
    for (const Case& c : cases) {
        w.spawn(c.label, x, 0, [&](Probe& p) {
            p.sprite = box;
            p.depth = c.depth;
        });
        x += 100;
    }
    w.run(1);
    EXPECT_EQ(w.log.linesIn(0, {Event::Draw}),
              (std::vector<std::string>{"0 B draw", "0 D draw", "0 A draw", "0 E draw", "0 C draw", "0 F draw"}));
    // The canvas receives the same order: each probe stands 100 pixels right of the one before.
    std::vector<double> drawnAt;
    for (const DrawCommand& command : w.runner.drawn().commands()) drawnAt.push_back(std::get<SpriteDraw>(command).x);
    EXPECT_EQ(drawnAt, (std::vector<double>{100, 300, 0, 400, 200, 500}));
}

// An object of the game that leaves drawing to the runtime.
class Plain : public Instance {
public:
    const ObjectKind& kind() const override { return probeKind; }
};

TEST(FrameOrder, AnInstanceWithoutDrawEventDrawsItsShownSpriteAndImage) {
    ProbeWorld w;
    auto& plain = w.world.create<Plain>(30, 40);
    plain.sprite = strip(6);
    plain.setImageIndex(4);
    plain.imageXscale = -1;
    plain.imageAngle = 90;
    plain.imageBlend = 0x0000FF;
    plain.imageAlpha = 0.5;
    auto& hidden = w.world.create<Plain>(0, 0);
    hidden.sprite = box;
    hidden.visible = false;
    w.run(1);
    ASSERT_EQ(w.runner.drawn().commands().size(), 1u);
    const auto& drawn = std::get<SpriteDraw>(w.runner.drawn().commands()[0]);
    EXPECT_EQ(drawn.sprite, strip(6));
    EXPECT_EQ(drawn.image, 4);
    EXPECT_EQ(drawn.x, 30);
    EXPECT_EQ(drawn.y, 40);
    EXPECT_EQ(drawn.xscale, -1);
    EXPECT_EQ(drawn.angle, 90);
    EXPECT_EQ(drawn.colour, 0x0000FFu);
    EXPECT_EQ(drawn.alpha, 0.5);
}

TEST(FrameOrder, ShowingASpriteOfFewerImagesDrawsTheImageIndexWrapped) {
    ProbeWorld w;
    auto& plain = w.world.create<Plain>(0, 0);
    plain.sprite = strip(6);
    plain.setImageIndex(5);
    plain.sprite = strip(2);  // the index stays 5; image 5 of 2 is image 1
    w.run(1);
    ASSERT_EQ(w.runner.drawn().commands().size(), 1u);
    EXPECT_EQ(std::get<SpriteDraw>(w.runner.drawn().commands()[0]).image, 1);
    EXPECT_EQ(plain.imageIndex(), 5);
}

}  // namespace
}  // namespace engine::test
