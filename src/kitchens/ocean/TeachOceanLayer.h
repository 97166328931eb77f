#pragma once

#include "kitchens/TeachLayer.h"

// The ocean tutorials: 8 (level 1) the whole dish from plate to customer,
// holding the clock until the customer pays; 19 (level 4) throwing a flame;
// 9 (level 8) one bubble about the rod-change button, which alone ends it.
//
// Ocean gates: 13 plate pile, 14 rod, 15 fish trough, 16 knife, 17 board
// food, 18 flame, 19 plate.
class TeachOceanLayer : public TeachLayer
{
public:
    static constexpr int kTeachDish = 8;
    static constexpr int kTeachRodChange = 9;
    static constexpr int kTeachFlame = 19;
    // The step at which the dish tutorial waits for the flame on the plate.
    static constexpr int kFlameOnPlateStep = 11;
    // The step at which only the board takes the fish.
    static constexpr int kFishToBoardStep = 7;

    static TeachOceanLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    bool TeachShowStep(int gate) override;
    void AddTouchStep() override;
    void TouchClickTeach() override;
    void ShowInfoBg(bool dragging) override;
    // The rod-change button was pressed: ends the rod-change tutorial.
    void TabYuganTeachEnd();
    // The bubble, its arrow, text and guide figure.
    void setBgInfoPost(bool show, const engine::Vec2& point, int arrowDir, int textId, int textStep);

    bool IsOneBubble() const { return m_oneBubble; }
    // The tutorial an ocean level starts when its key is pending, -1 for none.
    static int TeachIdOfLevel(int levelInMap);

protected:
    TeachOceanLayer() = default;
    int GateOfStep(int step) const override;

private:
    void CreateOceanInfoBg();
    // The guide figure by the arrow's direction: right of the bubble or mirrored at its left.
    void PlaceElfin(int arrowDir);

    bool m_oneBubble = false;
};
