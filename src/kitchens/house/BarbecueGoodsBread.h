#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

// The house fryer (goods 3): a tap starts a batch, after "MakeTime" seconds
// "Num" portions of fries (goods 6) lie on the table, and a tap on the table
// puts one on the first plate without a main part.
class BarbecueGoodsBread : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 3;
    static constexpr int kFries = 6;
    static constexpr int kArtLevels = 4;
    static constexpr int kPortionMax = 3;

    static BarbecueGoodsBread* create(KitchenLayer* kitchen);
    bool init(KitchenLayer* kitchen);

    void CreateGoodsInit();
    // Starts a batch; refused while portions are left, while cooking or locked.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    // The 1 s tick while cooking.
    void AutoMakeFood(float dt);
    // Always false: a tap on the table puts a portion on a plate at once.
    bool IfTouchGoodsMain(const engine::Vec2& point);
    // Removes the portion being put on a plate; nothing when there is none.
    void DeleteChips();

    // Portions a batch makes, within what the fryer's art shows.
    int GetNum() const { return m_num; }
    int GetArtLevel() const { return m_artLevel; }
    // The batch's tick runs exactly while it cooks.
    bool IsCooking() const;
    int GetPortionCount() const;
    bool IsPortionInUse(int portion) const;
    engine::Sprite* GetPortionSprite(int portion) const;

protected:
    BarbecueGoodsBread() = default;

private:
    std::array<bool, kPortionMax> m_inUse{};
    std::array<engine::Sprite*, kPortionMax> m_portion{};   // children of bg_2
    engine::Sprite* m_fryer = nullptr;        // child of bg_1
    engine::Sprite* m_fryerTouch = nullptr;   // null while locked
    engine::Sprite* m_tableTouch = nullptr;
    int m_num = 0;
    int m_artLevel = 0;
    int m_counter = 0;
    int m_movePortion = -1;
};
