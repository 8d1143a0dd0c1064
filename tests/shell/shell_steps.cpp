/*
 * Carries out the steps that the shell tests share: touches, room changes, playing a level to its
 * end, and reading or replacing the save file. The steps build on each other, as endLevel deals a
 * board through playDealt, sets the outcome and runs until the overlay exists. Most of them run
 * frames, so a test that counts frames starts counting after they return.
 */
#include "tests/shell/shell_steps.hpp"

#include <fstream>
#include <iterator>

#include "common/services.hpp"
#include "engine/platform/ini_file.hpp"
#include "shell/obj_stop.hpp"
#include "shell/saved_progress.hpp"

namespace game::test {

// Counting from 0, row 3 begins 1, 1, 4 and row 4 has a 1 in column 2, so the swap makes row 3
// read 1115454.
std::vector<std::string> quietBoard() {
    return {"2323232", "4545454", "2323232", "1145454", "2313232", "4545454", "2323232"};
}

std::vector<engine::Instance*> instancesOf(const GameFixture& f, const engine::ObjectKind& kind) {
    std::vector<engine::Instance*> found;
    f.world.forEach(kind, [&](engine::Instance& i) { found.push_back(&i); });
    return found;
}

void tapAt(GameFixture& f, double x, double y) {
    // Clears a touch left over from an earlier hold. The frame below then carries both the press
    // and the release itself, with the pointer already up.
    f.pointerUp();
    f.runner.runFrame(engine::PointerFrame{{false, x, y}, true, true});
}

void tap(GameFixture& f, const engine::Instance& target) {
    const engine::Box box = target.maskBox();
    tapAt(f, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

void hold(GameFixture& f, const engine::Instance& target) {
    const engine::Box box = target.maskBox();
    f.pointerDown((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    f.runFrame();
    // Takes effect only in the next frame, which the caller has to run.
    f.pointerUp();
}

void startGame(GameFixture& f) {
    f.world.gotoRoom(f.game.rooms.rm_start);
    f.runFrame();
}

void enterLevelSelect(GameFixture& f) {
    f.world.gotoRoom(f.game.rooms.rm_level);
    f.runFrames(3);  // the room, its page, the page's buttons
}

void playDealt(GameFixture& f, int levelp) {
    f.startPlay(levelp);
    f.runUntil([&] { return f.g.gamestart == 1; }, 200);
    // Set only after the deal has ended, so that dealing cannot disturb the board.
    f.setBoard(quietBoard());
}

void runUntilOverlay(GameFixture& f) {
    f.runUntil([&] { return f.world.exists(obj_stop::objectKind); }, 20);
}

void endLevel(GameFixture& f, int levelp, std::int64_t score) {
    playDealt(f, levelp);
    // Must be in place before the next frame runs, since the level is judged by it once the time
    // is out.
    f.g.score = score;
    f.g.time = 0;
    runUntilOverlay(f);
}

std::optional<double> savedNumber(const GameFixture& f, const std::string& section,
                                  const std::string& key) {
    if (!f.services.saves.exists(saveFileName)) return std::nullopt;
    const auto file = engine::IniFile::open(f.services.saves, std::string(saveFileName));
    // Stands for a missing key, as it is far below any score; a stored 0 is thus still told apart
    // from no entry.
    constexpr double absent = -1e300;
    const double value = file.readReal(section, key, absent);
    if (value == absent) return std::nullopt;
    return value;
}

std::string saveFileBytes(const GameFixture& f) {
    f.services.saves.settle(saveFileName);
    std::ifstream in(f.services.saves.path(saveFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeSaveFile(const GameFixture& f, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps zero bytes and line ends as given.
    std::ofstream(f.services.saves.path(saveFileName), std::ios::binary) << bytes;
}

}  // namespace game::test
