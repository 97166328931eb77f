/*
 * Drives a level of the marsh-forest kitchen for the tests. The constructor puts the package's
 * kitchen file in place and keeps one record per goods in m_records; SetGoods changes a record and
 * writes them all back, so it has to come before Start builds the kitchen. The remaining methods
 * work a running level through taps and stepping, and report failure as false.
 */
#include "kitchens/marshforest/MarshForestLevelDriver.h"

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"
#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"
#include "kitchens/marshforest/MarshForestGoodsTreeBotany.h"
#include "kitchens/marshforest/MarshForestGoodsYcMake.h"
#include "kitchens/marshforest/MarshForestPoints.h"
#include "level/SceneGame.h"

using namespace marsh_layout;

namespace {

constexpr int kMap = GameLayerMarshForest::kMap;

std::string KitchenFile()
{
    return std::string(DataGame::MapDataDir(kMap)) + "/Kitchen_7.csv";
}

} // namespace

MarshForestLevelDriver::MarshForestLevelDriver()
    : KitchenLevelDriver(kMap)
{
    // The copy comes first so that the read below finds the package's rows.
    CopyFromPackage(KitchenFile());
    DataReadGame data;
    data.ReadKitchenData(kMap);
    // One row per goods is kept, that of the level the kitchen opens its stations at.
    for (int g = 0; g < DataGame::GoodsCountByMap(kMap); ++g)
        m_records[g] = data.GoodsLevelTable[size_t(g)][GameLayerMarshForest::kOpenLevel];
}

// Null before a level runs, and also when its kitchen is of another class.
GameLayerMarshForest* MarshForestLevelDriver::Marsh() const
{
    return m_level ? dynamic_cast<GameLayerMarshForest*>(m_level->GetKitchenLayer()) : nullptr;
}

void MarshForestLevelDriver::SetGoods(int goods, const std::string& field, int value)
{
    m_records[goods].SetField(GoodsLevelRecord::FieldIndex(field), value);
    WriteKitchen();
}

void MarshForestLevelDriver::WriteKitchen() const
{
    fixture.Write(KitchenFile(), KitchenCsv(DataGame::GoodsCountByMap(kMap), m_records, true));
}

SceneGame* MarshForestLevelDriver::Start(int level, const std::vector<FixtureCustomer>& customers, int seconds)
{
    return RunWrittenLevel(level, customers, seconds, true);
}

bool MarshForestLevelDriver::MakeProduct(int product)
{
    MarshForestGoodsYcMake* maker = Marsh() ? Marsh()->GetYcMake() : nullptr;
    if (!maker || maker->GetState() != MarshForestGoodsYcMake::kIdle)
        return false;
    Game().Tap(kMaker);
    // Well inside the product's third of the turn.
    const float low = 120.0f * float(product) + 20;
    // Product 1 accepts 140 to 220 of its 120 to 240, which leaves 20 degrees at either end.
    const float high = low + 80;
    if (!StepUntil([maker, low, high] {
            return maker->GetState() == MarshForestGoodsYcMake::kSpinning && maker->GetPointer() &&
                   maker->GetPointer()->getRotation() > low && maker->GetPointer()->getRotation() < high;
        }, 4))
        return false;
    Game().Tap(kMaker);
    return StepUntil([maker] { return maker->GetState() == MarshForestGoodsYcMake::kIdle; },
                     maker->MakeSeconds() + 1);
}

// True means only that the combiner is idle again: a pair that makes nothing, or a product lost to
// a full pile, gives true as well.
bool MarshForestLevelDriver::Combine(int a, int b)
{
    MarshForestGoodsMaterialMake* combiner = Marsh() ? Marsh()->GetMaterialMake() : nullptr;
    if (!combiner || combiner->IsWorking())
        return false;
    Game().Tap(kMaterial[a]);
    Game().Tap(kMaterial[b]);
    return StepUntil([combiner] { return !combiner->IsWorking(); }, combiner->MakeSeconds() + 1);
}

bool MarshForestLevelDriver::RipeFruit(int tree)
{
    MarshForestGoodsTreeBotany* trees = Marsh() ? Marsh()->GetTreeBotany() : nullptr;
    return trees && StepUntil([trees, tree] { return trees->GetState(tree) == MarshForestGoodsTreeBotany::kRipe; },
                              30);
}
