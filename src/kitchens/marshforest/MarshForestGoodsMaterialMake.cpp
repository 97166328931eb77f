/*
 * Runs the combiner from tapped materials to finished products. A tap lays a material in the brew;
 * once the brew can begin, a delayed action waits out the making time, then looks up the product,
 * stores it on its pile and clears the brew. Products are lifted through a separate path that
 * keeps the held pile and place until the item returns or is thrown away. The working flag blocks
 * new materials meanwhile, but not the lifting of products.
 */
#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"

#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"

namespace {

// Used for materials (goods 10 to 12) and products (goods 6 to 8) alike, so callers must add the
// right first goods number.
constexpr const char* kPilePicture = "GameScene7/MovGoods/Goods_%d_Pile.png";
constexpr engine::Vec2 kMaterialAt[MarshForestGoodsMaterialMake::kMaterials] = {{945, 88}, {1062, 88}, {1179, 88}};
// Where the two laid materials lie on the top sheet; they keep their size.
constexpr engine::Vec2 kWorkAt[MaterialBrew::kWorkPlaces] = {{987, 260}, {1097, 260}};
constexpr float kLaidScale = 1.0f;
// Product numbers and places pass unchanged between the two classes, so a difference in size would
// index past one of them.
static_assert(ProductPlaces::kRows == MaterialBrew::kKinds && ProductPlaces::kPlaces == MaterialBrew::kPileSlots,
              "a product pile is a row of places");
// Herb stew is herb + mushroom, the pie mushroom + root, root tea herb + root.
constexpr MaterialBrew::Pair kPairs[MarshForestGoodsMaterialMake::kPiles] = {
    {MarshForestGoodsMaterialMake::kFirstMaterial, MarshForestGoodsMaterialMake::kFirstMaterial + 1},
    {MarshForestGoodsMaterialMake::kFirstMaterial + 1, MarshForestGoodsMaterialMake::kFirstMaterial + 2},
    {MarshForestGoodsMaterialMake::kFirstMaterial, MarshForestGoodsMaterialMake::kFirstMaterial + 2}};

constexpr int kLiftSound = 18;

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

// One loop builds material i and product pile i together, which works only while there are as many
// materials as products. It also ties them: with goods 11 closed, material 1 and the touch area
// and drag sprite of product 1 would all stay null.
void MarshForestGoodsMaterialMake::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    m_brew.Attach(top, kWorkAt[0], kWorkAt[1], 5, 4, kLaidScale);
    for (int i = 0; i < kMaterials; ++i) {
        if (!IsGoodsOpen(m_map, kFirstMaterial + i))
            continue;
        engine::Sprite* pile = engine::Sprite::create(engine::StringFormat(kPilePicture, kFirstMaterial + i));
        pile->setPosition(kMaterialAt[i]);
        // The order falls from 8 to 6 from left to right, so a pile lies above its right-hand
        // neighbour where they overlap.
        top->addChild(pile, 8 - i);
        m_materialPiles[size_t(i)] = pile;
        engine::Sprite* touch = engine::Sprite::create("GameScene7/GoodsTouch/t_FoodPile.png");
        touch->setPosition(kMaterialAt[i]);
        top->addChild(touch, 2);
        m_materialTouch[size_t(i)] = touch;

        // This is the row of place 0 in pile i; the touch area and the resting drag sprite are
        // both set there.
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
    return GoodsMakeSeconds(kGoods);
}

int MarshForestGoodsMaterialMake::GetWorkPlace(int place) const
{
    return m_brew.Goods(place);
}

engine::Sprite* MarshForestGoodsMaterialMake::GetWorkPicture(int place) const
{
    return m_brew.Picture(place);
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

// The goods' own number is limited to the places the layout has. A pile out of range, including
// product -1 for a pair that makes nothing, has 0 places.
int MarshForestGoodsMaterialMake::PileNum(int pile) const
{
    if (pile < 0 || pile >= kPiles)
        return 0;
    return ClampedNum(kFirstPileGoods + pile, kPlaces);
}

// True means the tap hit a pile, not that the material was accepted: the result of laying it is
// not passed on.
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

// The attempt to start follows every call, so the second material sets the combiner going without
// a further tap.
void MarshForestGoodsMaterialMake::CreateWorkAddMater(int material)
{
    if (material >= 0 && material < kMaterials)
        m_brew.Lay(kFirstMaterial + material, engine::StringFormat(kPilePicture, kFirstMaterial + material));
    IfTouchGoodsMain();
}

// Does nothing while work is running or when the brew refuses to begin, so at most one timer is
// pending.
void MarshForestGoodsMaterialMake::IfTouchGoodsMain()
{
    if (m_working || !m_brew.Begin())
        return;
    // Set before the timer starts, because CreateMaterialComplete ignores a call that finds the
    // flag down.
    m_working = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(MakeSeconds()),
                                       engine::CallFunc::create([this] { CreateMaterialComplete(); })));
}

