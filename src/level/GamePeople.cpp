/*
 * Runs one customer through its stay, then serves again for the next. CreatePeople picks seat,
 * kind and clothes, PeopleMovePost walks the figure in, and CreateMenuBox opens the order and
 * starts the patience. Food arrives through OrderServed; lost patience or a scare comes through
 * the leave face; both end in PeopleLeave, which settles the money, starts the walk-out and leads
 * on to the scene's request for another customer. Patience is counted in whole seconds, and
 * SetPeopleProBar restarts bar, tick and face countdown together after a change. Money lies on the
 * table until it is collected, even after the customer has gone.
 */
#include "level/GamePeople.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/ActionTimeline.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/KitchenLayer.h"
#include "level/GamePeopleInfo.h"
#include "level/GameStatus.h"
#include "level/LevelMath.h"
#include "level/OrderBox.h"
#include "level/PatienceStages.h"
#include "level/PeopleClothing.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "level/TableMoney.h"

namespace {

// Names for the two scheduled callbacks, so that one can be cancelled without the other.
constexpr const char* kTickKey = "AutoMoonTime";
constexpr const char* kMenuBoxKey = "CreateMenuBox";
constexpr const char* kDoubleFile = "GameAct/PeopleAct/BuffQsSgAct.csb";
constexpr const char* kBiteFile = "GameAct/PeopleAct/BuffXxgXxAct.csb";
constexpr const char* kBatFile = "GameAct/PeopleAct/BuffXxgBfAct.csb";
constexpr const char* kFleeFile = "GameAct/PeopleAct/RunLangAct.csb";
// Seconds between the start of a blast and its effect, and between the walk-in and the arrival
// rules.
constexpr float kSixth = 1.0f / 6;
constexpr int kCountdownTag = 7201;

// One map's seats: offset is how far left of the screen centre seat 0 lies, step the distance to
// the next seat, and ySeat1 the height used for seat 1 alone.
struct SeatRow { float offset; float step; float y; float ySeat1; };
constexpr SeatRow kSeatRows[] = {
    {395, 285, 524, 524}, {326, 326, 508, 514}, {145, 263, 535, 535}, {140, 292, 545, 545},
    {355, 355, 525, 535}, {320, 320, 520, 520}, {320, 320, 520, 520},
};

constexpr int kTutorialSeats[] = {2, 1, 1, 1, 1, 1, 0};

// The kind is padded to two digits: kind 4 gives PeopleAct_04.csb.
std::string FigureFile(int kind)
{
    return engine::StringFormat("GameAct/PeopleAct/PeopleAct_%02d.csb", kind);
}

// The bounding box is in the parent's coordinates, so the parent does the conversion; a node
// without a parent returns its origin unconverted.
engine::Vec2 WorldOrigin(const engine::Node* node)
{
    const engine::Rect box = node->getBoundingBox();
    return node->getParent() ? node->getParent()->convertToWorldSpace(box.origin) : box.origin;
}

} // namespace

GamePeople* GamePeople::create(SceneGame* scene)
{
    auto* people = new GamePeople();
    if (!people->init(scene)) {
        delete people;
        return nullptr;
    }
    people->autorelease();
    return people;
}

bool GamePeople::init(SceneGame* scene)
{
    if (!engine::Layer::init())
        return false;
    // Set before CountDecorateVuale, which asks the scene for its map and whether it is night.
    m_scene = scene;
    CountDecorateVuale();
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    return true;
}

void GamePeople::CountDecorateVuale()
{
    m_info = GamePeopleInfo::create();
    addChild(m_info);
    m_info->CountDecorateVuale(m_scene ? m_scene->GetMap() : 0, m_scene && m_scene->IsNight());
    m_tipWindow = m_info->GetTipWindow();
    m_waitTime = m_info->GetWaitTime();
    m_tipMoney = m_info->GetTipMoney();

    CSVFile money;
    money.openFile("Data/SceneData/Clothing_Info_0_Money.csv");
    CSVFile mood;
    mood.openFile("Data/SceneData/Clothing_Info_1_Mood.csv");
    // Row 0 and column 0 of the files are skipped, and rows are shifted by one: kind 3 with
    // clothing 2 is read from row 4, column 2.
    for (int r = 1; r <= kKindCount; ++r) {
        for (int c = 1; c < kClothCount; ++c) {
            m_clothMoney[size_t(r - 1)][size_t(c)] = money.getInt(r, c);
            m_clothMood[size_t(r - 1)][size_t(c)] = mood.getInt(r, c);
        }
    }
}

// Extra money the clothes add to a payment. A kind or clothing outside the table counts as 0, so
// callers need no check of their own.
int GamePeople::ClothingMoney(int kind, int cloth) const
{
    if (kind < 0 || kind >= kKindCount || cloth < 0 || cloth >= kClothCount)
        return 0;
    return m_clothMoney[size_t(kind)][size_t(cloth)];
}

// Mood value of the clothes, which CreatePeople hands to ReadPeopleWaitTime; out of range is 0
// here too.
int GamePeople::ClothingMood(int kind, int cloth) const
{
    if (kind < 0 || kind >= kKindCount || cloth < 0 || cloth >= kClothCount)
        return 0;
    return m_clothMood[size_t(kind)][size_t(cloth)];
}

// With a visible width of 1280, seat 2 on map 1 lies at 640 - 395 + 2 * 285 = 815, less 20, so x
// is 795 and y is 524. A map outside 1 to 7 uses the row of map 1.
engine::Vec2 GamePeople::SeatPosition(int map, int seat, float visibleWidth)
{
    const int row = (map >= 1 && map <= int(std::size(kSeatRows))) ? map - 1 : 0;
    const SeatRow& r = kSeatRows[row];
    const int x = LevelMath::Trunc(visibleWidth * 0.5f - r.offset + float(seat) * r.step);
    return engine::Vec2(float(x) - 20.0f, seat == 1 ? r.ySeat1 : r.y);
}

