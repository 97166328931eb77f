#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Sprite;
}

// The travelling merchant: a ring of the small bell brings him up behind the
// counter with cheese, apple, blueberry, pumpkin (goods 4..7) and bottles
// (goods 8), each marked with its "Sell" price; a tap on the clear button
// sends him away. A fireball makes him run, and doubles the wait for his
// next visit in this level.
class SnowfieldGoodsMerchant : public KitchenGoodsLayer
{
public:
    static constexpr int kWares = 5;
    static constexpr int kFirstWare = 4;
    static constexpr const char* kMerchantFile = "GameAct/Scene_4_Act/MerchantNode.csb";
    static constexpr const char* kRunFile = "GameAct/PeopleAct/RunLangAct.csb";
    static constexpr const char* kBoomFile = "GameAct/Communal/FireBoomAct.csb";

    static SnowfieldGoodsMerchant* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);
    void CreateGoodsInit();

    bool ClickSmallBell(const engine::Vec2& point);
    void CreateMerchentShow();
    bool ClickClearMerchant(const engine::Vec2& point);
    void ClearLeaveMerchent();
    // The ware under the point while he stands at the counter (4..8), else -1.
    int ClickMerchantAddFood(const engine::Vec2& point) const;
    // A fireball released on him: he runs.
    bool IfTouchFireball(const engine::Vec2& point, bool drop);

    bool IsCalled() const { return m_called; }
    bool IsShown() const { return m_shown; }
    int GetArrivalDelay() const { return m_delay; }
    engine::Node* GetMerchantNode() const { return m_merchant; }
    engine::Sprite* GetBell() const { return m_bell; }
    engine::Sprite* GetBellTouch() const { return m_bellTouch; }
    engine::Sprite* GetWareTouch(int ware) const;
    engine::Sprite* GetClearTouch() const { return m_clearTouch; }
    engine::Sprite* GetBodyTouch() const { return m_bodyTouch; }

protected:
    SnowfieldGoodsMerchant() = default;

private:
    bool m_called = false;
    bool m_shown = false;
    engine::Sprite* m_bell = nullptr;        // on the back-top sprite
    engine::Sprite* m_bellTouch = nullptr;
    std::array<engine::Sprite*, kWares> m_wareTouch{};   // null for a locked ware
    engine::Sprite* m_clearTouch = nullptr;
    engine::Sprite* m_bodyTouch = nullptr;
    engine::Node* m_merchant = nullptr;      // on the table-money board while he is there
    int m_delay = 0;
};
