#pragma once

#include "engine/Types.h"

// Points of the vortex kitchen's layout the tests touch: where its hit
// boxes and buttons are centred. On the default 1280-wide screen they are
// world points too. A namespace of their own: the house's points share
// the test program and some of their names.
namespace vortex_layout {

inline const engine::Vec2 kVeggiePile[3] = {{69, 75}, {84, 215}, {86, 356}};
inline const engine::Vec2 kBoard{333, 294};
inline const engine::Vec2 kPot{612, 281};
inline const engine::Vec2 kCookButton{745, 164};
inline const engine::Vec2 kMeatPile[2] = {{645, 59}, {826, 59}};
inline const engine::Vec2 kGrillSlot[4] = {{855, 282}, {969, 282}, {860, 181}, {974, 181}};
inline const engine::Vec2 kVessel[2] = {{1118, 340}, {1134, 206}};
inline const engine::Vec2 kBreadTable{1036, 67};
inline const engine::Vec2 kSeaweed{1180, 597};
inline const engine::Vec2 kCandyJar{473, 58};
inline const engine::Vec2 kTrashCan{284, 58};
inline const engine::Vec2 kRecipeButton{242, 172};
inline const engine::Vec2 kSkillButton{365, 169};
// No station, no customer, no button.
inline const engine::Vec2 kFloor{760, 400};
// A held item lands this far above the finger.
inline const engine::Vec2 kHeldLift{0, 50};

} // namespace vortex_layout