// Map 1 gives seat 2 and map 7 seat 0; other maps fall back to seat 0. The level may have fewer
// seats, so the caller caps the result.
int GamePeople::TutorialSeat(int map)
{
    if (map < 1 || map > int(std::size(kTutorialSeats)))
        return 0;
    return kTutorialSeats[map - 1];
}

// Forgets what the last customer left behind. Node pointers are dropped without removing anything,
// because PeopleLeaveInitState has already removed the body they hung on.
void GamePeople::ResetCustomer()
{
    m_order = nullptr;
    m_box = nullptr;
    m_patienceBar = nullptr;
    m_moneyOnTable = false;
    m_frozen = false;
    m_frozenNode = nullptr;
    m_moneyBuff.Reset();
    m_leaving = false;
    m_scared = false;
    m_kind10Present = false;
    m_doubled = false;
    m_doubleNode = nullptr;
    m_biteMark = false;
    m_bitePending = false;
    m_biteNode = nullptr;
    m_kind6Bitten = false;
    m_face = -1;
}

void GamePeople::CreatePeople(int poolIndex, bool immediate)
{
    if (!m_scene)
        return;
    ResetCustomer();
    // Modes 1 and 2 let the scene choose the seat. In other modes the map's tutorial seat is
    // wanted, capped to the last one: on map 1 with two seats, min(2, 1) gives seat 1.
    const int mode = m_scene->GetBoolSceneTeach();
    if (mode == 1 || mode == 2) {
        m_seat = m_scene->ReturnPeoplePost();
    } else {
        m_seat = std::min(TutorialSeat(m_scene->GetMap()), m_scene->GetSeatCount() - 1);
        // Two customers never share a seat, even when a tutorial seats a second one.
        if (m_scene->IsSeatFree(m_seat))
            m_scene->SetPeoplePost(m_seat, true);
        else
            m_seat = m_scene->ReturnPeoplePost();
    }
    // Checked before customersPlaced goes up, so a customer without a seat uses up no number and
    // leaves no body behind.
    if (m_seat < 0) {
        engine::Log("customer object %d found no seat", poolIndex);
        return;
    }
    m_poolIndex = poolIndex;
    m_customerNumber = ++m_scene->customersPlaced;

    m_body = FrameSprite::Create("Act_Guest/People_Rect.png");
    addChild(m_body, 2);
    // The draw order follows the seat. CreateMenuBox raises it to seat + 2, and PeopleLeave lowers
    // it to 1.
    m_scene->SetPeopleZoder(poolIndex, m_seat + 1);

    m_kind = m_scene->KindOfCustomer(m_customerNumber);
    // Kind 4 orders twice; the flag stays up until its first order is complete.
    m_secondOrderPending = (m_kind == 4);

    const int slot = engine::Services::rand() % 3;
    m_clothingId = PeopleClothing::SavedEquip(m_kind, slot);

    // Kind and clothing both feed into the waiting time, so they must be chosen by now.
    m_info->ReadPeopleWaitTime(m_scene->GetMap(), m_kind, ClothingMood(m_kind, m_clothingId), false);
    m_leftPatience = m_info->GetLeftPatience();
    m_maxPatience = m_info->GetMaxPatience();
    // A tick left over from an earlier customer would eat into the new one's patience.
    unschedule(kTickKey);
    // ResetCustomer leaves money and tip alone, so they are cleared here.
    m_money = 0;
    m_tip = 0;

    const std::string figureFile = FigureFile(m_kind);
    m_figure = GameControl::ReturnStudioNode(figureFile, engine::Vec2(180, -360));
    // It waits below its seat, where see-through counter art would show it
    // standing in the kitchen: hidden until it walks in.
    if (m_figure)
        m_figure->setVisible(false);
    m_body->addChild(m_figure, 2);
    ChangePeopleClothing(m_kind);
    GameControl::StudioNodePlay(figureFile, m_figure, 0, 0);

    PeopleMovePost(false, false, immediate);
}

void GamePeople::ChangePeopleClothing(int kind)
{
    if (!m_figure || kind < 0 || kind >= kFigureKinds)
        return;
    PeopleClothing::Dress(m_figure, kind, m_clothingId);
    engine::Node* part = PeopleClothing::ClothPart(m_figure, kind);
    // After the usual clothes, kind 9 gets one of the pictures tf1 to tf3 at random.
    if (kind == 9 && part) {
        if (auto* tail = dynamic_cast<engine::Sprite*>(part->getChildByTag(90)))
            FrameSprite::Change(tail, engine::StringFormat("GameAct/PeopleAct/PeopleRes/PeopleRes_09/id_9_tf%d.png",
                                                           engine::Services::rand() % 3 + 1));
    }
}

