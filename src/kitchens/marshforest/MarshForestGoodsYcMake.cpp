/*
 * Drives a small state machine from taps: idle opens the selector, spinning picks a product, and
 * busy covers the fade-in and the making time, when taps change nothing. The pick is settled by
 * the pointer's angle at the second tap, and a delayed action then puts the product into the
 * vessel of the same number. ProductPlaces holds the finished pictures; a lifted one is only
 * hidden there, while a separate sprite follows the finger. Every lift has to end in
 * BreakYcInitVessel or DeleteGoods, which clear the held vessel and place.
 */
#include "kitchens/marshforest/MarshForestGoodsYcMake.h"

#include "common/GameControl.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

constexpr const char* kProductPicture = "GameScene7/MovGoods/Zhiyao/cy_logo_%d.png";
constexpr engine::Vec2 kMakerAt{291, 248};

// Every place lies within a few points of its vessel's tap area. Vessel 1's
// places 3 and 4 stood at x 501 and 502, some fifty points outside it: a slip
// of a digit for 551 and 552.
constexpr engine::Vec2 kPlacePoints[MarshForestGoodsYcMake::kVessels][MarshForestGoodsYcMake::kPlaces] = {
    {{433, 316}, {427, 320}, {439, 317}, {430, 328}, {426, 314}},
    {{555, 320}, {548, 323}, {559, 319}, {551, 331}, {552, 322}},
    {{675, 320}, {669, 323}, {678, 319}, {671, 331}, {672, 322}},
};

} // namespace

MarshForestGoodsYcMake* MarshForestGoodsYcMake::create(GameLayerMarshForest* layer)
{
    auto* goods = new MarshForestGoodsYcMake();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool MarshForestGoodsYcMake::init(GameLayerMarshForest* layer)
{
    if (!InitGoods(layer, GameLayerMarshForest::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

void MarshForestGoodsYcMake::CreateGoodsInit()
{
    if (!IsGoodsOpen(m_map, kGoods)) {
        m_state = kBusy;   // a closed maker never answers
        return;
    }
    m_state = kIdle;
    engine::Node* top = Background("bg_top");
    m_makerTouch = engine::Sprite::create("GameScene7/GoodsTouch/t_YcMake.png");
    m_makerTouch->setPosition(kMakerAt);
    top->addChild(m_makerTouch, 2);
    for (int v = 0; v < kVessels; ++v) {
        engine::Sprite* touch = engine::Sprite::create("GameScene7/GoodsTouch/t_YcVessel.png");
        touch->setPosition(LayoutPoint(GameLayerMarshForest::kRowVessel + v));
        top->addChild(touch, 2);
        m_vesselTouch[size_t(v)] = touch;
    }
}

float MarshForestGoodsYcMake::MakeSeconds() const
{
    return GoodsMakeSeconds(kGoods);
}

// At 120 the answer is still 0, at 120.5 it is 1, and at 240.5 it is 2; a negative angle also
// gives 2. With a turn of two seconds, each product is under the pointer for about 0.67 seconds.
int MarshForestGoodsYcMake::ProductOfRotation(float degrees)
{
    if (degrees >= 0 && degrees <= 120)
        return 0;
    if (degrees > 120 && degrees <= 240)
        return 1;
    return 2;
}

engine::Vec2 MarshForestGoodsYcMake::PlacePoint(int vessel, int place)
{
    if (vessel < 0 || vessel >= kVessels || place < 0 || place >= kPlaces)
        return engine::Vec2();
    return kPlacePoints[vessel][place];
}

int MarshForestGoodsYcMake::VesselNum(int vessel) const
{
    if (vessel < 0 || vessel >= kVessels)
        return 0;
    // Vessel 0 reads the "Num" of goods 1 and vessel 2 that of goods 3.
    return ClampedNum(kFirstVesselGoods + vessel, kPlaces);
}

engine::Sprite* MarshForestGoodsYcMake::GetVesselTouch(int vessel) const
{
    return vessel >= 0 && vessel < kVessels ? m_vesselTouch[size_t(vessel)] : nullptr;
}

bool MarshForestGoodsYcMake::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (!GameControl::IfRectTouch(m_makerTouch, point))
        return false;
    // A busy maker does nothing, but the tap still counts as having hit it.
    if (m_state == kIdle)
        OpenSelector();
    else if (m_state == kSpinning)
        SelectYcCreateFood();
    return true;
}

void MarshForestGoodsYcMake::OpenSelector()
{
    // Stays busy until the fade-in ends, so a quick second tap can neither open another selector
    // nor pick before the pointer turns.
    m_state = kBusy;
    m_selector = engine::Sprite::create("GameScene7/MovGoods/Zhiyao/zhiyao_bg.png");
    m_selector->setPosition(288, 256);
    m_selector->setOpacity(0);
    Background("tb_bg_0")->addChild(m_selector, 2);
    m_pointer = engine::Sprite::create("GameScene7/MovGoods/Zhiyao/zhiyao_jiantou.png");
    m_pointer->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    m_pointer->setPosition(54.5f, 50);
    m_pointer->setOpacity(0);
    m_selector->addChild(m_pointer);
    m_pointer->runAction(engine::FadeIn::create(kAppearSeconds));
    // On the selector itself: taking it away cancels the spin it would start.
    engine::Sprite* pointer = m_pointer;
    m_selector->runAction(engine::Sequence::create(
        engine::FadeIn::create(kAppearSeconds), engine::CallFunc::create([this, pointer] {
            // RotateBy adds to the angle it finds. Without the reset in the loop below, the second
            // turn would run from 360 to 720 and ProductOfRotation would answer 2 all the way.
            m_state = kSpinning;
            // One turn, then back to 0 degrees, for ever.
            pointer->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::RotateBy::create(kTurnSeconds, 360),
                                         engine::CallFunc::create([pointer] { pointer->setRotation(0); }))));
        })));
}

