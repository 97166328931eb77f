/*
 * Bakes a batch of breads on a one-second timer and hands them out one at a time. IfTouchGoodsPile
 * starts the batch, AutoMakeFood counts the seconds and then fills the first m_num places, and
 * IfTouchGoodsMain lifts a bread and notes its place in m_held. The drag must end in DeleteChips
 * or BreakZoderInit, which both work on m_held and reset it. A place counts as filled while its
 * pointer in m_breads is not null.
 */
#include "kitchens/vortex/VortexGoodsBread.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInterval.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

const char* const kTickKey = "AutoMakeFood";
// Indexed by place, like the two tables below. Place 2 lies on top with z 5 and place 1 at the
// bottom with z 1.
constexpr int kPlaceZ[VortexGoodsBread::kPlaces] = {3, 1, 5, 4, 2};
constexpr const char* kPictures[VortexGoodsBread::kPlaces] = {"table_td_2", "table_td_0", "table_td_2", "table_td_1",
                                                              "table_td_1"};
constexpr float kRotation[VortexGoodsBread::kPlaces] = {-33.51f, -58.78f, 0, 0, -3.43f};

} // namespace

VortexGoodsBread* VortexGoodsBread::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsBread();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsBread::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    // A closed oven is still a valid layer: init succeeds, but the touch and fire sprites stay
    // null and m_num stays 0.
    if (IsGoodsOpen(m_map, kGoods))
        CreateGoodsInit();
    return true;
}

void VortexGoodsBread::CreateGoodsInit()
{
    // AutoMakeFood uses m_num as the bound for arrays of kPlaces entries, so it must not exceed
    // kPlaces.
    m_num = ClampedNum(kGoods, kPlaces);
    m_touch = engine::Sprite::create("GameScene5/GoodsTouch/t_kaomianbao.png");
    m_touch->setPosition(1036, 67);
    Background("bg_top")->addChild(m_touch, 2);
    m_fire = FrameSprite::Create("GameScene5/BackGround/tb_bg_1_1.png");
    m_fire->setPosition(1035, 37);
    m_fire->setVisible(false);
    Background("tb_bg_1")->addChild(m_fire, 2);
}

int VortexGoodsBread::PlaceZ(int place)
{
    return place >= 0 && place < kPlaces ? kPlaceZ[place] : 0;
}

bool VortexGoodsBread::IsPlaceFilled(int place) const
{
    return place >= 0 && place < kPlaces && m_breads[size_t(place)] != nullptr;
}

int VortexGoodsBread::BreadCount() const
{
    int count = 0;
    for (int i = 0; i < kPlaces; ++i)
        count += IsPlaceFilled(i) ? 1 : 0;
    return count;
}

engine::Sprite* VortexGoodsBread::GetBread(int place) const
{
    return IsPlaceFilled(place) ? m_breads[size_t(place)] : nullptr;
}

bool VortexGoodsBread::IfTouchGoodsPile(const engine::Vec2& point)
{
    // A leftover bread blocks a new batch, because AutoMakeFood would overwrite its pointer and
    // leave the old sprite on the table.
    if (m_baking || BreadCount() > 0 || !GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(17);
    CreateTableGoods();
    return true;
}

void VortexGoodsBread::CreateSmokact()
{
    // Removing the old smoke first keeps a repeated call from leaving a second emitter that
    // nothing points to.
    DeleteSmokAct();
    if (engine::ParticleSystem* smoke = engine::ParticleSystem::create("Plist/yan_b.plist")) {
        smoke->setPosition(1242, 182);
        Background("bg_top")->addChild(smoke, 100);
        m_smoke = smoke;
    }
}

void VortexGoodsBread::DeleteSmokAct()
{
    if (m_smoke)
        m_smoke->removeFromParent();
    m_smoke = nullptr;
}

void VortexGoodsBread::SetShowFire(bool shown)
{
    if (!m_fire)
        return;
    // Stops the running glow, so that showing the fire twice does not run two endless fades on one
    // sprite.
    m_fire->stopAllActions();
    m_fire->setVisible(shown);
    if (!shown)
        return;
    // One round of the glow takes 0.85 + 1.1166667 + 1.0333333 + 0.75 = 3.75 seconds.
    m_fire->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.85f, 178), engine::FadeTo::create(1.1166667f, 204),
        engine::FadeTo::create(1.0333333f, 173), engine::FadeTo::create(0.75f, 255))));
}

void VortexGoodsBread::CreateTableGoods()
{
    CreateSmokact();
    m_baking = true;
    SetShowFire(true);
    m_seconds = 0;
    schedule([this](float dt) { AutoMakeFood(dt); }, 1.0f, kTickKey);
}

void VortexGoodsBread::AutoMakeFood(float /*dt*/)
{
    // One tick is one second: with a MakeTime of 5 the first four ticks return below and the fifth
    // puts the breads out.
    ++m_seconds;
    // Compared with >=, so a record of 0 or less still finishes on the first tick.
    if (m_seconds < CurGoods(kGoods).MakeTime)
        return;
    m_baking = false;
    m_seconds = 0;
    SetShowFire(false);
    DeleteSmokAct();
    // Without this the count would start again from 0 and bake another batch over the breads on
    // the table.
    unschedule(kTickKey);
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < m_num; ++i) {
        McAudio::playEffect(14);
        engine::Sprite* bread = FrameSprite::Create(std::string("GameScene5/MovGoods/") + kPictures[i] + ".png");
        bread->setPosition(LayoutPoint(GameLayerVortex::kRowBread + i));
        bread->setRotation(kRotation[i]);
        top->addChild(bread, kPlaceZ[i]);
        m_breads[size_t(i)] = bread;
        // The bread starts invisible, and the fade and the scaling to its own size run side by
        // side.
        bread->setOpacity(0);
        bread->runAction(engine::Spawn::create(McAnimation::SeActOutGood(),
                                               McAnimation::SeActScaleGood(bread->getScaleX(), bread->getScaleY())));
    }
}

bool VortexGoodsBread::IfTouchGoodsMain(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_touch, point))
        return false;
    // Goes from the last place down: with places 0, 1 and 2 filled the breads leave in the order
    // 2, 1, 0.
    for (int i = kPlaces - 1; i >= 0; --i) {
        if (!IsPlaceFilled(i))
            continue;
        McAudio::playEffect(18);
        m_held = i;
        // The appearing animation may still be running and would go on changing the scale under
        // the finger.
        m_breads[size_t(i)]->stopAllActions();
        GameControl::ClickFoodTouch(m_breads[size_t(i)], point, 1.1f);
        return true;
    }
    return false;
}

void VortexGoodsBread::DeleteChips()
{
    // With nothing held m_held is -1, which IsPlaceFilled rejects, so a stray call does nothing.
    if (!IsPlaceFilled(m_held))
        return;
    m_breads[size_t(m_held)]->removeFromParent();
    // The null pointer is what frees the place; once all are null, IfTouchGoodsPile accepts a new
    // batch.
    m_breads[size_t(m_held)] = nullptr;
    m_held = -1;
}

void VortexGoodsBread::BreakZoderInit()
{
    // Dragging may have changed the z, so the bread goes back to the layer of its place among the
    // others.
    if (engine::Sprite* bread = GetBread(m_held))
        bread->setLocalZOrder(kPlaceZ[m_held]);
    m_held = -1;
}