// Queues either walk as a sequence on this layer. happy matters only on the way out and immediate
// only on the way in, where it skips the kServingStart wait of mode 2.
void GamePeople::PeopleMovePost(bool leaving, bool happy, bool immediate)
{
    if (!leaving) {
        m_body->setPosition(SeatPosition(m_scene->GetMap(), m_seat, m_visibleSize.width));
        engine::FiniteTimeAction* wait = nullptr;
        if (m_scene->GetBoolSceneTeach() == 2 && !immediate)
            wait = engine::DelayTime::create(SceneGame::kServingStart);
        // The kind rules run a sixth of a second after the walk-in. The order box follows 0.5 s
        // later as a scheduled callback, so it has to be cancelled by its key; stopping the
        // actions is not enough.
        runAction(engine::Sequence::create(wait, engine::CallFunc::create([this] { WalkIn(); }),
                                           engine::DelayTime::create(kSixth),
                                           engine::CallFunc::create([this] {
                                               scheduleOnce([this](float dt) { CreateMenuBox(dt); }, 0.5f,
                                                            kMenuBoxKey);
                                               ArrivalKindRules();
                                           })));
        return;
    }

    // Seconds before the figure walks off. An unhappy kind 7 stays 3 s, so its CreateGuestAllOut,
    // queued below for 2 s, comes while it is still there.
    float linger = 0.5f;
    if (m_kind == 3 && happy)
        linger = 2.0f;
    else if (m_kind == 5 && happy)
        linger = 1.0f;
    else if (m_kind == 6 && happy)
        linger = 1.5f;
    else if (m_kind == 7 && !happy)
        linger = 3.0f;
    if (m_kind == 7 && !happy) {
        runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                           engine::CallFunc::create([this] { m_scene->CreateGuestAllOut(); })));
    } else if (m_kind == 10) {
        // Lowered before the scene is told, so a look at this customer during that call finds it
        // gone.
        m_kind10Present = false;
        m_scene->SQBuffShowPeople();
    }
    SkillHideMoneyBuff();
    if (m_doubled)
        ShowSqshiBuff(false);
    // Kind 11 has carried its mark since arrival and shows no bite effect for it, so it is left
    // out. For kind 6 the bite is remembered separately, because the mark itself is cleared here.
    if (m_biteMark && m_kind != 11) {
        m_biteMark = false;
        ShowXxgBuffAct(false);
        if (m_kind == 6)
            m_kind6Bitten = true;
    }
    // With the default linger the figure walks off at 0.5 s, the seat is freed at 1 s and the next
    // customer is asked for at 2.5 s. Stopping this layer's actions in between would leave the
    // seat taken.
    runAction(engine::Sequence::create(engine::DelayTime::create(linger),
                                       engine::CallFunc::create([this] { LeaveSeat(); }),
                                       engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { PeopleLeaveInitState(); }),
                                       engine::DelayTime::create(1.5f),
                                       engine::CallFunc::create([this] { IfPeopleCreate(); })));
}

void GamePeople::WalkIn()
{
    // The status is told even when the figure is missing.
    if (GameStatus* status = m_scene->GetGameStatus())
        status->UpdataGamePeopleNum();
    if (!m_figure)
        return;
    m_figure->setVisible(true);
    McAnimation::CreatePeopleCome(m_figure);
}

// Kind 11 arrives with its bite pending, to be spent on its first angry face. Kind 10 counts as
// present from now until it starts to leave.
void GamePeople::ArrivalKindRules()
{
    if (m_kind == 11) {
        m_biteMark = true;
        m_bitePending = true;
    } else if (m_kind == 10) {
        m_kind10Present = true;
        m_scene->SQBuffShowPeople();
    }
}

void GamePeople::LeaveSeat()
{
    if (!m_figure)
        return;
    McAnimation::CreatePeopleOut(m_figure);
}

void GamePeople::CreateMenuBox(float)
{
    GameStatus* status = m_scene->GetGameStatus();
    // The level may have ended during the wait. No box opens then, and the customer leaves
    // unhappy, paying only what it kept from a first order.
    if (!status || status->IsGameOver()) {
        SetPoopleMoodFace(kFaceLeave);
        return;
    }
    const int map = m_scene->GetMap();
    McAudio::playEffect(26);
    m_scene->SetPeopleZoder(m_poolIndex, m_seat + 2);

    m_box = OrderBox::Create(m_body, 3, engine::Vec2(127.45f, map == 4 ? 2.0f : -4.35f), map == 4 ? 0.9f : 1.0f);
    m_patienceBar = OrderBox::AddBar(m_box, "Act_Guest/Schedule_1.png", 3);

    SkillAddMoneyAct();
    // SqshiBuffShowPeople ends in SetPeopleProBar whenever it changes the doubling, so the two
    // calls are alternatives and the patience starts once.
    if (m_scene->GetBoolSceneTeach() != 2)
        SetPoopleMoodFace(kFaceCalm);   // tutorials hold the patience
    else if (m_scene->IfSQBuffExist() != m_doubled && m_kind != 10 && !m_frozen)
        SqshiBuffShowPeople();   // doubled while a doubler is here, undoubled once it left
    else
        SetPeopleProBar();   // a second order of a customer already doubled counts down too

    // The order hangs on the box, so removing the box removes it as well.
    m_order = PeopleNeedFood::create(m_scene);
    m_box->addChild(m_order, 2);
    m_order->CreateMenuFood(m_customerNumber, m_box);

    // Plates already waiting on a forest table serve the new customer at once.
    KitchenLayer* kitchen = m_scene->GetKitchenLayer();
    if (map == 2 && kitchen && m_seat >= 0 && m_seat < 3) {
        // Each seat owns two places on the table: seat 1 has places 1 and 4.
        const int first = m_seat;
        const int second = m_seat + 3;
        m_scene->FoodWithPeopleTouchForest(m_seat, first, kitchen->TablePlateFoodId(first));
        if (kitchen->TablePlateFoodId(second) != -1)
            m_scene->FoodWithPeopleTouchForest(m_seat, second, kitchen->TablePlateFoodId(second));
        else
            m_scene->FoodWithPeopleTouchForest(m_seat, first, kitchen->TablePlateFoodId(first));
    }
}

