#pragma once

#include <array>

#include "data/DataReadGame.h"
#include "engine/Layer.h"

namespace engine {
class Node;
class Sprite;
}

class SceneGame;

// A customer's order: up to three dishes drawn in its box, the match test of
// an offered dish and the money of what was served so far.
class PeopleNeedFood : public engine::Layer, public DataReadGame
{
public:
    static constexpr int ANY_FOOD_ID = 9407;
    static constexpr int kSlots = 3;

    static PeopleNeedFood* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void CreateMenuFood(int customerNumber, engine::Node* box);
    void CreateMenuFoodBoss(int row, engine::Node* box);
    void BossAngerChangeFood(const std::array<int, kSlots>& newIds, bool unused);
    // 1 a dish of an unfinished order taken, 2 the order complete, 3 nothing taken.
    int IfFoodMenuTrue(bool drop, int food, bool over, float rate);
    int ConveyorClearNeedFood(int slot, int food);

    void InitMenuData();
    void SetInitFoodScale();
    int ifNeedFoodNull() const;
    void MenuFoodFadeOut(bool show);

    // Slot builders, one per map.
    void CreateBarbecue(int slot, int id, int count);
    void CreateForestFood(int slot, int id, int count);
    void CreateOceanFood(int slot, int id, int count);
    void CreateSnowFood(int slot, int id, int count);
    void CreateVortexFood(int slot, int id, int count);
    void CreateCityFood(int slot, int id, int count);

    // Icon builders: an empty holder with the dish's layers as children.
    engine::Sprite* CreateNeedAnyFood();
    engine::Sprite* BarbecueFoodTang(int id);
    engine::Sprite* BarbecueFoodYao(int id);
    engine::Sprite* ForestFushiLongdan(int which);
    engine::Sprite* ForestMianbao(int id);
    engine::Sprite* ForestGuoTang(int id);
    engine::Sprite* OceanXiaoMai();
    engine::Sprite* OceanDrink(int id);
    engine::Sprite* OceanMainPz(int id);
    engine::Sprite* SnowShuguo();
    engine::Sprite* SnowYaoshui(int id);
    engine::Sprite* SnowFruits(int id);
    engine::Sprite* VortexPinPan(int id);
    engine::Sprite* VortexFoodCom(int id);
    engine::Sprite* CityChocolate();
    engine::Sprite* CityMainFood(int id);

    int GetFoodId(int slot) const;
    int GetCount() const { return m_count; }
    int GetOrderTotal() const { return m_orderTotal; }
    engine::Node* GetIcon(int slot) const;
    float GetBaseScale(int slot) const;

protected:
    PeopleNeedFood() = default;

    // Scales the icon, keeps it as the slot's and places it by the count.
    void PlaceIcon(int slot, engine::Sprite* icon, int count, float scale, bool lowSingle);
    void ServeSlot(int slot, int price);

private:
    SceneGame* m_scene = nullptr;    // borrowed
    int m_map = 0;
    int m_level = 0;
    engine::Node* m_box = nullptr;   // the customer's box sprite, parent of the icons
    std::array<int, kSlots> m_ids{};
    std::array<engine::Node*, kSlots> m_icons{};
    std::array<float, kSlots> m_baseScale{};
    int m_count = 0;
    int m_orderTotal = 0;
};
