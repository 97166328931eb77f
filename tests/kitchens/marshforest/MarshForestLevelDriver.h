#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "kitchens/KitchenLevelDriver.h"

class GameLayerMarshForest;

// A level of map 7 over the level fixture on the package's kitchen records
// (a test may change one first), and what the marsh-forest scenarios do to
// it. The kitchen opens every station at its top level, so the records a
// test sees are the package's top-level rows.
class MarshForestLevelDriver : public KitchenLevelDriver
{
public:
    MarshForestLevelDriver();

    GameLayerMarshForest* Marsh() const;

    // A field of a goods' record, at every upgrade level; before Start.
    void SetGoods(int goods, const std::string& field, int value);
    // Writes the level and runs it, stepped past the start so touches
    // reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300);

    // Opens the maker, stops its pointer on product c and waits until the
    // product lies in its vessel (or is lost to a full one).
    bool MakeProduct(int product);
    // Taps materials a and b (0 to 2) and waits until the combiner is idle again.
    bool Combine(int a, int b);
    // Steps until tree t carries a ripe fruit.
    bool RipeFruit(int tree);

private:
    void WriteKitchen() const;

    std::map<int, GoodsLevelRecord> m_records;
};
