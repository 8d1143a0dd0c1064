/*
 * Drives a complete game without a window, for tests. A test usually starts a level, lets the deal
 * finish, swaps in a board of its own with setBoard, then sets the pointer and runs frames. The
 * helpers write straight into the game's globals `g` and must keep them in step with the units in
 * the world, since the grid and the unit objects describe the same board.
 */
#include "tests/support/game_fixture.hpp"

#include <cstdlib>
#include <stdexcept>

#include "board/unit_objects.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "effects/obj_textup.hpp"
#include "shell/shell_calls.hpp"

namespace game::test {

namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "match3-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

GameFixture::GameFixture(std::uint64_t seed)
    : saveFolder(freshFolder()), services(saveFolder), world(spriteTable(), soundTable(), seed),
      game(world, services, shellCalls), g(game.g) {}

GameFixture::GameFixture(std::uint64_t seed, const std::filesystem::path& keptSaveFolder)
    : saveFolder(keptSaveFolder), ownsSaveFolder(false), services(saveFolder),
      world(spriteTable(), soundTable(), seed), game(world, services, shellCalls), g(game.g) {}

// A kept folder is left alone for the next fixture. The error code overload is used so that a
// failed removal does not throw out of the destructor.
GameFixture::~GameFixture() {
    if (!ownsSaveFolder) return;
    services.saves.settleAll();  // a save still under way writes into the folder
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
}

void GameFixture::startPlay(int levelp) {
    g.levelp = levelp;
    g.time = 99;
    g.score = 0;
    world.gotoRoom(game.rooms.rm_play);
    runFrame();
}

void GameFixture::startLiveBoard(int levelp, const std::vector<std::string>& rows) {
    startPlay(levelp);
    // startPlay has already run frame 0, so 49 more end on frame 49.
    runFrames(49);
    setBoard(rows);
}

void GameFixture::runFrame() {
    runner.runFrame(pointer_);
}

void GameFixture::runFrames(int count) {
    for (int n = 0; n < count; ++n) runFrame();
}

// The condition is tested before each frame and once more after the last, so a limit of 0 tests it
// without running a frame.
void GameFixture::runUntil(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit; ++n) {
        if (done()) return;
        runFrame();
    }
    if (!done()) throw std::runtime_error("condition not reached within the frame limit");
}

void GameFixture::pointerAtCell(int row, int column, bool down) {
    pointer_ = {down, cellX(column), cellY(row)};
}

// Looks by serial because a pointer to a destroyed instance may no longer be read.
bool GameFixture::lives(std::uint64_t serial) const {
    bool found = false;
    world.forEachInstance([&](engine::Instance& i) { found |= i.serial() == serial; });
    return found;
}

obj_control* GameFixture::control() const {
    return static_cast<obj_control*>(world.first(obj_control::objectKind));
}

std::vector<Unit*> GameFixture::units() const {
    std::vector<Unit*> all;
    world.forEach(Unit::objectKind, [&](engine::Instance& i) { all.push_back(static_cast<Unit*>(&i)); });
    return all;
}

// Exact comparison works for a unit placed at cellX and cellY; one that is between cells or still
// has a movestep is not found, and the result is then nullptr.
Unit* GameFixture::unitAt(int row, int column) const {
    for (Unit* u : units())
        if (u->x == cellX(column) && u->y == cellY(row) && u->movestep == 0) return u;
    return nullptr;
}

void GameFixture::setBoard(const std::vector<std::string>& rows) {
    // Taking the dealt units away runs their destroy events: undo what those did.
    const Globals kept = g;
    // units() gives a separate list, so destroying does not disturb the loop.
    for (Unit* u : units()) static_cast<engine::Instance*>(u)->destroy();
    g = kept;
    // Pop-ups left from the deal would otherwise turn up in popupPoints.
    world.forEach(obj_textup::objectKind, [](engine::Instance& i) { i.destroy(); });
    // A live, idle board whose units have all scanned and found a move.
    g.destroycount = g.destroyon = g.unitcre = g.cre = g.movestep = g.moveon = 0;
    g.select = g.newselect = g.unit = g.p1 = g.p2 = g.p2id = g.checkre = 0;
    g.reon = 1;
    g.unitre = g.unitdesre = g.movecheckall = 0;
    // 49, one for each cell, even when some are left empty.
    g.unitcheckmove = boardSize * boardSize;
    g.countmove = 1;
    g.gamestart = 1;
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            // at() throws on a missing row or a short one; extra ones are ignored.
            const char cell = rows.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
            const int kind = cell == '.' ? 0 : cell - '0';
            if (kind == 0) g.grid[r][c] = 0;
            else placeUnit(kind, r, c);
        }
    }
}

Unit& GameFixture::placeUnit(int kind, int row, int column) {
    g.nameunit = kind;
    g.vline = row;
    g.hline = column;
    g.grid[row][column] = kind;
    Unit& u = createUnit(game, kind, cellX(column), cellY(row));
    u.movecheck = 0;
    // Matching the current loopcheckmove marks the unit as scanned in this cycle, so setBoard has
    // to restore the globals before it places units.
    u.icheck = g.loopcheckmove;
    u.checkok = 1;
    return u;
}

std::vector<std::int64_t> GameFixture::popupPoints() const {
    std::vector<std::int64_t> points;
    world.forEach(obj_textup::objectKind,
                  [&](engine::Instance& i) { points.push_back(static_cast<obj_textup&>(i).scoreup); });
    return points;
}

}  // namespace game::test
