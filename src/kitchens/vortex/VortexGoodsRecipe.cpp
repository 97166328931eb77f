/*
 * Puts the recipe book button on the kitchen's top sheet and badges it when the current level
 * reveals a recipe whose badge is still pending. init builds the button and its picture, then
 * TeachClearFoodMenu matches the level against the CSV slots and sets the new recipe, the badge
 * and the page to open. A finished tap in RecipeButton dismisses the badge through the settings
 * store, then lays a RecipeLayer over the scene.
 */
#include "kitchens/vortex/VortexGoodsRecipe.h"

#include <algorithm>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/RecipeLayer.h"
#include "level/SceneGame.h"

namespace {

constexpr const char* kBadgeFile = "GameAct/Scene_5_Act/ClearMenuFoodNode.csb";
constexpr int kGateBook = 36;
constexpr int kBookZ = 200;

// The flag is keyed by recipe number, not by slot, so recipe 7 keeps its flag even if the CSV
// moves it to another slot.
std::string BadgeKey(int recipe)
{
    return engine::StringFormat("Save_Teach_Scene5_Food_Clear_ID_%d", recipe);
}

} // namespace

VortexGoodsRecipe* VortexGoodsRecipe::create(GameLayerVortex* layer, SceneGame* scene)
{
    auto* goods = new VortexGoodsRecipe();
    if (!goods->init(layer, scene)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsRecipe::init(GameLayerVortex* layer, SceneGame* scene)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    m_layer = layer;
    m_scene = scene;
    m_lastPage = 0;
    engine::Node* top = Background("bg_top");
    auto* button = engine::Button::create("GameScene5/GoodsTouch/t_recipe.png", "GameScene5/GoodsTouch/t_recipe.png",
                                          "GameScene5/GoodsTouch/t_recipe.png");
    button->setName("RecipeButton");
    button->setPosition(engine::Vec2(242, 172));
    top->addChild(button, 25);
    m_button = button;
    engine::Sprite* book = FrameSprite::Create("GameScene5/MovGoods/recipe/recipe_button.png");
    book->setPosition(247, 168);
    top->addChild(book, 25);
    button->addTouchEventListener([this, book](engine::Ref* sender, engine::Widget::TouchEventType kind) {
        RecipeButton(sender, int(kind), book);
    });
    // Taps are ignored until this action ends: 1.0 s plus 2.5 s makes the 3.5 s of kArmDelay.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::DelayTime::create(kArmDelay - 1.0f),
                                       engine::CallFunc::create([this] { m_armed = true; })));
    TeachClearFoodMenu();
    return true;
}

std::array<RecipeSlot, VortexGoodsRecipe::kSlots> VortexGoodsRecipe::ReadSlots()
{
    std::array<RecipeSlot, kSlots> slots{};
    CSVFile csv;
    csv.openFile(kClearFile);
    // Row 0 is skipped, so slot r comes from row r + 1, with the recipe in column 0 and the level
    // in column 1.
    for (int r = 0; r < kSlots; ++r)
        slots[size_t(r)] = RecipeSlot{csv.getInt(1 + r, 0), csv.getInt(1 + r, 1)};
    return slots;
}

bool VortexGoodsRecipe::IsBadgePending(int recipe)
{
    // A flag that was never written reads as true, so the badge stays pending until RecipeButton
    // stores false.
    return engine::SettingsStore::getInstance()->getBool(BadgeKey(recipe), true);
}

void VortexGoodsRecipe::SetLastPage(int page)
{
    // Twelve slots at four a page give pages 0 to 2, so a request for page 5 is kept as 2.
    m_lastPage = std::clamp(page, 0, kSlots / kPerPage - 1);
}

void VortexGoodsRecipe::TeachClearFoodMenu()
{
    m_newRecipe = -1;
    const std::array<RecipeSlot, kSlots> slots = ReadSlots();
    const int level = m_kitchen ? m_kitchen->GetLevelInMap() : 0;
    // The first slot with this level decides alone: a later slot of the same level is not looked
    // at, even when the first one's badge is already dismissed.
    for (int r = 0; r < kSlots; ++r) {
        if (slots[size_t(r)].level != level)
            continue;
        const int recipe = slots[size_t(r)].recipe;
        if (!IsRecipe(recipe)) {
            // A damaged row names no dish the book has: no badge for it.
            engine::Log("recipe book slot %d names recipe %d", r, recipe);
            return;
        }
        if (!IsBadgePending(recipe))
            return;
        m_newRecipe = recipe;
        // Slot 6 gives 6 / 4 = page 1, so the book opens where the new dish is.
        m_lastPage = r / kPerPage;
        m_badge = GameControl::ReturnStudioNode(kBadgeFile, engine::Vec2(242, 200));
        m_badge->setName("RecipeBadge");
        Background("bg_top")->addChild(m_badge, 35);
        GameControl::StudioNodePlay(kBadgeFile, m_badge, true);
        return;
    }
}

void VortexGoodsRecipe::RecipeButton(engine::Ref* /*sender*/, int touchEventKind, engine::Node* picture)
{
    if (!m_armed || !picture)
        return;
    switch (engine::Widget::TouchEventType(touchEventKind)) {
    case engine::Widget::TouchEventType::BEGAN:
        picture->runAction(McAnimation::getBtnDownSeq());
        return;
    case engine::Widget::TouchEventType::CANCELED:
        picture->runAction(McAnimation::getBtnUpSeq());
        return;
    case engine::Widget::TouchEventType::ENDED:
        break;
    default:
        return;
    }
    picture->runAction(McAnimation::getBtnUpSeq());
    if (!m_layer->TeachShowStep(kGateBook))
        return;
    if (m_newRecipe != -1) {
        if (m_badge)
            m_badge->removeFromParent();
        // m_newRecipe stays set, so a second opening passes here again and must not find a pointer
        // to the removed node.
        m_badge = nullptr;
        engine::SettingsStore::getInstance()->setBool(BadgeKey(m_newRecipe), false);
    }
    if (!m_scene)
        return;
    if (RecipeLayer* book = RecipeLayer::create(this))
        m_scene->addChild(book, kBookZ);
}