void GamePeople::SetPeopleProBar()
{
    // Stopping the actions of a leaving customer would cancel its walk-out.
    if (m_leaving)
        return;
    // Tick, countdown and bar all start again from m_leftPatience; one left running would count
    // the same time twice. stopAllActions ends whatever else is queued on this layer too, so a
    // sequence that must go on cannot be started before this call.
    unschedule(kTickKey);
    stopAllActions();
    if (!m_patienceBar)
        return;
    m_patienceBar->stopAllActions();
    // 15 of 60 gives 25 percent; a maximum of 0 gives an empty bar instead of a division by zero.
    const float percent = m_maxPatience > 0 ? float(m_leftPatience) / float(m_maxPatience) * 100.0f : 0.0f;
    m_patienceBar->runAction(engine::ProgressTo::create(0.2f, percent));
    // Waits out the 0.2 s the bar needs to reach its new level, so that two progress actions do
    // not pull at it together.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                       engine::CallFunc::create([this] { TimePeoplePro(); })));
}

void GamePeople::TimePeoplePro()
{
    if (!IsWaiting())
        return;
    constexpr int kStageFaces[3] = {kFaceCalm, kFaceImpatient, kFaceAngry};
    const int left = m_leftPatience;
    const PatienceStages stages = PatienceStages::Split(left, m_maxPatience);
    // A stage of 0 leaves bar picture and face as they are.
    if (const int stage = stages.Current()) {
        SetProTexture(stage);
        SetPoopleMoodFace(kStageFaces[stage - 1]);
    }
    // The bar drains to 0 in as many seconds as are left, in step with the tick that takes off one
    // a second. It is only the picture: the rules read m_leftPatience.
    if (m_patienceBar)
        m_patienceBar->runAction(engine::ProgressTo::create(float(std::max(left, 0)), 0.0f));
    schedule([this](float dt) { AutoMoonTime(dt); }, 1.0f, kRepeatForever, 0.0f, kTickKey);

    // The last callback is what sends the customer away when its time is up; the tick only
    // subtracts and checks nothing.
    engine::Action* countdown = stages.Countdown(
        [this] {
            SetProTexture(2);
            SetPoopleMoodFace(kFaceImpatient);
        },
        [this] {
            SetProTexture(3);
            SetPoopleMoodFace(kFaceAngry);
        },
        [this] { SetPoopleMoodFace(kFaceLeave); });
    countdown->setTag(kCountdownTag);
    runAction(countdown);
}

// Swaps only the sprite and leaves the bar's progress alone; a stage outside 1 to 3 is ignored.
void GamePeople::SetProTexture(int stage)
{
    constexpr const char* kBars[3] = {"Act_Guest/Schedule_1.png", "Act_Guest/Schedule_2.png",
                                      "Act_Guest/Schedule_3.png"};
    if (stage < 1 || stage > 3 || !m_patienceBar)
        return;
    m_patienceBar->setSprite(FrameSprite::Create(kBars[stage - 1]));
}

// More than a change of picture: the angry face may spend a pending bite, and the leave face
// starts the whole departure.
void GamePeople::SetPoopleMoodFace(int face)
{
    m_face = face;
    const std::string file = FigureFile(m_kind);
    if (m_figure)
        m_figure->stopAllActions();
    switch (face) {
    case kFaceCalm:
        GameControl::StudioNodePlay(file, m_figure, "zc", true);
        break;
    case kFaceImpatient:
        GameControl::StudioNodePlay(file, m_figure, "bnf", true);
        break;
    case kFaceAngry:
        GameControl::StudioNodePlay(file, m_figure, "sq", true);
        // Pending is cleared before the scene is asked, so a later angry face does not try again,
        // whatever the answer was. A bitten customer of another kind asks as well, but only kind
        // 11 plays the effect.
        if (m_biteMark && m_bitePending) {
            m_bitePending = false;
            if (m_scene->GetXxgBuffPeople() && m_kind == 11)
                XxgBiginShowAct();
        }
        break;
    case kFaceHappy:
        McAudio::playPeopleEffect(m_kind, true);
        GameControl::StudioNodePlay(file, m_figure, "kx", true);
        break;
    case kFaceLeave:
        McAudio::playPeopleEffect(m_kind, false);
        if (m_kind == 7)
            GameControl::StudioNodePlay(file, m_figure, "boom", false);
        else
            GameControl::StudioNodePlay(file, m_figure, "sq", true);
        // The child's name serves as the guard: setting the leave face again adds no second
        // effect.
        if (m_scared && m_figure && !m_figure->getChildByName("RunLang")) {
            // Beside the head of the figure.
            engine::Node* flee = GameControl::ReturnStudioNode(kFleeFile, engine::Vec2(-20, 620));
            flee->setName("RunLang");
            m_figure->addChild(flee, 3);
            GameControl::StudioNodePlay(kFleeFile, flee, true);
        }
        PeopleLeave(false);
        break;
    default:
        break;
    }
}

void GamePeople::PeopleLeave(bool happy)
{
    // One leave per customer: it hands the seat back and counts once.
    if (m_leaving || !m_body)
        return;
    m_leaving = true;
    // Thawed here because stopping the actions below would cancel the thaw that FrozenPeople has
    // queued.
    if (m_frozen) {
        ThawNode();
        m_frozen = false;
    }
    // Keeps an order box from opening, and patience from ticking, for a customer on its way out.
    unschedule(kTickKey);
    unschedule(kMenuBoxKey);
    // The money is worked out before the box goes, since CreateMoneyTable takes the total from
    // m_order, which RemoveOrderBox clears. An unhappy customer pays as well, for whatever its
    // order reports.
    if (m_box) {
        stopAllActions();
        CreateMoneyTable();
        RemoveOrderBox();
    } else if (m_money > 0) {
        // A two-order customer between its boxes still pays its first order.
        stopAllActions();
        CreateMoneyTable();
    }
    m_scene->SetPeopleZoder(m_poolIndex, 1);
    m_scene->StatisticsMonsterSum();
    // Must come after the stopAllActions calls above, which would otherwise cut off the walk-out
    // it queues.
    PeopleMovePost(true, happy, false);
}

