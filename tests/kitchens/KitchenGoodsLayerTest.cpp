/*
 * Checks the blink of a ripe piece and the smoke over a cooking one on a bare node in a running
 * scene. Both are static calls of KitchenGoodsLayer, so no kitchen is built; the tests step the
 * clock and read colours, running actions and opacity from the nodes.
 */
#include <gtest/gtest.h>

#include "engine/ActionInterval.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

class KitchenGoodsGrill : public testing::Test
{
protected:
    KitchenGoodsGrill()
    {
        m_game.RunScene(engine::Scene::create());
        m_piece = engine::Node::create();
        m_game.Scene()->addChild(m_piece);
    }

    // Members are built in this order and destroyed in reverse, so m_root is there before m_game
    // and outlives it.
    PackageRoot m_root;
    TestDriver m_game;
    engine::Node* m_piece = nullptr;   // child of the running scene
};

} // namespace

TEST_F(KitchenGoodsGrill, ARipeBlinkStopsAloneAndLeavesThePieceItsColours)
{
    // The piece is moving home while it blinks.
    m_piece->runAction(engine::MoveBy::create(5, engine::Vec2(100, 0)));
    KitchenGoodsLayer::SetRipeBlink(m_piece, true);
    // The blink is at its full tint after half a second and back to white after a whole one.
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_piece->getColor(), engine::Color3B(255, 170, 170));
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_piece->getColor(), engine::Color3B(255, 255, 255));
    // This stops a quarter into the second blink, between the two colours, so the white expected
    // next must come from switching off.
    m_game.StepSeconds(0.25f);

    KitchenGoodsLayer::SetRipeBlink(m_piece, false);
    EXPECT_EQ(m_piece->getColor(), engine::Color3B(255, 255, 255));
    // The one action left is the five second move; stopping every action of the piece would give
    // 0.
    EXPECT_EQ(m_piece->getNumberOfRunningActions(), 1u) << "the move goes on";
    m_game.StepSeconds(0.5f);
    EXPECT_EQ(m_piece->getColor(), engine::Color3B(255, 255, 255));
    // Switched on twice it still blinks once.
    KitchenGoodsLayer::SetRipeBlink(m_piece, true);
    KitchenGoodsLayer::SetRipeBlink(m_piece, true);
    // The move and one blink make 2; a second blink stacked on the first would make 3.
    EXPECT_EQ(m_piece->getNumberOfRunningActions(), 2u);
    // A null piece must be accepted; the call only has to return.
    KitchenGoodsLayer::SetRipeBlink(nullptr, true);
}

TEST_F(KitchenGoodsGrill, CookingSmokeIsWhiteThenAThinnerBlack)
{
    engine::ParticleSystem* white = KitchenGoodsLayer::AddCookingSmoke(m_piece, engine::Vec2(50, 40), 10, false);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getParent(), m_piece);
    EXPECT_EQ(white->getLocalZOrder(), 10);
    EXPECT_TRUE(white->getPosition().equals(engine::Vec2(50, 40)));
    EXPECT_EQ(white->getOpacity(), 255);
    engine::ParticleSystem* black = KitchenGoodsLayer::AddCookingSmoke(m_piece, engine::Vec2(50, 40), 10, true);
    ASSERT_NE(black, nullptr);
    // The black smoke is thinner by its opacity, 155 against the white's 255.
    EXPECT_EQ(black->getOpacity(), 155);
    EXPECT_EQ(KitchenGoodsLayer::AddCookingSmoke(nullptr, engine::Vec2(), 10, true), nullptr);
}
