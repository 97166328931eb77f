/*
 * Runs particle emitters frame by frame and checks how they load, stop, leave the scene and move
 * their particles. The fixture writes two property lists into a temporary package root and starts
 * an empty scene, so loading tests create emitters by file name, while particle tests build a
 * dictionary with Fountain() and attach it through Emit(). The driver's frames are a sixtieth of a
 * second, so a half-second emitter ends around frame 30. The tests check a frame or so to either
 * side of that point, which keeps float rounding out of the result.
 */
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackageFiles.h"
#include "engine/ParticleSnow.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "support/TestDriver.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// Leaves out the emission rate and the finish colour on purpose for the loading test, which checks
// the values derived in their place. A duration of -1 makes the emitter endless.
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
        // The two files differ in duration alone: yan_b runs for half a second, kaolu_1 has no
        // end.
        m_files.Write("Plist/yan_b.plist", Emitter(0.5f));
        m_files.Write("Plist/kaolu_1.plist", Emitter(-1));
        m_game.RunScene(Scene::create());
    }

    // Members are destroyed in reverse order, so the old resource root is back before the driver
    // goes down.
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
    // The list gives no rate, so it is derived as maxParticles / particleLifespan = 50 / 2.
    EXPECT_FLOAT_EQ(smoke->getEmissionRate(), 25);   // the pool refilled once per life
    EXPECT_FLOAT_EQ(smoke->getSpeed(), 30);
    EXPECT_EQ(smoke->getGravity(), Vec2(0, -12));
    EXPECT_EQ(smoke->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(smoke->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    // Colour fractions scale to bytes with rounding: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(smoke->getStartColor(), Color4B(255, 128, 0, 255));
    // With no finish colour in the list, the end colour falls back to the start colour.
    EXPECT_EQ(smoke->getEndColor(), smoke->getStartColor());
    // The texture name is taken relative to the folder of the property list.
    EXPECT_EQ(smoke->getTextureFile(), "Plist/smoke.png");
    EXPECT_EQ(smoke->getDescription(), "ParticleSystem Plist/yan_b.plist");
    EXPECT_TRUE(smoke->isActive());

    // Created after the first load so that it captures the missing file alone. That load still
    // returns a usable emitter, endless by default, so callers need no null check.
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
    // Half a second is 30 frames: at 29 the emitter still runs, at 31 it is over. Removal needs
    // both the end of the duration and the auto-remove flag, and the endless emitter is still
    // there after ten seconds.
    const Case cases[] = {
        {"still running", "Plist/yan_b.plist", true, 29, true, true},
        {"duration over", "Plist/yan_b.plist", true, 31, false, false},
        {"kept when asked to", "Plist/yan_b.plist", false, 31, false, true},
        {"endless", "Plist/kaolu_1.plist", true, 600, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A holder per case lets the child count speak for this one emitter.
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
    // Two seconds, four times the duration, so paused time that counted would show.
    m_game.Step(120);
    EXPECT_TRUE(smoke->isActive());
    smoke->resume();
    // 10 + 19 = 29 running frames, one short of the end; two more pass it.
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
    // A second of frames while stopped, without auto-removal, must leave the emitter attached and
    // able to restart.
    m_game.Step(60);
    again->start();
    EXPECT_TRUE(again->isActive());
    // The half second runs out again after the restart, and the emitter stays in the scene because
    // auto-removal was not set.
    m_game.Step(31);
    EXPECT_FALSE(again->isActive());
    EXPECT_EQ(again->getParent(), m_game.Scene());
}

// The rate is set before the life, so the check on 2 also shows that setLife() does not derive the
// rate anew. No duration is given, and the snow still runs after 600 frames.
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

namespace {

// Straight up at 30 a second from one point, pulled down by 10, one a tenth
// of a second, each living exactly one second and fading out.
ValueMap Fountain(int positionType)
{
    // Without any variance each particle follows the same path, so its state can be computed from
    // its age. Ten births a second with one second of life keeps about 10 alive, well below the
    // limit of 50, so the cap never holds back a birth.
    ValueMap d;
    d["maxParticles"] = Value(50);
    d["duration"] = Value(-1.0f);
    d["emissionRate"] = Value(10.0f);
    d["particleLifespan"] = Value(1.0f);
    d["angle"] = Value(90.0f);
    d["speed"] = Value(30.0f);
    d["gravityy"] = Value(-10.0f);
    d["startParticleSize"] = Value(8.0f);
    d["finishParticleSize"] = Value(16.0f);
    d["startColorRed"] = Value(1.0f);
    d["startColorAlpha"] = Value(1.0f);
    d["finishColorRed"] = Value(1.0f);
    d["finishColorAlpha"] = Value(0.0f);
    // 2 is the grouped type, as the loading test shows; 0 leaves particles in the world.
    d["positionType"] = Value(positionType);
    return d;
}

// Starts with room for no particles and lets the dictionary set the real limit. The scene holds
// the emitter, so the returned pointer is good until it is removed.
ParticleSystem* Emit(Scene* scene, const ValueMap& d)
{
    ParticleSystem* emitter = ParticleSystem::createWithTotalParticles(0);
    emitter->initWithDictionary(d);
    scene->addChild(emitter);
    return emitter;
}

} // namespace

TEST_F(ParticleSystemTest, ParticlesAreBornAtTheRateMoveAndDieAfterTheirLife)
{
    ParticleSystem* fountain = Emit(m_game.Scene(), Fountain(2));
    m_game.StepSeconds(0.5f);
    // 0.5 s at 10 a second, with one particle of slack for where the first birth falls.
    EXPECT_NEAR(fountain->getParticleCount(), 5, 1);
    m_game.StepSeconds(2);
    EXPECT_NEAR(fountain->getParticleCount(), 10, 1) << "as many born as die";

    // The oldest has flown about a second: up 30 t less 5 t squared.
    float highest = 0;
    const ParticleSystem::Particle* oldest = nullptr;
    // All lives are equally long, so the least time left marks the oldest particle.
    for (const ParticleSystem::Particle& p : fountain->getParticles())
        if (!oldest || p.timeToLive < oldest->timeToLive)
            oldest = &p;
    ASSERT_NE(oldest, nullptr);
    // Life is one second, so the age is what has been used up of it. At t = 0.9 the height is 27 -
    // 4.05 = 22.95, the alpha 0.1 and the size 15.2.
    const float t = 1 - oldest->timeToLive;
    highest = fountain->localPosition(*oldest).y;
    EXPECT_NEAR(highest, 30 * t - 5 * t * t, 1.0f);
    EXPECT_NEAR(oldest->color.a, 1 - t, 0.05f) << "fading to the end colour";
    EXPECT_NEAR(oldest->size, 8 + 8 * t, 0.5f);

    // Stopped, it makes no more; those born live their life out.
    fountain->stopSystem();
    m_game.StepSeconds(0.5f);
    EXPECT_GT(fountain->getParticleCount(), 0);
    // 1.1 s after the stop, longer than the one-second life of the last particle born.
    m_game.StepSeconds(0.6f);
    EXPECT_EQ(fountain->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldGroupedOnesMoveWithTheEmitter)
{
    struct Case { int type; float shift; };
    // The emitter moves 100 to the right. A particle fixed in the world then lies 100 further left
    // in the emitter's own space, while a grouped one keeps its local position.
    const Case kCases[] = {{0, -100}, {2, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        ParticleSystem* fountain = Emit(m_game.Scene(), Fountain(c.type));
        fountain->setPosition(200, 200);
        m_game.StepSeconds(0.25f);
        ASSERT_GT(fountain->getParticleCount(), 0);
        // A copy, measured before the move. No frame runs between the two measurements, so the
        // particle's own flight adds nothing to the difference.
        const ParticleSystem::Particle first = fountain->getParticles().front();
        const Vec2 before = fountain->localPosition(first);
        fountain->setPosition(300, 200);
        const Vec2 after = fountain->localPosition(fountain->getParticles().front());
        EXPECT_NEAR(after.x - before.x, c.shift, 0.01f) << "in the emitter's own space";
        fountain->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ASeedRepeatsTheParticlesAndLeavesTheGameSequenceAlone)
{
    // The variances make the emitter draw random numbers; without them two runs would match
    // whatever the seed.
    ValueMap spray = Fountain(2);
    spray["angleVariance"] = Value(40.0f);
    spray["speedVariance"] = Value(10.0f);
    spray["particleLifespanVariance"] = Value(0.3f);
    // Each run reseeds and steps the same second, with or without an emitter. The result ends with
    // the game's own next draw, so back() can be compared between runs of different length.
    auto run = [&](bool withParticles) {
        Services::srand(7);
        std::vector<float> xs;
        if (withParticles) {
            ParticleSystem* fountain = Emit(m_game.Scene(), spray);
            m_game.StepSeconds(1);
            for (const ParticleSystem::Particle& p : fountain->getParticles())
                xs.push_back(p.pos.x);
            fountain->removeFromParent();
        } else {
            m_game.StepSeconds(1);
        }
        xs.push_back(float(Services::rand()));   // the game's next draw
        return xs;
    };
    const std::vector<float> first = run(true);
    EXPECT_EQ(run(true), first);
    // More than the single game draw, which proves that particle positions were compared too.
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(run(false).back(), first.back()) << "particles draw from their own sequence";
}