// The answer is the index of the matching row in kPairs, so the order of that table must follow
// the product piles. Goods 12 and 10 match the third row in either order and give product 2 with
// the gate open, otherwise -1.
int MarshForestGoodsMaterialMake::ProductOf(int a, int b, bool gateOpen)
{
    return MaterialBrew::PairKind(a, b, kPairs, gateOpen);
}

// The gate is read when the work finishes, not when it starts.
int MarshForestGoodsMaterialMake::CountMaterialBreakID() const
{
    return m_brew.Result(kPairs, IsGoodsOpen(m_map, kGateGoods));
}

// Dropping the flag first makes a repeated call harmless, as it returns at the test above.
void MarshForestGoodsMaterialMake::CreateMaterialComplete()
{
    if (!m_working)
        return;
    m_working = false;
    // The product must be looked up before the brew is cleared, since the lookup reads the two
    // work places.
    CreateMaterialNeedID(CountMaterialBreakID());
    // The materials are used up, whether or not they made anything.
    m_brew.Clear();
}

// For product -1 the pile size is 0, and the code relies on FirstFree answering -1, so that no
// place is filled.
void MarshForestGoodsMaterialMake::CreateMaterialNeedID(int product)
{
    const int place = m_places.FirstFree(product, PileNum(product));
    if (place == -1)
        return;   // a full pile loses the product
    // Product 1 on place 2 shows goods 7 at row 299, the same row the layer works out when that
    // product flies home.
    m_places.Put(product, place,
                 MaterialBrew::AddPileItem(Background("bg_top"),
                                           engine::StringFormat(kPilePicture, kFirstPileGoods + product),
                                           LayoutPoint(GameLayerMarshForest::kRowPile + kPlaces * product + place),
                                           product, place));
}

// Searches the piles in order and takes the highest filled place. The place stays taken while its
// product is held, so a product finished in the meantime cannot land there and the held one can
// always return.
bool MarshForestGoodsMaterialMake::IfTouchGoodsMaterial(const engine::Vec2& point)
{
    for (int pile = 0; pile < kPiles; ++pile) {
        const int place = m_places.HighestTaken(pile);
        if (place == -1 || !GameControl::IfRectTouch(m_pileTouch[size_t(pile)], point))
            continue;
        // The picture is only hidden; the drag sprite of this pile stands in for it until the hold
        // ends.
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

// Has to come last in both endings, because they still need the held pile and place to find the
// product.
void MarshForestGoodsMaterialMake::ForgetHeld()
{
    if (engine::Sprite* drag = GetDragSprite(m_heldPile))
        drag->setVisible(false);
    m_heldPile = -1;
    m_heldPlace = -1;
}

// Shows the hidden picture again at full size before its appear action runs; the place was never
// freed, so nothing has to be stored anew.
void MarshForestGoodsMaterialMake::RecoverGoodsState()
{
    if (engine::Sprite* picture = GetPicture(m_heldPile, m_heldPlace)) {
        picture->setVisible(true);
        picture->setScale(1.0f);
        RunGoodsAppear(picture, 1.0f);
    }
    ForgetHeld();
}

// Only here does the place become free for the next product.
void MarshForestGoodsMaterialMake::DeleteGoods()
{
    m_places.Remove(m_heldPile, m_heldPlace);
    ForgetHeld();
}
