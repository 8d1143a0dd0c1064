/*
 * Times World::runFrame on a fixed population built once before the timed loop, so alarms,
 * animations and angles carry on from one iteration to the next. Pieces and blockers supply the
 * collision work, tickers the alarm and step work, and the drawing goes into a DrawList that is
 * emptied before each frame.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/draw_list.hpp"
#include "engine/world.hpp"

// The engine's own cost per frame for a board-sized room: 49 pieces that check three
// blockers for collisions, and 68 busy instances with alarms and animations, all drawn.
namespace {

using namespace engine;

// Objects pick a sprite by its index here, 0 for pieces and blockers and 1 for tickers, so the
// order matters.
constexpr std::array<SpriteInfo, 2> sprites = {{
    {"piece", -1, 6, 90, 90, 45, 45, {5, 5, 85, 85}},
    {"spark", -1, 8, 32, 32, 16, 16, {0, 0, 32, 32}},
}};
const ObjectKind pieceKind{"piece"};
const ObjectKind blockerKind{"blocker"};
const ObjectKind tickerKind{"ticker"};

class Piece : public Instance {
public:
    const ObjectKind& kind() const override { return pieceKind; }
    void onCreate() override {
        sprite = 0;
        setImageSpeed(0.2);
    }
    std::span<const ObjectKind* const> collisionKinds() const override { return partners; }
    void onCollision(Instance&) override { ++hits; }
    int hits = 0;

private:
    static constexpr std::array<const ObjectKind*, 1> partners = {&blockerKind};
};

class Blocker : public Instance {
public:
    const ObjectKind& kind() const override { return blockerKind; }
    void onCreate() override { sprite = 0; }
};

// Three alarms of different periods that re-arm themselves, a looping animation and a step.
class Ticker : public Instance {
public:
    const ObjectKind& kind() const override { return tickerKind; }
    void onCreate() override {
        sprite = 1;
        setImageSpeed(0.25);
        for (int a = 0; a < 3; ++a) setAlarm(a, periods[static_cast<size_t>(a)]);
    }
    // Setting the alarm again from its own event keeps it going; alarm numbers 0 to 2 double as
    // indexes into periods.
    void onAlarm(int alarm) override { setAlarm(alarm, periods[static_cast<size_t>(alarm)]); }
    void onStep() override { imageAngle += 1; }

private:
    static constexpr std::array<int, 3> periods = {3, 7, 30};
};

void BM_FrameOf120Instances(benchmark::State& state) {
    const SpriteTable spriteTable(sprites);
    const SoundTable sounds({});
    World world(spriteTable, sounds, 1);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column) world.create<Piece>(45 + column * 90, 300 + row * 90);
    // Blocker b lands exactly on the piece at row b, column 2b, for example b = 1 at (225, 390),
    // so there are overlaps to find from the start.
    for (int b = 0; b < 3; ++b) world.create<Blocker>(45 + b * 180, 300 + b * 90);
    for (int t = 0; t < 68; ++t) world.create<Ticker>(t * 10, 100);
    DrawList canvas;
    const PointerState pointer{};
    for (auto _ : state) {
        canvas.clear();
        world.runFrame(pointer, canvas);
        benchmark::DoNotOptimize(canvas.commands().data());
    }
    // 49 + 3 + 68 from the loops above, written by hand, so it has to change with them.
    state.counters["instances"] = 120;
    state.counters["draws"] = static_cast<double>(canvas.commands().size());
}
BENCHMARK(BM_FrameOf120Instances);

}  // namespace

BENCHMARK_MAIN();
