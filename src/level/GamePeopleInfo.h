#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Types.h"

// The figures a customer starts from: the map's three decoration multipliers
// and the patience of a customer. Customers and the boss keep one as a child.
class GamePeopleInfo : public engine::Layer, public DataReadGame
{
public:
    static GamePeopleInfo* create();
    bool init() override;

    // Tip window, customer wait and tip money multipliers of the map's
    // decorations at their saved levels.
    void CountDecorateVuale(int map, bool night);
    // Sets the patience maximum and left (seconds, a multiple of 3).
    void ReadPeopleWaitTime(int map, int kind, int moodBonus, bool shortWait);

    float GetTipWindow() const { return m_tipWindow; }
    float GetWaitTime() const { return m_waitTime; }
    float GetTipMoney() const { return m_tipMoney; }
    int GetMaxPatience() const { return m_maxPatience; }
    int GetLeftPatience() const { return m_leftPatience; }

    // Decoration slots of a map: 7, 5, 5, 5, 7, 5, 1; 5 for any other map.
    static int DecorationSlots(int map);
    // The saved level of a decoration slot; a level above the table reads as
    // its top level, a negative one as -1 (the slot adds nothing).
    static int SavedDecorationLevel(int map, int slot, bool night);

protected:
    GamePeopleInfo() = default;

private:
    engine::Size m_visibleSize;
    float m_tipWindow = 1.0f;
    float m_waitTime = 1.0f;
    float m_tipMoney = 1.0f;
    int m_maxPatience = 0;
    int m_leftPatience = 0;
};
