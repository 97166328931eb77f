#pragma once

#include <array>
#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
class Sprite;
}

// Two materials laid on a work table that turn into one of three products:
// the city's magic station and the marsh forest's combiner. The two work
// places, the pulse while the pair brews, the rule that reads a pair as a
// product, and the places where the five products of each kind are piled
// (their z and tilt) are the same on both maps.
class MaterialBrew
{
public:
    static constexpr int kWorkPlaces = 2;
    static constexpr int kKinds = 3;
    static constexpr int kPileSlots = 5;
    // A laid material's scale, around which it pulses while brewing.
    static constexpr float kLaidScale = 0.8f;

    // The two goods numbers that make one product; the smaller first.
    struct Pair
    {
        int low;
        int high;
    };

    // Where the work places lie (borrowed parent; its own coordinates).
    void Attach(engine::Node* parent, const engine::Vec2& first, const engine::Vec2& second, int firstZ,
                int secondZ, float scale);

    // Lays a material on the first free place, popping in; the place taken,
    // -1 when both are full.
    int Lay(int goods, const std::string& picture);
    bool IsFull() const { return m_goods[0] != -1 && m_goods[1] != -1; }
    bool IsEmpty() const { return m_goods[0] == -1 && m_goods[1] == -1; }
    int Goods(int place) const;
    engine::Sprite* Picture(int place) const;

    // After a lay: the put-down sound while a place is free (false); with
    // both taken the spell sound, the pulse, and true: the brew begins.
    bool Begin();
    // Both laid materials pulse for ever.
    void Pulse();
    // They stop pulsing and fade out.
    void FadeOut(float seconds);
    // Both places empty again, their pictures gone.
    void Clear();

    // The product kind (0 to 2) the laid pair makes, -1 for none: the same
    // material twice, a pair not in the table, or the third pair while its
    // product is not open.
    int Result(const Pair (&pairs)[kKinds], bool thirdOpen) const;
    static int PairKind(int a, int b, const Pair (&pairs)[kKinds], bool thirdOpen);

    // The pile places of the products: local z and rotation of slot 0 to 4
    // of each kind (0 out of range).
    static int PileZ(int kind, int slot);
    static float PileRotation(int kind, int slot);
    // A new pile item: hidden, then fading in after a moment.
    static void RunPileAppear(engine::Node* item);
    // A product's picture in slot `slot` of its kind's pile at `at` on the
    // parent, tilted and stacked by the tables and fading in.
    static engine::Sprite* AddPileItem(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                                       int kind, int slot);

private:
    engine::Node* m_parent = nullptr;   // borrowed
    std::array<engine::Vec2, kWorkPlaces> m_at{};
    std::array<int, kWorkPlaces> m_z{};
    float m_scale = kLaidScale;
    std::array<int, kWorkPlaces> m_goods{-1, -1};
    std::array<engine::Sprite*, kWorkPlaces> m_pictures{};   // children of m_parent
};
