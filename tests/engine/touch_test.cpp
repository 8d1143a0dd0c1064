/*
 * Plays scripted touches on small worlds and compares the logged touch events, order included. A
 * script line gives a frame, an action and, for a down or a move, a point. Press and held go to
 * the instance under the point, the global events to every instance. Within a frame the order is
 * press, held, global press, global release.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// Filters the log down to touch. At namespace scope the list's backing array lasts as long as the
// list, so any test may use it.
const std::initializer_list<Event> touchEvents = {Event::Press, Event::Held, Event::GlobalPress,
                                                  Event::GlobalRelease};

// A at x 0..10 and its neighbour B at 10..20 take touch; C stands far away.
ProbeWorld& neighbours(ProbeWorld& w) {
    for (const auto& [label, x] : {std::pair{"A", 0.0}, std::pair{"B", 10.0}, std::pair{"C", 100.0}})
        w.spawn(label, x, 0, [](Probe& p) { p.sprite = box; });
    return w;
}

TEST(Touch, HeldOverAMaskSlidOntoTheNeighbourAndReleased) {
    ProbeWorld w(R"(
        1 down 5 5     # on A
        3 move 15 5    # slid onto B
        5 up
    )");
    neighbours(w).run(7);
    // Sliding onto B gives it held but no press, since the touch began on A. In frame 5 the touch
    // is already up, so nobody gets held there.
    EXPECT_EQ(w.log.lines(touchEvents), (std::vector<std::string>{
                                            "1 A press", "1 A held", "1 A global press", "1 B global press",
                                            "1 C global press", "2 A held", "3 B held", "4 B held",
                                            "5 A global release", "5 B global release", "5 C global release",
                                        }));
}

TEST(Touch, ATapInsideOneFrameIsPressedHeldAndReleasedInIt) {
    // In the second script an earlier touch on an empty spot lifts in frame 2 before the new one
    // lands. Release then press must log the same four events for A as press then release.
    for (const char* script : {"2 down 5 5\n2 up\n", "1 down 50 50\n2 up\n2 down 5 5\n3 up\n"}) {
        SCOPED_TRACE(script);
        ProbeWorld w(script);
        neighbours(w).run(4);
        std::vector<std::string> aInFrame2;
        for (const auto& line : w.log.linesIn(2, touchEvents))
            if (line.starts_with("2 A")) aInFrame2.push_back(line);
        EXPECT_EQ(aInFrame2,
                  (std::vector<std::string>{"2 A press", "2 A held", "2 A global press", "2 A global release"}));
    }
}

TEST(Touch, GlobalReleaseReachesAnInstanceMadeInTheHeldPassOfThatFrame) {
    ProbeWorld w("2 down 5 5\n2 up\n");
    w.spawn("A", 0, 0, [&](Probe& p) {
        p.sprite = box;
        // N appears after the press and held passes have begun but before the global ones, so it
        // gets both global events of the same frame.
        p.on(Event::Held, [&](Probe& self) { spawn(self.world(), w.log, "N", 0, 0); });
    });
    w.run(3);
    EXPECT_EQ(w.log.lines(touchEvents), (std::vector<std::string>{"2 A press", "2 A held", "2 A global press",
                                                                   "2 N global press", "2 A global release",
                                                                   "2 N global release"}));
}

TEST(Touch, ThePointHitsTheMaskInRoomCoordinatesRightAndBottomEdgesExcluded) {
    // The ring at (50, 50) has its origin in its middle and a 10x10 mask around it: 45..55.
    struct Case {
        double x, y;
        bool hits;
    };
    // The mask is half open on both axes: 45 and 54.9 are inside, 55 and 44.9 outside.
    const Case cases[] = {{45, 45, true}, {54.9, 54.9, true}, {50, 50, true}, {55, 50, false},
                          {50, 55, false}, {44.9, 50, false}, {40, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        ProbeWorld w("0 down " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        w.spawn("R", 50, 50, [](Probe& p) { p.sprite = ring; });
        w.run(1);
        EXPECT_EQ(w.log.lines({Event::Press}),
                  c.hits ? std::vector<std::string>{"0 R press"} : std::vector<std::string>{});
    }
}

TEST(Touch, TheMaskSpriteStandsInForTheShownOne) {
    ProbeWorld w("0 down 12 12\n");
    w.spawn("R", 10, 10, [](Probe& p) {
        p.sprite = box;       // would cover 10..20
        p.maskSprite = ring;  // covers 5..15 around the origin
    });
    w.run(1);
    EXPECT_EQ(w.log.lines({Event::Press}), std::vector<std::string>{"0 R press"});
}

}  // namespace
}  // namespace engine::test
