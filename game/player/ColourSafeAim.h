#pragma once
// The sight's colours for players who do not tell red from green (or blue from yellow): white
// with no target, vermilion with one. They differ in lightness as much as in hue, so they stay
// apart under protanopia, deuteranopia and tritanopia alike, and both stand out on the sea.

#include "engine/Math.h"

namespace game::colour_safe_aim {

inline constexpr engine::Color kNoTarget{1, 1, 1, 1};
inline constexpr engine::Color kTarget{213 / 255.0f, 94 / 255.0f, 0, 1};  // #d55e00

}  // namespace game::colour_safe_aim
