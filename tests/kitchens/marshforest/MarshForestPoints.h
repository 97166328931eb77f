#pragma once

#include "engine/Types.h"

// Points of the marsh-forest kitchen's layout the tests touch: where its hit
// boxes are centred. On the default 1280-wide screen they are world points
// too. A namespace of their own: other maps' points share the test program.
namespace marsh_layout {

inline const engine::Vec2 kMaker{291, 248};
inline const engine::Vec2 kVessel[3] = {{430, 323}, {548, 323}, {667, 323}};
inline const engine::Vec2 kMaterial[3] = {{945, 88}, {1062, 88}, {1179, 88}};
inline const engine::Vec2 kProductPile[3] = {{826, 82}, {815, 209}, {796, 329}};
inline const engine::Vec2 kLeftover[3] = {{110, 80}, {128, 175}, {145, 270}};
inline const engine::Vec2 kTree[5] = {{1111, 604}, {1203, 603}, {1155, 572}, {1105, 523}, {1199, 516}};
inline const engine::Vec2 kGrove{1165, 550};
inline const engine::Vec2 kWorkTable{528, 168};
inline const engine::Vec2 kTrashCan{284, 58};
// No station and no customer.
inline const engine::Vec2 kFloor{640, 20};

} // namespace marsh_layout
