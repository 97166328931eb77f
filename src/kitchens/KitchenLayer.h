#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
class Event;
class Touch;
}

class GameStatus;
class SceneGame;

// The one contract between the level scene and the kitchen of its map. Every
// map's kitchen derives from it; the scene forwards every touch here, asks
// which food is held, tells the kitchen when a customer took it, and reads the
// busy and candy flags, the table node and the running tutorial.
class KitchenLayer : public engine::Layer, public DataReadGame
{
public:
    // Held items that act on a customer instead of serving.
    static constexpr int FIREBALL_ITEM_ID = 7456;
    static constexpr int FROZEN_ITEM_ID = 1592;
    static constexpr int THUNDER_ITEM_ID = 15888;

    // The kitchen of a map, built with the kitchen's own create; maps whose
    // kitchen is not written yet get the plain stand-in. Null on failure.
    static KitchenLayer* CreateForMap(int map, GameStatus* status, int levelInMap, SceneGame* scene);

    // True when the touch picked an item up (the scene keeps the touch then).
    virtual bool KitchenTouchBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void KitchenTouchMoved(engine::Touch* touch, engine::Event* event) = 0;
    // Runs after the scene offered the held item to the customers.
    virtual void KitchenTouchEnded(engine::Touch* touch, engine::Event* event) = 0;

    // The food the held item would serve; -1 when nothing offerable is held.
    virtual int GetMoveFoodID() = 0;
    // consumed: a customer (or the boss) took the item; it goes without charge.
    virtual void TouchTrashFunc(const engine::Vec2& point, bool consumed) = 0;

    // A drag is in progress (pick-up until consumed or flown back).
    virtual bool IsMoveBusy() const { return m_busy; }
    // A candy from the candy jar is held.
    virtual bool IsCandyHeld() const { return m_candyHeld; }

    // The node that holds the money customers leave on the tables; its own
    // coordinates are the 1280 x 720 kitchen layout.
    virtual engine::Node* GetTableNode() const = 0;

    // The running tutorial of the map's tutorial layer, -1 for none.
    virtual int GetTeachId() const { return -1; }
    virtual int GetTeachStep() const { return -1; }
    // Tutorial hooks the customers call when they pay and are paid.
    virtual void TeachAddTouchStep() {}
    virtual void TeachShowInfoBg(bool /*lifted*/) {}
    // The trash tutorial, asked for by the first burnt item of a level.
    virtual void TeachTrashCreate() {}

    // Forest table plates: the dish waiting on a table slot (-1 none), and
    // its removal once a customer took it.
    virtual int TablePlateFoodId(int /*slot*/) const { return -1; }
    virtual void TablePlateServed(int /*slot*/) {}

    GameStatus* GetGameStatus() const { return m_gameStatus; }
    SceneGame* GetSceneGame() const { return m_sceneGame; }
    int GetLevelInMap() const { return m_levelInMap; }

protected:
    KitchenLayer() = default;
    // Layer init and the borrowed pointers; a kitchen's init calls it first.
    bool InitKitchen(GameStatus* status, int levelInMap, SceneGame* scene);

    GameStatus* m_gameStatus = nullptr;   // borrowed: the level's status bar
    SceneGame* m_sceneGame = nullptr;     // borrowed: the level scene
    int m_levelInMap = 0;
    bool m_busy = false;
    bool m_candyHeld = false;
};
