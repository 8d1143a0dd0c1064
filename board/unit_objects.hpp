#pragma once
#include "board/unit.hpp"
#include "common/kinds.hpp"

namespace game {

// What sets the seven unit objects apart, by kind (kind 1 first). The vanish
// sprite numbers are not in the order of the kinds: blue's is 10 and red's 8.
inline constexpr UnitKindInfo unitKinds[kindCount] = {
    {spr_green, 0, sd_sun, false},
    {spr_orange, 2, sd_moon, false},
    {spr_yellow, 4, sd_water, false},
    {spr_purple, 6, sd_thunder, false},
    {spr_blue, 10, sd_wind, false},
    {spr_red, 8, sd_wood, false},
    {spr_fire, 12, sd_fire, true},
};

inline constexpr std::string_view unitObjectNames[kindCount] = {
    "obj_green", "obj_orange", "obj_yellow", "obj_purple", "obj_blue", "obj_red", "obj_fire"};

template <int K>
class UnitObject final : public Unit {
public:
    static constexpr engine::ObjectKind objectKind{unitObjectNames[K - 1], &Unit::objectKind};
    explicit UnitObject(Game& owner) : Unit(owner, unitKinds[K - 1]) {}
    const engine::ObjectKind& kind() const override { return objectKind; }
};

using obj_green = UnitObject<kindGreen>;
using obj_orange = UnitObject<kindOrange>;
using obj_yellow = UnitObject<kindYellow>;
using obj_purple = UnitObject<kindPurple>;
using obj_blue = UnitObject<kindBlue>;
using obj_red = UnitObject<kindRed>;
using obj_fire = UnitObject<kindFire>;

// Creates the unit object of a kind at a point. The creator has already set
// nameunit, vline and hline and written the kind into the cell.
Unit& createUnit(Game& game, int kind, double x, double y);

}  // namespace game
