#pragma once

#include "engine/Types.h"

// Points of the ocean kitchen's layout the tests touch, where its stations
// stand and their hit boxes are centred. On the default 1280-wide screen
// they are world points too.
namespace ocean {
inline const engine::Vec2 kRod{212, 519};
inline const engine::Vec2 kRodChange{78, 248};
inline const engine::Vec2 kFishTrough{274, 282};
inline const engine::Vec2 kOctopusTrough{236, 150};
inline const engine::Vec2 kBoard{530, 256};
inline const engine::Vec2 kKnife{426, 195};
inline const engine::Vec2 kFlames{605, 75};
inline const engine::Vec2 kFrosts{449, 75};
inline const engine::Vec2 kPlatePile{785, 54};
inline const engine::Vec2 kPlates[4] = {{817, 152}, {728, 229}, {910, 229}, {817, 305}};
inline const engine::Vec2 kCups[3] = {{1140, 87}, {1120, 202}, {1100, 312}};
inline const engine::Vec2 kCoconut{1011, 163};
inline const engine::Vec2 kSauce{992, 307};
inline const engine::Vec2 kWheat{1199, 598};
inline const engine::Vec2 kTrash{225, 45};
inline const engine::Vec2 kCandies{974, 57};
// Away from every station and customer.
inline const engine::Vec2 kNowhere{640, 330};
// A held item lands this far above the finger.
inline const engine::Vec2 kLift{0, 50};
} // namespace ocean
