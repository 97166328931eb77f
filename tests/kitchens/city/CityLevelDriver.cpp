/*
 * Drives the city kitchen for tests by real taps and drags on its layout points, then steps the
 * game until the station's own state shows the result. A level has to be started first, since the
 * station helpers use City() without a null check. Mains and charges are made ahead by kneading,
 * roasting or brewing, then dragged to a plate, and Serve drags the finished dish to a customer.
 */
#include "kitchens/city/CityLevelDriver.h"

#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityPoints.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/city/TeachCityLayer.h"
#include "level/SceneGame.h"
#include "support/ScriptedKitchen.h"

using namespace city_layout;

namespace {

// The material piles of each magic kind (indices into kMaterial).
constexpr int kPairPiles[3][2] = {{0, 1}, {1, 2}, {0, 2}};

} // namespace

CityLevelDriver::CityLevelDriver()
    : KitchenLevelDriver(6)
{
    CopyFromPackage(std::string(DataGame::MapDataDir(6)) + "/Kitchen_6.csv");
    CopyFromPackage(std::string(DataGame::LevelDataDir(6)) + "/F_6_NeedFood.csv");
}

GameLayerCity* CityLevelDriver::City() const
{
    return m_level ? dynamic_cast<GameLayerCity*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachCityLayer* CityLevelDriver::Teach() const
{
    return City() ? City()->GetTeachLayer() : nullptr;
}

// Marks the tutorials of earlier levels as done but leaves the level's own as it stands: reaching
// level 5 clears those of levels 1 to 3, and the roaster's can still play.
void CityLevelDriver::ReachCityLevel(int level) const
{
    ReachLevel(level);
    for (int earlier = 1; earlier < level; ++earlier) {
        const int teachId = TeachCityLayer::TeachIdOfLevel(earlier);
        if (teachId != -1)
            TeachLayer::SetTeachPending(teachId, false);
    }
}

SceneGame* CityLevelDriver::Start(int level, const std::vector<FixtureCustomer>& customers, int seconds,
                                  bool stepPastStart)
{
    ReachCityLevel(level);
    return RunWrittenLevel(level, customers, seconds, stepPastStart);
}

SceneGame* CityLevelDriver::StartPackageLevel(int level, bool stepPastStart)
{
    ReachCityLevel(level);
    return RunPackageLevel(level, stepPastStart);
}

void CityLevelDriver::Serve(const engine::Vec2& from, const GamePeople* customer)
{
    Game().Drag(from, FingerOver(customer));
    Settle();
}

void CityLevelDriver::LayPlates()
{
    Game().Tap(kPlatePile);
}

bool CityLevelDriver::Knead()
{
    CityGoodsXiaoMai* dough = City()->GetXiaoMai();
    Game().Tap(kFlour);
    Game().Tap(kWork);
    return StepUntil([dough] { return dough->IsReady(); }, 30);
}

// Kind 1 taps piles 1 and 2. The count taken beforehand makes the wait end on a new charge, so one
// already in stock doesn't pass for it; false means none came within 30 seconds.
bool CityLevelDriver::Brew(int kind)
{
    CityGoodsFashu* magic = City()->GetFashu();
    const int before = magic->ChargeCount(kind);
    Game().Tap(kMaterial[kPairPiles[kind][0]]);
    Game().Tap(kMaterial[kPairPiles[kind][1]]);
    return StepUntil([magic, kind, before] { return !magic->IsBrewing() && magic->ChargeCount(kind) > before; }, 30);
}

// Gives the slot of a ripe apple, or -1 if none ripens in time. An apple that was ripe before the
// tap counts too, and with several ripe at once the highest slot wins.
int CityLevelDriver::Roast()
{
    CityGoodsJianGuo* roaster = City()->GetJianGuo();
    Game().Tap(kRoasterPile);
    int ripe = -1;
    StepUntil([roaster, &ripe] {
        for (int s = 0; s < roaster->GetNum(); ++s)
            if (roaster->GetSlotState(s) == CityGoodsJianGuo::kRipe)
                ripe = s;
        return ripe != -1;
    }, 30);
    return ripe;
}

bool CityLevelDriver::WaitChocolate(float seconds)
{
    CityGoodsChocolate* supply = City()->GetChocolate();
    return StepUntil([supply] {
        for (int p = 0; p < supply->GetNum(); ++p)
            if (supply->IsAvailable(p))
                return true;
        return false;
    }, seconds);
}

void CityLevelDriver::PutOnPlate(const engine::Vec2& from, int plate)
{
    DropOn(from, kPlate[plate]);
    Settle();
}

// The main must already be finished at mainFrom. A failed brew ends only this function, leaving
// the main on the plate without magic or condiments, while the calling test runs on.
void CityLevelDriver::MakePlate(int plate, const engine::Vec2& mainFrom, int magic, const std::vector<int>& condiments)
{
    PutOnPlate(mainFrom, plate);
    ASSERT_TRUE(Brew(magic));
    PutOnPlate(kChargeSpot[magic], plate);
    for (int kind : condiments)
        PutOnPlate(kCondiment[kind], plate);
}
