#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"

#include <algorithm>
#include <utility>

#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

constexpr const char* kPilePicture = "GameScene7/MovGoods/Goods_%d_Pile.png";
constexpr engine::Vec2 kMaterialAt[MarshForestGoodsMaterialMake::kMaterials] = {{945, 88}, {1062, 88}, {1179, 88}};
constexpr engine::Vec2 kWorkAt[2] = {{987, 260}, {1097, 260}};
constexpr int kWorkZ[2] = {5, 4};

// The pile places' z and rotation (degrees), pile by pile.
constexpr int kPlaceZ[MarshForestGoodsMaterialMake::kPiles][MarshForestGoodsMaterialMake::kPlaces] = {
    {12, 11, 10, 13, 14}, {21, 22, 23, 24, 25}, {4, 5, 6, 7, 8}};
constexpr float kPlaceRotation[MarshForestGoodsMaterialMake::kPiles][MarshForestGoodsMaterialMake::kPlaces] = {
    {-15.25f, 1.74f, -6.41f, 0, -16.62f}, {0, 0, -13.55f, 0, -9.41f}, {-29.7f, -21.07f, -22.91f, -7.4f, -15.31f}};

constexpr int kPutSound = 21;
constexpr int kSpellSound = 63;
constexpr int kLiftSound = 18;

// A material at work: it fades and shrinks in and out for ever.
engine::Action* WorkPulse()
{
    const float t[] = {0.3833333f, 0.3833333f, 0.4333333f, 0.4666667f};
    return engine::RepeatForever::create(engine::Spawn::create(
        engine::Sequence::create(engine::FadeTo::create(t[0], 178), engine::FadeTo::create(t[1], 255),
                                 engine::FadeTo::create(t[2], 178), engine::FadeTo::create(t[3], 255)),
        engine::Sequence::create(engine::ScaleTo::create(t[0], 0.85f), engine::ScaleTo::create(t[1], 0.8f),
                                 engine::ScaleTo::create(t[2], 0.85f), engine::ScaleTo::create(t[3], 0.8f))));
}

} // namespace

MarshForestGoodsMaterialMake* MarshForestGoodsMaterialMake::create(GameLayerMarshForest* layer)
{
    auto* goods = new MarshForestGoodsMaterialMake();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool MarshForestGoodsMaterialMake::init(GameLayerMarshForest* layer)
{
    if (!InitGoods(layer, GameLayerMarshForest::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

void MarshForestGoodsMaterialMake::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    for (int i = 0; i < kMaterials; ++i) {
        if (!IsGoodsOpen(m_map, kFirstMaterial + i))
            continue;
        engine::Sprite* pile = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstMaterial + i));
        pile->setPosition(kMaterialAt[i]);
        top->addChild(pile, 8 - i);
        m_materialPiles[size_t(i)] = pile;
        engine::Sprite* touch = engine::Sprite::create("GameScene7/GoodsTouch/t_FoodPile.png");
        touch->setPosition(kMaterialAt[i]);
        top->addChild(touch, 2);
        m_materialTouch[size_t(i)] = touch;

        const engine::Vec2 at = LayoutPoint(GameLayerMarshForest::kRowPile + kPlaces * i);
        engine::Sprite* pileTouch = engine::Sprite::create("GameScene7/GoodsTouch/t_TableMaterial.png");
        pileTouch->setPosition(at);
        top->addChild(pileTouch, 2);
        m_pileTouch[size_t(i)] = pileTouch;
        engine::Sprite* drag = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstPileGoods + i));
        drag->setName(engine::StringFormat("HeldProduct_%d", i));
        drag->setPosition(at);
        drag->setVisible(false);
        top->addChild(drag, 2);
        m_drag[size_t(i)] = drag;
    }
}

float MarshForestGoodsMaterialMake::MakeSeconds() const
{
    return float(std::max(0, CurGoods(kGoods).MakeTime));
}

int MarshForestGoodsMaterialMake::GetWorkPlace(int place) const
{
    return place >= 0 && place < 2 ? m_work[size_t(place)] : -1;
}

engine::Sprite* MarshForestGoodsMaterialMake::GetWorkPicture(int place) const
{
    return place >= 0 && place < 2 ? m_workPictures[size_t(place)] : nullptr;
}

engine::Sprite* MarshForestGoodsMaterialMake::GetMaterialPile(int material) const
{
    return material >= 0 && material < kMaterials ? m_materialPiles[size_t(material)] : nullptr;
}

engine::Sprite* MarshForestGoodsMaterialMake::GetMaterialTouch(int material) const
{
    return material >= 0 && material < kMaterials ? m_materialTouch[size_t(material)] : nullptr;
}

engine::Sprite* MarshForestGoodsMaterialMake::GetPileTouch(int pile) const
{
    return pile >= 0 && pile < kPiles ? m_pileTouch[size_t(pile)] : nullptr;
}

engine::Sprite* MarshForestGoodsMaterialMake::GetDragSprite(int pile) const
{
    return pile >= 0 && pile < kPiles ? m_drag[size_t(pile)] : nullptr;
}

