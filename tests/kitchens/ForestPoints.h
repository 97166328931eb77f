#pragma once

#include "engine/Types.h"

// Points of the forest kitchen's layout the tests touch: where its stations'
// hit boxes are centred.
inline const engine::Vec2 kBowlPile[3] = {{423, 145}, {418, 253}, {526, 289}};
inline const engine::Vec2 kTable[3] = {{298, 393}, {639, 398}, {989, 397}};
// A bowl's hit box, alone on its table (by table) and side by side (by place).
inline const engine::Vec2 kBowlAlone[3] = {{303, 395}, {647, 400}, {981, 395}};
inline const engine::Vec2 kBowlSide[6] = {{241, 394}, {578, 400}, {923, 396}, {380, 396}, {720, 400}, {1063, 390}};
inline const engine::Vec2 kPowderJar[3] = {{1057, 172}, {1183, 229}, {1047, 277}};
inline const engine::Vec2 kVeggieBox[3] = {{460, 48}, {654, 48}, {842, 48}};
inline const engine::Vec2 kBreadBasket{75, 220};
inline const engine::Vec2 kBreadPlate[2] = {{274, 225}, {264, 118}};
inline const engine::Vec2 kCakes{66, 455};
inline const engine::Vec2 kEggs{1189, 583};
inline const engine::Vec2 kFire{882, 184};
inline const engine::Vec2 kPotPick[3] = {{563, 176}, {653, 270}, {753, 176}};
inline const engine::Vec2 kPotDrop[3] = {{563, 176}, {653, 290}, {753, 176}};
inline const engine::Vec2 kForestTrash{250, 30};
inline const engine::Vec2 kForestCandle[2] = {{831, 282}, {1190, 50}};
inline const engine::Vec2 kForestCandyJar{1085, 66};
// No station, no customer, no trash.
inline const engine::Vec2 kForestFloor{960, 260};
