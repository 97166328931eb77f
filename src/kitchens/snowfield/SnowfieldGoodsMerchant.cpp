/*
 * Runs the merchant's visit as a small state machine on two flags. A bell tap sets m_called, the
 * arrival sets m_shown, and only with both set can wares be picked, the clear button pressed or a
 * fireball land. Leaving drops m_shown at once but keeps m_called until the figure is gone and the
 * bell is on its way back, so a new ring cannot overlap an old visit. The steps between are timed
 * by delayed actions on this layer, whose lengths must fit the animations they wait for.
 */
#include "kitchens/snowfield/SnowfieldGoodsMerchant.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"

namespace {

constexpr float kSixth = 1.0f / 6;
constexpr float kTwelfth = 1.0f / 12;
constexpr int kBodyTag = 28;
constexpr int kFaceTag = 26;
constexpr int kPriceBoardTag = 25;
// Covers over the wares 2, 3 and 4 while they are locked.
constexpr int kCoverTags[SnowfieldGoodsMerchant::kWares] = {-1, -1, 31, 30, 29};

const char* const kWareTouch[SnowfieldGoodsMerchant::kWares] = {"t_s_nailao", "t_s_pingguo", "t_s_lanmei", "t_s_nangua",
                                                                "t_s_pingzi"};
// This table and the ones beside it are indexed by ware, which is goods minus 4: index 2 is goods
// 6. These points are on the back-top sprite, while the prices are placed on the price board
// inside the merchant's own node.
constexpr engine::Vec2 kWareTouchAt[SnowfieldGoodsMerchant::kWares] = {
    {256.16f, 603.36f}, {167.74f, 572.54f}, {80, 557}, {137.98f, 643.13f}, {77.38f, 450.44f}};
constexpr engine::Vec2 kPriceAt[SnowfieldGoodsMerchant::kWares] = {
    {250.9f, 327.77f}, {186.24f, 309.88f}, {129.41f, 188.15f}, {75.73f, 329.51f}, {87.13f, 163.11f}};
constexpr float kPriceRotation[SnowfieldGoodsMerchant::kWares] = {16.34f, 16.34f, -21.71f, -32.77f, 24.52f};

} // namespace

