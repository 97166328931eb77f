#pragma once

#include "kitchens/TeachLayer.h"

// The forest tutorial 7 (level 1): one soup from bowl to payment. A bowl on
// table 1, a vegetable and a powder into pot 0, the fire, the wait, the soup
// poured into the bowl; it ends when the customer pays.
//
// Forest gates: 8 bowl piles, 9 vegetable boxes, 10 powder jars, 11 fire,
// 12 pot soup.
class TeachForestLayer : public TeachLayer
{
public:
    static constexpr int kTeachId = 7;
    static constexpr int kLevel = 1;
    // The bubble shows, and taps count, this long after the level starts.
    static constexpr float kShowDelay = 3.5f;
    enum Gate { kGateBowlPile = 8, kGateVeggie = 9, kGatePowder = 10, kGateFire = 11, kGateSoup = 12 };
    // The goods the script teaches: the wooden bowl, the moss powder and the mushroom.
    static constexpr int kTaughtBowl = 3;
    static constexpr int kTaughtPowder = 6;
    static constexpr int kTaughtVeggie = 9;

    static TeachForestLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    void AddTouchStep() override;
    // The handler of a touch's end: the first text turns on a tap.
    void TouchClickTeach() override;
    void ShowInfoBg(bool dragging) override;
    // The bubble shown or hidden at pos, its arrow shown or not (turned and
    // placed), the text (teachId, textStep), the guide figure at the right
    // edge or mirrored at the left one.
    void setBgInfoPost(bool show, const engine::Vec2& pos, bool arrowShown, float arrowRotation,
                       const engine::Vec2& arrowPos, int teachId, int textStep, bool elfRight);

    // The tutorial can be played through here: bowl place 1 and a pot exist,
    // and the bowl, powder and vegetable it teaches are the only ones open,
    // so nothing else can be made while the clock is held.
    static bool StationsReady();

    bool IsBubbleShown() const { return m_shown; }

protected:
    TeachForestLayer() = default;
    int GateOfStep(int step) const override;

private:
    // The bubble in the middle of the screen with the first text.
    void CreateForestBubble();
    // The bubble at a step's place, with the step's text.
    void PlaceStep(int step, bool dragging);

    bool m_shown = false;
};
