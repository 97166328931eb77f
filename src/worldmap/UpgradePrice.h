#pragma once

namespace engine {
class Label;
class Node;
class Sprite;
}

// The price on the level list's upgrade buttons (stations and decorations):
// coins and diamonds side by side, or the one asked for in the middle, red
// where the player cannot pay.
struct UpgradePrice
{
    engine::Node* node = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* diamondIcon = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* diamondLabel = nullptr;

    // Builds the price as a child of button at z, both parts showing "0".
    static UpgradePrice AddTo(engine::Node* button, int z);
    // A zero part is hidden; with nothing to pay both parts are hidden.
    void Show(int coins, int diamonds, bool coinsPayable, bool diamondsPayable) const;
};
