#pragma once

#include "kitchens/TeachLayer.h"

// The house tutorials: 1 (level 1) burger and seasoned drink, 6 (level 2) a
// burger sent with a ball, 2 (level 3) a burger with red chili, 3 (level 5)
// and 4 (level 24) one text each, and the trash tutorial 5.
//
// House gates: 0 plate pile, 1 grill pile, 2 grill piece, 3 plate,
// 4 seasoning dust, 5 bottle, 6 ball, 7 red chili.
class TeachHouseLayer : public TeachLayer
{
public:
    static TeachHouseLayer* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void IfTeachBool(int levelInMap) override;
    void AddTouchStep() override;
    void TouchClickTeach() override;
    void ShowInfoBg(bool lifted) override;

    // The tutorial a house level starts, -1 for none.
    static int TeachIdOfLevel(int levelInMap);

protected:
    TeachHouseLayer() = default;
    int GateOfStep(int step) const override;

private:
    // The bubble of step 4 (and 205): big in English.
    void PlaceRipeBubble();
    // Tutorial 2's last drop: the clock and the first customer start.
    void EndPepperTeach();
};
