#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class TeachVortexLayer;
class VortexGoodsBread;
class VortexGoodsCandies;
class VortexGoodsCompound;
class VortexGoodsKaorou;
class VortexGoodsRecipe;
class VortexGoodsShuguo;
class VortexGoodsSkillBooks;
class VortexGoodsVeggie;
class VortexGoodsVeggieWork;

// The kitchen of map 5: the sea behind the customers with its bubbles, fish
// and bought decorations, the counter sheets and the top sheet that carries
// the stations, the trash can, and the touch order that turns the level's
// touches into one held item at a time. Dishes come from the vegetable board
// (1 to 14) and from the pot (15 to 26).
class GameLayerVortex : public GameLayerKitchen
{
public:
    static constexpr int kMap = 5;
    static constexpr int kDecorations = 7;

    enum DragKind {
        kDragPot = 0,       // the finished dish, or the raw bundle
        kDragBurnt = 1,
        kDragVessel = 2,
        kDragBread = 4,
        kDragSeaweed = 6,
        kDragVeggie = 7,
        kDragBoard = 8,
    };

    // Layout rows of the held items' homes.
    enum Row {
        kRowVeggie = 197,
        kRowBoard = 200,
        kRowMeatPile = 201,
        kRowGrill = 203,
        kRowVessel = 207,
        kRowBread = 217,
        kRowSeaweed = 222,
        kRowBundle = 226,
        kRowDish = 227,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    // The map's names for the three touch steps the level scene calls
    // through the kitchen contract.
    bool VortexTouchBegan(engine::Touch* touch, engine::Event* event);
    void VortexTouchMoved(engine::Touch* touch, engine::Event* event);
    void VortexTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;

    // Whether an element with this tutorial gate may react now; the
    // stations' buttons ask it too.
    bool TeachShowStep(int gate) const;

    void CreateGameUI();
    void CreateDecorate();
    void CreateOtherGoods();
    void CreateGoodsFunction();
    void DecoratePop(engine::Node* bubble, int index);
    void DecorateXiaoyu(engine::Node* fish, int index);
    void DecorateDayu(engine::Node* fish, int index);

    // The sheets: the lower one (tb_bg_0) holds the money customers leave,
    // the top one (bg_top, the 1280 x 720 layout) almost every station node.
    engine::Sprite* GetLowerSheet() const { return m_sheet0; }
    engine::Sprite* GetTopSheet() const { return m_top; }
    engine::Sprite* GetDecorateBg() const { return m_decorate; }

    TeachVortexLayer* GetTeachLayer() const { return m_teach; }
    VortexGoodsVeggie* GetVeggie() const { return m_veggie; }
    VortexGoodsVeggieWork* GetVeggieWork() const { return m_veggieWork; }
    VortexGoodsKaorou* GetKaorou() const { return m_kaorou; }
    VortexGoodsBread* GetBread() const { return m_bread; }
    VortexGoodsShuguo* GetShuguo() const { return m_shuguo; }
    VortexGoodsCompound* GetCompound() const { return m_compound; }
    VortexGoodsRecipe* GetRecipe() const { return m_recipe; }
    VortexGoodsCandies* GetCandies() const { return m_candies; }
    VortexGoodsSkillBooks* GetSkillBooks() const { return m_skillBooks; }

protected:
    GameLayerVortex() = default;

    TeachLayer* KitchenTeach() const override;
    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    // A raw vegetable is never thrown away.
    bool HeldMayBeTrashed() const override { return HeldDragKind() != kDragVeggie; }
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;

private:
    // The held node of the kind that is held, null when none.
    engine::Node* HeldNode() const;
    bool PotDone() const;

    engine::Sprite* m_decorate = nullptr;   // our children
    engine::Sprite* m_sheet0 = nullptr;
    engine::Sprite* m_top = nullptr;

    VortexGoodsVeggie* m_veggie = nullptr;          // stations: our children
    VortexGoodsVeggieWork* m_veggieWork = nullptr;
    VortexGoodsKaorou* m_kaorou = nullptr;
    VortexGoodsBread* m_bread = nullptr;
    VortexGoodsShuguo* m_shuguo = nullptr;
    VortexGoodsCompound* m_compound = nullptr;
    VortexGoodsRecipe* m_recipe = nullptr;
    VortexGoodsCandies* m_candies = nullptr;
    VortexGoodsSkillBooks* m_skillBooks = nullptr;

    TeachVortexLayer* m_teach = nullptr;            // on the top sheet
};