void MarshForestGoodsYcMake::SelectYcCreateFood()
{
    // The angle has to be read before RemoveSelector, which clears m_pointer; afterwards the
    // fallback of 0 degrees would make every pick product 0.
    const int product = ProductOfRotation(m_pointer ? m_pointer->getRotation() : 0.0f);
    m_state = kBusy;
    RemoveSelector();
    m_making = engine::Sprite::create("GameScene7/MovGoods/Zhiyao/zhiyao_ing.png");
    m_making->setPosition(290, 240);
    Background("tb_bg_0")->addChild(m_making, 2);
    // The wait runs on this node, not on the selector, which is already gone by now. The product
    // is captured by value, as the pointer that chose it no longer exists when the wait ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(MakeSeconds()),
                                       engine::CallFunc::create([this, product] {
                                           if (m_making)
                                               m_making->removeFromParent();
                                           m_making = nullptr;
                                           m_state = kIdle;
                                           CreateYcVesselFood(product);
                                       })));
}

void MarshForestGoodsYcMake::RemoveSelector()
{
    if (m_selector)
        m_selector->removeFromParent();
    m_selector = nullptr;
    // The pointer is the selector's child and leaves with it, so both members are cleared
    // together.
    m_pointer = nullptr;
}

void MarshForestGoodsYcMake::DeleteYcLogo()
{
    // Without a selector the state must stay as it is: turning a maker idle while it is making
    // would let a second product start beside the first.
    if (!m_selector)
        return;
    RemoveSelector();
    // A selector that never picked leaves nothing to wait for.
    m_state = kIdle;
}

void MarshForestGoodsYcMake::CreateYcVesselFood(int product)
{
    // A product outside the vessels gets 0 places and so -1 here, which also keeps it from
    // indexing kPlacePoints.
    const int place = m_places.FirstFree(product, VesselNum(product));
    if (place == -1)
        return;   // a full vessel loses the product
    engine::Sprite* picture = engine::Sprite::create(engine::StringFormat(kProductPicture, product));
    picture->setPosition(kPlacePoints[product][place]);
    // Higher places are drawn over lower ones: place 0 has z 2, place 4 has z 6.
    Background("tb_bg_0")->addChild(picture, place + 2);
    m_places.Put(product, place, picture);
}

bool MarshForestGoodsYcMake::IfTouchGoodsCyVessel(const engine::Vec2& point)
{
    for (int v = 0; v < kVessels; ++v) {
        const int place = m_places.LowestTaken(v);
        if (place == -1 || !GameControl::IfRectTouch(m_vesselTouch[size_t(v)], point))
            continue;
        // Hidden but not removed, so the place still counts as taken. If places 0 and 1 are full
        // and 0 is being dragged, a product finished meanwhile goes to place 2.
        m_places.Picture(v, place)->setVisible(false);
        m_heldVessel = v;
        m_heldPlace = place;
        m_drag = engine::Sprite::create(engine::StringFormat(kProductPicture, v));
        m_drag->setName("HeldProduct");
        m_drag->setPosition(LayoutPoint(GameLayerMarshForest::kRowVessel + v));
        Background("bg_top")->addChild(m_drag, 2);
        GameControl::ClickFoodTouch(m_drag, point, 1.0f);
        return true;
    }
    return false;
}

// Clears the indices, so callers first finish what they need them for.
void MarshForestGoodsYcMake::ForgetHeld()
{
    if (m_drag)
        m_drag->removeFromParent();
    m_drag = nullptr;
    m_heldVessel = -1;
    m_heldPlace = -1;
}

// With nothing held both indices are -1, GetPicture gives null, and the call changes nothing.
void MarshForestGoodsYcMake::BreakYcInitVessel()
{
    if (engine::Sprite* picture = GetPicture(m_heldVessel, m_heldPlace))
        picture->setVisible(true);
    ForgetHeld();
}

void MarshForestGoodsYcMake::DeleteGoods()
{
    // Frees the place before ForgetHeld wipes its indices.
    m_places.Remove(m_heldVessel, m_heldPlace);
    ForgetHeld();
}
