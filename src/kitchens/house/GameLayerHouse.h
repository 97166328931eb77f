#pragma once

#include <array>

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class BarbecueGoodsBread;
class BarbecueGoodsCandies;
class BarbecueGoodsDrink;
class BarbecueGoodsDust;
class BarbecueGoodsGreen;
class BarbecueGoodsOven;
class BarbecueGoodsPanzi;
class BarbecueGoodsQiuID;
class BarbecueGoodsRedChili;
class TeachHouseLayer;

// One dish waiting for the belt: (-1, -1) is an empty place.
struct ConveyorEntry
{
    int dishId = -1;
    int ball = -1;
};

// The kitchen of map 1: the house scenery and decorations, the candles, the
// stations in their fixed order, and the conveyor belt that carries finished
// plates past the four seats. Only bottles are served by hand here.
class GameLayerHouse : public GameLayerKitchen
{
public:
    static constexpr int kMap = 1;
    static constexpr int kGoodsBelt = 12;
    static constexpr int kQueueSize = 10;
    static constexpr int kBeltStops = 4;
    // A belt record too slow to divide by ("MakeTime" below 2) runs at this.
    static constexpr int kSaneBeltTime = 12;

    enum DragKind {
        kDragPlate = 0,
        kDragGrill = 1,
        kDragBottle = 2,
        kDragFries = 3,
        kDragRedChili = 7,
        kDragGreen = 8,
        kDragDust = 9,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    bool HouseTouchBegan(engine::Touch* touch, engine::Event* event);
    void HouseTouchMoved(engine::Touch* touch, engine::Event* event);
    void HouseTouchEnded(engine::Touch* touch, engine::Event* event);
    bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;
    bool HoldsItem() const override;

    void CreateGameUI();
    void CreateDecotateUI();
    void CreateGoodsFunction();
    void CreateOtherGoods();
    // A finger pointing at a layout point of the kitchen (add), or none any more.
    void AddOrRemoveFinger(bool add, const engine::Vec2& at = engine::Vec2());
    engine::Node* GetFinger() const { return m_finger; }

    // The belt.
    void CreateConveyor();
    bool TouchConveyor(engine::Vec2 point, bool drop, int dishId, int ball);
    void AutoCreateFood(float dt);
    void CreateConveyorFood();
    void CreateConveyorRunAct(engine::Node* dish, int dishId, int ball);
    // True when a customer at this stop took the dish (the picture is gone then).
    bool ConveyorFoodNeedFunc(int stop, int dishId, int ball, engine::Node* dish);
    void SetMagicAct(bool idle);
    void PlayMagicDropfoodAct();
    // A dish picture of the queue's head, for the belt or for the drop into the circle.
    engine::Node* CreateFoodKind(bool onBelt, int dishId, int ball);

    // bg_2 carries the trash, the tutorial and most held items; its own
    // coordinates are the 1280 x 720 kitchen layout.
    engine::Sprite* GetBg2() const { return m_bg2; }
    TeachHouseLayer* GetTeachLayer() const { return m_teach; }
    BarbecueGoodsPanzi* GetPanzi() const { return m_panzi; }
    BarbecueGoodsOven* GetOven() const { return m_oven; }
    BarbecueGoodsDrink* GetDrink() const { return m_drink; }
    BarbecueGoodsBread* GetBread() const { return m_bread; }
    BarbecueGoodsRedChili* GetRedChili() const { return m_redChili; }
    BarbecueGoodsGreen* GetGreen() const { return m_green; }
    BarbecueGoodsDust* GetDust() const { return m_dust; }
    BarbecueGoodsQiuID* GetQiuID() const { return m_qiu; }
    BarbecueGoodsCandies* GetCandies() const { return m_candies; }
    bool IsBallHeld() const { return m_ballHeld; }
    // The circle the belt's dishes come out of, at the belt's left end.
    engine::Node* GetDropAct() const { return m_dropAct; }

    // The belt's state.
    int GetBeltTime() const { return m_beltTime; }
    float GetReleaseInterval() const;
    int GetQueueCount() const { return m_queueCount; }
    const std::array<ConveyorEntry, kQueueSize>& GetQueue() const { return m_queue; }

protected:
    GameLayerHouse() = default;

    TeachLayer* KitchenTeach() const override;

    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    bool HeldMayBeTrashed() const override { return !m_ballHeld; }
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    void ClearExtraFlags() override;
    bool HeldFlyBack(FlyBack& fly) override;

private:
    engine::Sprite* m_bg2 = nullptr;            // our children
    engine::Sprite* m_beltTable = nullptr;

    BarbecueGoodsOven* m_oven = nullptr;        // stations: our children
    BarbecueGoodsBread* m_bread = nullptr;
    BarbecueGoodsRedChili* m_redChili = nullptr;
    BarbecueGoodsGreen* m_green = nullptr;
    BarbecueGoodsDust* m_dust = nullptr;
    BarbecueGoodsQiuID* m_qiu = nullptr;
    BarbecueGoodsCandies* m_candies = nullptr;
    BarbecueGoodsDrink* m_drink = nullptr;
    BarbecueGoodsPanzi* m_panzi = nullptr;

    engine::Sprite* m_magicSprite = nullptr;    // on bg_2
    std::array<ConveyorEntry, kQueueSize> m_queue{};
    int m_queueCount = 0;
    int m_beltTime = kSaneBeltTime;
    bool m_ballHeld = false;
    engine::Node* m_magicAct = nullptr;         // on bg_2
    engine::Node* m_dropAct = nullptr;          // on bg_2
    TeachHouseLayer* m_teach = nullptr;         // on bg_2
    engine::Node* m_finger = nullptr;           // on bg_2, null when none points
};
