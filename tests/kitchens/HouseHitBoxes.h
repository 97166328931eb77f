#pragma once

// A picture the tests write in place of the package's.
struct HousePicture
{
    const char* file;
    int width;
    int height;
};

// The stations' hit boxes, at the sizes the tests aim their taps by.
inline constexpr HousePicture kHouseHitBoxes[] = {
    {"GameScene/GoodsTouch/panzi_pile.png", 100, 60},
    {"GameScene/GoodsTouch/panzi_table.png", 150, 80},
    {"GameScene/GoodsTouch/rou_pile.png", 100, 80},
    {"GameScene/GoodsTouch/k_rou.png", 80, 60},
    {"GameScene/GoodsTouch/pingzi.png", 70, 50},
    {"GameScene/GoodsTouch/pingzi2.png", 70, 50},
    {"GameScene/GoodsTouch/t_dust.png", 80, 60},
    {"GameScene/GoodsTouch/k_mianbao.png", 100, 80},
    {"GameScene/GoodsTouch/t_mianbao.png", 100, 60},
    {"GameScene/GoodsTouch/t_qiu.png", 50, 50},
    {"GameScene/GoodsTouch/t_qiu2.png", 50, 50},
};
