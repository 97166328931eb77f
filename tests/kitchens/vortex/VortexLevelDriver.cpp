/*
 * Starts levels of map 5 for the scenario tests and does the player's chores in them. The
 * constructor copies the kitchen records and recipes from the package into the fixture, and
 * SetGoods can replace the records with changed ones. The methods that make dishes need a level
 * already running: they work by taps and drags at the points of VortexPoints.h, and read the
 * stations only to learn when to go on. Waits are bounded, so a station that never gets ready ends
 * in a failure instead of a hang.
 */
#include "kitchens/vortex/VortexLevelDriver.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/TeachVortexLayer.h"
#include "kitchens/vortex/VortexGoodsBread.h"
#include "kitchens/vortex/VortexGoodsCompound.h"
#include "kitchens/vortex/VortexGoodsKaorou.h"
#include "kitchens/vortex/VortexGoodsShuguo.h"
#include "kitchens/vortex/VortexPoints.h"
#include "level/GamePeople.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/ScriptedKitchen.h"

using namespace vortex_layout;

VortexLevelDriver::VortexLevelDriver()
    : KitchenLevelDriver(5)
{
    CopyFromPackage(std::string(DataGame::MapDataDir(5)) + "/Kitchen_5.csv");
    CopyFromPackage(std::string(DataGame::LevelDataDir(5)) + "/F_5_NeedFood.csv");
}

// Null until a level has been started, and also when the running level's kitchen is of another
// type.
GameLayerVortex* VortexLevelDriver::Vortex() const
{
    return m_level ? dynamic_cast<GameLayerVortex*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachVortexLayer* VortexLevelDriver::Teach() const
{
    return Vortex() ? Vortex()->GetTeachLayer() : nullptr;
}

// Each call reads the untouched package file again and applies every entry gathered in m_goods,
// then overwrites the fixture's copy. That is how values set earlier for other goods survive,
// while a second call for the same goods replaces the first.
void VortexLevelDriver::SetGoods(int goods, int makeTime, int badTime, int num)
{
    m_goods[goods] = Values{makeTime, badTime, num};
    const std::string name = std::string(DataGame::MapDataDir(5)) + "/Kitchen_5.csv";
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + name);
    std::ostringstream out;
    int row = 0;
    for (std::string line; std::getline(in, line); ++row) {
        // Row 0 is the heading and each goods has four rows, one per upgrade level. Goods 7 owns
        // rows 29 to 32: (29 - 1) / 4 and (32 - 1) / 4 are both 7. The heading gets -1, which
        // matches no goods.
        const int g = row >= 1 ? (row - 1) / 4 : -1;
        const auto it = m_goods.find(g);
        if (it != m_goods.end()) {
            // Columns: label, Level ... GameRubbish (8), MakeTime, BadTime, Num, Sell, Skill.
            std::vector<std::string> cells;
            std::stringstream split(line);
            for (std::string cell; std::getline(split, cell, ',');)
                cells.push_back(cell);
            // Cells 9 to 11 are written by index, so a matching row must have at least twelve
            // cells.
            cells[9] = std::to_string(it->second.makeTime);
            cells[10] = std::to_string(it->second.badTime);
            cells[11] = std::to_string(it->second.num);
            line.clear();
            for (size_t c = 0; c < cells.size(); ++c)
                line += (c ? "," : "") + cells[c];
        }
        out << line << "\n";
    }
    fixture.Write(name, out.str());
}

SceneGame* VortexLevelDriver::Start(int level, const std::vector<FixtureCustomer>& customers, int seconds,
                                    bool stepPastStart)
{
    ReachLevel(level);
    return RunWrittenLevel(level, customers, seconds, stepPastStart);
}

SceneGame* VortexLevelDriver::StartPackageLevel(int level, bool stepPastStart)
{
    ReachLevel(level);
    return RunPackageLevel(level, stepPastStart);
}

void VortexLevelDriver::Serve(const engine::Vec2& from, const GamePeople* customer)
{
    Game().Drag(from, FingerOver(customer));
}

// Only kinds 7 to 9 fit, because kind - 7 picks one of three piles.
void VortexLevelDriver::PutOnBoard(int kind)
{
    DropOn(kVeggiePile[kind - 7], kBoard);
    Settle();
}

// Readies the ingredient if its station has none, then drags it to the pot. A failed ASSERT leaves
// only this method, not the calling test, so callers check the pot afterwards.
void VortexLevelDriver::PutInPot(int kind)
{
    GameLayerVortex* kitchen = Vortex();
    ASSERT_NE(kitchen, nullptr);
    if (kind >= 7 && kind <= 9) {
        DropOn(kVeggiePile[kind - 7], kPot);
    } else if (kind == 10 || kind == 11) {
        VortexGoodsKaorou* grill = kitchen->GetKaorou();
        // Meat 10 goes with pile and vessel 0, meat 11 with pile and vessel 1.
        const int vessel = kind - 10;
        if (grill->VesselCount(vessel) == 0) {
            Game().Tap(kMeatPile[vessel]);
            ASSERT_TRUE(StepUntil([grill] {
                for (int s = 0; s < grill->GetNum(); ++s)
                    if (grill->GetSlotState(s) == VortexGoodsKaorou::kRipe)
                        return true;
                return false;
            }, 30));
            // A tap on a ripe piece sends it to its vessel. Slots with the other meat are left
            // alone.
            for (int s = 0; s < grill->GetNum(); ++s)
                if (grill->GetSlotState(s) == VortexGoodsKaorou::kRipe && grill->GetSlotKind(s) == kind)
                    Game().Tap(kGrillSlot[s]);
        }
        ASSERT_GT(grill->VesselCount(vessel), 0);
        DropOn(kVessel[vessel], kPot);
    } else if (kind == 12) {
        VortexGoodsBread* oven = kitchen->GetBread();
        // The table is both the button that starts the baking and the place the bread is picked up
        // from.
        if (oven->BreadCount() == 0) {
            Game().Tap(kBreadTable);
            ASSERT_TRUE(StepUntil([oven] { return oven->BreadCount() > 0; }, 30));
        }
        DropOn(kBreadTable, kPot);
    } else if (kind == 13) {
        VortexGoodsShuguo* weed = kitchen->GetShuguo();
        // Seaweed needs no tap to grow, so waiting for one ripe place is enough.
        ASSERT_TRUE(StepUntil([weed] {
            for (int p = 0; p < weed->GetNum(); ++p)
                if (weed->GetPlaceState(p) == VortexGoodsShuguo::kRipe)
                    return true;
            return false;
        }, 30));
        DropOn(kSeaweed, kPot);
    }
    Settle();
}

// Needs a running vortex level with ingredients in the pot. Returns false if the dish is not done
// within 30 seconds, which leaves it to the caller to assert.
bool VortexLevelDriver::CookPot()
{
    VortexGoodsCompound* pot = Vortex()->GetCompound();
    Game().Tap(kCookButton);
    return StepUntil([pot] { return pot->GetState() == VortexGoodsCompound::kDone; }, 30);
}
