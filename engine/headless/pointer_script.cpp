/*
 * Turns script text into a time-ordered list of pointer events and answers what the pointer does
 * in a given frame. Parsing cuts the text into lines and words, checks each line's form, then
 * appends the event, where its order and its fit with the pointer's current state are checked.
 * Appending also stores the resulting state beside each event, so later queries are binary
 * searches and nothing is replayed.
 */
#include "engine/headless/pointer_script.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

// The returned views point into the line's own text, which must outlive them. A carriage return
// counts as a blank, so lines ending in CR LF split the same way.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return out;
        // When the last word runs to the end of the line the search gives npos, which is cut to
        // the line's length.
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        out.push_back(line.substr(at, end - at));
        at = end;
    }
}

template <class Number>
bool parseNumber(std::string_view word, Number& out) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, out);
    // The whole word must be used up: "12" passes, but "12x" stops at the x and is refused.
    return result.ec == std::errc{} && result.ptr == end;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<PointerAction> actionNamed(std::string_view word) {
    if (word == "down") return PointerAction::Down;
    if (word == "move") return PointerAction::Move;
    if (word == "up") return PointerAction::Up;
    return std::nullopt;
}

// Needs at least one word in w; parse skips empty lines before calling it.
PointerEvent parseLine(const std::vector<std::string_view>& w, int line) {
    PointerEvent event;
    if (!parseNumber(w[0], event.frame))
        throw PointerScriptError(line, "the frame must be a whole number >= 0, not " + quoted(w[0]));
    const auto action = w.size() < 2 ? std::nullopt : actionNamed(w[1]);
    if (!action) throw PointerScriptError(line, "expected down, move or up after the frame");
    event.action = *action;
    const bool up = event.action == PointerAction::Up;
    // The word count is settled before w[2] and w[3] are read, so a short line gives an error and
    // not an out-of-range access.
    if (w.size() != (up ? 2u : 4u))
        throw PointerScriptError(line, up ? "expected '<frame> up'"
                                          : "expected '<frame> " + std::string(w[1]) + " <x> <y>'");
    if (!up && !(parseNumber(w[2], event.x) && parseNumber(w[3], event.y)))
        throw PointerScriptError(line, "x and y must be numbers, not " + quoted(w[2]) + " " + quoted(w[3]));
    return event;
}

}  // namespace

PointerScriptError::PointerScriptError(int line, const std::string& message)
    : std::runtime_error("pointer script line " + std::to_string(line) + ": " + message), line_(line) {}

PointerScript PointerScript::parse(std::string_view text) {
    PointerScript script;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const size_t newline = std::min(text.find('\n'), text.size());
        // The first # may lie on a later line; taking the nearer of it and the newline keeps this
        // line whole.
        const std::string_view content = text.substr(0, std::min(text.find('#'), newline));
        // Steps over the newline too, except on a last line without one, where nothing is left to
        // step over.
        text.remove_prefix(std::min(newline + 1, text.size()));
        const auto w = words(content);
        if (!w.empty()) script.append(parseLine(w, line), line);
    }
    return script;
}

// All checks come before any change, so a refused event leaves both vectors as they were. They
// grow together, one state for each event.
void PointerScript::append(const PointerEvent& event, int line) {
    PointerState state = after_.empty() ? PointerState{} : after_.back();
    if (!events_.empty() && event.frame < events_.back().frame)
        throw PointerScriptError(line, "frame " + std::to_string(event.frame) + " comes after frame " +
                                           std::to_string(events_.back().frame));
    if (event.action == PointerAction::Down && state.down)
        throw PointerScriptError(line, "down while the pointer is already down");
    if (event.action == PointerAction::Up && !state.down)
        throw PointerScriptError(line, "up while the pointer is already up");
    // An up event carries no position of its own, so the pointer keeps its last one; copying x and
    // y here would make it jump to (0, 0).
    if (event.action != PointerAction::Up) {
        state.x = event.x;
        state.y = event.y;
    }
    if (event.action != PointerAction::Move) state.down = event.action == PointerAction::Down;
    events_.push_back(event);
    after_.push_back(state);
}

PointerState PointerScript::stateAfter(std::uint64_t frame) const {
    // Finds the first event later than the frame; the state wanted is the one before it. With
    // events at frames 4, 4 and 9, frame 6 finds index 2 and returns after_[1].
    const auto next = std::upper_bound(events_.begin(), events_.end(), frame,
                                       [](std::uint64_t f, const PointerEvent& e) { return f < e.frame; });
    return next == events_.begin() ? PointerState{} : after_[static_cast<size_t>(next - events_.begin()) - 1];
}

PointerFrame PointerScript::input(std::uint64_t frame) const {
    const auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                        [](const PointerEvent& e, std::uint64_t f) { return e.frame < f; });
    PointerFrame out{stateAfter(frame), false, false};
    // The edges are gathered apart from the state, because a down and an up in one frame end with
    // the pointer up: that tap gives down false, but pressed and released both true.
    for (auto e = first; e != events_.end() && e->frame == frame; ++e) {
        out.pressed = out.pressed || e->action == PointerAction::Down;
        out.released = out.released || e->action == PointerAction::Up;
    }
    return out;
}

}  // namespace engine