SnowfieldGoodsMerchant* SnowfieldGoodsMerchant::create(KitchenLayer* kitchen)
{
    auto* goods = new SnowfieldGoodsMerchant();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool SnowfieldGoodsMerchant::init(KitchenLayer* kitchen)
{
    if (!InitGoods(kitchen, 4))
        return false;
    CreateGoodsInit();
    return true;
}

void SnowfieldGoodsMerchant::CreateGoodsInit()
{
    engine::Node* backTop = Background("back_top");
    m_bell = FrameSprite::Create("GameScene4/small_bell.png");
    // Anchored at its top edge, so the vertical scaling in the ring and return animations
    // stretches the bell downwards and its hanging point stays still.
    m_bell->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_bell->setPosition(88, 740);
    m_bell->setName("SmallBell");
    backTop->addChild(m_bell, 20);
    m_bellTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_shuguo.png");
    m_bellTouch->setPosition(74, 576);
    m_bellTouch->setName("BellTouch");
    backTop->addChild(m_bellTouch, 2);
    m_called = false;
    m_shown = false;
    m_delay = 0;
    for (int i = 0; i < kWares; ++i) {
        // A locked ware keeps a null touch sprite. CreateMerchentShow and ClickMerchantAddFood
        // both read that null as "not for sale".
        if (!IsGoodsOpen(m_map, kFirstWare + i))
            continue;
        m_wareTouch[size_t(i)] = engine::Sprite::create(engine::StringFormat("GameScene4/GoodsTouch/%s.png", kWareTouch[i]));
        m_wareTouch[size_t(i)]->setPosition(kWareTouchAt[i]);
        m_wareTouch[size_t(i)]->setName(kWareTouch[i]);
        backTop->addChild(m_wareTouch[size_t(i)], 2);
    }
    m_clearTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_s_clear.png");
    m_clearTouch->setPosition(230, 490);
    m_clearTouch->setName("MerchantClear");
    backTop->addChild(m_clearTouch, 2);
    m_bodyTouch = engine::Sprite::create("GameScene4/GoodsTouch/t_shangren.png");
    m_bodyTouch->setPosition(164, 475);
    m_bodyTouch->setName("MerchantBody");
    backTop->addChild(m_bodyTouch, 2);
}

bool SnowfieldGoodsMerchant::ClickSmallBell(const engine::Vec2& point)
{
    // The touch area does not move with the bell, so m_called is what stops a second ring while
    // the bell is out of sight.
    if (m_called || !GameControl::IfRectTouch(m_bellTouch, point))
        return false;
    m_called = true;
    McAudio::playEffect(47);
    m_bell->stopAllActions();
    // Three actions run side by side for 0.5 s: the bell wobbles throughout, drops 14 from 1/6 s
    // and then shoots up 270 while it fades in the last 1/6 s. The net move is +256, which
    // ClearLeaveMerchent takes back exactly.
    m_bell->runAction(engine::Sequence::create(engine::ScaleTo::create(kSixth, 1, 0.95f),
                                               engine::ScaleTo::create(kSixth, 1, 1.15f),
                                               engine::ScaleTo::create(kSixth, 1, 0.95f)));
    m_bell->runAction(engine::Sequence::create(engine::DelayTime::create(2 * kSixth), engine::FadeOut::create(kSixth)));
    m_bell->runAction(engine::Sequence::create(engine::DelayTime::create(kSixth),
                                               engine::MoveBy::create(kSixth, engine::Vec2(0, -14)),
                                               engine::MoveBy::create(kSixth, engine::Vec2(0, 270))));
    m_shown = false;
    // The wait is in seconds and is 0 until a fireball has hit him in this level.
    runAction(engine::Sequence::create(engine::DelayTime::create(float(m_delay)),
                                       engine::CallFunc::create([this] { CreateMerchentShow(); })));
    return true;
}

void SnowfieldGoodsMerchant::CreateMerchentShow()
{
    // Needs a ring that is still open and no figure on the board, so a repeated call cannot put up
    // a second merchant.
    if (!m_called || m_merchant)
        return;
    m_merchant = GameControl::ReturnStudioNode(kMerchantFile, engine::Vec2(148, -30));
    m_merchant->setName("Merchant");
    Background("table_money")->addChild(m_merchant, -2);
    engine::Node* body = m_merchant->getChildByTag(kBodyTag);
    if (body)
        if (auto* face = dynamic_cast<engine::Sprite*>(body->getChildByTag(kFaceTag)))
            FrameSprite::Change(face, engine::StringFormat("GameAct/Scene_4_Act/MerchantRes/body%d.png",
                                                            engine::Services::rand() % 3 + 1));
    engine::Node* priceBoard = body ? body->getChildByTag(kPriceBoardTag) : nullptr;
    for (int i = 0; i < kWares; ++i) {
        // A locked ware keeps its cover and gets no price. For an open one the cover is hidden, if
        // it has one, and the "Sell" value is written on the board.
        if (!m_wareTouch[size_t(i)])
            continue;
        if (kCoverTags[i] != -1 && body)
            if (engine::Node* cover = body->getChildByTag(kCoverTags[i]))
                cover->setVisible(false);
        if (!priceBoard)
            continue;
        engine::Label* price = engine::Label::createWithCharMap("NumBer/Merchant_Price.png", 25, 30, '0');
        price->setString(engine::StringFormat("%d", CurGoods(kFirstWare + i).Sell));
        price->setPosition(kPriceAt[i]);
        price->setRotation(kPriceRotation[i]);
        price->setScale(0.7f);
        price->setAdditionalKerning(-4);
        price->setName(engine::StringFormat("WarePrice_%d", i));
        priceBoard->addChild(price, 2);
    }
    McAnimation::CreatePeopleCome(m_merchant);
    m_shown = true;
    engine::Node* merchant = m_merchant;
    // The looping animation starts only after 0.5833 s, once the entrance has had its time. The
    // wait runs on the merchant himself, so the stopAllActions in ClearLeaveMerchent also cancels
    // a start that is still pending.
    m_merchant->runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::CallFunc::create([merchant] {
        GameControl::StudioNodePlay(kMerchantFile, merchant, "1", true);
    })));
}

bool SnowfieldGoodsMerchant::ClickClearMerchant(const engine::Vec2& point)
{
    if (!m_called || !m_shown || !GameControl::IfRectTouch(m_clearTouch, point))
        return false;
    McAudio::playEffect(1);
    ClearLeaveMerchent();
    return true;
}

