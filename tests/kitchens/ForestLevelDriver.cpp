/*
 * Sets up and runs a forest level for tests: Prepare puts the kitchen records, recipes and level
 * file in place and has to come before Begin, which runs the scene until customers are served.
 */
#include "kitchens/ForestLevelDriver.h"

#include "data/DataGame.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/forest/GameLayerForest.h"
#include "kitchens/forest/TeachForestLayer.h"
#include "level/SceneGame.h"

GameLayerForest* ForestLevelDriver::Forest() const
{
    // Null before a level runs or when its kitchen is not the forest's; Teach passes that null on.
    return m_level ? dynamic_cast<GameLayerForest*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachForestLayer* ForestLevelDriver::Teach() const
{
    return Forest() ? Forest()->GetTeachLayer() : nullptr;
}

void ForestLevelDriver::Prepare(int level, const std::vector<FixtureCustomer>& customers, int seconds)
{
    const std::string kitchen = std::string(DataGame::MapDataDir(2)) + "/Kitchen_2.csv";
    // Without records from UseRecords the package's own file is used.
    if (m_records.empty())
        CopyFromPackage(kitchen);
    else
        fixture.Write(kitchen, KitchenCsv(DataGame::GoodsCountByMap(2), m_records, true));
    CopyFromPackage(DataGame::MapInfo(2)->recipeFile);
    ReachLevel(level);
    fixture.WriteLevel(2, level, seconds, 10, 20, 30, customers);
}

SceneGame* ForestLevelDriver::Begin(int level)
{
    Run(level);
    // The extra 0.1 second carries the scene just past the serving start.
    Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

void ForestLevelDriver::SetGoodsLevel(int goods, int level)
{
    engine::SettingsStore::getInstance()->setInt(engine::StringFormat("Game_Big2_Goods%d_Save_Level", goods), level);
}