// The body takes the figure, the box and the effect nodes with it, so their pointers only need
// clearing. m_moneyNode and m_seat are left alone on purpose: the money lies outside the body, and
// AutoMoneyGet needs both to collect it and mark the seat's money as taken.
void GamePeople::PeopleLeaveInitState()
{
    m_scene->SetPeoplePost(m_seat, false);
    if (m_body)
        m_body->removeFromParent();
    m_body = nullptr;
    m_figure = nullptr;
    m_box = nullptr;
    m_patienceBar = nullptr;
    m_order = nullptr;
    m_frozenNode = nullptr;
    m_doubleNode = nullptr;
    m_biteNode = nullptr;
    m_frozen = false;
    m_moneyBuff.Reset();
    m_scared = false;
    m_kind10Present = false;
    m_doubled = false;
    m_biteMark = false;
    m_bitePending = false;
    m_kind6Bitten = false;
}

void GamePeople::IfPeopleCreate()
{
    // Until here SetPeopleProBar and PeopleLeave turned away calls for the departing customer. The
    // end-of-level check runs before a new customer is requested.
    m_leaving = false;
    m_scene->PeopleNullGameOver();
    m_scene->AutoCreatePoeple();
}

bool GamePeople::TouchPeople(engine::Vec2 point) const
{
    return m_body && GameControl::IfRectTouch(m_body, point);
}

void GamePeople::AutoMoonTime(float)
{
    m_leftPatience -= 1;
}

// A touch off the body still reaches the order, with false and a rate of 0, but the answer to the
// caller is then false whatever the order returned.
bool GamePeople::IfFoodNeed(bool drop, engine::Vec2 point, int food)
{
    if (TouchPeople(point))
        return PeopleOrAddMoonLeave(drop, food);
    if (m_order)
        m_order->IfFoodMenuTrue(drop, food, false, 0.0f);
    return false;
}

bool GamePeople::PeopleOrAddMoonLeave(bool drop, int food)
{
    if (!m_order || !IsWaiting())
        return false;
    // Only 1 and 2 count as served: 1 leaves the order open, 2 completes it.
    const int result = m_order->IfFoodMenuTrue(drop, food, true, m_moneyBuff.GetRate());
    if (result != 1 && result != 2)
        return false;
    OrderServed(result);
    return true;
}

// For food already judged elsewhere: the caller brings the result, and it is dropped if it is
// neither 1 nor 2 or the customer is no longer waiting.
void GamePeople::ConveyorPeopleFoodNeed(int result)
{
    if ((result == 1 || result == 2) && IsWaiting())
        OrderServed(result);
}

void GamePeople::OrderServed(int result)
{
    if (result == 1) {
        // A dish gives back 8 seconds up to the maximum: 50 of 55 becomes 55, not 58.
        m_leftPatience = std::min(m_leftPatience + 8, m_maxPatience);
        SetPeopleProBar();
        return;
    }
    // Earned per completed order, so kind 4 can bring it twice.
    m_scene->heroExpEarned += 8;
    stopAllActions();
    if (m_kind != 4 || !m_secondOrderPending) {
        SetPoopleMoodFace(kFaceHappy);
        // Leaving comes before the kind's reward: it sets m_kind6Bitten, which the reward reads,
        // and it raises m_leaving, so a patience gift can no longer restart this customer's bar.
        PeopleLeave(true);
        SetPeopleKindInfo(false);
        GameControl::ControlCountTaskData(1, m_scene->GetMap(), m_kind + 1, 1);
        return;
    }
    // The first of two orders: its money is kept and the same order comes again.
    m_secondOrderPending = false;
    // Added up while m_order still exists; RemoveOrderBox drops it a few lines on.
    m_money = LevelMath::Add(m_money, m_order ? m_order->GetOrderTotal() : 0);
    m_leftPatience = std::min(m_leftPatience + 15, m_maxPatience);
    // With the tick off, the pause of about 0.6 s before the next box costs no patience.
    unschedule(kTickKey);
    RemoveOrderBox();
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
        scheduleOnce([this](float dt) { CreateMenuBox(dt); }, 0.5f, kMenuBoxKey);
    })));
}

// The order goes with its box, so its pointer must be cleared too. Without a bar SetPeopleProBar
// starts no new countdown.
void GamePeople::RemoveOrderBox()
{
    if (m_box)
        m_box->removeFromParent();
    m_box = nullptr;
    m_order = nullptr;
    m_patienceBar = nullptr;
}

// The reward for serving certain kinds, given once the happy leave has begun; kinds not listed
// give none. flag matters only to kind 4, where true would arm a second order again.
void GamePeople::SetPeopleKindInfo(bool flag)
{
    switch (m_kind) {
    case 4:
        if (flag)
            m_secondOrderPending = true;
        break;
    case 5:
        if (GameStatus* status = m_scene->GetGameStatus())
            status->FashiStopGameTime(10.0f);
        break;
    case 6:
        // A kind 6 that was bitten itself passes true and leaves the other bites alone; an
        // unbitten one passes false and has the scene clear them.
        if (m_kind6Bitten) {
            m_scene->SkillAllAddMoonXxg(true);
        } else {
            m_scene->SkillAllAddMoonXxg(false);
            m_scene->ClearXxgBuff();
        }
        break;
    case 8:
    case 9:
        m_scene->YuRenAllAddMoon(20);
        break;
    default:
        break;
    }
}

