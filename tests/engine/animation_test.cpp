#include <gtest/gtest.h>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// The frames in which the animation of a probe made before frame 0 ends, over `frames` frames.
std::vector<std::uint64_t> endsOf(SpriteId sprite, double speed, int frames) {
    ProbeWorld w;
    w.spawn("T", 0, 0, [&](Probe& p) {
        p.sprite = sprite;
        p.setImageSpeed(speed);
    });
    w.run(frames);
    std::vector<std::uint64_t> ends;
    for (const auto& entry : w.log.entries())
        if (entry.event == Event::AnimationEnd) ends.push_back(entry.frame);
    return ends;
}

TEST(Animation, NImagesAtSpeedOneFifthEndAfterExactlyFiveNPasses) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(std::to_string(n) + " images");
        const auto passes = static_cast<std::uint64_t>(5 * n);
        // The animation pass of frame f is the (f + 1)th.
        EXPECT_EQ(endsOf(strip(n), 0.2, 2 * 5 * n), (std::vector<std::uint64_t>{passes - 1, 2 * passes - 1}));
    }
}

TEST(Animation, EverySpeedOfWholeFramesPerImageIsExact) {
    struct Case {
        double speed;
        int images;
        std::vector<std::uint64_t> ends;
    };
    const Case cases[] = {
        {1, 1, {0, 1, 2}},
        {0.5, 3, {5, 11}},
        {0.25, 2, {7, 15}},
        {0.1, 1, {9, 19}},
        {1.0 / 3, 2, {5, 11}},
        {1.0 / 7, 1, {6, 13}},
        {0.125, 1, {7, 15}},
        {2, 4, {1, 3, 5}},
        {0, 3, {}},
        {-0.5, 2, {0, 4}},  // backwards from image 0: it passes the first image at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", " + std::to_string(c.images) + " images");
        const auto ends = endsOf(strip(c.images), c.speed, static_cast<int>(c.ends.empty() ? 20 : c.ends.back() + 1));
        EXPECT_EQ(ends, c.ends);
    }
}

TEST(Animation, ShowingAnotherSpriteKeepsTheImageIndex) {
    ProbeWorld w;
    auto& t = w.spawn("T", 0, 0, [](Probe& p) {
        p.sprite = strip(6);
        p.setImageSpeed(0.5);
    });
    w.run(5);  // index 2.5
    t.sprite = strip(3);
    EXPECT_EQ(t.imageIndex(), 2.5);
    EXPECT_EQ(t.image(), 2);
    w.run(1);  // 3.0 passes the last of three images
    EXPECT_EQ(t.imageIndex(), 0);
    EXPECT_EQ(w.log.lines({Event::AnimationEnd}), std::vector<std::string>{"5 T animation end"});
}

}  // namespace
}  // namespace engine::test
