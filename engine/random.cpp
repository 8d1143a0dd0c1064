/*
 * Chains two generators: splitmix steps the master seed, and its output is spread by seed() over
 * the four state words that next() advances. Both range draws take their bits from next(), so a
 * replay needs the same calls in the same order.
 */
#include "engine/random.hpp"

#include <chrono>
#include <random>
#include <utility>

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t masterSeed) : master_(masterSeed), state_{} { randomize(); }

void Random::seed(std::uint64_t s) {
    // s is a copy that splitmix advances for each word, so one randomize() moves the master a
    // single step.
    for (auto& word : state_) word = splitmix(s);
}

void Random::randomize() { seed(splitmix(master_)); }

// xoshiro256**: small, fast and the same on every platform, unlike std's distributions.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int64_t Random::wholeInRange(std::int64_t low, std::int64_t high) {
    if (high < low) std::swap(low, high);
    // Returns without drawing, so a one-value range leaves the sequence where it was.
    if (high == low) return low;
    // Unsigned, so that the widest range does not overflow; a span of 0 is all 2^64 values.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<std::int64_t>(next());
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    // For -2..3 the span is 6: a draw of 10 leaves 4, and -2 + 4 gives 2.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % span);
}

double Random::realInRange(double low, double high) {
    // The top 53 bits fill a double's precision exactly, so unit stays below 1.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

std::uint64_t Random::freshSeed() {
    std::random_device device;
    const auto clock = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32) ^ clock;
}

}  // namespace engine
