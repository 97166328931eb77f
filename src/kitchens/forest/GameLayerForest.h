#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class BarbecueGoodsCandies;
class ForestGoodsFen;
class ForestGoodsFushi;
class ForestGoodsGuo;
class ForestGoodsLongDan;
class ForestGoodsMianbao;
class ForestGoodsMianbaoPanzi;
class ForestGoodsPanzi;
class ForestGoodsVeggie;
class TeachForestLayer;

// The kitchen of map 2: soups cooked in pots and poured into bowls that stand
// on the customers' tables (served where they stand), bread plates carried to
// the customers, two ready dishes, the candy jar and the fire, which is also
// thrown at customers. The candles answer touches even during a drag.
class GameLayerForest : public GameLayerKitchen
{
public:
    static constexpr int kMap = 2;

    enum DragKind {
        kDragBowl = 0,
        kDragPot = 1,          // the fire or a pot's soup
        kDragBreadPlate = 2,
        kDragPowder = 6,
        kDragVeggie = 9,
        kDragBread = 12,
        kDragFushi = 13,
        kDragLongDan = 14,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    bool ForestTouchBegan(engine::Touch* touch, engine::Event* event);
    void ForestTouchMoved(engine::Touch* touch, engine::Event* event);
    void ForestTouchEnded(engine::Touch* touch, engine::Event* event);
    bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;
    int TablePlateFoodId(int slot) const override;
    void TablePlateServed(int slot) override;
    // The drag of that kind ended under the finger (its bowl was served).
    void StopMoveGoods(int dragKind);

    void CreateGameUI();
    void CreateDecotateUI();
    void CreateGoodsFunction();
    void CreateOtherGoods();

    // bg_top carries the stations, the trash, the tutorial and the money; its
    // own coordinates are the 1280 x 720 kitchen layout, like those of bg_1 and bg_2.
    engine::Sprite* GetBgTop() const { return m_bgTop; }
    engine::Sprite* GetBg0() const { return m_bg0; }
    engine::Sprite* GetBg1() const { return m_bg1; }
    engine::Sprite* GetBg2() const { return m_bg2; }
    TeachForestLayer* GetTeachLayer() const { return m_teach; }
    ForestGoodsPanzi* GetPanzi() const { return m_panzi; }
    ForestGoodsGuo* GetGuo() const { return m_guo; }
    ForestGoodsMianbaoPanzi* GetMianbaoPanzi() const { return m_mbPanzi; }
    ForestGoodsFen* GetFen() const { return m_fen; }
    ForestGoodsVeggie* GetVeggie() const { return m_veggie; }
    ForestGoodsMianbao* GetMianbao() const { return m_mianbao; }
    ForestGoodsFushi* GetFushi() const { return m_fushi; }
    ForestGoodsLongDan* GetLongDan() const { return m_longDan; }
    BarbecueGoodsCandies* GetCandies() const { return m_candies; }

protected:
    GameLayerForest() = default;

    TeachLayer* KitchenTeach() const override;

    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    // Vegetables and bread never go into the trash.
    bool HeldMayBeTrashed() const override;
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;

private:
    engine::Sprite* m_bg0 = nullptr;            // our children
    engine::Sprite* m_bg1 = nullptr;
    engine::Sprite* m_bg2 = nullptr;
    engine::Sprite* m_bgTop = nullptr;

    ForestGoodsPanzi* m_panzi = nullptr;        // stations: our children
    ForestGoodsGuo* m_guo = nullptr;
    ForestGoodsMianbaoPanzi* m_mbPanzi = nullptr;
    ForestGoodsFen* m_fen = nullptr;
    ForestGoodsVeggie* m_veggie = nullptr;
    ForestGoodsMianbao* m_mianbao = nullptr;
    ForestGoodsFushi* m_fushi = nullptr;
    ForestGoodsLongDan* m_longDan = nullptr;
    BarbecueGoodsCandies* m_candies = nullptr;
    TeachForestLayer* m_teach = nullptr;        // on bg_top
};
