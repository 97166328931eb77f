#pragma once

namespace engine {
class Node;
struct Vec2;
}

// The money a customer or the boss leaves on the table: a looping pile that
// drops when collected, and the amount rising from where it lay.
class TableMoney
{
public:
    // Children of a pile by tag.
    enum Tag { kGemTag = 46, kTipTag = 134, kBagTag = 143 };

    // A looping pile at position, for the caller to place on the table.
    static engine::Node* Create(const engine::Vec2& position);
    // The pile plays its drop and leaves its parent.
    static void Drop(engine::Node* pile);
    // The collected amount rises from position on parent.
    static void ShowAmount(engine::Node* parent, const engine::Vec2& position, int amount);
};
