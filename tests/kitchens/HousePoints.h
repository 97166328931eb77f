#pragma once

#include "engine/Types.h"

// Points of the house kitchen's layout the tests touch, where its stations
// stand and their hit boxes are centred.
inline const engine::Vec2 kPlatePile{578, 59};
inline const engine::Vec2 kPlate0{597, 159};
inline const engine::Vec2 kPlate1{799, 159};
inline const engine::Vec2 kMeatPile{122, 290};
inline const engine::Vec2 kGrillPlace0{294, 276};
inline const engine::Vec2 kRedChili{695, 57};
inline const engine::Vec2 kGreen{809, 57};
inline const engine::Vec2 kMiddleBall{420, 46};
inline const engine::Vec2 kDust0{974, 244};
inline const engine::Vec2 kBottle0{962, 326};
inline const engine::Vec2 kTrash{240, 50};
inline const engine::Vec2 kMagicCircle{690, 337};
// No station, no customer, no trash.
inline const engine::Vec2 kOpenFloor{400, 400};
// Away from every station.
inline const engine::Vec2 kNowhere{640, 640};
// A held item lands this far above the finger.
inline const engine::Vec2 kLift{0, 50};
