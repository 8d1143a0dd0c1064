#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/obj_control.hpp"
#include "board/unit.hpp"
#include "common/game.hpp"
#include "common/services.hpp"
#include "engine/draw_list.hpp"
#include "engine/headless/headless_runner.hpp"
#include "engine/world.hpp"

namespace game::test {

// A whole game on the headless engine: a world with the game's own sprite and
// sound tables, fake services, and helpers to run frames with a pointer.
class GameFixture {
public:
    explicit GameFixture(std::uint64_t seed = 1);
    // A game over a save folder that outlives it, as a second run of the game sees it.
    GameFixture(std::uint64_t seed, const std::filesystem::path& keptSaveFolder);
    ~GameFixture();

    void startPlay(int levelp);               // as a level button does, then the room's frame 0
    // Level L dealt to the end of its deal (frame 49), then the board replaced by rows.
    void startLiveBoard(int levelp, const std::vector<std::string>& rows);
    void runFrame();                          // one frame with the pointer as it stands
    void runFrames(int count);
    void runUntil(const std::function<bool()>& done, int limit);

    void setPointer(const engine::PointerState& pointer) { pointer_ = pointer; }
    void pointerDown(double x, double y) { pointer_ = {true, x, y}; }
    void pointerMove(double x, double y) { pointer_.x = x; pointer_.y = y; }
    void pointerUp() { pointer_.down = false; }
    void pointerAtCell(int row, int column, bool down);

    obj_control* control() const;
    Unit* unitAt(int row, int column) const;  // the unit standing at rest at the cell's centre
    std::vector<Unit*> units() const;
    int count(const engine::ObjectKind& kind) const { return world.count(kind); }
    // Whether the instance with this serial still lives (a destroyed one is freed).
    bool lives(std::uint64_t serial) const;
    std::uint64_t roomFrame() const { return world.roomFrame() - 1; }  // the frame just run

    // Replaces the board with a live, idle one: kinds row by row ('1'..'7', '.' empty);
    // every unit at rest in its cell and scanned in the current cycle, a move counted.
    void setBoard(const std::vector<std::string>& rows);
    // A unit put into an empty cell as the deal or the refill would, after the units
    // already there in the engine's order, at rest and scanned in the current cycle.
    Unit& placeUnit(int kind, int row, int column);
    // The points of the score pop-ups standing, oldest first.
    std::vector<std::int64_t> popupPoints() const;

    std::filesystem::path saveFolder;  // a fresh folder for each fixture, removed after
    bool ownsSaveFolder = true;
    Services services;
    engine::World world;
    Game game;
    Globals& g;
    engine::HeadlessRunner runner{world};
    const engine::DrawList& canvas = runner.drawn();  // what the last frame drew

private:
    engine::PointerState pointer_;
};

}  // namespace game::test
