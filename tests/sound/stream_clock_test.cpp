#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "engine/audio/stream_clock.hpp"
#include "engine/audio/wav_file.hpp"

namespace engine::test {
namespace {

using engine::StreamClock;
using Time = StreamClock::Time;
using namespace std::chrono_literals;

constexpr std::size_t bufferFrames = 512;
constexpr double lookAhead = 0.05;  // s: where commands land, past the callback asking

// A device whose stream really runs at `speed` times its nominal rate and whose
// callbacks are woken up to `lateBy` seconds late (each one afresh: the device
// still plays on its own clock).
struct Device {
    const char* name;
    double speed = 1;
    double lateBy = 0;
    int stallAt = -1;          // the callback before which the device halts for a second
    int oneLateAt = -1;        // the callback woken 30 ms late, the others on time
    double settled = 2;        // s after which the estimate must hold
    double tolerance = 1.0;    // frames, either way, from the truth
};

const Device devices[] = {
    {"OnTime", 1, 0, -1, -1, 0, 1},
    {"JitteredCallbacks", 1, 0.004, -1, -1, 3, 33},
    {"FastDevice", 1.04, 0, -1, -1, 3, 22},
    {"FastAndJittered", 1.04, 0.004, -1, -1, 3, 33},
    {"AStall", 1, 0, 400, -1, 0, 1},
    {"OneVeryLateCallback", 1, 0, -1, 400, 0, 22},
};

class StreamClockTest : public testing::TestWithParam<Device> {};

// Where the stream really is at `t`, against where the clock says it is:
// the spread of the difference is the latency's jitter.
TEST_P(StreamClockTest, FollowsWhereTheStreamIs) {
    const Device d = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> late(0, d.lateBy);
    const double period = bufferFrames / (engine::wavRate * d.speed);
    const Time origin = Time{} + 50s;
    const auto time = [&](double seconds) {
        return origin + std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    };
    StreamClock clock(engine::wavRate);
    double halted = 0, lowest = 1e9, highest = -1e9, sum = 0;
    int counted = 0;
    for (int k = 0; k < 800; ++k) {
        if (k == d.stallAt) halted = 1.0;
        const double due = halted + k * period;  // when the device wants buffer k
        clock.callbackRan(time(due + late(random) + (k == d.oneLateAt ? 0.03 : 0)), bufferFrames);
        ASSERT_EQ(clock.firstFrame(), static_cast<std::int64_t>(k * bufferFrames)) << "frames are counted, not guessed";
        const double then = due + lookAhead;
        const double truth = (then - halted) / period * bufferFrames;
        const double error = static_cast<double>(clock.frameAt(time(then))) - truth;
        if (due < d.settled) continue;
        lowest = std::min(lowest, error);
        highest = std::max(highest, error);
        sum += error;
        ++counted;
    }
    // Late wake-ups only ever delay: their mean is a constant offset, which
    // does not matter; what the estimate must not do is move with them.
    const double offset = -d.lateBy / 2 * engine::wavRate;
    EXPECT_NEAR(sum / counted, offset, d.tolerance);
    EXPECT_GE(lowest, offset - d.tolerance);
    EXPECT_LE(highest, offset + d.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Devices, StreamClockTest, testing::ValuesIn(devices),
                         [](const testing::TestParamInfo<Device>& p) { return std::string(p.param.name); });

}  // namespace

}  // namespace engine::test