// Brings this customer in line with whether a doubler is present. m_doubled remembers the state,
// so repeated calls change nothing. Frozen customers are skipped, and FrozenPeople calls this
// again after the thaw.
void GamePeople::SqshiBuffShowPeople()
{
    if (m_kind == 10 || m_frozen)
        return;
    if (m_scene->IfSQBuffExist()) {
        if (m_doubled)
            return;
        m_doubled = true;
        // The maximum doubles first because it caps the rest: 30 of 60 becomes 60 of 120.
        m_maxPatience = LevelMath::Add(m_maxPatience, m_maxPatience);
        m_leftPatience = std::min(LevelMath::Add(m_leftPatience, m_leftPatience), m_maxPatience);
        ShowSqshiBuff(true);
        SetPeopleProBar();
        return;
    }
    if (!m_doubled)
        return;
    m_doubled = false;
    // Whole-number halves round down: 45 of 120 becomes 22 of 60.
    m_leftPatience /= 2;
    m_maxPatience /= 2;
    m_leftPatience = std::min(m_leftPatience, m_maxPatience);
    ShowSqshiBuff(false);
    SetPeopleProBar();
}

void GamePeople::ShowSqshiBuff(bool show)
{
    if (show) {
        // One effect node at a time; a second request changes nothing.
        if (!m_body || m_doubleNode)
            return;
        McAudio::playEffect(68);
        m_doubleNode = GameControl::ReturnStudioNode(kDoubleFile, engine::Vec2(180, -35));
        m_body->addChild(m_doubleNode, 1);
        GameControl::StudioNodePlay(kDoubleFile, m_doubleNode, true);
        m_doubleNode->setOpacity(0);
        m_doubleNode->runAction(engine::FadeIn::create(0.5f));
        return;
    }
    if (!m_doubleNode)
        return;
    // Stops a fade-in that may still be running, so it does not work against the fade-out.
    m_doubleNode->stopAllActions();
    m_doubleNode->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
    // Dropped at once, although the node still fades for 0.5 s, so a new effect can be shown
    // meanwhile.
    m_doubleNode = nullptr;
}

// The bite costs a quarter of the maximum, not of what is left: 40 of 100 falls to 15, while 20 of
// 100 stops at 0. Only a customer with patience left gets a pending bite of its own to pass on.
void GamePeople::XxgBuffShowPeople()
{
    m_biteMark = true;
    ShowXxgBuffAct(true);
    m_leftPatience = std::max(LevelMath::Trunc(float(m_leftPatience) - 0.25f * float(m_maxPatience)), 0);
    m_bitePending = m_leftPatience > 0;
    SetPeopleProBar();
}

void GamePeople::ShowXxgBuffAct(bool show)
{
    if (show) {
        if (!m_body || m_biteNode)
            return;
        McAudio::playEffect(66);
        m_biteNode = GameControl::ReturnStudioNode(kBiteFile, engine::Vec2(180, 35));
        m_biteNode->setScale(0.8f);
        m_body->addChild(m_biteNode, 3);
        if (engine::ActionTimeline* timeline = GameControl::StudioNodePlay(kBiteFile, m_biteNode, 35, 100))
            timeline->gotoFrameAndPlay(35, 100, true);
        return;
    }
    if (!m_biteNode)
        return;
    m_biteNode->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
    m_biteNode = nullptr;
}

void GamePeople::XxgBiginShowAct()
{
    if (!m_body)
        return;
    McAudio::playEffect(67);
    engine::Node* bat = GameControl::ReturnStudioNode(kBatFile, engine::Vec2(180, -35));
    m_body->addChild(bat, 3);
    GameControl::StudioNodePlay(kBatFile, bat, false);
    // No pointer is kept, so the node has to remove itself.
    bat->runAction(engine::Sequence::create(engine::DelayTime::create(1.9167f), engine::RemoveSelf::create()));
}

void GamePeople::ClearXxgBuff()
{
    // m_bitePending may stay set, but the angry face needs both flags, so clearing the mark is
    // enough to hold the bite back.
    m_biteMark = false;
    ShowXxgBuffAct(false);
}

void GamePeople::ChaseAway()
{
    // Set first, because the leave face reads it to add the flee effect.
    m_scared = true;
    SetPoopleMoodFace(kFaceLeave);
}

// The tip shrinks with the time waited and is 0 once the window has passed. With a maximum of 60
// and m_tipWindow 1.5 the window is 30 s; at 45 left, d is 30 - 60 + 45 = 15, half the window. For
// a base of 100 and m_tipMoney 1 that pays half of 40, so 20.
int GamePeople::CountTipMoneySum() const
{
    const int base = m_money;
    const int window = LevelMath::Trunc(m_tipWindow * float(m_maxPatience / 3));
    const int d = window - m_maxPatience + m_leftPatience;
    if (d < 1 || window <= 0)
        return 0;
    return LevelMath::Trunc(float(d) / float(window) * ((float(base) * 0.4f) * m_tipMoney));
}

