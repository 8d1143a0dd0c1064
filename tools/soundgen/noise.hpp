#pragma once
#include <cstdint>

namespace soundgen {

// White noise from xorshift32: the same sequence on every machine and library,
// which <random>'s distributions do not promise, so the files come out the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

    double next() {  // uniform in [-1, 1]
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

}  // namespace soundgen
