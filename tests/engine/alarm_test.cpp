#include <gtest/gtest.h>

#include "tests/engine/probe.hpp"

namespace engine::test {
namespace {

// The lines of alarm events of a run of `frames` frames of a room.
std::vector<std::string> alarmsOver(int frames, ProbeWorld& w, const Room& room) {
    w.world.gotoRoom(room);
    w.run(frames);
    return w.log.lines({Event::Alarm});
}

Probe::Setup onFrame(std::uint64_t frame, Event event, std::function<void(Probe&)> act) {
    return [=](Probe& p) {
        p.on(event, [=](Probe& self) {
            if (self.world().frame() == frame) act(self);
        });
    };
}

// Where alarm 4 of probe T is set to n, and in which frame that happens.
enum class SetBy { Create, Step, OwnAlarmBefore, OwnAlarmAfter, InstanceBefore, InstanceAfter };
struct Setting {
    const char* where;
    SetBy by;
    std::uint64_t frame;
};
const Setting settings[] = {
    {"its create event", SetBy::Create, 0},
    {"its step", SetBy::Step, 2},
    {"its own alarm 1, counted before alarm 4", SetBy::OwnAlarmBefore, 3},
    {"its own alarm 9, counted after alarm 4", SetBy::OwnAlarmAfter, 3},
    {"the alarm of an instance before it", SetBy::InstanceBefore, 3},
    {"the alarm of an instance after it", SetBy::InstanceAfter, 3},
};

Room roomSetting(Log& log, const Setting& s, int n) {
    const auto setT = [n](Probe& self) { self.setAlarm(4, n); };
    switch (s.by) {
        case SetBy::Create: return {"alarms", {placed(log, "T", 0, 0, onFrame(0, Event::Create, setT))}, {}};
        case SetBy::Step: return {"alarms", {placed(log, "T", 0, 0, onFrame(2, Event::Step, setT))}, {}};
        case SetBy::OwnAlarmBefore:
        case SetBy::OwnAlarmAfter: {
            const int own = s.by == SetBy::OwnAlarmBefore ? 1 : 9;
            return {"alarms", {placed(log, "T", 0, 0, [own, setT](Probe& p) {
                        p.on(Event::Create, [own](Probe& self) { self.setAlarm(own, 3); });
                        onFrame(3, Event::Alarm, setT)(p);
                    })}, {}};
        }
        default: break;
    }
    // Another instance S sets T's alarm from its own alarm 0, due in frame 3.
    auto target = std::make_shared<Probe*>(nullptr);
    const auto t = placed(log, "T", 0, 0, [target](Probe& p) { *target = &p; });
    const auto setter = placed(log, "S", 0, 0, [target, setT](Probe& p) {
        p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 3); });
        p.on(Event::Alarm, [target, setT](Probe&) { setT(**target); });
    });
    if (s.by == SetBy::InstanceBefore) return {"alarms", {setter, t}, {}};
    return {"alarms", {t, setter}, {}};
}

TEST(Alarm, SetToNInFrameTFiresOnceInFrameTPlusN) {
    for (const Setting& s : settings) {
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(std::string(s.where) + ", n = " + std::to_string(n));
            ProbeWorld w;
            std::vector<std::string> fired;
            for (const auto& line : alarmsOver(12, w, roomSetting(w.log, s, n)))
                if (line.ends_with("T alarm 4")) fired.push_back(line);
            const std::string due = std::to_string(s.frame + static_cast<std::uint64_t>(n));
            EXPECT_EQ(fired, std::vector<std::string>{due + " T alarm 4"});
        }
    }
}

TEST(Alarm, SettingAPendingAlarmOverwritesIt) {
    // Alarm 0 is set to 5 in frame 0 (due in frame 5), then to `again` in the step of frame 2.
    struct Case {
        int again;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {2, {"4 T alarm 0"}}, {5, {"7 T alarm 0"}}, {1, {"3 T alarm 0"}}, {0, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set again to " + std::to_string(c.again));
        ProbeWorld w;
        Room room{"overwrite", {placed(w.log, "T", 0, 0, [&](Probe& p) {
                      p.on(Event::Create, [](Probe& self) { self.setAlarm(0, 5); });
                      p.on(Event::Step, [again = c.again](Probe& self) {
                          if (self.world().frame() == 2) self.setAlarm(0, again);
                      });
                  })}, {}};
        EXPECT_EQ(alarmsOver(12, w, room), c.fired);
    }
}

TEST(Alarm, OneDueInTheFrameItIsOverwrittenByAnEarlierAlarmIsNotCountedThatFrame) {
    ProbeWorld w;
    Room room{"overwrite", {placed(w.log, "T", 0, 0, [](Probe& p) {
                  p.on(Event::Create, [](Probe& self) {
                      self.setAlarm(0, 4);
                      self.setAlarm(3, 4);
                  });
                  p.on(Event::Alarm, [](Probe& self) {
                      if (self.alarm(3) == 1) self.setAlarm(3, 2);  // alarm 3 was due now
                  });
              })}, {}};
    EXPECT_EQ(alarmsOver(10, w, room), (std::vector<std::string>{"4 T alarm 0", "6 T alarm 3"}));
}

TEST(Alarm, APausedAlarmGoesOnWithTheFramesItHadLeft) {
    // T's alarm is set to 6 in frame 0 and fires in frame 6 when nothing pauses it.
    // Controller C, before T, deactivates everything in its step of frame `pause` and
    // activates it in its step of frame `resume`: T's alarm counted in the alarm pass of
    // `pause`, counts nothing up to `resume` and goes on in `resume` + 1.
    struct Case {
        std::uint64_t pause, resume, fires;
    };
    const Case cases[] = {{2, 5, 9}, {2, 3, 7}, {5, 6, 7}, {1, 1 + 10, 16}, {6, 9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pause " + std::to_string(c.pause) + ", resume " + std::to_string(c.resume));
        ProbeWorld w;
        Room room{"pause",
                  {placed(w.log, "C", 0, 0, [c](Probe& p) {
                       p.on(Event::Step, [c](Probe& self) {
                           if (self.world().frame() == c.pause) self.world().deactivateAllExcept(self);
                           if (self.world().frame() == c.resume) self.world().activateAll();
                       });
                   }),
                   placed(w.log, "T", 0, 0, onFrame(0, Event::Create, [](Probe& self) { self.setAlarm(0, 6); }))},
                  {}};
        EXPECT_EQ(alarmsOver(25, w, room), std::vector<std::string>{std::to_string(c.fires) + " T alarm 0"});
    }
}

}  // namespace
}  // namespace engine::test
