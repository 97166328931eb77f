#pragma once

#include "kitchens/TeachLayer.h"

// The tutorials of map 6: 20 (level 1) walks through the plates, the dough,
// the fire magic and serving a plate; 21 (level 2) brews ice and 25 (level
// 18) thunder; 23 (level 5) teaches the roaster and 24 (level 10) the
// chocolate. These hold the clock and the customers until they end. 22
// (level 3) is one bubble that a tap closes while the level plays on.
//
// Gates: 46 plate pile, 47 flour pile, 48 kneading, 49 material piles, 50
// kneaded ball, 51 magic charge, 52 plate, 53 roaster pile, 54 roasted
// apple, 55 chocolate.
class TeachCityLayer : public TeachLayer
{
public:
    static constexpr int kMap = 6;
    static constexpr int kPlateTeach = 20;
    static constexpr int kIceTeach = 21;
    static constexpr int kCondimentTeach = 22;
    static constexpr int kRoasterTeach = 23;
    static constexpr int kChocolateTeach = 24;
    static constexpr int kThunderTeach = 25;
    // The first bubble comes this long after the level was built; tutorial
    // 22 takes taps only from kLateListen on.
    static constexpr float kShowDelay = 3.5f;
    static constexpr float kLateListen = 6.0f;

    static TeachCityLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    void AddTouchStep() override;
    void TouchClickTeach() override;
    void ShowInfoBg(bool dragging) override;

    // The tutorial a level of map 6 starts, -1 for none.
    static int TeachIdOfLevel(int levelInMap);
    // The tutorial's key is pending and the stations its steps need are open.
    bool MayStart(int teachId) const;
    // A held magic charge may act on a customer: not while the first
    // tutorial waits for it on the plate (it would be used up there, the
    // plate could never become the dish, and the tutorial would never end).
    bool ChargeMayReachCustomers() const;
    // The bubble is up and taps reach the steps.
    bool IsListening() const { return m_listening; }

protected:
    TeachCityLayer() = default;
    int GateOfStep(int step) const override;
    const ArrowPlace* ArrowPlaceOf(int arrowDir) const override;
    void PlaceElfin(engine::Node* elfin, int arrowDir) const override;
    const TextStyle& BubbleTextStyle(int languageId) const override;

private:
    // The bubble of a step's row: place, arrow and text.
    void PlaceStep(int step, bool dragging);
    // A scripted tutorial's end: done, the customers' patience running
    // again, the clock and the rest of the customers started.
    void EndScripted();

    bool m_listening = false;
};
