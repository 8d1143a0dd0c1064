#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/headless_runner.hpp"
#include "engine/instance.hpp"
#include "engine/room.hpp"
#include "engine/world.hpp"

// Probe objects: tiny instances that write every event they receive into a shared
// log as "<frame> <label> <event>", so a test reads like the timeline it checks.
namespace engine::test {

// The test sprites, indexed by SpriteId: strip(n) is a 10x10 image strip of n images
// (n = 1..12) with its origin and mask at the top-left; ring is 20x20 with its origin
// in the middle and a 10x10 mask around it.
SpriteId strip(int images);
inline constexpr SpriteId box = 1;  // strip(1)
inline constexpr SpriteId ring = 13;
const SpriteTable& testSprites();
const SoundTable& noSounds();

inline const ObjectKind probeKind{"probe"};
inline const ObjectKind blockerKind{"blocker"};
inline const ObjectKind controlKind{"control"};

enum class Event {
    Create, Destroy, Alarm, Press, Held, GlobalPress, GlobalRelease, Step, Collision, AnimationEnd, Draw, Note
};

// The name a probe logs the event under: "alarm", "global press", ...
std::string eventName(Event event);

struct LogEntry {
    std::uint64_t frame;
    Pass pass;
    Event event;
    std::string label;
    std::string what;  // the event's name and detail: "alarm 2", "collision B"
    std::string line() const { return std::to_string(frame) + " " + label + " " + what; }
    bool operator==(const LogEntry&) const = default;
};

class Log {
public:
    void add(LogEntry entry) { entries_.push_back(std::move(entry)); }
    const std::vector<LogEntry>& entries() const { return entries_; }
    // The lines of the given events (all events when none are given), in order.
    std::vector<std::string> lines(std::initializer_list<Event> only = {}) const;
    std::vector<std::string> linesIn(std::uint64_t frame, std::initializer_list<Event> only = {}) const;
    std::vector<std::string> linesOf(std::string_view label, std::initializer_list<Event> only = {}) const;

private:
    std::vector<LogEntry> entries_;
};

// Where two timelines part: "" when they are equal, otherwise the first line that
// differs with its neighbours (long timelines print badly whole).
std::string firstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected);

class Probe : public Instance {
public:
    using Hook = std::function<void(Probe&)>;
    // Runs in the constructor, before the create event, to set fields and hooks.
    using Setup = std::function<void(Probe&)>;

    Probe(Log& log, std::string label, const Setup& setup = {});

    // Adds a hook to run once the event has been logged, after those added before it.
    Probe& on(Event event, Hook hook);
    void note(const std::string& what) { record(Event::Note, what); }
    const std::string& label() const { return label_; }
    // The other instance of the collision being handled.
    Instance& partner() const { return *partner_; }

    const ObjectKind* objectKind = &probeKind;
    std::vector<const ObjectKind*> collidesWith;

    const ObjectKind& kind() const override { return *objectKind; }
    void onCreate() override { record(Event::Create); }
    void onDestroy() override { record(Event::Destroy); }
    void onAlarm(int alarm) override { record(Event::Alarm, std::to_string(alarm)); }
    void onPress() override { record(Event::Press); }
    void onHeld() override { record(Event::Held); }
    void onGlobalPress() override { record(Event::GlobalPress); }
    void onGlobalRelease() override { record(Event::GlobalRelease); }
    void onStep() override { record(Event::Step); }
    std::span<const ObjectKind* const> collisionKinds() const override { return collidesWith; }
    void onCollision(Instance& other) override;
    void onAnimationEnd() override { record(Event::AnimationEnd); }
    void onDraw(Canvas& canvas) override;

private:
    // Logs "<event name> <detail>"; a note logs its detail alone.
    void record(Event event, const std::string& detail = "");

    Log& log_;
    std::string label_;
    std::array<std::vector<Hook>, static_cast<size_t>(Event::Note) + 1> hooks_{};
    Instance* partner_ = nullptr;
};

Probe& spawn(World& world, Log& log, std::string label, double x, double y, const Probe::Setup& setup = {});
Room::Placement placed(Log& log, std::string label, double x, double y, Probe::Setup setup = {});

// A world of probes run headless, with the pointer input of a script.
struct ProbeWorld {
    explicit ProbeWorld(std::string_view pointerScript = "", std::uint64_t seed = 7);
    Probe& spawn(std::string label, double x, double y, const Probe::Setup& setup = {});
    std::uint64_t run(std::uint64_t frames, const HeadlessRunner::AfterFrame& afterFrame = {}) {
        return runner.run(frames, afterFrame);
    }

    Log log;
    World world;
    HeadlessRunner runner;
};

}  // namespace engine::test
