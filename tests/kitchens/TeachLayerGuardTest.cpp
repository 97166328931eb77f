/*
 * Checks the guard that decides whether a tutorial may start on a map. StationsOpen looks at the
 * saved locks and upgrade levels of the stations, and MayStartTeach also asks the tutorial's own
 * pending key. The fixture begins with an empty settings store, Open writes the two keys a station
 * is judged by, and GuardProbe fills in the layer's virtual methods with nothing so that the guard
 * can be called alone.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"
#include "kitchens/TeachLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// The package's map-3 stations: the plates (goods 7) show 2, 3, 3 and 4
// places by upgrade level; goods 0 and 1 are the two rods.
constexpr int kMap = 3;
constexpr int kFishRod = 0;
constexpr int kOctopusRod = 1;
constexpr int kPlates = 7;
constexpr int kTeach = 9;

// A tutorial of map 3 with no script, to ask the guard.
class GuardProbe : public TeachLayer
{
public:
    // On success the probe belongs to the autorelease pool, so tests neither delete it nor keep
    // it. A failed InitTeach frees it here, before the pool knows of it.
    static GuardProbe* create()
    {
        auto* probe = new GuardProbe();
        if (!probe->InitTeach(nullptr, kMap)) {
            delete probe;
            return nullptr;
        }
        probe->autorelease();
        return probe;
    }
    void IfTeachBool(int) override {}
    void AddTouchStep() override {}
    void TouchClickTeach() override {}
    void ShowInfoBg(bool) override {}

protected:
    int GateOfStep(int) const override { return -1; }
};

class Guard : public testing::Test
{
protected:
    Guard() { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }
    ~Guard() override { engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:")); }

    // True under the lock key means open: the guard accepts the station only after this. Calling
    // it again just overwrites the level, as the table of counts does.
    static void Open(int goods, int level = 0)
    {
        engine::SettingsStore* store = engine::SettingsStore::getInstance();
        store->setBool(engine::StringFormat("Game_Big%d_Goods%d_Save_Lock", kMap, goods), true);
        store->setInt(engine::StringFormat("Game_Big%d_Goods%d_Save_Level", kMap, goods), level);
    }

    PackageRoot m_root;
    TestDriver m_game;
};

} // namespace

TEST_F(Guard, StationsMustBeOpenWithTheirCounts)
{
    EXPECT_TRUE(TeachLayer::StationsOpen(kMap, {})) << "a tutorial that works no station";
    // A least count of 0 still asks for an open station; it only drops the demand on its places.
    EXPECT_FALSE(TeachLayer::StationsOpen(kMap, {{kFishRod, 0}}));
    Open(kFishRod);
    EXPECT_TRUE(TeachLayer::StationsOpen(kMap, {{kFishRod, 0}}));
    EXPECT_FALSE(TeachLayer::StationsOpen(kMap, {{kFishRod, 0}, {kOctopusRod, 0}}));

    struct Count { int level; int least; bool open; };
    // The count is inclusive: at level 0 the plates show 2 places, so 2 passes and 3 does not, and
    // at level 3 the limit is 4.
    const Count kCounts[] = {{0, 1, true}, {0, 2, true}, {0, 3, false}, {3, 4, true}, {3, 5, false}};
    for (const Count& c : kCounts) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " least " << c.least);
        Open(kPlates, c.level);
        EXPECT_EQ(TeachLayer::StationsOpen(kMap, {{kPlates, c.least}}), c.open);
    }
}

TEST_F(Guard, ATutorialWaitsWithItsKeyPendingUntilItsStationsAreOpen)
{
    GuardProbe* probe = GuardProbe::create();
    ASSERT_NE(probe, nullptr);
    Open(kFishRod);
    EXPECT_FALSE(probe->MayStartTeach(kTeach, {{kFishRod, 0}, {kOctopusRod, 0}}));
    EXPECT_TRUE(TeachLayer::IsTeachPending(kTeach)) << "kept for the visit that has both rods";

    Open(kOctopusRod);
    EXPECT_TRUE(probe->MayStartTeach(kTeach, {{kFishRod, 0}, {kOctopusRod, 0}}));

    TeachLayer::SetTeachPending(kTeach, false);
    EXPECT_FALSE(probe->MayStartTeach(kTeach, {{kFishRod, 0}, {kOctopusRod, 0}})) << "done once, never again";
}
