#pragma once

#include "kitchens/TeachLayer.h"

// The tutorials of map 5: 14 (level 1) walks through the recipe book, the
// vegetables, the grill, the pot and serving while the clock and the
// customers wait; 15 (level 8) points at the skill book and 16 (level 14) at
// the bread oven while the level plays on.
//
// Gates: 36 book button, 37 book tab, 38 book close, 39 taking a vegetable,
// 40 meat pile, 41 ripe piece, 42 vessel piece, 43 cook button, 44 the
// finished dish, 45 the empty bread table.
class TeachVortexLayer : public TeachLayer
{
public:
    static constexpr int kMap = 5;
    static constexpr int kPotTeach = 14;
    static constexpr int kSkillTeach = 15;
    static constexpr int kBreadTeach = 16;
    // The bubble and the listener come this long after the level was built.
    static constexpr float kShowDelay = 3.5f;

    static TeachVortexLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    void AddTouchStep() override;
    void TouchClickTeach() override;
    void ShowInfoBg(bool dragging) override;
    // Only the pot tutorial keeps the trash can shut, the vegetables off the
    // board and the grill from burning.
    bool GetTeachBool() const override { return m_teachId == kPotTeach; }

    // The tutorial a level of map 5 starts, -1 for none.
    static int TeachIdOfLevel(int levelInMap);
    // The tutorial's key is pending and the stations its steps need are
    // open, with places to use.
    bool MayStart(int teachId) const;
    // The bubble and everything on it drawn at that global z.
    void SetInfoBgZoder(int z);
    // Whether the bubble is shown and taps reach the steps.
    bool IsShowing() const { return m_showing; }

protected:
    TeachVortexLayer() = default;
    int GateOfStep(int step) const override;
    const ArrowPlace* ArrowPlaceOf(int arrowDir) const override;
    void PlaceElfin(engine::Node* elfin, int arrowDir) const override;
    const TextStyle& BubbleTextStyle(int languageId) const override;

private:
    // The bubble of a step of tutorial 14, at its place for a held item.
    void PlaceStepBubble(int step, bool held);
    void EndPotTeach();

    bool m_showing = false;
};
