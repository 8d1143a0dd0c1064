#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "effects/obj_textup.hpp"
#include "engine/headless/headless_runner.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// Writes every field it is shown as text, so two states compare as two strings.
class FieldText final : public engine::FieldVisitor {
public:
    explicit FieldText(std::ostringstream& out) : out_(out) {}
    void field(std::string_view name, int value) override { out_ << name << '=' << value << ' '; }
    void field(std::string_view name, std::int64_t value) override { out_ << name << '=' << value << ' '; }
    void field(std::string_view name, double value) override { out_ << name << '=' << value << ' '; }
    void field(std::string_view name, const std::string& value) override { out_ << name << '=' << value << ' '; }
    void field(std::string_view name, std::span<const int> values) override { list(name, values); }
    void field(std::string_view name, std::span<const std::int64_t> values) override { list(name, values); }
    void field(std::string_view name, std::span<const double> values) override { list(name, values); }
    void table(std::string_view name, std::span<const int> cells, int) override { list(name, cells); }

private:
    template <class T>
    void list(std::string_view name, std::span<const T> values) {
        out_ << name << '=';
        for (const T& v : values) out_ << v << ',';
        out_ << ' ';
    }
    std::ostringstream& out_;
};

// Everything the play field is: the shared state and each instance's place, look,
// alarms and fields, in creation order. Not the score pop-ups: they rise in their
// draw event, and the engine draws what a resume activates in that very frame, so a
// pop-up alive across a pause stands one draw higher.
std::string playField(const GameFixture& f) {
    std::ostringstream out;
    out.precision(17);
    FieldText text(out);
    f.g.describeFields(text);
    out << '\n';
    f.world.forEachInstance([&](engine::Instance& i) {
        if (i.is(obj_textup::objectKind)) return;
        out << i.kind().name << " at " << i.x << ',' << i.y << " image " << i.imageIndex() << " speed "
            << i.imageSpeed() << (i.active() ? "" : " frozen") << " alarms";
        for (int a = 0; a < engine::alarmCount; ++a) out << ' ' << i.alarm(a);
        out << " | ";
        i.describeFields(text);
        out << '\n';
    });
    return out.str();
}

// The first line in which two play fields differ, both versions; empty when they are equal.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    while (true) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return {};
        if (!moreLeft || !moreRight || l != r) return "paused:   " + l + "\nunpaused: " + r;
    }
}

struct FreezeCase {
    const char* name;
    bool swap;  // swap (3, 2) with (4, 2) first: a kept swap, then its wave, fall and refill
    std::function<bool(const GameFixture&)> pauseWhen;
};

class Freeze : public ::testing::TestWithParam<FreezeCase> {};

// Level 6 on seed 7 run up to the case's moment, then paused by the pause button.
void playUntilPaused(GameFixture& f, const FreezeCase& c) {
    f.startPlay(6);
    if (c.swap) {
        f.runUntil([&] { return f.g.gamestart == 1; }, 200);
        f.setBoard(quietBoard());
        f.runFrame();
        f.pointerAtCell(3, 2, true);
        f.runFrame();
        f.pointerAtCell(4, 2, true);
        f.runFrame();
        f.pointerUp();
        f.runFrame();
    }
    f.runUntil([&] { return c.pauseWhen(f); }, 300);
    tap(f, *find<obj_buttompuse>(f));
}

// The level timer's alarm one frame on: it counts down, and re-arms when it fires.
int timerAfterOneFrame(int left) { return left > 1 ? left - 1 : 60; }

// A level paused at the case's moment stands still however long the overlay stays, and
// takes up its alarms in the very frame after the resume: the deal, the refill and the
// level timer lose no frame. A long pause and a pause resumed in the next frame then
// give the same level.
TEST_P(Freeze, AResumedLevelLosesNoFrameHoweverLongThePause) {
    const FreezeCase& c = GetParam();
    GameFixture paused(7), brief(7);
    playUntilPaused(paused, c);
    playUntilPaused(brief, c);
    const std::string frozen = playField(paused);
    paused.runFrames(100);
    EXPECT_EQ(firstDifference(playField(paused), frozen), "") << "the frozen level stands still";
    tap(paused, *find<obj_buttomplay>(paused));
    tap(brief, *find<obj_buttomplay>(brief));
    ASSERT_EQ(firstDifference(playField(paused), playField(brief)), "");

    const obj_control* live = paused.control();
    ASSERT_NE(live, nullptr);
    const int timer = live->alarm(4), dealt = live->i;
    const bool dealing = paused.g.gamestart == 0;
    paused.runFrame();
    brief.runFrame();
    EXPECT_EQ(live->alarm(4), timerAfterOneFrame(timer)) << "the level timer counts in the frame after the resume";
    if (dealing) {
        EXPECT_EQ(live->i, dealt + 1) << "the deal goes on in the frame after the resume";
    }

    for (int frame = 0; frame < 150; ++frame) {
        ASSERT_EQ(firstDifference(playField(paused), playField(brief)), "") << frame << " frames after the resume";
        paused.runFrame();
        brief.runFrame();
    }
}

// The whole road from the start screen, as the binary plays it: level 1 from frame 31,
// paused in frame 300 and resumed in frame 340. The level timer's alarm reads 31 while
// the overlay stands and 30 in the frame right after the resume.
TEST(Resume, TheLevelTimerCountsInTheFrameRightAfterTheResume) {
    GameFixture f(7);
    f.world.gotoRoom(f.game.rooms.rm_start);
    engine::HeadlessRunner runner(f.world, engine::PointerScript::parse("5 down 360 700\n6 up\n"
                                                                        "30 down 145 265\n31 up\n"
                                                                        "300 down 70 62\n301 up\n"
                                                                        "340 down 320 400\n341 up\n"));
    const obj_control* control = nullptr;
    std::vector<int> timer;
    runner.run(343, [&](std::uint64_t frame) {
        if (frame == 299) control = f.control();
        if (frame >= 299) timer.push_back(control->alarm(4));
    });
    ASSERT_NE(control, nullptr);
    std::vector<int> expected{32};
    expected.insert(expected.end(), 41, 31);
    expected.insert(expected.end(), {30, 29});
    EXPECT_EQ(timer, expected) << "frames 299 to 342";
}

INSTANTIATE_TEST_SUITE_P(
    PauseAndResume, Freeze,
    ::testing::Values(
        FreezeCase{"MidDeal", false, [](const GameFixture& f) { return f.control()->i == 20; }},
        FreezeCase{"MidSwap", true, [](const GameFixture& f) { return f.g.moveon == 1 && f.g.unit_x[1] > 0; }},
        FreezeCase{"MidFall", true, [](const GameFixture& f) { return f.g.movestep == 1; }},
        FreezeCase{"MidRefill", true,
                   [](const GameFixture& f) { return f.g.cre == 1 && f.control()->alarm(1) > 0; }}),
    CaseName());

}  // namespace
}  // namespace game::test
