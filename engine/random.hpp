#pragma once
#include <cstdint>
#include <initializer_list>

namespace engine {

// The one random source. A master generator, seeded once per run, hands out the
// seeds for every re-seeding, so a fixed master seed replays a whole game.
class Random {
public:
    explicit Random(std::uint64_t masterSeed);

    void randomize();                                        // a fresh seed from the master
    std::int64_t wholeInRange(std::int64_t low, std::int64_t high);  // low..high, both included, either order
    double realInRange(double low, double high);            // low up to, not including, high
    template <class T>
    T choose(std::initializer_list<T> values) {
        auto index = wholeInRange(0, static_cast<std::int64_t>(values.size()) - 1);
        return values.begin()[index];
    }
    std::uint64_t next();

    static std::uint64_t freshSeed();                        // from the clock, for normal play

private:
    std::uint64_t master_;
    std::uint64_t state_[4];
    void seed(std::uint64_t s);
};

}  // namespace engine
