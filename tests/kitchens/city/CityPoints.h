#pragma once

#include "engine/Types.h"

// Points of the city kitchen's layout the tests touch: where its hit boxes
// are centred. On the default 1280-wide screen they are world points too. A
// namespace of their own: the other kitchens' points share the test program
// and some of their names.
namespace city_layout {

inline const engine::Vec2 kPlatePile{624, 67};
inline const engine::Vec2 kPlate[4] = {{577, 203}, {729, 203}, {581, 310}, {726, 310}};
// Material piles: 0 spark (goods 10), 1 ember (9), 2 crystal (8).
inline const engine::Vec2 kMaterial[3] = {{98, 100}, {98, 207}, {98, 313}};
// Charge spots: fire, ice, thunder.
inline const engine::Vec2 kChargeSpot[3] = {{432, 247}, {428, 165}, {435, 329}};
inline const engine::Vec2 kRoasterPile{794, 55};
inline const engine::Vec2 kRoasterSlot[3] = {{885, 162}, {878, 242}, {870, 322}};
inline const engine::Vec2 kFlour{1067, 154};
inline const engine::Vec2 kWork{1045, 300};
inline const engine::Vec2 kCondiment[3] = {{940, 60}, {1048, 60}, {1165, 60}};
inline const engine::Vec2 kChocolate{1190, 520};
inline const engine::Vec2 kCandyJar{460, 56};
inline const engine::Vec2 kTrashCan{284, 58};
// No station, no customer, no button; neither is what an item let go there lands on.
inline const engine::Vec2 kFloor{500, 135};
// A held item lands this far above the finger.
inline const engine::Vec2 kHeldLift{0, 50};

} // namespace city_layout
