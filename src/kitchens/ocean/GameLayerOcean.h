#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Sprite;
}

class BarbecueGoodsCandies;
class OceanGoodsAnBan;
class OceanGoodsDrinks;
class OceanGoodsFashu;
class OceanGoodsPanzi;
class OceanGoodsWheat;
class OceanGoodsYeziSauce;
class OceanGoodsYuGan;
class TeachOceanLayer;

// The kitchen of map 3, the ocean: the sea behind the counter with its
// scrolling water and decorations, the rods and troughs, the chopping board,
// the magic shelf, the plates, the drinks machine, the coconut, sauce and
// wheat sources and the candy jar, in their fixed touch order.
class GameLayerOcean : public GameLayerKitchen
{
public:
    static constexpr int kMap = 3;
    // The background sprites by name; the foreground's own coordinates are
    // the 1280 x 720 layout and it carries most station pictures.
    static constexpr const char* kCounter = "bg_1";
    static constexpr const char* kFloor = "bg_0";
    static constexpr const char* kShelf = "bg_2";
    static constexpr const char* kForeground = "bg_top";

    enum DragKind {
        kDragFish = 2,
        kDragOctopus = 3,
        kDragBoard = 4,      // the knife or a food from the board
        kDragFlame = 5,
        kDragFrost = 6,
        kDragPlate = 7,
        kDragCup = 8,
        kDragCoconut = 11,
        kDragSauce = 12,
        kDragWheat = 14,
    };
    // Goods priced but not stations.
    static constexpr int kFishGoods = 9;
    static constexpr int kOctopusGoods = 10;
    static constexpr int kDrinkGoods = 13;
    static constexpr int kWheatGoods = 14;
    // The candy flies home here.
    static constexpr float kCandyHomeX = 974;
    static constexpr float kCandyHomeY = 57;

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    bool OceanTouchBegan(engine::Touch* touch, engine::Event* event);
    void OceanTouchMoved(engine::Touch* touch, engine::Event* event);
    void OceanTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;

    void CreateGameUI();
    void CreateDecorate();
    void CreateGoodsFunction();
    void CreateOtherGoods();

    engine::Sprite* GetForeground() const { return m_bgTop; }
    TeachOceanLayer* GetTeachLayer() const { return m_teach; }
    OceanGoodsYuGan* GetYuGan() const { return m_yuGan; }
    OceanGoodsFashu* GetFashu() const { return m_fashu; }
    OceanGoodsPanzi* GetPanzi() const { return m_panzi; }
    OceanGoodsYeziSauce* GetYeziSauce() const { return m_yeziSauce; }
    OceanGoodsDrinks* GetDrinks() const { return m_drinks; }
    OceanGoodsWheat* GetWheat() const { return m_wheat; }
    OceanGoodsAnBan* GetAnBan() const { return m_anBan; }
    BarbecueGoodsCandies* GetCandies() const { return m_candies; }

protected:
    GameLayerOcean() = default;

    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    bool HeldMayBeTrashed() const override { return !KnifeHeld(); }
    bool HeldWeighedByTrash() const override { return KnifeHeld(); }
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;
    TeachLayer* KitchenTeach() const override;

private:
    bool KnifeHeld() const;
    // While the dish tutorial waits for the flame on the plate, the plate alone takes it.
    bool FlameForPlateOnly() const;
    // The held node, null when nothing is held.
    engine::Node* HeldNode() const;

    engine::Sprite* m_bgCounter = nullptr;   // our children
    engine::Sprite* m_bgFloor = nullptr;
    engine::Sprite* m_bgShelf = nullptr;
    engine::Sprite* m_bgTop = nullptr;

    OceanGoodsYuGan* m_yuGan = nullptr;      // stations: our children
    OceanGoodsFashu* m_fashu = nullptr;
    OceanGoodsPanzi* m_panzi = nullptr;
    OceanGoodsYeziSauce* m_yeziSauce = nullptr;
    OceanGoodsDrinks* m_drinks = nullptr;
    OceanGoodsWheat* m_wheat = nullptr;
    OceanGoodsAnBan* m_anBan = nullptr;
    BarbecueGoodsCandies* m_candies = nullptr;

    TeachOceanLayer* m_teach = nullptr;      // on the foreground
};
