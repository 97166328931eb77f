/*
 * Runs the pot through three states: idle while it is filled, cooking on a timer, and done while a
 * dish waits. IfTouchWorkCom fills m_pile, ButtonCompound starts the cooking, and AutoFoodFinish
 * turns the counts of the pile into a dish id by looking them up in m_recipes. DeleteFinishFood
 * then empties the pile and returns to idle. The raw ingredients can also be lifted as a bundle
 * while the pot is idle, and for that time it takes nothing in and cannot cook.
 */
#include "kitchens/vortex/VortexGoodsCompound.h"

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/CSLoader.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

constexpr const char* kLidFile = "GameAct/Scene_5_Act/GuogaiNode.csb";
constexpr const char* kFireFile = "GameAct/Scene_5_Act/HuoNode.csb";
constexpr const char* kFinishKey = "AutoFoodFinish";
constexpr int kGateCook = 43;
// Fills the number in the group picture's name when no recipe matches.
constexpr int kFailedPicture = 404;
// Seconds for one phase of the finished dish's pop.
constexpr float kStep = 0.1f;

} // namespace

VortexGoodsCompound* VortexGoodsCompound::create(GameLayerVortex* layer)
{
    auto* goods = new VortexGoodsCompound();
    if (!goods->init(layer)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool VortexGoodsCompound::init(GameLayerVortex* layer)
{
    if (!InitGoods(layer, GameLayerVortex::kMap))
        return false;
    m_layer = layer;
    CreateGoodsInit();
    return true;
}

void VortexGoodsCompound::CreateGoodsInit()
{
    engine::Node* top = Background("bg_top");
    engine::Sprite* pile = FrameSprite::Create("GameScene5/MovGoods/Goods_0_pile.png");
    pile->setName("Goods_0_pile");
    pile->setPosition(612, 282);
    Background("tb_bg_2")->addChild(pile, 2);
    m_pile.Attach(pile, "GameScene5/MovGoods/comwork/com_%d_mater.png");

    m_touch = engine::Sprite::create("GameScene5/GoodsTouch/t_workcom.png");
    m_touch->setPosition(612, 281);
    top->addChild(m_touch, 2);

    m_button = engine::Button::create("GameScene5/MovGoods/comwork/button_com_0.png",
                                      "GameScene5/MovGoods/comwork/button_com_1.png",
                                      "GameScene5/MovGoods/comwork/button_com_0.png");
    m_button->setName("CompoundButton");
    m_button->setPosition(engine::Vec2(745, 164));
    m_button->addClickEventListener([this](engine::Ref* sender) { ButtonCompound(sender); });
    top->addChild(m_button, 5);
    m_state = kIdle;

    m_lid = GameControl::ReturnStudioNode(kLidFile, engine::Vec2(609, 295));
    m_lid->setVisible(false);
    top->addChild(m_lid, 2);
    engine::ActionTimeline* lid = engine::CSLoader::createTimeline(kLidFile);
    m_lid->runAction(lid);
    // Parks the lid on its first frame; it stays hidden until GuogaiActPlay shows it.
    lid->gotoFrameAndPause(0);

    m_fire = GameControl::ReturnStudioNode(kFireFile, engine::Vec2(611, 291));
    m_fire->setVisible(false);
    top->addChild(m_fire, 1);

    CSVFile csv;
    // Rows are addressed by dish id and columns by kind, with column 0 skipped: dish 15 with kind
    // 7 is row 15, column 1, and dish 26 with kind 13 is row 26, column 7.
    csv.openFile(std::string(DataGame::LevelDataDir(m_map)) + "/F_5_NeedFood.csv");
    for (int r = 0; r < kRecipes; ++r)
        for (int k = 0; k < kKinds; ++k)
            m_recipes[size_t(r)][size_t(k)] = csv.getInt(kFirstDish + r, 1 + k);
}

float VortexGoodsCompound::CookTime() const
{
    return GoodsMakeSeconds(kGoods);
}

bool VortexGoodsCompound::IfTouchWorkCom(engine::Vec2 point, bool drop, int kind)
{
    // Offer comes last because it acts on the pile: in a busy pot, or one whose bundle is lifted,
    // nothing is highlighted or put in.
    if (m_state != kIdle || m_pile.GetBundle() || !m_pile.Offer(m_touch, point, drop, kind))
        return false;
    // Reached when an ingredient really went in, so hovering does not count for the task. Kind 12
    // is reported under 4 and kind 13 under 3.
    if (kind == 12 || kind == 13)
        GameControl::ControlCountTaskData(2, m_map, kind == 12 ? 4 : 3, 1);
    return true;
}

void VortexGoodsCompound::ResetHover()
{
    m_pile.Hover(false);
}

int VortexGoodsCompound::PartsPrice() const
{
    int sum = 0;
    // Goes by place and not by kind, so two ingredients of one kind are both added. An empty place
    // has kind -1 and no goods record to read.
    for (int place = 0; place < CompoundPile::kPlaces; ++place)
        if (m_pile.Kind(place) != -1)
            sum += CurGoods(m_pile.Kind(place)).GamePrice;
    return sum;
}

void VortexGoodsCompound::ButtonCompound(engine::Ref* /*sender*/)
{
    // A bundle under another finger is still the pot's: it cannot cook meanwhile.
    if (!m_layer->TeachShowStep(kGateCook) || m_pile.IsEmpty() || m_state != kIdle || m_pile.GetBundle())
        return;
    McAudio::playEffect(30);
    // In the pot tutorial this takes step 16 to 17, the step that waits for the pot.
    TeachAddTouchStep();
    m_state = kCooking;
    // Takes away the pictures but not the kinds: AutoFoodFinish still counts them to find the
    // dish.
    m_pile.RemovePictures();
    CreateProBecue();
    GuogaiActPlay(0);
    HuoActPlay(true);
    // The timer and the progress ring both use CookTime, so the ring is full when the dish comes
    // out.
    scheduleOnce([this](float dt) { AutoFoodFinish(dt); }, CookTime(), kFinishKey);
}

void VortexGoodsCompound::CreateProBecue()
{
    DeleteProBecue();
    engine::Node* top = Background("bg_top");
    m_proBg = FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_bg.png");
    m_proBg->setPosition(609, 305);
    top->addChild(m_proBg, 3);
    m_pro = engine::ProgressTimer::create(FrameSprite::Create("GameScene/MovGoods/Kaorou/pro_ripe.png"));
    m_pro->setType(engine::ProgressTimer::Type::Radial);
    m_pro->setPosition(21, 21);
    // As a child of the background, the ring disappears together with it; DeleteProBecue therefore
    // removes one node and clears both pointers.
    m_proBg->addChild(m_pro, 3);
    m_pro->runAction(engine::ProgressFromTo::create(CookTime(), 0, 100));
}

void VortexGoodsCompound::DeleteProBecue()
{
    if (m_proBg)
        m_proBg->removeFromParent();
    m_proBg = nullptr;
    m_pro = nullptr;
}

void VortexGoodsCompound::GuogaiActPlay(int kind)
{
    if (!m_lid)
        return;
    m_lid->setVisible(true);
    m_lid->stopAllActions();
    // The timeline that ran before has just been stopped with the other actions, so a new one is
    // made for each change of the lid.
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(kLidFile);
    m_lid->runAction(timeline);
    // Starts at frame 0 but loops over 15 to 54, so the lifting part plays once and the rattling
    // repeats.
    if (kind == 0)
        timeline->gotoFrameAndPlay(15, 54, 0, true);
    else
        timeline->gotoFrameAndPause(10);
}

void VortexGoodsCompound::HuoActPlay(bool show)
{
    if (!m_fire)
        return;
    m_fire->stopAllActions();
    m_fire->setVisible(show);
    if (show)
        GameControl::StudioNodePlay(kFireFile, m_fire, true);
}

void VortexGoodsCompound::SetShowVesselMaterial(bool shown)
{
    m_pile.SetShown(shown);
}

int VortexGoodsCompound::DishOfCounts(const std::array<int, kKinds>& counts) const
{
    int dish = -1;
    // The loop does not stop at a match, which is how the last one wins: if rows 2 and 5 were
    // equal, the dish would be 20 and not 17. All seven counts must agree, so one ingredient too
    // many already gives -1.
    for (int r = 0; r < kRecipes; ++r)
        if (m_recipes[size_t(r)] == counts)
            dish = kFirstDish + r;
    return dish;
}

std::array<int, VortexGoodsCompound::kKinds> VortexGoodsCompound::RecipeOf(int dish) const
{
    // Dishes 14 and 27 are just outside the range and give seven zeros.
    if (dish < kFirstDish || dish >= kFirstDish + kRecipes)
        return {};
    return m_recipes[size_t(dish - kFirstDish)];
}

void VortexGoodsCompound::AutoFoodFinish(float /*dt*/)
{
    if (m_state != kCooking)
        return;
    McAudio::playEffect(14);
    DeleteProBecue();
    // Here step 17 of the pot tutorial becomes 18, the serving step.
    TeachAddTouchStep();
    m_state = kDone;
    GuogaiActPlay(1);
    HuoActPlay(false);

    std::array<int, kKinds> counts{};
    // Index k stands for kind 7 + k: two of kind 8 and one of kind 12 give {0, 2, 0, 0, 0, 1, 0}.
    for (int k = 0; k < kKinds; ++k)
        counts[size_t(k)] = m_pile.Count(kFirstKind + k);
    m_dishId = DishOfCounts(counts);
    // Pictures are numbered from the first pot dish, so dish 17 shows group_2.
    const int picture = m_dishId == -1 ? kFailedPicture : m_dishId - kFirstDish;

    m_dish = FrameSprite::Create(engine::StringFormat("GameScene5/MovGoods/foodgroup/group_%d.png", picture));
    m_dish->setName("FinishedDish");
    m_dish->setPosition(605, 286);
    m_dish->setScale(0.2f, 0.7f);
    m_dish->setOpacity(0);
    Background("bg_top")->addChild(m_dish, 5);
    // Rises 52, falls 25 and rises 10 in 0.3 seconds, which takes the dish from y 286 to 323. The
    // scaling beside it has the same three phases.
    m_dish->runAction(engine::Sequence::create(engine::MoveBy::create(kStep, engine::Vec2(0, 52)),
                                               engine::MoveBy::create(kStep, engine::Vec2(0, -25)),
                                               engine::MoveBy::create(kStep, engine::Vec2(0, 10))));
    m_dish->runAction(engine::Sequence::create(engine::ScaleTo::create(kStep, 1.1f, 1.3f),
                                               engine::ScaleTo::create(kStep, 0.95f, 0.9f),
                                               engine::ScaleTo::create(kStep, 1.0f, 1.0f)));
    m_dish->runAction(engine::FadeIn::create(kStep));
}

bool VortexGoodsCompound::IfTouchMoveEndFood(const engine::Vec2& point)
{
    if (m_state != kDone || !m_dish || !GameControl::IfRectTouch(m_touch, point))
        return false;
    McAudio::playEffect(18);
    // Its pop may still run; the finger decides where it is now.
    m_dish->stopAllActions();
    // Stopping the actions may have caught the fade halfway, which would leave the dish
    // see-through.
    m_dish->setOpacity(255);
    GameControl::ClickFoodTouch(m_dish, point, 1.0f);
    // The state stays kDone during the drag, so the pot takes no new ingredients until
    // DeleteFinishFood is called.
    return true;
}

bool VortexGoodsCompound::IfTouchGoodsWorkCom(const engine::Vec2& point)
{
    // The pile must be idle and without a bundle, so a second finger cannot lift the same
    // ingredients again.
    if (m_state != kIdle || m_pile.IsEmpty() || m_pile.GetBundle() || !GameControl::IfRectTouch(m_touch, point))
        return false;
    m_pile.LiftBundle(Background("bg_top"), "GameScene5/MovGoods/comwork/dabao.png",
                      LayoutPoint(GameLayerVortex::kRowBundle), point);
    return true;
}

void VortexGoodsCompound::BreakMovePackageInit()
{
    m_pile.ReturnBundle();
}

void VortexGoodsCompound::DeleteWorkCom()
{
    // The state needs no change: a bundle can be lifted from an idle pot alone, and the button
    // does not start while one is out.
    m_pile.DropBundle();
}

void VortexGoodsCompound::DeleteFinishFood()
{
    if (m_lid) {
        m_lid->stopAllActions();
        GameControl::StudioNodePlay(kLidFile, m_lid, "3", false);
    }
    // The kinds were kept through cooking and while the dish waited. Left in place, they would be
    // counted into the next dish.
    m_pile.Clear();
    if (m_dish)
        m_dish->removeFromParent();
    m_dish = nullptr;
    m_state = kIdle;
}
