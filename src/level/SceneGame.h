#pragma once

#include <array>
#include <functional>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Node;
class Scene;
class Touch;
}

class GamePeople;
class GamePeopleBoss;
class GameStatus;
class KitchenLayer;

// The root layer of one level run: it builds the status bar and the map's
// kitchen, owns the pool of customer objects and the seats, runs the arrival
// schedule, routes touches to the customers and the kitchen, and ends the
// level exactly once.
class SceneGame : public engine::Layer, public DataReadGame
{
public:
    static constexpr int kMaxSeats = 4;
    static constexpr int kResultZ = 300;
    static constexpr float kServingStart = 3.5f;

    // A scene holding a new level; an empty scene when the level cannot be built.
    static engine::Scene* scene(int map, int level, int loadKind);
    static SceneGame* create(int map, int level, int loadKind);
    virtual bool init(int map, int level, int loadKind);

    // Steps of the start.
    void CreateSceneIDUI();
    void BeginGameAct();
    void GamePeopleKind();
    void GameCreatePeople();
    void InitGameData();

    // 0 a scripted tutorial (clock held, fixed seat), 1 clock held with random
    // seats, 2 a normal level; asked anew at each use.
    int GetBoolSceneTeach() const;
    // Schedules the arrivals of the customers not yet placed, counted from now.
    void RunPushTimePeople(int alreadyPlaced);
    void AddCreatePeopleNum();
    void AutoCreatePoeple();
    void GameCreatePoepleBoss();

    // Seats.
    int ReturnPeoplePost();
    bool ReturnBoolPeoplePost() const;
    void SetPeoplePost(int seat, bool taken);
    void SetPeopleMoney(int seat, bool money);
    bool GetPeopleMoney(int seat) const;
    bool GetPeoplePost(int seat) const;
    bool IsSeatFree(int seat) const;
    void SetPeopleZoder(int poolIndex, int z);

    // End of the level.
    void StatisticsMonsterSum();
    void AllPeopleLeave();
    void PeopleNullGameOver();
    void IfTimeGameOver();
    // The boss's end of the level; refused once the level is over.
    void BossGameOver();

    bool IfMoveFoodNowBool() const;
    int CountFoodPrice(int foodId);
    void ResumeNodeFunc();

    // Touches: money on the tables first, then the kitchen; held items are
    // offered to the customers before the kitchen ends the drag.
    void touchDispatcher(float dt);
    bool SceneIDTouchBegan(engine::Touch* touch, engine::Event* event);
    void SceneIDTouchMoved(engine::Touch* touch, engine::Event* event);
    void SceneIDTouchEnded(engine::Touch* touch, engine::Event* event);
    bool TablePickupMoney(engine::Vec2 point);
    // Each offer ends at its first taker and answers whether there was one.
    bool FoodWithPeopleTouch(engine::Vec2 point, bool drop);
    bool FoodWithPeopleTouchBoss(engine::Vec2 point, bool drop);
    bool AddPeopleCandMoon(engine::Vec2 point);
    bool AddPeopleCandMoonBoss(engine::Vec2 point);
    bool FoodWithPeopleTouchForest(int seat, int tableSlot, int foodId);

    // Effects on every waiting customer.
    void SkillAllAddMoon(int seconds);
    void SkillAllAddMoonBoss(int seconds);
    void CreateSkillMoneyBuff(int unused);
    void FreeMoneyBuff();
    void TeachRecoverMood();
    void CreateSkillMoodAct(engine::Vec2 position);
    // Effects the customer kinds have on the others.
    void SkillAllAddMoonXxg(bool onlyKind11);
    void YuRenAllAddMoon(int seconds);
    void CreateYuRenSkillMoodAct(engine::Vec2 position);
    // A kind-10 customer is in the level, doubling the others' patience.
    bool IfSQBuffExist() const;
    void SQBuffShowPeople();
    bool GetXxgBuffPeople();
    void ClearXxgBuff();
    void CreateGuestAllOut();

    // Seams for the screens built later: the result screen, the pause menu
    // and the kitchen of the map. Each returns the node to add, or null.
    virtual engine::Node* CreateResultLayer(int earnedMoney);
    virtual engine::Node* CreatePauseLayer();
    virtual KitchenLayer* CreateKitchenLayer();

    int GetMap() const { return m_map; }
    int GetLevel() const { return m_level; }
    bool IsNight() const { return m_night; }
    bool IsBossLevel() const { return bossLevel; }
    int GetSeatCount() const { return seatCount; }
    GameStatus* GetGameStatus() const { return m_gameStatus; }
    KitchenLayer* GetKitchenLayer() const { return m_kitchen; }
    engine::Node* GetCustomerLayer() const { return m_customerLayer; }
    engine::Node* GetTableNode() const { return m_tableNode; }
    GamePeople* GetPeople(int poolIndex) const;
    GamePeopleBoss* GetBoss() const { return m_boss; }
    bool IsLevelOver() const;
    int ResultOpenCount() const { return m_resultOpened; }

    // The level's tables, safe for any customer number.
    std::array<int, 3> OrderOfCustomer(int customer) const;
    int KindOfCustomer(int customer) const;

    static bool IsNightLevel(int map, int level);
    static int SeatCountForMap(int map);
    static int TeachModeFor(int map, int teachId);
    static bool IsBossLevelOf(int map, int level);

    // Level state the customers, kitchens and tutorials share.
    int heroExpEarned = 0;
    int customersPlaced = 0;
    int customersLeft = 0;
    int arrivalsWaiting = 0;
    int seatCount = 0;
    bool bossLevel = false;
    bool moneyBuffOn = false;
    int bossMoneyPool = 0;

protected:
    SceneGame() = default;

    void ShowLevelTarget();
    void StartServing();
    void CollectAllTableMoney();
    void OpenResultLayer();
    // A free, ready pool object while a seat is free; -1 otherwise.
    int FindFreePeople() const;
    // The boss is waiting with its box up, awake and out of its rhythm game.
    bool BossTakesSkills() const;
    // Patience for every waiting, unfrozen customer that takes it, each with the mood effect.
    void RaiseMoodOfWaiting(int percent, const std::function<bool(const GamePeople&)>& takes, bool yuRenLook);

private:
    int m_map = 0;
    int m_level = 0;
    bool m_night = false;
    engine::Size m_visibleSize;

    GameStatus* m_gameStatus = nullptr;          // our child
    KitchenLayer* m_kitchen = nullptr;           // our child
    engine::Node* m_customerLayer = nullptr;     // the kitchen layer
    engine::Node* m_tableNode = nullptr;         // owned by the kitchen layer
    engine::LayerColor* m_dimLayer = nullptr;    // our child
    std::array<GamePeople*, kMaxSeats> m_people{};   // children of the kitchen layer
    GamePeopleBoss* m_boss = nullptr;            // child of the kitchen layer
    std::array<bool, kMaxSeats> m_seatTaken{};
    std::array<bool, kMaxSeats> m_seatMoney{};
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_endScheduled = false;
    int m_resultOpened = 0;
};
