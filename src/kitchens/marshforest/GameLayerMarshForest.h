#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class MarshForestGoodsCompound;
class MarshForestGoodsFoodLeft;
class MarshForestGoodsMaterialMake;
class MarshForestGoodsTreeBotany;
class MarshForestGoodsYcMake;

// The kitchen of map 7, the marsh forest: the counter and the top sheet that
// carry the five stations, the trash can, and the touch order that turns the
// level's touches into one held item at a time. Nothing made here is ever
// offered to a customer, and no world-map button leads here: a level of this
// map runs only when it is started directly.
class GameLayerMarshForest : public GameLayerKitchen
{
public:
    static constexpr int kMap = 7;
    static constexpr int kGoodsCount = 20;
    // Every station is opened at this level whenever the kitchen is built.
    static constexpr int kOpenLevel = 3;

    enum DragKind {
        kDragVessel = 1,     // a made product from a vessel
        kDragBundle = 4,     // what lies on the work table
        kDragProduct = 5,    // a combined product from a pile
        kDragFruit = 9,
        kDragLeftover = 13,  // never thrown away
    };

    // Layout rows of the held items' homes.
    enum Row {
        kRowBundleStart = 226,
        kRowVessel = 289,
        kRowPile = 292,
        kRowLeftover = 307,
        kRowTree = 310,
        kRowBundle = 315,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    // Every goods of map 7 open at its top level, whatever was saved.
    static void OpenEveryGoods();

    // The map's names for the three touch steps the level scene calls
    // through the kitchen contract.
    bool MarshForestTouchBegan(engine::Touch* touch, engine::Event* event);
    void MarshForestTouchMoved(engine::Touch* touch, engine::Event* event);
    void MarshForestTouchEnded(engine::Touch* touch, engine::Event* event);

    // Nothing here can be served.
    int GetMoveFoodID() override { return -1; }
    // A held leftover over the work table: drop false only previews.
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;
    // Throwing away is free on this map.
    void TrashRecycleMoney() override {}

    void CreateGameUI();
    void CreateOtherGoods();
    void CreateGoodsFunction();

    // The counter holds the maker's selector and products; the top sheet
    // (the 1280 x 720 layout) every other station node and the trash can.
    engine::Sprite* GetCounter() const { return m_counter; }
    engine::Sprite* GetTopSheet() const { return m_top; }

    MarshForestGoodsYcMake* GetYcMake() const { return m_ycMake; }
    MarshForestGoodsMaterialMake* GetMaterialMake() const { return m_materialMake; }
    MarshForestGoodsFoodLeft* GetFoodLeft() const { return m_foodLeft; }
    MarshForestGoodsTreeBotany* GetTreeBotany() const { return m_treeBotany; }
    MarshForestGoodsCompound* GetCompound() const { return m_compound; }

protected:
    GameLayerMarshForest() = default;

    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    // A leftover can only go onto the work table or home.
    bool HeldMayBeTrashed() const override { return HeldDragKind() != kDragLeftover; }
    int HeldPartsPrice() const override { return 0; }
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;

private:
    // The held node of the kind that is held, null when none.
    engine::Node* HeldNode() const;

    engine::Sprite* m_counter = nullptr;   // our children
    engine::Sprite* m_top = nullptr;

    MarshForestGoodsYcMake* m_ycMake = nullptr;   // stations: our children
    MarshForestGoodsMaterialMake* m_materialMake = nullptr;
    MarshForestGoodsFoodLeft* m_foodLeft = nullptr;
    MarshForestGoodsTreeBotany* m_treeBotany = nullptr;
    MarshForestGoodsCompound* m_compound = nullptr;
};