int MarshForestGoodsMaterialMake::PileNum(int pile) const
{
    if (pile < 0 || pile >= kPiles)
        return 0;
    return ClampedNum(kFirstPileGoods + pile, kPlaces);
}

bool MarshForestGoodsMaterialMake::IfTouchGoodsPile(const engine::Vec2& point)
{
    if (m_working)
        return false;
    for (int i = 0; i < kMaterials; ++i) {
        if (GameControl::IfRectTouch(m_materialTouch[size_t(i)], point)) {
            CreateWorkAddMater(i);
            return true;
        }
    }
    return false;
}

void MarshForestGoodsMaterialMake::CreateWorkAddMater(int material)
{
    if (material < 0 || material >= kMaterials)
        return;
    for (int place = 0; place < 2; ++place) {
        if (m_work[size_t(place)] != -1)
            continue;
        m_work[size_t(place)] = kFirstMaterial + material;
        engine::Sprite* picture = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstMaterial + material));
        picture->setPosition(kWorkAt[place]);
        Background("bg_top")->addChild(picture, kWorkZ[place]);
        m_workPictures[size_t(place)] = picture;
        RunGoodsAppear(picture, 1.0f);
        break;
    }
    IfTouchGoodsMain();
}

void MarshForestGoodsMaterialMake::IfTouchGoodsMain()
{
    if (m_working)
        return;
    if (m_work[0] == -1 || m_work[1] == -1) {
        McAudio::playEffect(kPutSound);
        return;
    }
    McAudio::playEffect(kSpellSound);
    m_working = true;
    for (engine::Sprite* picture : m_workPictures)
        if (picture)
            picture->runAction(WorkPulse());
    runAction(engine::Sequence::create(engine::DelayTime::create(MakeSeconds()),
                                       engine::CallFunc::create([this] { CreateMaterialComplete(); })));
}

int MarshForestGoodsMaterialMake::ProductOf(int a, int b, bool gateOpen)
{
    if (a == b)
        return -1;
    if (a > b)
        std::swap(a, b);
    if (a == kFirstMaterial && b == kFirstMaterial + 1)
        return 0;
    if (a == kFirstMaterial + 1 && b == kFirstMaterial + 2)
        return 1;
    if (a == kFirstMaterial && b == kFirstMaterial + 2)
        return gateOpen ? 2 : -1;
    return -1;
}

int MarshForestGoodsMaterialMake::CountMaterialBreakID() const
{
    return ProductOf(m_work[0], m_work[1], IsGoodsOpen(m_map, kGateGoods));
}

void MarshForestGoodsMaterialMake::CreateMaterialComplete()
{
    if (!m_working)
        return;
    m_working = false;
    CreateMaterialNeedID(CountMaterialBreakID());
    // The materials are used up, whether or not they made anything.
    for (engine::Sprite*& picture : m_workPictures) {
        if (picture)
            picture->removeFromParent();
        picture = nullptr;
    }
    m_work = {-1, -1};
}

void MarshForestGoodsMaterialMake::CreateMaterialNeedID(int product)
{
    const int place = m_places.FirstFree(product, PileNum(product));
    if (place == -1)
        return;   // a full pile loses the product
    engine::Sprite* picture = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstPileGoods + product));
    picture->setPosition(LayoutPoint(GameLayerMarshForest::kRowPile + kPlaces * product + place));
    picture->setRotation(kPlaceRotation[product][place]);
    picture->setOpacity(0);
    Background("bg_top")->addChild(picture, kPlaceZ[product][place]);
    picture->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 6), engine::FadeIn::create(0.25f)));
    m_places.Put(product, place, picture);
}

bool MarshForestGoodsMaterialMake::IfTouchGoodsMaterial(const engine::Vec2& point)
{
    for (int pile = 0; pile < kPiles; ++pile) {
        const int place = m_places.HighestTaken(pile);
        if (place == -1 || !GameControl::IfRectTouch(m_pileTouch[size_t(pile)], point))
            continue;
        m_places.Picture(pile, place)->setVisible(false);
        m_heldPile = pile;
        m_heldPlace = place;
        engine::Sprite* drag = m_drag[size_t(pile)];
        drag->setVisible(true);
        McAudio::playEffect(kLiftSound);
        GameControl::ClickFoodTouch(drag, point, 1.0f);
        return true;
    }
    return false;
}

void MarshForestGoodsMaterialMake::ForgetHeld()
{
    if (engine::Sprite* drag = GetDragSprite(m_heldPile))
        drag->setVisible(false);
    m_heldPile = -1;
    m_heldPlace = -1;
}

void MarshForestGoodsMaterialMake::RecoverGoodsState()
{
    if (engine::Sprite* picture = GetPicture(m_heldPile, m_heldPlace)) {
        picture->setVisible(true);
        picture->setScale(1.0f);
        RunGoodsAppear(picture, 1.0f);
    }
    ForgetHeld();
}

void MarshForestGoodsMaterialMake::DeleteGoods()
{
    m_places.Remove(m_heldPile, m_heldPlace);
    ForgetHeld();
}