void GamePeople::CreateMoneyTable()
{
    const int total = m_order ? m_order->GetOrderTotal() : 0;
    // Kind 2 pays half as much again for the open order: 90 becomes 135. Money kept from a first
    // order is added without the factor.
    const int base = LevelMath::Trunc((m_kind == 2 ? 1.5f : 1.0f) * float(total) + float(m_money));
    // Stored now because CountTipMoneySum works from m_money.
    m_money = base;
    m_tip = CountTipMoneySum();
    // On a boss level payment and tip go straight into the shared pool, and nothing is laid on the
    // table to collect.
    if (m_scene->IsBossLevel()) {
        m_scene->bossMoneyPool = LevelMath::Add(m_scene->bossMoneyPool, (long long)base + m_tip);
        m_money = 0;
        m_tip = 0;
        return;
    }
    // No payment means no clothing bonus and no tutorial step either.
    if (base == 0)
        return;
    // The clothing bonus comes after the tip was worked out, so it does not raise it.
    m_money = LevelMath::Add(base, ClothingMoney(m_kind, m_clothingId));
    McAudio::playEffect(23);
    m_moneyOnTable = true;
    m_scene->SetPeopleMoney(m_seat, true);

    m_moneyNode = TableMoney::Create(engine::Vec2());
    // Four rows per map: map 1 seat 0 is row 320, map 2 seat 1 is row 325. A row outside the table
    // leaves the money near the origin.
    const int row = 316 + 4 * m_scene->GetMap() + m_seat;
    const engine::Vec2 table = (row >= 0 && row < DataGame::kLayoutPointCount) ? LayoutPointTable[row] : engine::Vec2();
    engine::Node* bag = m_moneyNode->getChildByTag(TableMoney::kBagTag);
    if (m_kind == 2) {
        m_moneyNode->setPosition(table + engine::Vec2(-7, 0));
        if (bag)
            bag->setVisible(true);
    } else {
        m_moneyNode->setPosition(table + engine::Vec2(11, 0));
        if (bag)
            bag->setVisible(false);
    }
    if (engine::Node* tipMark = m_moneyNode->getChildByTag(TableMoney::kTipTag))
        tipMark->setVisible(m_tip != 0);
    // One chance in 200. The gem is added to the saved count right here, so it does not depend on
    // the money being collected.
    const bool gem = engine::Services::rand() % 200 == 0;
    if (engine::Node* gemMark = m_moneyNode->getChildByTag(TableMoney::kGemTag))
        gemMark->setVisible(gem);
    if (gem) {
        engine::SettingsStore* store = engine::SettingsStore::getInstance();
        store->setInt("Game_Gem_Save_Num", LevelMath::Add(store->getInt("Game_Gem_Save_Num", 0), 1));
    }
    // Hung on the table, not on the body, so the money remains when the body is removed.
    if (engine::Node* table = m_scene->GetTableNode())
        table->addChild(m_moneyNode, 2);
    else
        addChild(m_moneyNode, 2);
    PaidTutorialHooks();
}

// Moves a tutorial on when the money lands; a branch needs both its map and its teach id. Map 1
// with teach id 1 only hides its hint here, since its clock waits for CollectedTutorialHooks.
void GamePeople::PaidTutorialHooks()
{
    KitchenLayer* kitchen = m_scene->GetKitchenLayer();
    GameStatus* status = m_scene->GetGameStatus();
    if (!kitchen || !status)
        return;
    const int map = m_scene->GetMap();
    const int teach = kitchen->GetTeachId();
    if ((map == 3 && teach == 8) || (map == 2 && teach == 7)) {
        kitchen->TeachAddTouchStep();
        status->BeginGameTime();
        m_scene->RunPushTimePeople(1);
    } else if (map == 1 && teach == 6) {
        kitchen->TeachShowInfoBg(false);
        m_scene->TeachRecoverMood();
        status->BeginGameTime();
        m_scene->RunPushTimePeople(2);
    } else if (map == 1 && teach == 1) {
        kitchen->TeachShowInfoBg(false);
    }
}

void GamePeople::CollectedTutorialHooks()
{
    KitchenLayer* kitchen = m_scene->GetKitchenLayer();
    if (!kitchen)
        return;
    const int map = m_scene->GetMap();
    const int teach = kitchen->GetTeachId();
    if (map == 1 && teach == 1) {
        kitchen->TeachAddTouchStep();
        // Read after the advance above, so 11 is the step just reached.
        if (kitchen->GetTeachStep() == 11) {
            if (GameStatus* status = m_scene->GetGameStatus())
                status->BeginGameTime();
            m_scene->RunPushTimePeople(2);
        } else {
            // On the scene: this object may seat the next customer meanwhile.
            SceneGame* scene = m_scene;
            scene->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                                      engine::CallFunc::create([scene] {
                                                          KitchenLayer* k = scene->GetKitchenLayer();
                                                          // Two seconds have passed, so the kitchen and the
                                                          // teach id are looked up afresh before the tutorial
                                                          // moves on.
                                                          if (!k || k->GetTeachId() != 1)
                                                              return;
                                                          k->TeachAddTouchStep();
                                                          scene->AddCreatePeopleNum();
                                                      })));
        }
    } else if (map == 4 && teach == 12) {
        kitchen->TeachAddTouchStep();
    }
}

bool GamePeople::PickupMoney(engine::Vec2 point)
{
    if (m_seat < 0 || !m_moneyOnTable || !m_moneyNode || !m_scene->GetPeopleMoney(m_seat))
        return false;
    const engine::Rect box = m_moneyNode->getBoundingBox();
    // The touch area is larger than the picture by 80 on each side, 30 below and 100 above: a box
    // of 100 by 60 at (500, 200) accepts touches in 260 by 190 from (420, 170).
    const engine::Vec2 origin = WorldOrigin(m_moneyNode) - engine::Vec2(80, 30);
    const engine::Rect area(origin, engine::Size(box.size.width + 160, box.size.height + 130));
    if (!area.containsPoint(point))
        return false;
    AutoMoneyGet();
    return true;
}

