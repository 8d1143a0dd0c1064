/*
 * Checks the random source by drawing from generators with fixed seeds. The sequence tests compare
 * whole runs of draws between generators. The range tests draw often enough for every wanted value
 * to turn up, then compare what was seen with what the range allows.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random.hpp"

namespace engine::test {
namespace {

// Advances the caller's generator by n, so a second call on the same object goes on with the
// sequence and does not repeat it.
std::vector<std::uint64_t> draws(Random& random, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random.next());
    return out;
}

TEST(Random, TheSameMasterSeedGivesTheSameSequence) {
    Random a(42), b(42), other(43);
    const auto first = draws(a, 100);
    EXPECT_EQ(first, draws(b, 100));
    EXPECT_NE(first, draws(other, 100));
}

TEST(Random, RandomizeTakesTheNextSeedFromTheMasterWhateverWasDrawnBefore) {
    Random busy(42), idle(42);
    // Puts busy 17 draws ahead of idle; equal draws after randomize show that the new seed does
    // not depend on them.
    draws(busy, 17);
    busy.randomize();
    idle.randomize();
    EXPECT_EQ(draws(busy, 50), draws(idle, 50));
    Random fresh(42);
    EXPECT_NE(draws(idle, 50), draws(fresh, 50)) << "each randomize gives a new seed";
}

TEST(Random, WholeRangesIncludeBothEndsAndNothingElse) {
    struct Case {
        std::int64_t low, high;
        std::set<std::int64_t> values;
    };
    // {5, 3} gives its ends in reverse and must yield the same values as {3, 5}; {7, 7} is a range
    // of one value.
    const Case cases[] = {
        {3, 5, {3, 4, 5}}, {-2, 1, {-2, -1, 0, 1}}, {7, 7, {7}}, {5, 3, {3, 4, 5}}, {0, 1, {0, 1}},
    };
    Random random(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        std::set<std::int64_t> seen;
        for (int i = 0; i < 400; ++i) seen.insert(random.wholeInRange(c.low, c.high));
        EXPECT_EQ(seen, c.values);
    }
}

TEST(Random, TheWidestWholeRangeDoesNotOverflow) {
    Random random(3);
    std::set<bool> signs;
    // This range holds 2^64 values, a count that does not fit in 64 bits. Both signs must appear
    // among the draws.
    for (int i = 0; i < 64; ++i) signs.insert(random.wholeInRange(INT64_MIN, INT64_MAX) < 0);
    EXPECT_EQ(signs.size(), 2u);
}

TEST(Random, RealRangesIncludeTheLowEndAndExcludeTheHighOne) {
    Random random(5);
    // Both track the distance from the low end and start at the opposite extreme, so the draws
    // pull them apart.
    double least = 1, most = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = random.realInRange(2, 3);
        ASSERT_GE(r, 2);
        ASSERT_LT(r, 3);
        least = std::min(least, r - 2);
        most = std::max(most, r - 2);
    }
    EXPECT_LT(least, 0.01);
    EXPECT_GT(most, 0.99);
    EXPECT_EQ(random.realInRange(4, 4), 4);
}

TEST(Random, ChooseReachesEveryValue) {
    Random random(9);
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.choose({'a', 'b', 'c'}));
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
}

}  // namespace
}  // namespace engine::test
