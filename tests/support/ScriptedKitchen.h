#pragma once

#include "kitchens/KitchenLayer.h"
#include "level/SceneGame.h"

// A kitchen whose answers the test sets: what a touch picks up, the food
// held, the tutorial running; it counts what the scene asked of it.
class TestDriver;

class ScriptedKitchen : public KitchenLayer
{
public:
    static ScriptedKitchen* create(GameStatus* status, int levelInMap, SceneGame* scene);

    bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) override;
    int GetMoveFoodID() override { return heldFood; }
    void TouchTrashFunc(const engine::Vec2& point, bool consumed) override;
    engine::Node* GetTableNode() const override { return m_table; }
    int GetTeachId() const override { return teachId; }
    int GetTeachStep() const override { return teachStep; }
    void TeachAddTouchStep() override { ++teachStep; ++touchSteps; }
    void TeachShowInfoBg(bool shown) override { infoBgShown = shown; }

    void SetBusy(bool busy) { m_busy = busy; }
    void SetCandyHeld(bool held) { m_candyHeld = held; }

    // A touch that begins picks up heldFood when this is true.
    bool pickUp = false;
    int heldFood = -1;
    int teachId = -1;
    int teachStep = 0;
    int touchSteps = 0;
    bool infoBgShown = true;
    int began = 0;
    int moved = 0;
    int ended = 0;
    int consumed = 0;   // items a customer took
    int heldWhenEnded = -1;
    engine::Vec2 endedAt;

private:
    ScriptedKitchen() = default;
    engine::Node* m_table = nullptr;
};

class GamePeople;

// Picks up food (or a candy when food is -1) away from everyone and releases
// it so that the drop point, 50 above the finger, lies on the customer.
void DropOnCustomer(TestDriver& game, ScriptedKitchen* kitchen, const GamePeople* customer, int food);
// The release point of DropOnCustomer for this customer.
engine::Vec2 FingerOver(const GamePeople* customer);

// The level scene with the scripted kitchen, counting the result screens and
// pause menus it was asked for.
class TestSceneGame : public SceneGame
{
public:
    static TestSceneGame* create(int map, int level);
    // A running scene holding a new level of this kind.
    static TestSceneGame* Run(TestDriver& game, int map, int level);

    KitchenLayer* CreateKitchenLayer() override;
    engine::Node* CreateResultLayer(int earnedMoney) override;
    engine::Node* CreatePauseLayer() override;
    ScriptedKitchen* Kitchen() const;

    // Set before the level is built.
    static int s_teachId;
    int results = 0;
    int resultMoney = -1;
    int pauses = 0;

private:
    TestSceneGame() = default;
};
