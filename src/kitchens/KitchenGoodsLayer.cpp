/*
 * Gives a kitchen's stations their shared groundwork: saved progress, item effects, layout points,
 * goods records and access to the kitchen's backgrounds and tutorial. InitGoods has to run before
 * the member helpers, since it stores the kitchen and map they use and normally loads the records
 * behind ClampedNum and GoodsMakeSeconds. The static functions need no station. Without a kitchen
 * the tutorial calls report -1 or do nothing.
 */
#include "kitchens/KitchenGoodsLayer.h"

#include <algorithm>

#include "common/McAnimation.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "engine/StringUtils.h"

bool KitchenGoodsLayer::IsGoodsOpen(int map, int goods)
{
    // A key that was never saved reads false, so map 2 goods 3 stays closed until
    // "Game_Big2_Goods3_Save_Lock" is stored as true.
    return engine::SettingsStore::getInstance()->getBool(
        engine::StringFormat("Game_Big%d_Goods%d_Save_Lock", map, goods), false);
}

int KitchenGoodsLayer::TopOpenLevel(int map)
{
    return engine::SettingsStore::getInstance()->getInt(engine::StringFormat("Game_Scene_%d_Level", map), 1);
}

void KitchenGoodsLayer::RunGoodsAppear(engine::Node* item, float scale)
{
    if (!item)
        return;
    item->setOpacity(0);
    for (engine::Node* child : item->getChildren()) {
        child->setOpacity(0);
        // A new action for each child, because one action instance can drive only one node.
        child->runAction(McAnimation::SeActOutGood());
    }
    item->runAction(engine::Spawn::create(McAnimation::SeActOutGood(), McAnimation::SeActScaleGood(scale)));
}

void KitchenGoodsLayer::RunGoodsSquash(engine::Node* item)
{
    if (!item)
        return;
    item->setOpacity(0);
    item->runAction(engine::FadeIn::create(1.0f / 12));
    // Runs beside the fade and takes 7/12 s in all. It ends at scale 1 whatever scale the item had
    // before.
    item->runAction(engine::Sequence::create(
        engine::ScaleTo::create(1.0f / 12, 0.97f, 1.2f), engine::ScaleTo::create(1.0f / 6, 1.24f, 0.77f),
        engine::ScaleTo::create(1.0f / 6, 0.88f, 1.09f), engine::ScaleTo::create(1.0f / 6, 1.0f, 1.0f)));
}

namespace {

// Its own tag, so the blink stops without the piece's other actions.
constexpr int kRipeBlinkTag = 1401;

} // namespace

void KitchenGoodsLayer::SetRipeBlink(engine::Node* item, bool on)
{
    if (!item)
        return;
    // Stopping first keeps a repeated call from stacking blinks, and the white below clears a tint
    // cut off halfway.
    item->stopAllActionsByTag(kRipeBlinkTag);
    item->setColor(engine::Color3B(255, 255, 255));
    if (!on)
        return;
    engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0.5f, 255, 170, 170), engine::TintTo::create(0.5f, 255, 255, 255)));
    blink->setTag(kRipeBlinkTag);
    item->runAction(blink);
}

engine::ParticleSystem* KitchenGoodsLayer::AddCookingSmoke(engine::Node* parent, const engine::Vec2& at, int z,
                                                           bool burnt)
{
    if (!parent)
        return nullptr;
    engine::ParticleSystem* smoke = engine::ParticleSystem::create(burnt ? "Plist/yan_h.plist" : "Plist/yan_b.plist");
    if (!smoke)
        return nullptr;
    smoke->setPosition(at);
    if (burnt)
        smoke->setOpacity(155);
    parent->addChild(smoke, z);
    return smoke;
}

engine::Vec2 KitchenGoodsLayer::LayoutPoint(int row)
{
    if (row < 0 || row >= kLayoutPointCount) {
        engine::Log("layout row %d is outside the table", row);
        return engine::Vec2(0, 0);
    }
    return LayoutPointTable[row];
}

bool KitchenGoodsLayer::InitGoods(KitchenLayer* kitchen, int map, bool readGoods)
{
    if (!engine::Layer::init())
        return false;
    m_kitchen = kitchen;
    m_map = map;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    if (readGoods)
        ReadGoodsLevelData(map);
    return true;
}

int KitchenGoodsLayer::ClampedNum(int goods, int most) const
{
    const int num = CurGoods(goods).Num;
    // With most 4, a Num of 7 gives 4 and -1 gives 0. most itself must not be negative, as
    // std::clamp needs ordered bounds.
    const int kept = std::clamp(num, 0, most);
    if (kept != num)
        engine::Log("map %d goods %d asks for %d places, showing %d", m_map, goods, num, kept);
    return kept;
}

float KitchenGoodsLayer::GoodsMakeSeconds(int goods) const
{
    return float(std::max(0, CurGoods(goods).MakeTime));
}

namespace {

// The first node of that name under root: a direct child first, then deeper.
engine::Node* FindByName(engine::Node* root, const std::string& name)
{
    if (engine::Node* node = root->getChildByName(name))
        return node;
    // Each child's whole subtree is searched before the next child, so a deep match under the
    // first child wins over a shallower one under the second.
    for (engine::Node* child : root->getChildren())
        if (engine::Node* node = FindByName(child, name))
            return node;
    return nullptr;
}

} // namespace

engine::Node* KitchenGoodsLayer::Background(const std::string& name)
{
    // Nothing is cached: a background must already hang in the kitchen when a station asks, or the
    // station gets itself.
    if (m_kitchen)
        if (engine::Node* node = FindByName(m_kitchen, name))
            return node;
    return this;
}

int KitchenGoodsLayer::TeachId() const
{
    // The same -1 as for no tutorial, so TeachRunning is false for a station without a kitchen.
    return m_kitchen ? m_kitchen->GetTeachId() : -1;
}

void KitchenGoodsLayer::TeachAddTouchStep()
{
    if (m_kitchen)
        m_kitchen->TeachAddTouchStep();
}

void KitchenGoodsLayer::TeachShowInfoBg(bool lifted)
{
    if (m_kitchen)
        m_kitchen->TeachShowInfoBg(lifted);
}