void GamePeople::AutoMoneyGet()
{
    if (!m_moneyOnTable)
        return;
    McAudio::playEffect(24);
    // Lowered before anything is paid, so a second call returns early and the money counts once.
    m_moneyOnTable = false;
    engine::Node* table = m_moneyNode ? m_moneyNode->getParent() : nullptr;
    const engine::Vec2 at = m_moneyNode ? m_moneyNode->getPosition() : engine::Vec2();
    if (table) {
        TableMoney::ShowAmount(table, at + engine::Vec2(40, 25), m_money);
        if (m_tip != 0)
            GameControl::MoneyVanishAnimation(table, 7, "NumBer/GetMoney_Num_Tip.png", 20, 30, '.',
                                              at + engine::Vec2(75, 45), m_tip, 0.8f, false);
    }
    // Booked before both amounts are cleared below.
    if (GameStatus* status = m_scene->GetGameStatus())
        status->UpdataGameMoney(LevelMath::Add(m_tip, m_money));
    m_scene->SetPeopleMoney(m_seat, false);
    m_money = 0;
    m_tip = 0;
    if (m_moneyNode) {
        TableMoney::Drop(m_moneyNode);
        m_moneyNode = nullptr;
    }
    CollectedTutorialHooks();
    // Last, because the scene may seat a new customer in this very object, and CreatePeople
    // overwrites its seat and money.
    m_scene->AutoCreatePoeple();
}

void GamePeople::SkillAddMoon(int percent)
{
    // The percentage is of the maximum: 20 percent at 30 of 60 adds 12 and gives 42, and more than
    // the maximum is cut off.
    const int gained = LevelMath::Trunc(float(percent) / 100.0f * float(m_maxPatience) + float(m_leftPatience));
    m_leftPatience = std::min(gained, m_maxPatience);
    SetPeopleProBar();
}

void GamePeople::SkillAddMoneyAct()
{
    m_moneyBuff.Show(m_scene, this, m_body, engine::Vec2(60, -150));
}

void GamePeople::SkillHideMoneyBuff()
{
    m_moneyBuff.Hide();
}

void GamePeople::FireballPeople()
{
    if (!m_body)
        return;
    constexpr const char* kFile = "GameAct/Communal/FireBoomAct.csb";
    engine::Node* boom = GameControl::ReturnStudioNode(kFile, engine::Vec2(180, 84));
    m_body->addChild(boom, 10);
    GameControl::StudioNodePlay(kFile, boom, false);
    // The hit lands a sixth of a second into the blast and costs 30 percent of the maximum: 50 of
    // 60 falls to 32, and the result stops at 0.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSixth), engine::CallFunc::create([this] {
        m_leftPatience = std::max(LevelMath::Trunc(float(m_leftPatience) - 0.3f * float(m_maxPatience)), 0);
        // Fire ends a freeze early. SetPeopleProBar cancels the thaw queued by FrozenPeople, so
        // the ice has to be removed here.
        if (m_frozen) {
            ThawNode();
            m_frozen = false;
        }
        SetPeopleProBar();
    })));
}

void GamePeople::FrozenPeople()
{
    if (!m_body)
        return;
    // Halts everything that counts down, so m_leftPatience keeps its value during the freeze. An
    // earlier freeze's queued thaw is cancelled as well, which gives a second freeze its full
    // time.
    unschedule(kTickKey);
    stopAllActions();
    if (m_patienceBar)
        m_patienceBar->stopAllActions();
    if (m_figure)
        m_figure->stopAllActions();
    constexpr const char* kBoomFile = "GameAct/Communal/IceboomAct.csb";
    engine::Node* boom = GameControl::ReturnStudioNode(kBoomFile, engine::Vec2(180, 84));
    m_body->addChild(boom, 10);
    GameControl::StudioNodePlay(kBoomFile, boom, false);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kSixth), engine::CallFunc::create([this] {
            constexpr const char* kFrozenFile = "GameAct/Communal/FrozenAct.csb";
            // A customer hit again while frozen keeps its ice node and just plays it from the
            // start.
            if (m_frozen && m_frozenNode) {
                m_frozenNode->stopAllActions();
            } else {
                m_frozenNode = GameControl::ReturnStudioNode(kFrozenFile, engine::Vec2(187, -30));
                m_body->addChild(m_frozenNode, 2);
            }
            m_frozenNode->setOpacity(255);
            GameControl::StudioNodePlay(kFrozenFile, m_frozenNode, false);
            m_frozen = true;
        }),
        engine::DelayTime::create(5.0f), engine::CallFunc::create([this] {
            if (!m_frozen)
                return;
            ThawNode();
            m_frozen = false;
            SetPeopleProBar();
            // A doubler may have come or gone during the freeze. m_frozen must be false by now, or
            // the call would return at once.
            SqshiBuffShowPeople();
        })));
}

// Fades the ice out and drops the pointer at once, so the next freeze builds a new node. Clearing
// m_frozen is left to the caller.
void GamePeople::ThawNode()
{
    if (!m_frozenNode)
        return;
    m_frozenNode->stopAllActions();
    m_frozenNode->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
    m_frozenNode = nullptr;
}

void GamePeople::ThunderPeople()
{
    if (!m_body)
        return;
    constexpr const char* kFile = "GameAct/Scene_6_Act/ThunderBoomAct.csb";
    engine::Node* boom = GameControl::ReturnStudioNode(kFile, engine::Vec2(180, 84));
    m_body->addChild(boom, 10);
    GameControl::StudioNodePlay(kFile, boom, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kSixth), engine::CallFunc::create([this] {
        // A frozen customer is neither hurt nor helped, and its thaw stays queued.
        if (m_frozen)
            return;
        // Values 65 to 99 lose patience, 35 in 100; the rest gain. From 30 of 60 the result is 12
        // or 51, kept between 0 and the maximum.
        if (engine::Services::rand() % 100 > 64)
            m_leftPatience = std::max(LevelMath::Trunc(float(m_leftPatience) - 0.3f * float(m_maxPatience)), 0);
        else
            m_leftPatience = std::min(LevelMath::Trunc(0.35f * float(m_maxPatience) + float(m_leftPatience)),
                                      m_maxPatience);
        SetPeopleProBar();
    })));
}
