#pragma once

#include <cstddef>

#include "engine/Types.h"

// One decoration of a board. The picture and its badge lie on the board's
// background, in its own unscaled coordinates; the touch area lies on the
// panel; the info window's place is on the level list's window.
struct DecorationSlotLook
{
    const char* picture;
    const char* touch;          // under DecorationBoardTable::kTouchFolder
    int z;
    engine::Vec2 at;
    engine::Vec2 badge;
    engine::Vec2 touchAt;
    engine::Vec2 info;
};

// A picture on the background beside the decorations.
struct DecorationPieceLook
{
    const char* picture;
    int z;
    engine::Vec2 at;
};

// A map's board: the background inside the board's view (870 x 235 at (36,
// 118) on the panel), where it sits in that view and its scale, the pieces on
// it and the decorations in slot order.
struct DecorationBoardLook
{
    const char* background;
    engine::Vec2 at;
    float scale;
    const DecorationPieceLook* pieces;
    size_t pieceCount;
    const DecorationSlotLook* slots;
    size_t slotCount;
};

class DecorationBoardTable
{
public:
    static constexpr float kViewWidth = 870;
    static constexpr float kViewHeight = 235;
    static const engine::Vec2 kViewAt;
    static constexpr const char* kTouchFolder = "SceneHome/ChooseLevels/DecorationS/TouchGoods_";

    // The board of maps 1 to 6; null for any other map (map 7 has none). Map
    // 6's board holds its day set; its night set is NightSlots.
    static const DecorationBoardLook* BoardOf(int map);
    static const DecorationSlotLook* NightSlots(size_t* count);
};
