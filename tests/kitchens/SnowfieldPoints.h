#pragma once

#include "engine/Types.h"

// Points of the snowfield kitchen's layout the tests touch, where its
// stations' hit boxes are centred. On the default 1280-wide screen they are
// world points too.
inline const engine::Vec2 kCrustPile{378, 56};
inline const engine::Vec2 kBoard{701, 186};
inline const engine::Vec2 kBins[4] = {{175, 327}, {225, 212}, {107, 212}, {152, 90}};
inline const engine::Vec2 kOvens[2] = {{1121, 232}, {1121, 89}};
inline const engine::Vec2 kFireballs{1119, 365};
inline const engine::Vec2 kVessels[3] = {{634, 316}, {780, 316}, {926, 316}};
inline const engine::Vec2 kBowls[4] = {{362, 181}, {507, 181}, {372, 291}, {509, 291}};
inline const engine::Vec2 kStrawberry{384, 393};
inline const engine::Vec2 kChocolate{508, 393};
inline const engine::Vec2 kBottleStock{665, 58};
inline const engine::Vec2 kBottleTable{903, 189};
inline const engine::Vec2 kPowders[3] = {{789, 57}, {875, 57}, {961, 57}};
inline const engine::Vec2 kTreeSpots[4] = {{262, 596}, {172, 576}, {215, 500}, {143, 470}};
inline const engine::Vec2 kBell{74, 576};
inline const engine::Vec2 kWares[5] = {{256, 603}, {168, 573}, {80, 557}, {138, 643}, {77, 450}};
inline const engine::Vec2 kMerchantClear{230, 490};
inline const engine::Vec2 kMerchantBody{164, 475};
inline const engine::Vec2 kSnowTrash{184, 58};
// No station, no customer, no trash.
inline const engine::Vec2 kSnowNowhere{1245, 470};
// A held item lands this far above the finger.
inline const engine::Vec2 kSnowLift{0, 50};
