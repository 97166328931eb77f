#pragma once

#include <array>

#include "common/TouchParentLayer.h"
#include "data/DataReadGame.h"
#include "kitchens/vortex/VortexGoodsRecipe.h"

namespace engine {
class Button;
class Layer;
class Ref;
class Sprite;
}

// The recipe book of map 5, a modal window over the level: the twelve pot
// recipes on three pages of four, each revealed once the map's progress
// ("Game_Scene_5_Level") has reached the level that introduces it; until
// then its line shows question marks. Nothing pauses the level meanwhile.
class RecipeLayer : public TouchParentLayer, public DataReadGame
{
public:
    static constexpr int kPages = 3;

    // The caller adds it to the level scene at z 200.
    static RecipeLayer* create(VortexGoodsRecipe* station);
    bool init(VortexGoodsRecipe* station);

    void ReadMenuFoodDataInfo();
    void CreateGoodsInit();
    void MenuFoodKindLayer();
    void OptionTabButton(engine::Ref* sender, int touchEventKind);
    void ClearButtonFunc(engine::Ref* sender);
    void touchDispatcher();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* GetWindow() const { return m_window; }
    engine::Layer* GetPage(int page) const;
    engine::Button* GetTab(int page) const;
    engine::Button* GetCloseButton() const { return m_close; }
    // The page shown now.
    int GetShownPage() const;
    // A slot's line shows its recipe (else question marks).
    bool IsSlotRevealed(int slot) const;
    // Ingredient circles drawn on a slot's line.
    int SlotUnits(int slot) const;
    bool IsClosing() const { return m_closing; }

protected:
    RecipeLayer() = default;

private:
    // A tab's caption in its pressed or released look.
    void SetTabLabel(int page, bool pressed);
    void ShowPage(int page);

    VortexGoodsRecipe* m_station = nullptr;   // borrowed: lives with the kitchen
    std::array<RecipeSlot, VortexGoodsRecipe::kSlots> m_slots{};
    std::array<std::array<int, 7>, VortexGoodsRecipe::kSlots> m_counts{};   // per recipe
    engine::Sprite* m_window = nullptr;                    // our child
    std::array<engine::Layer*, kPages> m_pages{};           // children of the window
    std::array<engine::Button*, kPages> m_tabs{};           // children of the window
    std::array<engine::Sprite*, kPages> m_tabLabels{};      // children of the tabs
    std::array<int, VortexGoodsRecipe::kSlots> m_units{};
    engine::Button* m_close = nullptr;
    int m_topLevel = 1;
    bool m_closing = false;
};
