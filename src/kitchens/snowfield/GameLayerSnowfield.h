#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class BarbecueGoodsCandies;
class SnowfieldGoodsCaomei;
class SnowfieldGoodsCheeseFruits;
class SnowfieldGoodsFen;
class SnowfieldGoodsFireball;
class SnowfieldGoodsMerchant;
class SnowfieldGoodsMianbing;
class SnowfieldGoodsOven;
class SnowfieldGoodsPanzi;
class SnowfieldGoodsQiaokeli;
class SnowfieldGoodsShuGuo;
class SnowfieldGoodsYaoping;
class TeachSnowfieldLayer;

// The kitchen of map 4, the snowfield: fruit pies (crust, cheese and fruit,
// baked in an oven lit by a fireball, cut into slices and plated), potions
// of one or two powders, and tree fruit served whole. Cheese, fruit and
// bottles are bought from the travelling merchant; a fireball thrown at him
// makes him run and leave one of each ware for free.
class GameLayerSnowfield : public GameLayerKitchen
{
public:
    static constexpr int kMap = 4;
    static constexpr int kWares = 5;

    enum DragKind {
        kDragPlate = 0,
        kDragOvenPie = 1,
        kDragFireball = 2,
        kDragFruit = 4,
        kDragBottle = 8,
        kDragSlice = 9,
        kDragCrust = 13,
        kDragStrawberry = 14,
        kDragChocolate = 15,
        kDragTreeFruit = 19,
    };

    // Tutorial gates of the snowfield's touchable elements.
    enum Gate {
        kGateNone = -1,
        kGatePile = 21,
        kGateBins = 22,
        kGateCrust = 23,
        kGateFireball = 24,
        kGateOven = 25,
        kGateCut = 26,
        kGateBowls = 27,
        kGateSlice = 28,
        kGatePlate = 29,
        kGateBell = 30,
        kGateWares = 31,
        kGateClear = 32,
        kGateBottleStock = 33,
        kGatePowder = 34,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    // The three touch steps of the kitchen family, by their snowfield names.
    bool SnowfieldTouchBegan(engine::Touch* touch, engine::Event* event);
    void SnowfieldTouchMoved(engine::Touch* touch, engine::Event* event);
    void SnowfieldTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;

    void CreateGameUI();
    void CreateDecorate();
    void CreateGoodsFunction();
    void CreateOtherGoods();

    // The purchase animation of a ware (0..4 = goods 4..8) and, unless free,
    // its charge at the ware's "Sell".
    void CreateSrFrutsNode(int ware, bool free);
    // A tap on a ware (goods 4..8): bought when the money and the stock allow,
    // else sound 6 and no charge.
    void BuyWare(int goods);

    engine::Sprite* GetTableMoney() const { return m_tableMoney; }
    engine::Sprite* GetTableTop() const { return m_tableTop; }
    engine::Sprite* GetBackTop() const { return m_backTop; }
    TeachSnowfieldLayer* GetTeachLayer() const { return m_teach; }
    SnowfieldGoodsMianbing* GetMianbing() const { return m_mianbing; }
    SnowfieldGoodsCheeseFruits* GetCheeseFruits() const { return m_cheeseFruits; }
    SnowfieldGoodsOven* GetOven() const { return m_oven; }
    SnowfieldGoodsFireball* GetFireball() const { return m_fireball; }
    SnowfieldGoodsPanzi* GetPanzi() const { return m_panzi; }
    SnowfieldGoodsCaomei* GetCaomei() const { return m_caomei; }
    SnowfieldGoodsQiaokeli* GetQiaokeli() const { return m_qiaokeli; }
    SnowfieldGoodsShuGuo* GetShuGuo() const { return m_shuguo; }
    SnowfieldGoodsMerchant* GetMerchant() const { return m_merchant; }
    BarbecueGoodsCandies* GetCandies() const { return m_candies; }
    SnowfieldGoodsYaoping* GetYaoping() const { return m_yaoping; }
    SnowfieldGoodsFen* GetFen() const { return m_fen; }

    // Where a ware's purchase shows, and the name of its picture.
    static engine::Vec2 WarePoint(int ware);
    static const char* WareName(int ware);

protected:
    GameLayerSnowfield() = default;

    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    // Bought cheese and fruit are never thrown away.
    bool HeldMayBeTrashed() const override { return !GetDragFlag(kDragFruit); }
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;
    TeachLayer* KitchenTeach() const override;

private:
    // The fireball hit the merchant: one free item of each open ware.
    void MerchantFleeWares();
    // The node that moves with the finger for the held kind.
    engine::Node* HeldNode() const;

    engine::Sprite* m_tableMoney = nullptr;   // our children
    engine::Sprite* m_tableTop = nullptr;
    engine::Sprite* m_backTop = nullptr;

    SnowfieldGoodsMianbing* m_mianbing = nullptr;   // stations: our children
    SnowfieldGoodsCheeseFruits* m_cheeseFruits = nullptr;
    SnowfieldGoodsOven* m_oven = nullptr;
    SnowfieldGoodsFireball* m_fireball = nullptr;
    SnowfieldGoodsPanzi* m_panzi = nullptr;
    SnowfieldGoodsCaomei* m_caomei = nullptr;
    SnowfieldGoodsQiaokeli* m_qiaokeli = nullptr;
    SnowfieldGoodsShuGuo* m_shuguo = nullptr;
    SnowfieldGoodsMerchant* m_merchant = nullptr;
    BarbecueGoodsCandies* m_candies = nullptr;
    SnowfieldGoodsYaoping* m_yaoping = nullptr;
    SnowfieldGoodsFen* m_fen = nullptr;

    TeachSnowfieldLayer* m_teach = nullptr;   // on the back-top sprite
};