// Expects one call per ring, since the bell comes back by relative moves and a second call would
// shift it another 256 down. The callers ensure this by testing m_shown, which is cleared here
// first.
void SnowfieldGoodsMerchant::ClearLeaveMerchent()
{
    m_shown = false;
    engine::Node* merchant = m_merchant;
    if (merchant) {
        merchant->stopAllActions();
        for (engine::Node* child : merchant->getChildren())
            child->stopAllActions();
        // The moves and the pause add up to 0.5 s, a little less than the 0.5833 s after which the
        // figure is removed, so he is out of view by then.
        merchant->runAction(engine::Sequence::create(
            engine::MoveBy::create(kSixth, engine::Vec2(0, 22)), engine::DelayTime::create(kTwelfth),
            engine::MoveBy::create(kTwelfth, engine::Vec2(0, -47)), engine::MoveBy::create(kSixth, engine::Vec2(0, -394))));
        for (engine::Node* child : merchant->getChildren())
            child->runAction(McAnimation::PeopleOutAct());
    }
    // Runs on this layer and not on the merchant, because the callback removes him. The ring
    // animation lasts 0.5 s, so it has ended before the bell's actions are stopped here, even when
    // he is sent away right after arriving.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::CallFunc::create([this] {
        m_bell->stopAllActions();
        m_bell->runAction(engine::FadeIn::create(kSixth));
        m_bell->runAction(engine::Sequence::create(engine::ScaleTo::create(kSixth, 1, 1.15f),
                                                   engine::ScaleTo::create(kSixth, 1, 0.95f),
                                                   engine::ScaleTo::create(kSixth, 1, 1)));
        m_bell->runAction(engine::Sequence::create(engine::MoveBy::create(kSixth, engine::Vec2(0, -270)),
                                                   engine::MoveBy::create(kSixth, engine::Vec2(0, 14))));
        if (m_merchant) {
            m_merchant->removeFromParent();
            m_merchant = nullptr;
        }
        // Cleared last: from here on the bell can be rung again.
        m_called = false;
    })));
}

int SnowfieldGoodsMerchant::ClickMerchantAddFood(const engine::Vec2& point) const
{
    if (!m_called || !m_shown)
        return -1;
    // Returns the goods number and not the index, so the bottles at index 4 come back as 8.
    // Nothing is paid or stocked here; that is left to the caller.
    for (int i = 0; i < kWares; ++i)
        if (m_wareTouch[size_t(i)] && GameControl::IfRectTouch(m_wareTouch[size_t(i)], point))
            return kFirstWare + i;
    return -1;
}

bool SnowfieldGoodsMerchant::IfTouchFireball(const engine::Vec2& point, bool drop)
{
    // Hovering with the fireball gives false and has no effect; only a release counts.
    if (!drop || !m_bodyTouch || !m_called || !m_shown || !m_merchant || !GameControl::IfRectTouch(m_bodyTouch, point))
        return false;
    McAudio::playEffect(32);
    // The wait grows with each hit: 0, then 2, 4, 8 seconds.
    m_delay = m_delay == 0 ? 2 : m_delay * 2;
    engine::Node* run = GameControl::ReturnStudioNode(kRunFile, engine::Vec2(30, 50));
    // As a child of the merchant this effect leaves and is removed with him, whereas the explosion
    // on the back-top sprite has to remove itself after its second.
    m_merchant->addChild(run, 50);
    GameControl::StudioNodePlay(kRunFile, run, true);
    engine::Node* boom = GameControl::ReturnStudioNode(kBoomFile, engine::Vec2(200, 451));
    Background("back_top")->addChild(boom, 10);
    GameControl::StudioNodePlay(kBoomFile, boom, false);
    boom->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
    // Cleared before the half-second pause, so that in the meantime he cannot sell, be hit again
    // or be sent away by the clear button, which would start a second leave.
    m_shown = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { ClearLeaveMerchent(); })));
    return true;
}

engine::Sprite* SnowfieldGoodsMerchant::GetWareTouch(int ware) const
{
    return (ware >= 0 && ware < kWares) ? m_wareTouch[size_t(ware)] : nullptr;
}
