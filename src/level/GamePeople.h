#pragma once

#include <array>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"
#include "level/MoneyBuff.h"
#include "level/PeopleClothing.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}

class GamePeopleInfo;
class PeopleNeedFood;
class SceneGame;

// One customer seat object of a level, reused for every customer it seats:
// walk-in, order box, patience countdown, leaving and the hand-back of the
// seat, the rules of its kind, the money it leaves on the table and its
// collection, and what skills and thrown items do to it.
class GamePeople : public engine::Layer, public DataReadGame
{
public:
    static constexpr int kKindCount = 20;        // clothing tables
    static constexpr int kFigureKinds = PeopleClothing::kFigureKinds;
    static constexpr int kClothCount = PeopleClothing::kLastCloth + 1;   // ids 1 to 15, index 0 unused

    enum MoodFace { kFaceCalm = 0, kFaceImpatient = 1, kFaceAngry = 2, kFaceHappy = 3, kFaceLeave = 4 };

    static GamePeople* create(SceneGame* scene);
    bool init(SceneGame* scene);
    void CountDecorateVuale();

    // A new customer on this object; immediate skips the arrival wait.
    void CreatePeople(int poolIndex, bool immediate);
    void CreateMenuBox(float dt);
    void SetPeopleProBar();
    void TimePeoplePro();
    void SetProTexture(int stage);
    void SetPoopleMoodFace(int face);
    void PeopleLeave(bool happy);
    void PeopleMovePost(bool leaving, bool happy, bool immediate);
    void PeopleLeaveInitState();
    void IfPeopleCreate();
    void ChangePeopleClothing(int kind);
    // Rules of a customer whose last order is complete.
    void SetPeopleKindInfo(bool flag);
    // Doubling by a kind-10 customer: on while one is present, off after.
    void SqshiBuffShowPeople();
    void ShowSqshiBuff(bool show);
    // Bitten by a kind-11 customer (or by one it bit).
    void XxgBuffShowPeople();
    void ShowXxgBuffAct(bool show);
    void XxgBiginShowAct();
    // The bite mark goes, without the patience it cost.
    void ClearXxgBuff();
    // Frightened away by a kind-7 customer: it leaves angry at once.
    void ChaseAway();
    bool TouchPeople(engine::Vec2 point) const;
    void AutoMoonTime(float dt);

    // Serving and paying.
    bool IfFoodNeed(bool drop, engine::Vec2 point, int food);
    bool PeopleOrAddMoonLeave(bool drop, int food);
    void ConveyorPeopleFoodNeed(int result);
    void CreateMoneyTable();
    int CountTipMoneySum() const;
    bool PickupMoney(engine::Vec2 point);
    void AutoMoneyGet();
    void SkillAddMoon(int percent);
    void SkillAddMoneyAct();
    void SkillHideMoneyBuff();
    void FireballPeople();
    void FrozenPeople();
    void ThunderPeople();

    // The previous customer has handed its seat back.
    bool IsReady() const { return !m_leaving && m_body == nullptr; }
    // The object may take the next arrival: its customer walked out and left
    // no money on the table.
    bool IsFree() const { return IsReady() && !m_moneyOnTable; }
    bool IsLeaving() const { return m_leaving; }
    // The order box is up and the customer can be served.
    bool IsWaiting() const { return m_box != nullptr; }
    bool IsFrozen() const { return m_frozen; }
    bool HasMoneyOnTable() const { return m_moneyOnTable; }
    bool IsDoubled() const { return m_doubled; }
    bool HasBiteMark() const { return m_biteMark; }
    bool IsBitePending() const { return m_bitePending; }
    bool IsScared() const { return m_scared; }
    bool IsKind10Present() const { return m_kind10Present; }
    bool IsMoneyBuffOn() const { return m_moneyBuff.IsOn(); }
    bool IsSecondOrderPending() const { return m_secondOrderPending; }
    int GetSeat() const { return m_seat; }
    int GetKind() const { return m_kind; }
    int GetCustomerNumber() const { return m_customerNumber; }
    int GetClothingId() const { return m_clothingId; }
    int GetPoolIndex() const { return m_poolIndex; }
    int GetLeftPatience() const { return m_leftPatience; }
    int GetMaxPatience() const { return m_maxPatience; }
    int GetMoney() const { return m_money; }
    int GetTip() const { return m_tip; }
    int GetFace() const { return m_face; }
    engine::Sprite* GetBody() const { return m_body; }
    engine::Node* GetFigure() const { return m_figure; }
    engine::Node* GetMoneyNode() const { return m_moneyNode; }
    PeopleNeedFood* GetOrder() const { return m_order; }

    // Where a seat's customer stands on a map (the hit area's position).
    static engine::Vec2 SeatPosition(int map, int seat, float visibleWidth);
    // The fixed seat of a scripted tutorial.
    static int TutorialSeat(int map);
    // Clothing bonus tables by kind and clothing id, 0 outside them.
    int ClothingMoney(int kind, int cloth) const;
    int ClothingMood(int kind, int cloth) const;

protected:
    GamePeople() = default;

    void ResetCustomer();
    void WalkIn();
    void ArrivalKindRules();
    void LeaveSeat();
    // Serving result 1 (a dish of an open order) or 2 (the order complete).
    void OrderServed(int result);
    void RemoveOrderBox();
    void ThawNode();
    void PaidTutorialHooks();
    void CollectedTutorialHooks();

private:
    SceneGame* m_scene = nullptr;        // borrowed
    GamePeopleInfo* m_info = nullptr;    // our child
    engine::Size m_visibleSize;

    int m_poolIndex = 0;
    int m_seat = -1;
    int m_customerNumber = 0;
    int m_kind = 0;
    int m_clothingId = 1;
    int m_leftPatience = 0;
    int m_maxPatience = 0;
    int m_money = 0;
    int m_tip = 0;
    int m_face = -1;
    float m_tipWindow = 1.0f;
    float m_waitTime = 1.0f;
    float m_tipMoney = 1.0f;
    std::array<std::array<int, kClothCount>, kKindCount> m_clothMoney{};
    std::array<std::array<int, kClothCount>, kKindCount> m_clothMood{};
    MoneyBuff m_moneyBuff;

    bool m_moneyOnTable = false;
    bool m_secondOrderPending = false;
    bool m_frozen = false;
    bool m_leaving = false;      // from the leave to the hand-back of the seat
    bool m_scared = false;
    bool m_kind10Present = false;
    bool m_doubled = false;
    bool m_biteMark = false;
    bool m_bitePending = false;
    bool m_kind6Bitten = false;

    engine::Sprite* m_body = nullptr;           // our child: the hit area, holding the rest
    engine::Node* m_figure = nullptr;
    engine::Sprite* m_box = nullptr;            // the order box, up while the customer waits
    engine::ProgressTimer* m_patienceBar = nullptr;
    PeopleNeedFood* m_order = nullptr;
    engine::Node* m_moneyNode = nullptr;        // on the scene's table node
    engine::Node* m_frozenNode = nullptr;
    engine::Node* m_doubleNode = nullptr;
    engine::Node* m_biteNode = nullptr;
};
