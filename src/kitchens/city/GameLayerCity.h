#pragma once

#include "kitchens/GameLayerKitchen.h"

namespace engine {
class Node;
class Sprite;
}

class CityGoodsCandies;
class CityGoodsChocolate;
class CityGoodsFashu;
class CityGoodsJianGuo;
class CityGoodsPanzi;
class CityGoodsXiaoMai;
class CityGoodsZuoLiao;
class TeachCityLayer;

// The kitchen of map 6, the city: the counter sheets and the top sheet that
// carries the stations, the day or night decorations behind the customers,
// the trash can, and the touch order that turns the level's touches into one
// held item at a time. A plate is a dish once it holds a main (a roasted
// apple, a kneaded dough ball or a chocolate) and a magic; condiments make
// it another dish. A magic charge also acts on a customer by itself, and a
// chocolate is served alone.
class GameLayerCity : public GameLayerKitchen
{
public:
    static constexpr int kMap = 6;
    static constexpr int kDecorations = 5;

    enum DragKind {
        kDragPlate = 0,
        kDragRoast = 1,
        kDragCharge = 2,
        kDragDough = 3,
        kDragChocolate = 7,
        kDragCondiment = 12,
    };

    // Layout rows of the held items' homes.
    enum Row {
        kRowPlate = 239,
        kRowRoast = 243,
        kRowCharge = 246,
        kRowDough = 258,
        kRowCondiment = 270,
        kRowChocolate = 273,
    };

    // Goods numbers of map 6.
    enum Goods {
        kGoodsPlates = 0,
        kGoodsRoaster = 1,
        kGoodsMagic = 2,
        kGoodsDough = 3,
        kGoodsFireCharge = 4,
        kGoodsChocolateSupply = 7,
        kGoodsRoast = 11,
        kGoodsCondiment = 12,
        kGoodsDoughBall = 15,
        kGoodsChocolate = 16,
    };

    static KitchenLayer* create(GameStatus* status, int levelInMap, SceneGame* scene);
    bool init(GameStatus* status, int levelInMap, SceneGame* scene);

    // The map's names for the three touch steps the level scene calls
    // through the kitchen contract.
    bool CityTouchBegan(engine::Touch* touch, engine::Event* event);
    void CityTouchMoved(engine::Touch* touch, engine::Event* event);
    void CityTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetMoveFoodID() override;
    void FoodMaterialTouch(engine::Vec2 point, bool drop) override;
    engine::Node* GetTableNode() const override;

    void CreateGameUI();
    void CreateDecorate();
    void CreateOtherGoods();
    void CreateGoodsFunction();

    // A level played at night: 11 to 20 and 31 to 40.
    bool IsNight() const { return m_night; }
    // The money a plate's parts cost, as the trash charges half of it: the
    // main's goods, the magic's two materials and each condiment.
    int PlatePartsPrice(int plate) const;
    // The food a magic kind (0 fire, 1 ice, 2 thunder) acts as on a customer.
    static int MagicFoodId(int kind);
    // The goods pair of a magic kind's materials.
    static void MagicMaterials(int kind, int& first, int& second);

    // The counter (tb_bg_0) holds the money customers leave; the top sheet
    // (bg_top, the 1280 x 720 layout) almost every station node.
    engine::Sprite* GetCounter() const { return m_counter; }
    engine::Sprite* GetTopSheet() const { return m_top; }
    engine::Sprite* GetDecorateBg() const { return m_decorate; }

    TeachCityLayer* GetTeachLayer() const { return m_teach; }
    CityGoodsPanzi* GetPanzi() const { return m_panzi; }
    CityGoodsJianGuo* GetJianGuo() const { return m_jianGuo; }
    CityGoodsFashu* GetFashu() const { return m_fashu; }
    CityGoodsXiaoMai* GetXiaoMai() const { return m_xiaoMai; }
    CityGoodsZuoLiao* GetZuoLiao() const { return m_zuoLiao; }
    CityGoodsChocolate* GetChocolate() const { return m_chocolate; }
    CityGoodsCandies* GetCandies() const { return m_candies; }

protected:
    GameLayerCity() = default;

    TeachLayer* KitchenTeach() const override;
    bool KitchenPickUp(const engine::Vec2& point) override;
    void MoveHeldItem(const engine::Vec2& point) override;
    engine::Vec2 HeldTouchPoint(const engine::Vec2& point) const override;
    int HeldPartsPrice() const override;
    void DeleteHeldItem() override;
    bool HeldFlyBack(FlyBack& fly) override;

private:
    // The held node of the kind that is held, null when none.
    engine::Node* HeldNode() const;
    // The price of the two materials a magic kind is brewed from; 0 for no kind.
    int MagicPartsPrice(int kind) const;
    // A decoration picture on the decoration background.
    void AddDecoration(const char* pattern, int slot, int z, const engine::Vec2& at);

    engine::Sprite* m_decorate = nullptr;   // our children
    engine::Sprite* m_counter = nullptr;
    engine::Sprite* m_top = nullptr;
    bool m_night = false;

    CityGoodsPanzi* m_panzi = nullptr;      // stations: our children
    CityGoodsJianGuo* m_jianGuo = nullptr;
    CityGoodsFashu* m_fashu = nullptr;
    CityGoodsXiaoMai* m_xiaoMai = nullptr;
    CityGoodsZuoLiao* m_zuoLiao = nullptr;
    CityGoodsChocolate* m_chocolate = nullptr;
    CityGoodsCandies* m_candies = nullptr;

    TeachCityLayer* m_teach = nullptr;      // on the top sheet
};
