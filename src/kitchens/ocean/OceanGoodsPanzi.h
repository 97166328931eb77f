#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Sprite;
}

class GameLayerOcean;

// The ocean's plates (goods 7): a pile and up to four table plates. A tap on
// the pile sets a plate on every free place; a plate takes one main food
// (fish or octopus, whole or cut), a coconut and a sauce, and one magic on
// its main food. Its dish is the row of "F_3_NeedFood.csv" that holds
// exactly its contents.
class OceanGoodsPanzi : public KitchenGoodsLayer
{
public:
    static constexpr int kGoods = 7;
    static constexpr int kPlaces = 4;
    static constexpr int kFirstDish = 5;
    static constexpr int kDishes = 32;
    // What a drop brings.
    enum IngredientKind { kRawFish = 2, kRawOctopus = 3, kCutFish = 9, kCutOctopus = 10, kCoconut = 11, kSauce = 12 };
    // The plate's slots.
    enum { kMain = 0, kCoconutSlot = 1, kSauceSlot = 2 };
    using Contents = std::array<int, 3>;
    // PlateMain: -1 empty; 1 raw fish, 2 cut fish, 3 raw octopus, 4 cut octopus; frost 5, 7, 9, 11, flame
    // 6, 8, 10, 12.
    static constexpr int kNoFood = -1;

    static OceanGoodsPanzi* create(GameLayerOcean* kitchen);
    bool init(GameLayerOcean* kitchen);

    void CreateGoodsInit();
    void ReadPzDataNeed();
    // A tap on the pile: a plate on every free place. True when the pile was hit.
    bool IfTouchGoodsPile(const engine::Vec2& point);
    void CreateTablePanzi();
    bool IfTouchGoodsMain(const engine::Vec2& point);
    bool IfTouchMaterialPanzi(const engine::Vec2& point, bool drop, int ingredientKind);
    bool IfTouchFashuFood(const engine::Vec2& point, bool drop, int magic);
    void AddFoodPanziSprite(int place, int ingredientKind);
    void SetFashuTouchEnd(int place, int plateMain, int magic);
    // The picked plate's dish, -1 while it matches none.
    int GetMoveNeedID() const;
    void DeleteTablePanzi();
    // The picked plate flew home.
    void ReleasePicked() { m_picked = -1; }

    // The first recipe row holding exactly these contents, -1 for none; a
    // plate without its main food is no dish.
    int DishOf(const Contents& contents) const;
    // The contents a dish is made of; all -1 for no plated dish.
    Contents RecipeOf(int dish) const;
    int GetNum() const { return m_num; }
    int GetPicked() const { return m_picked; }
    bool IsPlatePresent(int place) const;
    Contents GetContents(int place) const;
    engine::Sprite* GetPlateSprite(int place) const;
    engine::Sprite* GetPileTouch() const { return m_pileTouch; }
    engine::Sprite* GetDropArea(int place) const;
    static engine::Vec2 PlatePoint(int place);

protected:
    OceanGoodsPanzi() = default;

private:
    bool ValidPlace(int place) const { return place >= 0 && place < m_num; }
    // The plate under the point among the places, highlighted; -1 for none.
    template <class Accepts>
    int HitPlate(const engine::Vec2& point, int places, Accepts accepts);

    engine::Sprite* m_pileTouch = nullptr;   // on the foreground; null while locked
    bool m_teach8Pending = true;
    std::array<bool, kPlaces> m_present{};
    std::array<Contents, kDishes> m_recipes{};
    std::array<std::array<engine::Sprite*, 3>, kPlaces> m_foodSprites{};   // on the plates
    std::array<engine::Sprite*, kPlaces> m_dropAreas{};     // on the foreground
    std::array<engine::Sprite*, kPlaces> m_pickAreas{};     // on the foreground
    int m_picked = -1;
    std::array<Contents, kPlaces> m_contents{};
    std::array<engine::Sprite*, kPlaces> m_plates{};        // on the foreground
    // Bumped for each new plate, so a late picture finds out whether its plate is still there.
    std::array<unsigned, kPlaces> m_plateSerial{};
    int m_num = 0;
};
