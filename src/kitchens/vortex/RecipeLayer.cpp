/*
 * Shows a modal recipe book whose pages are built once, when it opens, and then only shown or
 * hidden. The slot table decides which recipe stands on which line and from which level it is
 * known, while a CSV file gives the ingredient counts of each recipe. Tabs switch pages and store
 * the choice in the station, so the book opens there next time. Tabs and the close button both ask
 * the kitchen's tutorial gate before acting, and the kitchen may be absent, in which case they act
 * freely.
 */
#include "kitchens/vortex/RecipeLayer.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

constexpr int kGateTab = 37;
constexpr int kGateClose = 38;
constexpr int kFirstKind = 7;
// Row of recipe 0 in the CSV file; the other recipes follow in order.
constexpr int kFirstPotRow = 15;
constexpr engine::Vec2 kTabAt[RecipeLayer::kPages] = {{929, 368}, {928, 260}, {926, 160}};
const char* const kFolder = "GameScene5/MovGoods/recipe/";

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

engine::Sprite* AddPicture(engine::Node* parent, const std::string& name, int z, const engine::Vec2& at)
{
    engine::Sprite* sprite = FrameSprite::Create(name);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

RecipeLayer* RecipeLayer::create(VortexGoodsRecipe* station)
{
    auto* layer = new RecipeLayer();
    if (!layer->init(station)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The slots must be read before CreateGoodsInit, which uses them to choose between a recipe and
// question marks. The station is stored first because building the window asks it for the last
// page.
bool RecipeLayer::init(VortexGoodsRecipe* station)
{
    if (!TouchParentLayer::init() || !station)
        return false;
    m_station = station;
    CreateShadowLayer(this);
    ReadGoodsLevelData(GameLayerVortex::kMap);
    ReadMenuFoodDataInfo();
    touchDispatcher();
    CreateGoodsInit();
    // Opening the book is itself a tutorial step, counted only once the window is complete.
    if (GameLayerVortex* layer = m_station->GetLayer())
        layer->TeachAddTouchStep();
    return true;
}

void RecipeLayer::ReadMenuFoodDataInfo()
{
    m_slots = VortexGoodsRecipe::ReadSlots();
}

void RecipeLayer::touchDispatcher()
{
    TouchDispatcher(true);
}

// Claims each touch wherever it lands, so that the matching onTouchEnded arrives and can hide the
// tutorial's info background.
bool RecipeLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void RecipeLayer::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void RecipeLayer::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (GameLayerVortex* layer = m_station->GetLayer())
        layer->TeachShowInfoBg(false);
}

void RecipeLayer::CreateGoodsInit()
{
    m_window = FrameSprite::Create(Picture("recipe_bg.png"));
    m_window->setName("RecipeWindow");
    m_window->setPosition(640, 341);
    addChild(m_window);
    McAnimation::CreateOpenWin(m_window, true);

    const int language = GameControl::CurrentLanguageId();
    // Languages 1 and 2 share the cn title picture; the others get the plain one.
    AddPicture(m_window, Picture(language == 1 || language == 2 ? "text_recipe_cn.png" : "text_recipe.png"), 2,
               engine::Vec2(154, 565));

    m_close = engine::Button::create(Picture("close_1.png"), Picture("close_2.png"));
    m_close->setName("RecipeClose");
    m_close->setPosition(engine::Vec2(931, 520));
    m_close->addClickEventListener([this](engine::Ref* sender) { ClearButtonFunc(sender); });
    m_window->addChild(m_close, 2);

    // Must come after m_window exists and before the tab loop, which hides the pages made here.
    MenuFoodKindLayer();

    for (int i = 0; i < kPages; ++i) {
        // The second picture is used for both the pressed and the disabled look, so the tab of the
        // open page, which ShowPage disables, goes on looking pressed.
        engine::Button* tab = engine::Button::create(Picture("label_1.png"), Picture("label_0.png"), Picture("label_0.png"));
        tab->setName(engine::StringFormat("RecipeTab_%d", i));
        tab->setTag(i);
        tab->setPosition(kTabAt[i]);
        tab->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType kind) {
            OptionTabButton(sender, int(kind));
        });
        m_window->addChild(tab, 2);
        m_tabs[size_t(i)] = tab;
        m_tabLabels[size_t(i)] = FrameSprite::Create(engine::StringFormat("%stext_%d_1.png", kFolder, i));
        tab->addChild(m_tabLabels[size_t(i)], 2);
        // Also gives the caption its position, which has not been set until now.
        SetTabLabel(i, false);
        m_pages[size_t(i)]->setVisible(false);
    }
    ShowPage(m_station->GetLastPage());
}

