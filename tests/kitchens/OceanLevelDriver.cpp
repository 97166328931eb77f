/*
 * Builds a level of the ocean kitchen for a test and then plays it by touch. Start and
 * StartPackageLevel copy package files into the fixture, rewrite the kitchen records with the
 * stored edits, set the progress, call beforeLevel and only then build the scene, because the
 * level reads all of this while it is built. Edits made later do not reach a level already
 * running. The tapping and dragging helpers work on that running level, so one of the two starts
 * has to come first.
 */
#include "kitchens/OceanLevelDriver.h"

#include <fstream>
#include <sstream>

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/OceanPoints.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "kitchens/ocean/TeachOceanLayer.h"
#include "level/GamePeople.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

// A missing file gives an empty string and no error. Binary mode keeps the line ends as they are.
std::string PackageText(const std::string& name)
{
    std::ifstream in(std::string(HB_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tutorials by the level that shows them.
constexpr std::pair<int, int> kTeachLevels[] = {{1, 8}, {4, 19}, {8, 9}};

} // namespace

GameLayerOcean* OceanLevelDriver::Ocean() const
{
    // Null before a level is started, and also when the level's kitchen is of another class.
    return m_level ? dynamic_cast<GameLayerOcean*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachOceanLayer* OceanLevelDriver::Teach() const
{
    return Ocean() ? Ocean()->GetTeachLayer() : nullptr;
}

void OceanLevelDriver::EditGoods(int goods, const std::function<void(GoodsLevelRecord&)>& edit)
{
    m_edits[goods] = edit;
}

void OceanLevelDriver::WriteKitchen() const
{
    DataReadGame data;
    data.ReadKitchenData(kMap);
    std::ostringstream text;
    text << "Goods";
    for (int f = 0; f < GoodsLevelRecord::kFieldCount; ++f)
        text << "," << GoodsLevelRecord::FieldName(f);
    text << "\n";
    for (int g = 0; g < DataGame::GoodsCountByMap(kMap); ++g) {
        for (int level = 0; level < 4; ++level) {
            // A copy, so an edit runs four times per goods, once for each upgrade level; rows
            // without an edit are written back with the values read.
            GoodsLevelRecord record = data.GoodsLevelTable[size_t(g)][size_t(level)];
            const auto edit = m_edits.find(g);
            if (edit != m_edits.end())
                edit->second(record);
            text << "Goods_" << g << "_" << level;
            for (int f = 0; f < GoodsLevelRecord::kFieldCount; ++f)
                text << "," << record.Field(f);
            text << "\n";
        }
    }
    fixture.Write(std::string(DataGame::MapDataDir(kMap)) + "/Kitchen_3.csv", text.str());
}

// ReachLevel(5) marks tutorials 8 and 19 as done, since their levels 1 and 4 lie below 5, and
// leaves tutorial 9 alone. The level's own tutorial is left alone too, so Start(4) can still show
// number 19.
void OceanLevelDriver::ReachLevel(int level)
{
    DataReadGame data;
    data.ClearGoodsLock(kMap, level, false);
    engine::SettingsStore::getInstance()->setInt("Game_Scene_3_Level", level);
    for (const auto& [teachLevel, teachId] : kTeachLevels)
        if (teachLevel < level)
            TeachLayer::SetTeachPending(teachId, false);
}

SceneGame* OceanLevelDriver::Start(int level, const std::vector<FixtureCustomer>& customers)
{
    const std::string recipes = "Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv";
    fixture.Write(recipes, PackageText(recipes));
    // The package's records first: the edits and the opening read them.
    fixture.Write(std::string(DataGame::MapDataDir(kMap)) + "/Kitchen_3.csv",
                  PackageText(std::string(DataGame::MapDataDir(kMap)) + "/Kitchen_3.csv"));
    WriteKitchen();
    ReachLevel(level);
    if (beforeLevel)
        beforeLevel();
    fixture.WriteLevel(kMap, level, 300, 10, 20, 30, customers);
    Game().RunScene(SceneGame::scene(kMap, level, 5));
    m_level = LevelFixture::LevelOf(Game().Scene());
    // A tenth past the start of serving, so no check sits right on the boundary.
    Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

SceneGame* OceanLevelDriver::StartPackageLevel(int level)
{
    for (const std::string& name :
         {std::string("Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv"), std::string("Data/SceneData/Scene_3_Data.csv"),
          std::string(DataGame::LevelDataDir(kMap)) + "/F_Level_" + std::to_string(level) + ".csv",
          std::string(DataGame::MapDataDir(kMap)) + "/Kitchen_3.csv"})
        fixture.Write(name, PackageText(name));
    WriteKitchen();
    ReachLevel(level);
    if (beforeLevel)
        beforeLevel();
    Game().RunScene(SceneGame::scene(kMap, level, 5));
    m_level = LevelFixture::LevelOf(Game().Scene());
    return m_level;
}

GamePeople* OceanLevelDriver::Waiting(int dish) const
{
    return LevelFixture::WaitingFor(m_level, dish);
}

void OceanLevelDriver::DropOn(const engine::Vec2& from, const engine::Vec2& to)
{
    // The finger stops 50 below the target: for the plate at 817, 152 it lets go at 817, 102.
    Game().Drag(from, to - ocean::kLift);
}

void OceanLevelDriver::DropOnCustomer(const engine::Vec2& from, const GamePeople* customer)
{
    DropOn(from, TestDriver::WorldCenter(customer->GetBody()));
}

bool OceanLevelDriver::CatchOne()
{
    OceanGoodsYuGan* rod = Ocean()->GetYuGan();
    // The rod must take input before either tap, or the tap would be lost; false also comes back
    // when it doesn't within 2 s.
    if (!StepUntil([rod] { return rod->IsRodInputEnabled(); }, 2))
        return false;
    Game().Tap(ocean::kRod);
    if (!StepUntil([rod] { return rod->GetRodState() == OceanGoodsYuGan::kBite && rod->IsRodInputEnabled(); }, 15))
        return false;
    Game().Tap(ocean::kRod);
    // The catch flies for 2/3 s into its trough.
    Game().StepSeconds(0.8f);
    return true;
}

bool OceanLevelDriver::UntilIdle()
{
    GameLayerOcean* ocean = Ocean();
    return StepUntil([ocean] { return !ocean->IsMoveBusy(); }, 3);
}
