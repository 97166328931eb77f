#pragma once

#include "kitchens/TeachLayer.h"

// The snowfield tutorials: 12 (level 1) the whole pie, from the crust to the
// served plate, then the merchant; 13 (level 4) a potion of two powders.
//
// Snowfield gates: 21 crust pile, 22 bins, 23 crust, 24 fireball, 25 oven,
// 26 cutting, 27 bowls, 28 slices, 29 plate, 30 bell, 31 wares, 32 clear,
// 33 bottle stock, 34 powders.
class TeachSnowfieldLayer : public TeachLayer
{
public:
    static constexpr int kPieTeach = 12;
    static constexpr int kPotionTeach = 13;
    // Seconds before the first bubble shows and taps count.
    static constexpr float kFirstBubbleDelay = 3.5f;

    static TeachSnowfieldLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    void AddTouchStep() override;
    void TouchClickTeach() override;
    void ShowInfoBg(bool dragging) override;

    // The tutorial a snowfield level starts, -1 for none.
    static int TeachIdOfLevel(int levelInMap);
    // The tutorial's key is pending and the stations its steps use are open
    // with the counts it needs.
    bool MayStart(int teachId) const;
    // The bubble has shown; before that taps do not count.
    bool IsBubbleShown() const { return m_bubbleShown; }
    // The guide figure stands at the bubble's right.
    bool IsFigureRight() const { return m_figureRight; }

protected:
    TeachSnowfieldLayer() = default;
    int GateOfStep(int step) const override;

private:
    // The bubble of a step, or its placement while a taught item is held.
    void PlaceStep(int step, bool dragging);
    void PlaceFigure(bool right);
    // Where the bubble stands when it is centred on the screen.
    engine::Vec2 Centre() const;
    void EndPieTeach();

    bool m_bubbleShown = false;
    bool m_figureRight = true;
};