// Builds all pages, line by line. Counts are stored by recipe but lines and m_units by slot, and
// m_slots leads from one to the other; mixing the two indexes would show the wrong ingredients.
void RecipeLayer::MenuFoodKindLayer()
{
    CSVFile csv;
    csv.openFile(std::string(DataGame::LevelDataDir(GameLayerVortex::kMap)) + "/F_5_NeedFood.csv");
    for (int n = 0; n < VortexGoodsRecipe::kSlots; ++n)
        for (int k = 0; k < 7; ++k)
            m_counts[size_t(n)][size_t(k)] = csv.getInt(kFirstPotRow + n, 1 + k);
    // Has to be read before the loop, because IsSlotRevealed compares against it.
    m_topLevel = KitchenGoodsLayer::TopOpenLevel(GameLayerVortex::kMap);

    for (int m = 0; m < kPages; ++m) {
        engine::Layer* page = engine::Layer::create();
        page->setName(engine::StringFormat("RecipePage_%d", m));
        m_window->addChild(page, 2);
        m_pages[size_t(m)] = page;
        for (int t = 0; t < VortexGoodsRecipe::kPerPage; ++t) {
            const int slot = VortexGoodsRecipe::kPerPage * m + t;
            engine::Sprite* line = AddPicture(page, Picture("food_bg.png"), 2, engine::Vec2(468, 438.0f - 111.0f * float(t)));
            line->setName(engine::StringFormat("RecipeLine_%d", slot));
            AddPicture(line, Picture("food_equal.png"), 2, engine::Vec2(135, 54));
            if (!IsSlotRevealed(slot)) {
                engine::Sprite* unknown = AddPicture(line, Picture("food_null.png"), 3, engine::Vec2(69, 55));
                unknown->setOpacity(204);
                unknown->setScale(0.8f);
                // A hidden line shows three question marks whatever the recipe needs, so it gives
                // nothing away. It then skips the rest and leaves its m_units at 0.
                for (float x : {196.0f, 300.0f, 404.0f})
                    AddPicture(line, Picture("food_q.png"), 2, engine::Vec2(x, 56));
                for (float x : {249.0f, 353.0f})
                    AddPicture(line, Picture("food_add.png"), 2, engine::Vec2(x, 56));
                continue;
            }
            const int recipe = m_slots[size_t(slot)].recipe;
            engine::Sprite* dish =
                AddPicture(line, engine::StringFormat("GameScene5/MovGoods/foodgroup/group_%d.png", recipe), 3,
                           engine::Vec2(69, 59));
            dish->setScale(0.6f);
            int units = 0;
            for (int k = 0; k < 7; ++k) {
                // Counts are small; a damaged cell reads as none.
                const int count = std::min(std::max(m_counts[size_t(recipe)][size_t(k)], 0), 6);
                // The units are numbered across all kinds, not per kind. Counts of 2 and 1 put two
                // rings of the first kind at x 196 and 300 and one of the second at 404, with plus
                // signs at 249 and 353 before the second and third.
                for (int c = 0; c < count; ++c, ++units) {
                    engine::Sprite* ring = AddPicture(line, Picture("bg_quan.png"), 3,
                                                      engine::Vec2(196.0f + 104.0f * float(units), 54));
                    engine::Sprite* part = AddPicture(
                        ring, engine::StringFormat("GameScene5/MovGoods/comwork/com_%d_mater.png", kFirstKind + k), 2,
                        engine::Vec2(38, 38));
                    part->setScale(0.7f);
                    if (units > 0)
                        AddPicture(line, Picture("food_add.png"), 2, engine::Vec2(249.0f + 104.0f * float(units - 1), 56));
                }
            }
            m_units[size_t(slot)] = units;
        }
    }
}

