#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "effects/obj_textup.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::testing {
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

// Two runs of one seed and one input: one is paused for a while, the other is not.
// Once resumed, the paused run's play field is the other's at the matching frame.
TEST_P(Freeze, AResumedLevelGoesOnFromTheSameFrame) {
    const FreezeCase& c = GetParam();
    GameFixture paused(7), straight(7);
    const auto both = [&](const std::function<void(GameFixture&)>& step) {
        step(paused);
        step(straight);
    };
    both([](GameFixture& f) { f.startPlay(6); });
    if (c.swap) {
        both([](GameFixture& f) {
            f.runUntil([&] { return f.g.gamestart == 1; }, 200);
            f.setBoard(quietBoard());
            f.runFrame();
            f.pointerAtCell(3, 2, true);
            f.runFrame();
            f.pointerAtCell(4, 2, true);
            f.runFrame();
            f.pointerUp();
            f.runFrame();
        });
    }
    for (int frame = 0; !c.pauseWhen(paused); ++frame) {
        ASSERT_LT(frame, 300) << "the state to pause in never came";
        both([](GameFixture& f) { f.runFrame(); });
    }
    ASSERT_EQ(firstDifference(playField(paused), playField(straight)), "");

    const obj_control* control = paused.control();  // frozen ones are not found by kind
    tap(paused, *find<obj_buttompuse>(paused));
    straight.runFrame();
    const int timerLeft = control->alarm(4);
    paused.runFrames(100);
    EXPECT_EQ(control->alarm(4), timerLeft) << "the level timer stands still";
    tap(paused, *find<obj_buttomplay>(paused));

    for (int frame = 0; frame < 150; ++frame) {
        paused.runFrame();
        ASSERT_EQ(firstDifference(playField(paused), playField(straight)), "") << frame << " frames after the resume";
        straight.runFrame();
    }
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
}  // namespace game::testing
