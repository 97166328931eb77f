/*
 * Works out how long a customer waits and how tips scale, from the saved decoration levels of a
 * map. CountDecorateVuale sums the bonuses into percentages and stores them as factors.
 * ReadPeopleWaitTime multiplies by the wait factor, so the bonuses must be counted before it for
 * decorations to affect patience.
 */
#include "level/GamePeopleInfo.h"

#include <algorithm>
#include <iterator>

#include "common/GameControl.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "level/LevelMath.h"

namespace {

constexpr int kSlotsByMap[] = {7, 5, 5, 5, 7, 5, 1};
constexpr int kSlotsOtherMap = 5;

constexpr int kBossKind = 12;
constexpr int kShortKind = 2;

} // namespace

GamePeopleInfo* GamePeopleInfo::create()
{
    auto* info = new GamePeopleInfo();
    if (!info->init()) {
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool GamePeopleInfo::init()
{
    if (!engine::Layer::init())
        return false;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    return true;
}

int GamePeopleInfo::DecorationSlots(int map)
{
    if (map < 1 || map > int(std::size(kSlotsByMap)))
        return kSlotsOtherMap;
    return kSlotsByMap[map - 1];
}

// Returns the highest bonus row owned, or -1 for none; the upper clamp keeps the result a valid
// row index.
int GamePeopleInfo::SavedDecorationLevel(int map, int slot, bool night)
{
    const char* key = night ? "Game_Big%d_Decotate_Night_ID_%d_Level" : "Game_Big%d_Decotate_ID_%d_Level";
    const int level = GameControl::GetIntDataInfoValue(key, 0, map, slot);
    if (level < 0)
        return -1;
    if (level >= kGoodsLevels) {
        engine::Log("map %d decoration %d has level %d, using %d", map, slot, level, kGoodsLevels - 1);
        return kGoodsLevels - 1;
    }
    return level;
}

void GamePeopleInfo::CountDecorateVuale(int map, bool night)
{
    ReadDecotateData(map, night);
    int wait = 100;
    int tipMoney = 100;
    int tipWindow = 100;
    const int slots = std::min(DecorationSlots(map), int(kDecorateMax));
    for (int d = 0; d < slots; ++d) {
        const int level = SavedDecorationLevel(map, d, night);
        // Bonuses accumulate: level 2 adds rows 0, 1 and 2, while -1 skips the loop and adds
        // nothing.
        for (int j = 0; j <= level; ++j) {
            const auto& bonus = DecorateBonusTable[size_t(d)][size_t(j)];
            wait = LevelMath::Add(wait, bonus[kBonusCustomerWait]);
            tipMoney = LevelMath::Add(tipMoney, bonus[kBonusTipMoney]);
            tipWindow = LevelMath::Add(tipWindow, bonus[kBonusTipWindow]);
        }
    }
    // Percent to factor: 100 plus bonuses of 15 gives 1.15.
    m_waitTime = float(wait) / 100.0f;
    m_tipMoney = float(tipMoney) / 100.0f;
    m_tipWindow = float(tipWindow) / 100.0f;
}

void GamePeopleInfo::ReadPeopleWaitTime(int map, int kind, int moodBonus, bool shortWait)
{
    float base = 0.0f;
    if (map == 1 || map == 2)
        base = 40.0f;
    else if (map >= 3 && map <= 7)
        base = 35.0f;
    float v = base + float(moodBonus);
    // Replaces both the map base and the mood bonus; the decoration factor still applies below.
    if (kind == kBossKind)
        v = shortWait ? 24.5f : 35.0f;
    // Whole thirds, so the three patience stages are whole seconds.
    int p = LevelMath::Trunc(v * m_waitTime / 3.0f);
    p = LevelMath::Trunc(double(p) * 3);
    // Cutting 30% can break the multiple of three, so it is rounded down again: 36 becomes 25,
    // then 24.
    if (kind == kShortKind)
        p = (LevelMath::Trunc(double(p) + double(p) * -0.3) / 3) * 3;
    m_maxPatience = p;
    m_leftPatience = p;
}
