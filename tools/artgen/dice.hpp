#pragma once
#include <cstdint>

namespace artgen {

// A small seeded generator (splitmix64) for scattered details: the same seed
// gives the same picture on every machine and standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // 0 <= u < 1
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

}  // namespace artgen
