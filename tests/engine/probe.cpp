/*
 * Implements the logging probe and the small world that the engine tests share. Every event
 * handler ends in record, which first appends a log entry with the world's frame and pass and then
 * runs the hooks a test has added for that event. Tests get their timelines by filtering the log
 * by frame, label or event. The free functions build probes either directly in a world or through
 * a factory that a room calls.
 */
#include "tests/engine/probe.hpp"

#include <algorithm>
#include <utility>

namespace engine::test {
namespace {

std::array<SpriteInfo, 14> makeSprites() {
    std::array<SpriteInfo, 14> sprites{};
    // The index is the image count, so strip(n) can return n itself as the id. Slot 0 would have
    // no images and is given one.
    for (int n = 0; n <= 12; ++n)
        sprites[static_cast<size_t>(n)] = {"strip", -1, std::max(n, 1), 10, 10, 0, 0, {0, 0, 10, 10}};
    sprites[ring] = {"ring", -1, 1, 20, 20, 10, 10, {5, 5, 15, 15}};
    return sprites;
}

// An empty list means no filter, so every entry passes.
bool wanted(const LogEntry& entry, std::initializer_list<Event> only) {
    return only.size() == 0 || std::find(only.begin(), only.end(), entry.event) != only.end();
}

}  // namespace

std::string eventName(Event event) {
    // Indexed by the enum's value, so the names must keep the order of Event, and a new event
    // needs its name at the same place.
    static const char* const names[] = {"create", "destroy", "alarm", "press", "held", "global press",
                                        "global release", "step", "collision", "animation end", "draw", "note"};
    return names[static_cast<size_t>(event)];
}

SpriteId strip(int images) { return images; }

const SpriteTable& testSprites() {
    // Both are static because callers keep references to the table, and the sprites come first
    // because the table is built from them.
    static const std::array<SpriteInfo, 14> sprites = makeSprites();
    static const SpriteTable table(sprites);
    return table;
}

const SoundTable& noSounds() {
    static const SoundTable table({});
    return table;
}

std::vector<std::string> Log::lines(std::initializer_list<Event> only) const {
    std::vector<std::string> out;
    for (const auto& entry : entries_)
        if (wanted(entry, only)) out.push_back(entry.line());
    return out;
}

std::vector<std::string> Log::linesIn(std::uint64_t frame, std::initializer_list<Event> only) const {
    std::vector<std::string> out;
    for (const auto& entry : entries_)
        if (entry.frame == frame && wanted(entry, only)) out.push_back(entry.line());
    return out;
}

std::string firstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    // Given both ends, mismatch stops at the end of the shorter list, so timelines of unequal
    // length are compared without reading past either.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end()) return "";
    const auto around = [](const std::vector<std::string>& lines, std::vector<std::string>::const_iterator at) {
        std::string out;
        // Starts up to two lines before the difference, but never before the first line: a
        // difference at index 1 starts at index 0.
        for (auto line = at - std::min<std::ptrdiff_t>(at - lines.begin(), 2); line != lines.end() && line < at + 3;
             ++line)
            out += (line == at ? "  > " : "    ") + *line + "\n";
        // Nothing is collected only when the list has no lines at all. One that merely ended early
        // shows its last lines without a marker.
        return out.empty() ? "    (end)\n" : out;
    };
    // The reported position counts from 0.
    return "line " + std::to_string(a - actual.begin()) + " differs; actual:\n" + around(actual, a) +
           "expected:\n" + around(expected, e);
}

std::vector<std::string> Log::linesOf(std::string_view label, std::initializer_list<Event> only) const {
    std::vector<std::string> out;
    for (const auto& entry : entries_)
        if (entry.label == label && wanted(entry, only)) out.push_back(entry.line());
    return out;
}

Probe::Probe(Log& log, std::string label, const Setup& setup) : log_(log), label_(std::move(label)) {
    // Calling an empty function would throw, hence the test. By now the members have their
    // defaults, so a setup can replace the kind or add hooks.
    if (setup) setup(*this);
}

Probe& Probe::on(Event event, Hook hook) {
    hooks_[static_cast<size_t>(event)].push_back(std::move(hook));
    return *this;
}

void Probe::onCollision(Instance& other) {
    // Set before recording, because the hooks run inside record and may ask for the partner. It is
    // cleared afterwards, so partner() is valid only within a collision hook.
    partner_ = &other;
    const auto* probe = dynamic_cast<const Probe*>(&other);
    record(Event::Collision, probe ? probe->label() : std::string("?"));
    partner_ = nullptr;
}

void Probe::onDraw(Canvas& canvas) {
    record(Event::Draw);
    // The hooks have run by now, so a sprite or position changed in a draw hook shows in this same
    // drawing.
    drawSelf(canvas);
}

void Probe::record(Event event, const std::string& detail) {
    const std::string what = event == Event::Note ? detail
                             : detail.empty()     ? eventName(event)
                                                  : eventName(event) + " " + detail;
    // Logged before the hooks run, so whatever a hook causes, such as another probe's destroy,
    // appears below the event that caused it.
    log_.add({world().frame(), world().pass(), event, label_, what});
    // A hook must not add another hook for the event it is running under: that could move the
    // vector being walked here.
    for (const Hook& hook : hooks_[static_cast<size_t>(event)]) hook(*this);
}

Probe& spawn(World& world, Log& log, std::string label, double x, double y, const Probe::Setup& setup) {
    return world.create<Probe>(x, y, log, std::move(label), setup);
}

Room::Placement placed(Log& log, std::string label, double x, double y, Probe::Setup setup) {
    // The factory keeps its own label and setup and passes them on without moving, so each call
    // can build a fresh probe. The log is held by reference and must outlive the room's use.
    return {[&log, label = std::move(label), setup = std::move(setup)] {
                return std::make_unique<Probe>(log, label, setup);
            },
            x, y};
}

ProbeWorld::ProbeWorld(std::string_view pointerScript, std::uint64_t seed)
    : world(testSprites(), noSounds(), seed), runner(world, PointerScript::parse(pointerScript)) {}

Probe& ProbeWorld::spawn(std::string label, double x, double y, const Probe::Setup& setup) {
    // The qualifier is needed because the member's own name hides the free function.
    return test::spawn(world, log, std::move(label), x, y, setup);
}

}  // namespace engine::test
