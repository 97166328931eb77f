// The headless host walks from the start button onto the world map and into
// a level by script taps alone, as a player's taps would.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ScratchDir.h"
#include "host/HeadlessRunner.h"
#include "host/HostScript.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/TestDriver.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Asks for the running scene at the moment of the call, so it has to be called again after a
// script that changes the scene.
template <class T>
T* Running()
{
    return LastChildOf<T>(engine::Director::getInstance()->getRunningScene());
}

// Reads the node's centre now, so the node must already be in its place. The default 1280x720
// frame maps script points to world points unchanged, and the centre can be written out as it is.
std::string TapOn(const engine::Node* node)
{
    const engine::Vec2 at = TestDriver::WorldCenter(node);
    std::ostringstream line;
    line << "tap " << at.x << " " << at.y << "\n";
    return line.str();
}

} // namespace

TEST(HomeMapScript, StartButtonLeadsToTheWorldMapWhoseListStartsALevel)
{
    ScratchDir dir;
    HostOptions options;
    options.headless = true;
    options.storeDir = dir.Path();
    options.assetsDir = HostOptions::DefaultAssetsDir();
    options.hasDate = true;
    options.date = TestDriver::kEpoch;
    std::ostringstream out, err;
    HeadlessRunner runner(options, out, err);

    // The intro skipped, the start button, the host's yes.
    ASSERT_EQ(runner.Run(HostScript::Parse("wait 4\ntap 1160 50\nwait 8\ntap 660 76\nwait 5\n")),
              HeadlessRunner::kExitDone)
        << err.str();
    SceneSelectLevel* home = Running<SceneSelectLevel>();
    ASSERT_NE(home, nullptr) << err.str();
    // The taps are split over several runs because a button's place can be read only once the
    // earlier script has brought it up.
    ASSERT_EQ(runner.Run(HostScript::Parse("expect-node **/MapButton0\nexpect-node **/SettingsButton\n" +
                                           TapOn(home->GetMapButton(0)) + "wait 0.5\n")),
              HeadlessRunner::kExitDone)
        << err.str();
    auto* list = LastChildOf<ChooseLevelLayer>(home);
    ASSERT_NE(list, nullptr);
    // Map buttons count from 0 and level buttons from 1: GetMapButton(0) and GetLevelButton(1)
    // lead to map 1, level 1. The 8 seconds cover the loading curtain.
    ASSERT_EQ(runner.Run(HostScript::Parse(TapOn(list->GetLevelButton(1)) + "wait 8\n")), HeadlessRunner::kExitDone)
        << err.str();
    SceneGame* level = Running<SceneGame>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMap(), 1);
    EXPECT_EQ(level->GetLevel(), 1);
}
