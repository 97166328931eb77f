#pragma once

namespace engine {
class Node;
struct Vec2;
}

class SceneGame;

// The money skill on a customer or the boss: its effect beside the hit area
// and the share of each dish's price it adds to the order.
class MoneyBuff
{
public:
    // On once while the scene's skill is: the effect at the hit area's position
    // + offset on the scene's customer layer, or on owner when there is none.
    void Show(SceneGame* scene, engine::Node* owner, const engine::Node* hitArea, const engine::Vec2& offset);
    // Off and the effect removed; the rate is 0 in any case.
    void Hide();
    // Off, for a new customer; the effect is not looked at.
    void Reset();

    bool IsOn() const { return m_on; }
    float GetRate() const { return m_rate; }

private:
    bool m_on = false;
    float m_rate = 0.0f;
    engine::Node* m_node = nullptr;   // borrowed: its layer owns it
};
