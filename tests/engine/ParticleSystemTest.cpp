#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "PackageFiles.h"
#include "engine/ParticleSnow.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

std::string Emitter(float duration)
{
    return "<plist version=\"1.0\"><dict>"
           "<key>duration</key><real>" + std::to_string(duration) + "</real>"
           "<key>maxParticles</key><integer>50</integer>"
           "<key>particleLifespan</key><real>2</real>"
           "<key>particleLifespanVariance</key><real>0.5</real>"
           "<key>speed</key><real>30</real>"
           "<key>gravityy</key><real>-12</real>"
           "<key>positionType</key><integer>2</integer>"
           "<key>emitterType</key><integer>1</integer>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
           "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
           "<key>textureFileName</key><string>smoke.png</string>"
           "</dict></plist>";
}

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.Write("Plist/yan_b.plist", Emitter(0.5f));
        m_files.Write("Plist/kaolu_1.plist", Emitter(-1));
        m_game.RunScene(Scene::create());
    }

    TestDriver m_game;
    PackageFiles m_files;
};

} // namespace

TEST_F(ParticleSystemTest, ReadsItsStateFromThePropertyList)
{
    ParticleSystem* smoke = ParticleSystem::create("Plist/yan_b.plist");
    EXPECT_FLOAT_EQ(smoke->getDuration(), 0.5f);
    EXPECT_EQ(smoke->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(smoke->getLife(), 2);
    EXPECT_FLOAT_EQ(smoke->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(smoke->getEmissionRate(), 25);   // the pool refilled once per life
    EXPECT_FLOAT_EQ(smoke->getSpeed(), 30);
    EXPECT_EQ(smoke->getGravity(), Vec2(0, -12));
    EXPECT_EQ(smoke->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(smoke->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(smoke->getStartColor(), Color4B(255, 128, 0, 255));
    EXPECT_EQ(smoke->getEndColor(), smoke->getStartColor());
    EXPECT_EQ(smoke->getTextureFile(), "Plist/smoke.png");
    EXPECT_EQ(smoke->getDescription(), "ParticleSystem Plist/yan_b.plist");
    EXPECT_TRUE(smoke->isActive());

    TestLog log;
    ParticleSystem* none = ParticleSystem::create("Plist/missing.plist");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(none->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_TRUE(none->isActive());
}

TEST_F(ParticleSystemTest, AFiniteEmitterStopsAfterItsDurationAndMayRemoveItself)
{
    struct Case { const char* what; const char* plist; bool autoRemove; int frames; bool active; bool attached; };
    const Case cases[] = {
        {"still running", "Plist/yan_b.plist", true, 29, true, true},
        {"duration over", "Plist/yan_b.plist", true, 31, false, false},
        {"kept when asked to", "Plist/yan_b.plist", false, 31, false, true},
        {"endless", "Plist/kaolu_1.plist", true, 600, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        m_game.Scene()->addChild(holder);
        ParticleSystem* smoke = ParticleSystem::create(c.plist);
        smoke->setAutoRemoveOnFinish(c.autoRemove);
        holder->addChild(smoke);
        smoke->retain();   // to look at it after it has left
        m_game.Step(c.frames);
        EXPECT_EQ(smoke->isActive(), c.active);
        EXPECT_EQ(holder->getChildrenCount(), c.attached ? 1u : 0u);
        smoke->release();
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, TheDurationCountsOnlyWhileTheEmitterRuns)
{
    ParticleSystem* smoke = ParticleSystem::create("Plist/yan_b.plist");
    smoke->setAutoRemoveOnFinish(true);
    m_game.Scene()->addChild(smoke);
    m_game.Step(10);
    smoke->pause();   // as a pop-up pauses the scene below it
    m_game.Step(120);
    EXPECT_TRUE(smoke->isActive());
    smoke->resume();
    m_game.Step(19);
    EXPECT_TRUE(smoke->isActive());
    m_game.Step(2);
    EXPECT_EQ(m_game.Scene()->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, StoppingWithAutoRemoveLeavesOnTheNextFrameNotInsideTheCall)
{
    ParticleSystem* smoke = ParticleSystem::create("Plist/kaolu_1.plist");
    smoke->setAutoRemoveOnFinish(true);
    m_game.Scene()->addChild(smoke);
    m_game.Step();
    smoke->stopSystem();
    EXPECT_FALSE(smoke->isActive());
    EXPECT_EQ(smoke->getParent(), m_game.Scene());   // the caller may still use it
    m_game.Step();
    EXPECT_EQ(m_game.Scene()->getChildrenCount(), 0u);

    // Without auto-removal a stopped emitter can start again.
    ParticleSystem* again = ParticleSystem::create("Plist/yan_b.plist");
    m_game.Scene()->addChild(again);
    again->stopSystem();
    m_game.Step(60);
    again->start();
    EXPECT_TRUE(again->isActive());
    m_game.Step(31);
    EXPECT_FALSE(again->isActive());
    EXPECT_EQ(again->getParent(), m_game.Scene());
}

TEST_F(ParticleSystemTest, SnowTakesTheKitchensSettings)
{
    ParticleSnow* snow = ParticleSnow::create();
    snow->setEmissionRate(2);
    snow->setSpeed(20);
    snow->setLife(20);
    snow->setLifeVar(5);
    m_game.Scene()->addChild(snow);
    m_game.Step(600);
    EXPECT_TRUE(snow->isActive());
    EXPECT_FLOAT_EQ(snow->getEmissionRate(), 2);
    EXPECT_EQ(snow->getDescription(), "ParticleSnow");
}
