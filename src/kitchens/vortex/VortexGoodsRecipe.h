#pragma once

#include <array>

#include "kitchens/KitchenGoodsLayer.h"

namespace engine {
class Node;
class Ref;
class Sprite;
}

class GameLayerVortex;
class SceneGame;

// One slot of the recipe book: the pot recipe shown there (0 to 11, dish
// 15 + n) and the map-5 level that reveals it.
struct RecipeSlot
{
    int recipe = 0;
    int level = 0;
};

// The recipe book's button in the kitchen of map 5. On the level that
// brings a new pot recipe a badge shows over it until the book is opened.
class VortexGoodsRecipe : public KitchenGoodsLayer
{
public:
    static constexpr int kSlots = 12;
    static constexpr int kPerPage = 4;
    static constexpr float kArmDelay = 3.5f;
    static constexpr const char* kClearFile = "Data/Level_5_Vortex/Vortex_Level/ClearFoodLevel.csv";

    static VortexGoodsRecipe* create(GameLayerVortex* layer, SceneGame* scene);
    bool init(GameLayerVortex* layer, SceneGame* scene);

    // The twelve slots of "ClearFoodLevel.csv"; a missing file reads as
    // recipe 0 revealed at level 0 in every slot.
    static std::array<RecipeSlot, kSlots> ReadSlots();
    // A recipe number the book can show.
    static bool IsRecipe(int recipe) { return recipe >= 0 && recipe < kSlots; }
    // Bool "Save_Teach_Scene5_Food_Clear_ID_%d": its badge is still to show.
    static bool IsBadgePending(int recipe);

    void TeachClearFoodMenu();
    void RecipeButton(engine::Ref* sender, int touchEventKind, engine::Node* picture);

    GameLayerVortex* GetLayer() const { return m_layer; }
    SceneGame* GetScene() const { return m_scene; }
    // -1 when this level brings none.
    int GetNewRecipe() const { return m_newRecipe; }
    engine::Node* GetBadge() const { return m_badge; }
    engine::Node* GetButton() const { return m_button; }
    bool IsArmed() const { return m_armed; }
    // The page the book opens on (0 to 2).
    int GetLastPage() const { return m_lastPage; }
    void SetLastPage(int page);

protected:
    VortexGoodsRecipe() = default;

private:
    GameLayerVortex* m_layer = nullptr;   // borrowed: our parent
    SceneGame* m_scene = nullptr;         // borrowed: the level scene
    engine::Node* m_button = nullptr;     // on the top sheet
    engine::Node* m_badge = nullptr;      // on the top sheet while shown
    int m_newRecipe = -1;
    int m_lastPage = 0;
    bool m_armed = false;
};
