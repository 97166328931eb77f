/*
 * Replaces a level's kitchen with one steered by public fields, and records what the level asks of
 * it. TestSceneGame supplies this kitchen through its CreateKitchenLayer override, and
 * DropOnCustomer sets the held item before dragging it to a customer. The touch handlers share the
 * held food, the busy flag and the candy flag, which both a release and TouchTrashFunc clear.
 */
#include "support/ScriptedKitchen.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "level/GamePeople.h"
#include "support/TestDriver.h"

// Returns null if InitKitchen fails. A kitchen that succeeds is autoreleased, so it must get a
// parent or be retained to live on.
ScriptedKitchen* ScriptedKitchen::create(GameStatus* status, int levelInMap, SceneGame* scene)
{
    auto* kitchen = new ScriptedKitchen();
    if (!kitchen->InitKitchen(status, levelInMap, scene)) {
        delete kitchen;
        return nullptr;
    }
    // Made after InitKitchen, so GetTableNode answers null until then.
    kitchen->m_table = engine::Node::create();
    kitchen->addChild(kitchen->m_table, 10);
    kitchen->autorelease();
    return kitchen;
}

bool ScriptedKitchen::KitchenTouchBegan(engine::Touch*, engine::Event*)
{
    ++began;
    // A refused touch has already been counted in began.
    if (!pickUp || m_busy)
        return false;
    m_busy = true;
    return true;
}

void ScriptedKitchen::KitchenTouchMoved(engine::Touch*, engine::Event*)
{
    ++moved;
}

void ScriptedKitchen::KitchenTouchEnded(engine::Touch* touch, engine::Event*)
{
    ++ended;
    // Copied before the reset below, so a test can still see what was held at release. It becomes
    // -1 if TouchTrashFunc cleared the food first.
    heldWhenEnded = heldFood;
    endedAt = touch->getLocation();
    // What nobody took flies back and is held no more.
    heldFood = -1;
    m_busy = false;
    m_candyHeld = false;
}

void ScriptedKitchen::TouchTrashFunc(const engine::Vec2&, bool wasConsumed)
{
    // Only a consumed item is counted, but the hand is emptied either way.
    if (wasConsumed)
        ++consumed;
    heldFood = -1;
    m_busy = false;
    m_candyHeld = false;
}

// Being static, a value set by one test stays until it is set again.
int TestSceneGame::s_teachId = -1;

TestSceneGame* TestSceneGame::create(int map, int level)
{
    auto* layer = new TestSceneGame();
    if (!layer->init(map, level, 5)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TestSceneGame* TestSceneGame::Run(TestDriver& game, int map, int level)
{
    engine::Scene* scene = engine::Scene::create();
    TestSceneGame* layer = create(map, level);
    // If the level could not be built, the empty scene still runs and the caller gets null.
    if (layer)
        scene->addChild(layer);
    game.RunScene(scene);
    return layer;
}

KitchenLayer* TestSceneGame::CreateKitchenLayer()
{
    ScriptedKitchen* kitchen = ScriptedKitchen::create(GetGameStatus(), GetLevel(), this);
    // The id is copied after create, so InitKitchen runs while teachId is still -1.
    if (kitchen)
        kitchen->teachId = s_teachId;
    return kitchen;
}

engine::Node* TestSceneGame::CreateResultLayer(int earnedMoney)
{
    ++results;
    resultMoney = earnedMoney;
    engine::Node* result = engine::Node::create();
    result->setName("Result");
    return result;
}

engine::Node* TestSceneGame::CreatePauseLayer()
{
    ++pauses;
    // The request is only counted; no menu node exists to look up.
    return nullptr;
}

ScriptedKitchen* TestSceneGame::Kitchen() const
{
    // The cast relies on the layer having come from CreateKitchenLayer above.
    return static_cast<ScriptedKitchen*>(GetKitchenLayer());
}

engine::Vec2 FingerOver(const GamePeople* customer)
{
    // With the body at y 400 the finger is at 320, and the drop point 50 above it at 370, 30 below
    // the body's position.
    return customer->GetBody()->getPosition() - engine::Vec2(0, 80);
}

void DropOnCustomer(TestDriver& game, ScriptedKitchen* kitchen, const GamePeople* customer, int food)
{
    kitchen->pickUp = true;
    kitchen->heldFood = food;
    // -1 also means no food, so the candy flag is what tells the two apart.
    if (food == -1)
        kitchen->SetCandyHeld(true);
    const engine::Vec2 to = FingerOver(customer);
    // The drag starts at the same x and height 40, so it runs vertically. pickUp stays true
    // afterwards.
    game.Drag(engine::Vec2(to.x, 40), to);
}
