/*
 * Drags an item onto the trash can of a tiny kitchen and checks the charge shown, the sound and
 * whether the item is deleted or flies home. The fixture runs an empty scene, and a test adds a
 * kitchen to it before dragging. The kitchen's listener passes those touches to GameLayerKitchen,
 * which asks the overrides here what is held, what it is worth and where it belongs. The outcome
 * is read back from the deleted flag, the busy state, the kitchen's Label children and the audio
 * call log.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/GameLayerKitchen.h"
#include "support/EffectsPlayed.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// Sprite position, fly-home target and start of the drag in one: a drag starting elsewhere could
// miss the item's box and pick up nothing.
const engine::Vec2 kItemHome(640, 400);
const engine::Vec2 kTrashAt(240, 50);
constexpr int kTrashSound = 25;

// The smallest kitchen: one item worth 7 at its home, which is either a
// plain item or one the trash may only weigh (a tool).
class OneItemKitchen : public GameLayerKitchen
{
public:
    static OneItemKitchen* create(bool tool)
    {
        auto* kitchen = new OneItemKitchen();
        if (!kitchen->init(tool)) {
            delete kitchen;
            return nullptr;
        }
        // The scene that adopts the kitchen keeps it alive; nothing here deletes it after a
        // successful init.
        kitchen->autorelease();
        return kitchen;
    }
    bool init(bool tool)
    {
        if (!InitGameKitchen(1, nullptr, 1, nullptr))
            return false;
        m_tool = tool;
        m_item = engine::Sprite::create("GameScene3/GoodsTouch/tp_panzi.png");
        m_item->setPosition(kItemHome);
        addChild(m_item, kHomeZ);
        CreateTrash(this, 20, "GameScene/GoodsTouch/t_trash.png", kTrashAt, engine::Vec2(225, 50));
        // As the level scene does: every touch goes to the kitchen.
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The kitchen's own answer is returned, so a touch that picks up nothing is not claimed.
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return KitchenTouchBegan(t, e); };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { KitchenTouchMoved(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { KitchenTouchEnded(t, e); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    using GameLayerKitchen::SetTrashMoneyLook;

    int GetMoveFoodID() override { return -1; }
    void FoodMaterialTouch(engine::Vec2, bool) override {}
    engine::Node* GetTableNode() const override { return nullptr; }

    // Stands in for removal: the sprite stays a child, and KitchenPickUp refuses it from then on.
    bool deleted = false;

protected:
    bool KitchenPickUp(const engine::Vec2& point) override
    {
        // m_busy covers the flight home, when the item is still held and must not be taken a
        // second time.
        if (m_busy || deleted || !m_item->getBoundingBox().containsPoint(point))
            return false;
        SetHeld(0);
        return true;
    }
    void MoveHeldItem(const engine::Vec2& point) override { m_item->setPosition(point); }
    // Opposite of HeldWeighedByTrash, so an item is either trashed or merely weighed.
    bool HeldMayBeTrashed() const override { return !m_tool; }
    bool HeldWeighedByTrash() const override { return m_tool; }
    // An odd price, so that halving it shows the rounding: 7 / 2 gives 3.
    int HeldPartsPrice() const override { return 7; }
    void DeleteHeldItem() override { deleted = true; }
    bool HeldFlyBack(FlyBack& fly) override
    {
        fly.node = m_item;
        fly.home = kItemHome;
        return true;
    }

private:
    bool m_tool = false;
    engine::Sprite* m_item = nullptr;   // our child
};

// The charge labels floating on the kitchen.
std::vector<engine::Label*> ChargeLabels(engine::Node* kitchen)
{
    // Looks at direct children by type, so any other Label added to this kitchen would break the
    // tests' count of one.
    std::vector<engine::Label*> labels;
    for (engine::Node* child : kitchen->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            labels.push_back(label);
    return labels;
}

class KitchenTrash : public testing::Test
{
protected:
    KitchenTrash()
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        GameApplication::enableSoundEffectt = true;
        // Effects logged by earlier tests would otherwise add to the count EffectsPlayed returns.
        engine::AudioEngine::clearCallLog();
        m_game.RunScene(engine::Scene::create());
    }
    ~KitchenTrash() override
    {
        // The sound flag and the settings store are global, so both are reset for the tests that
        // follow.
        GameApplication::enableSoundEffectt = false;
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }

    OneItemKitchen* Make(bool tool)
    {
        OneItemKitchen* kitchen = OneItemKitchen::create(tool);
        m_game.Scene()->addChild(kitchen);
        return kitchen;
    }
    // The item dropped so that the release point lies on the trash can.
    void Trash() { m_game.Drag(kItemHome, kTrashAt); }

    PackageRoot m_root;
    TestDriver m_game;
};

} // namespace

TEST_F(KitchenTrash, AToolIsWeighedForNothingAndFliesHome)
{
    OneItemKitchen* kitchen = Make(true);
    Trash();
    // The sound plays even though the charge is zero.
    EXPECT_EQ(EffectsPlayed(kTrashSound), 1);
    EXPECT_FALSE(kitchen->deleted);
    EXPECT_FALSE(kitchen->IsTrashLidOpen()) << "the lid stays shut for a tool";
    const auto labels = ChargeLabels(kitchen);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "/0");
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "still held while it flies home";
    ASSERT_TRUE(m_game.StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 2));
    EXPECT_EQ(kitchen->HeldDragKind(), -1);
}

TEST_F(KitchenTrash, ChargeLabelTakesTheKitchensZAndColour)
{
    struct Look { bool set; int z; bool red; };
    // The first row never calls SetTrashMoneyLook and so pins the defaults, z 22 and not red; the
    // second sets both.
    const Look kLooks[] = {{false, 22, false}, {true, 200, true}};
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.z);
        OneItemKitchen* kitchen = Make(false);
        if (look.set)
            kitchen->SetTrashMoneyLook(look.z, look.red);
        Trash();
        EXPECT_TRUE(kitchen->deleted);
        EXPECT_FALSE(kitchen->IsMoveBusy());
        const auto labels = ChargeLabels(kitchen);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), "/3") << "7 halved toward zero";
        EXPECT_EQ(labels[0]->getLocalZOrder(), look.z);
        const engine::Color3B colour = labels[0]->getColor();
        // Compares two truths: the label must be exactly (210, 0, 0) when red is asked for and
        // anything else when not.
        EXPECT_EQ(colour.r == 210 && colour.g == 0 && colour.b == 0, look.red);
        // Takes this round's kitchen and its listener out of the scene, so the next drag meets
        // only the new one.
        kitchen->removeFromParent();
    }
}
