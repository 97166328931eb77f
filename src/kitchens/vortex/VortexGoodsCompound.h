#pragma once

#include <array>

#include "kitchens/CompoundPile.h"
#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Button;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}

class GameLayerVortex;

// The cooking pot of map 5 (goods 0): up to six ingredients of kinds 7 to 13
// go in, the button cooks them for the pot's "MakeTime", and what comes out
// is the pot dish 15 to 26 whose row of "F_5_NeedFood.csv" they match (the
// last matching row), or a failed dish (-1) that nobody takes.
class VortexGoodsCompound : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 0;
    static constexpr int kRecipes = 12;
    static constexpr int kKinds = 7;
    static constexpr int kFirstKind = 7;
    static constexpr int kFirstDish = 15;
    enum State { kIdle = 0, kCooking = 1, kDone = 2 };

    static VortexGoodsCompound* create(GameLayerVortex* layer);
    bool init(GameLayerVortex* layer);

    void CreateGoodsInit();
    // drop false only highlights the pot under the point; true puts an
    // ingredient of that kind in. True only when it went in.
    bool IfTouchWorkCom(engine::Vec2 point, bool drop, int kind);
    // The pot under a held item stops growing.
    void ResetHover();
    void ButtonCompound(engine::Ref* sender);
    void AutoFoodFinish(float dt);
    // Lifts the raw ingredients as one bundle (idle pot, not empty).
    bool IfTouchGoodsWorkCom(const engine::Vec2& point);
    // Lifts the finished dish.
    bool IfTouchMoveEndFood(const engine::Vec2& point);
    // The bundle came back: the ingredients show again.
    void BreakMovePackageInit();
    // The bundle was thrown away: the pot is empty and idle.
    void DeleteWorkCom();
    // The dish was served or thrown away: the pot is empty and idle.
    void DeleteFinishFood();
    // 0: the lid lifts and rattles while cooking; 1: it stays half open on a dish.
    void GuogaiActPlay(int kind);
    void CreateProBecue();
    void DeleteProBecue();
    void HuoActPlay(bool show);
    void SetShowVesselMaterial(bool shown);

    int GetState() const { return m_state; }
    // The last cooking's dish: 15 to 26, -1 for a failed one.
    int GetDishId() const { return m_dishId; }
    // The dish a recipe row's counts make (kinds 7 to 13), the last row
    // that matches; -1 for none.
    int DishOfCounts(const std::array<int, kKinds>& counts) const;
    // The counts of kinds 7 to 13 a pot dish (15 to 26) is cooked from; all
    // zero for another dish.
    std::array<int, kKinds> RecipeOf(int dish) const;
    const CompoundPile& GetPile() const { return m_pile; }
    engine::Sprite* GetTouchSprite() const { return m_touch; }
    engine::Button* GetButton() const { return m_button; }
    engine::Sprite* GetBundle() const { return m_pile.GetBundle(); }
    engine::Sprite* GetFinishedDish() const { return m_dish; }
    engine::ProgressTimer* GetProgress() const { return m_pro; }
    // Sum of the "GamePrice" of the ingredients in the pot.
    int PartsPrice() const;
    // Seconds the pot cooks at its level.
    float CookTime() const;

protected:
    VortexGoodsCompound() = default;

private:
    GameLayerVortex* m_layer = nullptr;                         // borrowed: our parent
    std::array<std::array<int, kKinds>, kRecipes> m_recipes{};
    CompoundPile m_pile;                                        // its picture is on tb_bg_2
    int m_state = kIdle;
    int m_dishId = -1;
    engine::Sprite* m_touch = nullptr;     // the rest on the top sheet
    engine::Button* m_button = nullptr;
    engine::Node* m_lid = nullptr;
    engine::Node* m_fire = nullptr;
    engine::Sprite* m_proBg = nullptr;
    engine::ProgressTimer* m_pro = nullptr;   // child of m_proBg
    engine::Sprite* m_dish = nullptr;
};
