/*
 * Turns the state after a frame into one line of JSON. afterFrame writes the outer braces and keys
 * by hand and gives each object a fresh JsonFields, so that its commas start anew, while the
 * globals and the instances describe their own fields. It has to be called after each frame, even
 * one outside the window, to keep its count of ad calls right. The view it returns points into
 * line_, which the next kept frame overwrites.
 */
#include "app/trace_writer.hpp"

#include <utility>

#include "app/json_fields.hpp"
#include "common/services.hpp"

namespace game::app {
namespace {

const char* serviceName(engine::AdService s) {
    switch (s) {
        case engine::AdService::First: return "first";
        case engine::AdService::Second: return "second";
        // A service without a case of its own is written under this name, so a new one needs its
        // case above.
        default: return "engine";
    }
}

const char* operationName(engine::AdOperation o) {
    switch (o) {
        case engine::AdOperation::Setup: return "setup";
        case engine::AdOperation::AddBanner: return "add_banner";
        case engine::AdOperation::LoadInterstitial: return "load_interstitial";
        case engine::AdOperation::MoveBanner: return "move_banner";
        case engine::AdOperation::ShowInterstitial: return "show_interstitial";
        case engine::AdOperation::CacheInterstitial: return "cache_interstitial";
        case engine::AdOperation::CacheMoreApps: return "cache_more_apps";
        case engine::AdOperation::CacheRewardedVideo: return "cache_rewarded_video";
        default: return "enable";
    }
}

const char* soundActionName(engine::SoundAction a) {
    switch (a) {
        case engine::SoundAction::Play: return "play";
        case engine::SoundAction::Loop: return "loop";
        default: return "pause";
    }
}

void appendInstance(std::string& line, engine::Instance& i, const engine::SpriteTable& sprites) {
    line += '{';
    JsonFields engineState(line);
    engineState.field("object", std::string(i.kind().name));
    engineState.field("x", i.x);
    engineState.field("y", i.y);
    engineState.field("depth", i.depth);
    // noSprite stands for no entry of the table, so it is tested before the lookup and written as
    // an empty name.
    engineState.field("sprite", i.sprite == engine::noSprite ? std::string() : std::string(sprites[i.sprite].name));
    engineState.field("image_index", i.imageIndex());
    engineState.field("image_speed", i.imageSpeed());
    engineState.field("active", i.active() ? 1 : 0);
    // The comma is written by hand because engineState has already put members in this object.
    line += ",\"alarms\":{";
    bool first = true;
    for (int a = 0; a < engine::alarmCount; ++a) {
        // Alarms below 1 are left out: with alarm 2 at 30 and the others at 0, the object is
        // {"2":30}.
        if (i.alarm(a) < 1) continue;
        if (!first) line += ',';
        first = false;
        line += '"' + std::to_string(a) + "\":" + std::to_string(i.alarm(a));
    }
    line += "},\"fields\":{";
    // A second writer, since the fields open a new object whose first member takes no comma.
    JsonFields own(line);
    i.describeFields(own);
    line += "}}";
}

}  // namespace

std::string_view TraceWriter::afterFrame(Game& game) {
    const auto& calls = game.services.adLog.calls();
    // Stores the new count before the window test. With 10 calls seen earlier and 12 now, the loop
    // below writes calls 10 and 11. Done after the return, the calls of skipped frames would turn
    // up in the next line kept.
    const std::size_t adCallsBefore = std::exchange(adCallsSeen_, calls.size());
    engine::World& world = game.world;
    const std::uint64_t frame = world.frame() - 1;  // the frame that has just run
    // An empty view tells the caller that this frame adds nothing to the trace.
    if (!window_.keeps(frame)) return {};
    line_.clear();
    line_ += '{';
    JsonFields top(line_);
    top.field("frame", static_cast<std::int64_t>(frame));
    top.field("room_frame", static_cast<std::int64_t>(world.roomFrame() - 1));
    // With no current room the name is an empty string, so the line has the same members either
    // way.
    top.field("room", world.room() ? world.room()->name : std::string());
    line_ += ",\"globals\":{";
    JsonFields globals(line_);
    game.g.describeFields(globals);
    line_ += "},\"instances\":[";
    bool first = true;
    world.forEachInstance([&](engine::Instance& i) {
        if (!first) line_ += ',';
        first = false;
        appendInstance(line_, i, world.sprites());
    });
    line_ += "],\"sounds\":[";
    const auto& sounds = world.audio();
    for (size_t n = 0; n < sounds.eventsThisFrame().size(); ++n) {
        const auto& e = sounds.eventsThisFrame()[n];
        if (n) line_ += ',';
        line_ += "{\"action\":\"" + std::string(soundActionName(e.action)) + "\",\"sound\":";
        // The name comes from the sound table and is escaped; the action is one of the fixed words
        // above and needs no escaping.
        JsonFields::appendString(line_, sounds.table()[e.sound].name);
        line_ += '}';
    }
    line_ += "],\"ads\":[";
    // Starts at the first call made since the previous afterFrame, so the comma test compares with
    // that index and not with 0.
    for (size_t n = adCallsBefore; n < calls.size(); ++n) {
        if (n > adCallsBefore) line_ += ',';
        line_ += "{\"service\":\"" + std::string(serviceName(calls[n].service)) + "\",\"call\":\"" +
                 operationName(calls[n].operation) + "\",\"arguments\":[";
        for (size_t a = 0; a < calls[n].arguments.size(); ++a) {
            if (a) line_ += ',';
            JsonFields::appendString(line_, calls[n].arguments[a]);
        }
        line_ += "]}";
    }
    const engine::PointerFrame& p = world.pointer();
    line_ += "],\"pointer\":{";
    JsonFields pointer(line_);
    pointer.field("down", p.now.down ? 1 : 0);
    pointer.field("x", p.now.x);
    pointer.field("y", p.now.y);
    pointer.field("pressed", p.pressed ? 1 : 0);
    pointer.field("released", p.released ? 1 : 0);
    // Closes the pointer and the whole object; the newline ends the record, as JSON Lines needs.
    line_ += "}}\n";
    return line_;
}

}  // namespace game::app