// The level is inclusive: a slot of level 5 stays hidden while the top open level is 4 and shows
// at 5. The recipe check also protects m_counts, which is indexed with that number.
bool RecipeLayer::IsSlotRevealed(int slot) const
{
    if (slot < 0 || slot >= VortexGoodsRecipe::kSlots)
        return false;
    // A damaged row that names no recipe keeps its question marks.
    return VortexGoodsRecipe::IsRecipe(m_slots[size_t(slot)].recipe) && m_topLevel >= m_slots[size_t(slot)].level;
}

// Gives 0 for a slot outside the table and for one that still shows question marks.
int RecipeLayer::SlotUnits(int slot) const
{
    return slot >= 0 && slot < VortexGoodsRecipe::kSlots ? m_units[size_t(slot)] : 0;
}

// The last number in the picture name is 0 for pressed and 1 for released. The pressed caption
// also moves 17 to the right and 1 up.
void RecipeLayer::SetTabLabel(int page, bool pressed)
{
    engine::Sprite* label = m_tabLabels[size_t(page)];
    FrameSprite::Change(label, engine::StringFormat("%stext_%d_%d.png", kFolder, page, pressed ? 0 : 1));
    label->setPosition(pressed ? engine::Vec2(96, 58) : engine::Vec2(79, 57));
}

// Expects a page from 0 to 2; with another number no page would be visible and all tabs would stay
// enabled.
void RecipeLayer::ShowPage(int page)
{
    for (int i = 0; i < kPages; ++i) {
        const bool shown = i == page;
        m_pages[size_t(i)]->setVisible(shown);
        m_tabs[size_t(i)]->setEnabled(!shown);
        SetTabLabel(i, shown);
    }
}

engine::Layer* RecipeLayer::GetPage(int page) const
{
    return page >= 0 && page < kPages ? m_pages[size_t(page)] : nullptr;
}

engine::Button* RecipeLayer::GetTab(int page) const
{
    return page >= 0 && page < kPages ? m_tabs[size_t(page)] : nullptr;
}

// Reads the page from the nodes' visibility, so there is no separate field to keep in step. Gives
// -1 when no page exists or all are hidden.
int RecipeLayer::GetShownPage() const
{
    for (int i = 0; i < kPages; ++i)
        if (m_pages[size_t(i)] && m_pages[size_t(i)]->isVisible())
            return i;
    return -1;
}

// Only the caption changes until the finger is lifted on the tab; the page changes on ENDED alone.
// The tag is checked first because it is used as an index into the tab arrays.
void RecipeLayer::OptionTabButton(engine::Ref* sender, int touchEventKind)
{
    auto* tab = dynamic_cast<engine::Button*>(sender);
    if (!tab || tab->getTag() < 0 || tab->getTag() >= kPages)
        return;
    const int page = tab->getTag();
    switch (engine::Widget::TouchEventType(touchEventKind)) {
    case engine::Widget::TouchEventType::BEGAN:
        SetTabLabel(page, true);
        return;
    case engine::Widget::TouchEventType::MOVED:
        // Follows the button's highlight, so the caption is released when the finger slides off
        // and pressed again when it comes back.
        SetTabLabel(page, tab->isHighlighted());
        return;
    case engine::Widget::TouchEventType::CANCELED:
        SetTabLabel(page, false);
        return;
    case engine::Widget::TouchEventType::ENDED:
        break;
    }
    McAudio::playEffect(53);
    GameLayerVortex* layer = m_station->GetLayer();
    // The sound has already played by now, even for a refused tab. The caption must be put back by
    // hand, since ShowPage, which would reset it, is not reached.
    if (layer && !layer->TeachShowStep(kGateTab)) {
        SetTabLabel(page, false);
        return;
    }
    if (layer)
        layer->TeachAddTouchStep();
    m_station->SetLastPage(page);
    ShowPage(page);
}

void RecipeLayer::ClearButtonFunc(engine::Ref* /*sender*/)
{
    GameLayerVortex* layer = m_station->GetLayer();
    // The flag lets only the first accepted click through, so further clicks while the window
    // closes cannot advance the tutorial again. A click refused by the gate leaves the flag unset
    // and the button usable.
    if (m_closing || (layer && !layer->TeachShowStep(kGateClose)))
        return;
    m_closing = true;
    if (layer)
        layer->TeachAddTouchStep();
    McAnimation::CreateExitWin(m_window, this, true);
    // Undoes the CreateShadowLayer call made in init.
    DeleteShadowLayer();
}
