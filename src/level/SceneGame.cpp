/*
 * Runs one level from the opening banner to the result screen. Init reads the level tables, builds
 * the status bar and the kitchen, and schedules the start of serving. From then on timed arrivals
 * raise a waiting counter, and a small pool of customer objects is reused to seat them whenever an
 * object and a seat are both free. Touches go to money on the tables first, then to the kitchen,
 * and a dropped item is offered to customers and boss until one takes it. Both endings set the
 * game-over flag, then share one delayed collection of money before the result opens.
 */
#include "level/SceneGame.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/GameControl.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenLayer.h"
#include "level/GameOver.h"
#include "level/GamePauseLayer.h"
#include "level/GamePeople.h"
#include "level/GamePeopleBoss.h"
#include "level/GameStatus.h"
#include "loading/SlimeReleaseLoading.h"

namespace {

// Indexed by map - 1, so map 1 has four seats and maps 2 to 7 have three. ReturnPeoplePost draws
// seats for counts of 3 and 4 only, so another value here needs a matching branch there.
constexpr int kSeatsByMap[] = {4, 3, 3, 3, 3, 3, 3};
constexpr int kSeatsOtherMap = 3;
constexpr int kBossSeats = 3;
// The loadKind value that makes init skip the loading curtain.
constexpr int kNoCurtain = 5;
// Depth of customers and boss inside the kitchen layer; the mood effects are added there at 7 and
// so draw over them.
constexpr int kCustomerZ = 5;

constexpr int FIREBALL_ITEM_ID = KitchenLayer::FIREBALL_ITEM_ID;
constexpr int FROZEN_ITEM_ID = KitchenLayer::FROZEN_ITEM_ID;
constexpr int THUNDER_ITEM_ID = KitchenLayer::THUNDER_ITEM_ID;

constexpr const char* kTargetFile = "GameAct/Communal/GameTargetAct.csb";
constexpr const char* kMoneyFile = "GameAct/Communal/GameMoneyAct.csb";
constexpr const char* kTargetKeys[] = {"en_target_name", "cn_target_name", "cn_target_name",
                                       "jp_target_name", "ko_target_name", "de_target_name"};
constexpr const char* kTargetFonts[] = {"GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf",
                                        "GameFonts/fonts_ct.ttf",   "GameFonts/fonts_jp.ttf",
                                        "GameFonts/fonts_ko.ttf",   "GameFonts/fonts_en_t.ttf"};
static_assert(std::size(kTargetKeys) == DataGame::kLanguageCount && std::size(kTargetFonts) == DataGame::kLanguageCount,
              "one target text and font per language");

// A tutorial that starts the level with customers of its own, by map and TeachId.
struct TutorialStart { int map; int teachId; int arrivals; int mode; };
// One row has two arrivals and mode 1, map 1 with TeachId 6; the others bring a single customer in
// mode 0. A pair listed here also stops GameCreatePeople from starting the timed schedule.
constexpr TutorialStart kTutorialStarts[] = {
    {1, 1, 1, 0}, {1, 2, 1, 0}, {1, 6, 2, 1}, {2, 7, 1, 0}, {3, 8, 1, 0}, {4, 12, 1, 0}, {5, 14, 1, 0},
    {6, 20, 1, 0}, {6, 21, 1, 0}, {6, 23, 1, 0}, {6, 24, 1, 0}, {6, 25, 1, 0},
};

// Returns a pointer into the constant table, which nobody frees, or null when the pair has no row.
// A TeachId of -1, used when there is no kitchen, matches nothing.
const TutorialStart* FindTutorialStart(int map, int teachId)
{
    for (const TutorialStart& t : kTutorialStarts)
        if (t.map == map && t.teachId == teachId)
            return &t;
    return nullptr;
}

// The daily task a served dish or thrown item counts for, by map; value -1
// counts nothing. Each item a customer takes counts here and nowhere else.
int TaskValueOfItem(int map, int id)
{
    switch (map) {
    case 1: return id >= 13 && id <= 15 ? 0 : -1;
    case 2: return id == 2 ? 2 : (id == 1 ? 3 : (id >= 3 && id <= 10 ? 0 : -1));
    case 3: return id >= 2 && id <= 4 ? 4 : (id == FIREBALL_ITEM_ID ? 2 : (id == FROZEN_ITEM_ID ? 3 : -1));
    case 4: return id >= 2 && id <= 7 ? 5 : -1;
    case 5: return id >= 1 && id <= 14 ? 5 : (id >= 15 && id <= 26 ? 6 : -1);
    // The value cycles through 0, 1 and 2 as the id grows: id 2 gives 0, id 3 gives 1, id 4 gives
    // 2 and id 5 gives 0 again.
    case 6: return id >= 2 && id <= 64 ? (id - 2) % 3 : -1;
    default: return -1;
    }
}

} // namespace

// If the layer can't be created the caller still gets a scene, just an empty one, so a non-null
// result doesn't prove that the level started.
engine::Scene* SceneGame::scene(int map, int level, int loadKind)
{
    engine::Scene* scene = engine::Scene::create();
    if (SceneGame* layer = SceneGame::create(map, level, loadKind))
        scene->addChild(layer);
    return scene;
}

// Two-step construction: a layer whose init fails is deleted here and null is returned. On success
// it is autoreleased, so the caller has to add it to a parent to keep it alive.
SceneGame* SceneGame::create(int map, int level, int loadKind)
{
    auto* layer = new SceneGame();
    if (!layer->init(map, level, loadKind)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The order matters: the level tables are read before the status bar and kitchen are built, and
// both exist before the banner and serving are scheduled, since those later steps read them.
bool SceneGame::init(int map, int level, int loadKind)
{
    if (!engine::Layer::init())
        return false;
    McAudio::playBGM(McAudio::kMusicGame);
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    if (loadKind != kNoCurtain) {
        if (SlimeReleaseLoading* curtain = SlimeReleaseLoading::create(loadKind))
            addChild(curtain, 999);
    }
    m_level = level;
    m_map = map;
    moneyBuffOn = false;
    bossMoneyPool = 0;
    // Lives until init returns, so the settings written in between are grouped into one commit.
    engine::SettingsStore::Batch batch;
    // Stored counting from zero: map 3 is saved as 2.
    engine::SettingsStore::getInstance()->setInt("Game_Scene_Select_Text_Wave", map - 1);
    m_night = IsNightLevel(map, level);
    ReadSelectLevelInfo(map, level);
    ReadGameLevelData(map, level);
    ClearGoodsLock(map, level, false);
    ReadGoodsLevelData(map);
    CreateSceneIDUI();
    BeginGameAct();
    return true;
}

void SceneGame::InitGameData()
{
    ReadSelectLevelInfo(m_map, m_level);
    ReadGameLevelData(m_map, m_level);
    ReadGoodsLevelData(m_map);
}

// Night exists on maps 6 and 7 only; on the other maps the level number makes no difference.
bool SceneGame::IsNightLevel(int map, int level)
{
    return (map == 6 || map == 7) && !DataGame::IsDayLevel(level);
}

// Maps outside the table, such as 0 or 8, fall back to three seats, so the index map - 1 stays in
// range.
int SceneGame::SeatCountForMap(int map)
{
    if (map < 1 || map > int(std::size(kSeatsByMap)))
        return kSeatsOtherMap;
    return kSeatsByMap[map - 1];
}

bool SceneGame::IsBossLevelOf(int map, int level)
{
    return map == 5 && (level == 20 || level == 40);
}

// Gives the mode of a scripted start from the table, and 2 for every other pair. Map 1 with
// TeachId 6 gives 1, map 2 with TeachId 7 gives 0, and map 1 with TeachId 4 gives 2.
int SceneGame::TeachModeFor(int map, int teachId)
{
    if (map == 1 && teachId >= 3 && teachId <= 5)
        return 2;
    if (map == 6 && teachId == 22)
        return 2;
    if (const TutorialStart* start = FindTutorialStart(map, teachId))
        return start->mode;
    return 2;
}

// The status bar comes first because the kitchen receives it as an argument, and BeginGame comes
// last so that the kitchen is already in place. Customers are children of the kitchen layer, so a
// level without a kitchen has nowhere to put them and GamePeopleKind stops early.
void SceneGame::CreateSceneIDUI()
{
    m_gameStatus = GameStatus::create(this);
    if (m_gameStatus)
        addChild(m_gameStatus, 150);
    if (DataGame::IsValidMap(m_map)) {
        m_kitchen = CreateKitchenLayer();
        if (m_kitchen) {
            addChild(m_kitchen, 0);
            m_customerLayer = m_kitchen;
            m_tableNode = m_kitchen->GetTableNode();
        } else {
            engine::Log("map %d level %d has no kitchen", m_map, m_level);
        }
    }
    if (m_gameStatus)
        m_gameStatus->BeginGame();
}

KitchenLayer* SceneGame::CreateKitchenLayer()
{
    return KitchenLayer::CreateForMap(m_map, m_gameStatus, m_level, this);
}

// The two waits add up: the banner appears after 1 second and the second delay is shortened by
// that second, so serving starts kServingStart seconds after this call.
void SceneGame::BeginGameAct()
{
    m_dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    addChild(m_dimLayer, 199);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { ShowLevelTarget(); }),
                                       engine::DelayTime::create(kServingStart - 1.0f),
                                       engine::CallFunc::create([this] { StartServing(); })));
}

// Builds the banner from a studio file and adds the title and target sum to its board. It
// tolerates a missing status bar, showing 0, and a missing board child, using the banner itself.
void SceneGame::ShowLevelTarget()
{
    engine::Node* banner =
        GameControl::ReturnStudioNode(kTargetFile, engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    banner->setName("LevelTarget");
    addChild(banner, 200);
    engine::Node* board = banner->getChildByTag(2);
    if (board)
        board->setOpacity(0);
    else
        board = banner;   // a damaged file still shows its texts
    GameControl::StudioNodePlay(kTargetFile, banner, false);
    McAudio::playEffect(11);

    // Indexes both the key and the font array, so their entries must stay in the same language
    // order; the static_assert checks only their lengths.
    const int language = GameControl::CurrentLanguageId();
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    const auto text = texts.find(kTargetKeys[language]);
    // A key missing from the dictionary gives an empty title, and the banner goes on without it.
    engine::Label* title = engine::Label::createWithTTF(text != texts.end() ? text->second : std::string(),
                                                        kTargetFonts[language], 48);
    title->setTextColor(engine::Color4B(125, 95, 59, 255));
    title->setPosition(225, 244);
    title->setName("TargetTitle");
    board->addChild(title, 2);

    engine::Label* target = engine::Label::createWithCharMap("NumBer/Kitchen_Unlevel.png", 46, 50, '/');
    target->setString(std::to_string(m_gameStatus ? m_gameStatus->GetTargetMoney() : 0));
    target->setAdditionalKerning(-10);
    target->setPosition(227, 63);
    target->setName("TargetMoney");
    board->addChild(target, 2);

    // The bag appears after 0.5 seconds and drops 1 second later. It is looked up by name in the
    // second callback because it doesn't exist yet when the sequence is built. Both callbacks hold
    // a plain pointer to board, which is the banner or its child, and the actions run on the
    // banner.
    banner->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([board] {
            McAudio::playEffect(12);
            engine::Node* money = GameControl::ReturnStudioNode(kMoneyFile, engine::Vec2(200, 140));
            money->setScale(0.7f);
            money->setName("TargetBag");
            if (engine::Node* gem = money->getChildByTag(46))
                gem->setVisible(false);
            board->addChild(money, 2);
            GameControl::StudioNodePlay(kMoneyFile, money, "show", false);
        }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([board] {
            if (engine::Node* money = board->getChildByName("TargetBag"))
                GameControl::StudioNodePlay(kMoneyFile, money, "drop", false);
        })));
}

// Touch handling is attached only here, so neither money nor kitchen reacts through this layer
// while the banner is being shown. The dim layer fades to transparent but stays a child of the
// scene.
void SceneGame::StartServing()
{
    if (m_dimLayer)
        m_dimLayer->runAction(engine::FadeTo::create(0.41666666f, 0));
    GamePeopleKind();
    touchDispatcher(0);
}

// Splits boss levels from ordinary ones. A boss level fills three seats' worth of customer objects
// and adds the boss, then returns without scheduling arrivals; an ordinary level goes on to
// GameCreatePeople.
void SceneGame::GamePeopleKind()
{
    if (!m_customerLayer) {
        engine::Log("map %d level %d seats no customers", m_map, m_level);
        return;
    }
    if (IsBossLevelOf(m_map, m_level)) {
        bossLevel = true;
        seatCount = kBossSeats;
        arrivalsWaiting = 0;
        for (int i = 0; i < seatCount; ++i) {
            m_people[size_t(i)] = GamePeople::create(this);
            if (m_people[size_t(i)])
                m_customerLayer->addChild(m_people[size_t(i)], kCustomerZ);
        }
        m_boss = GamePeopleBoss::create(this);
        if (m_boss)
            m_customerLayer->addChild(m_boss, kCustomerZ);
        return;
    }
    bossLevel = false;
    GameCreatePeople();
}

// Creates one reusable customer object per seat; objects are not made per arrival. seatCount has
// to be set before the first arrival, because the searches for seats and objects loop up to it.
void SceneGame::GameCreatePeople()
{
    arrivalsWaiting = 0;
    seatCount = SeatCountForMap(m_map);
    for (int i = 0; i < seatCount; ++i) {
        m_people[size_t(i)] = GamePeople::create(this);
        if (m_people[size_t(i)] && m_customerLayer)
            m_customerLayer->addChild(m_people[size_t(i)], kCustomerZ);
    }
    const int teachId = m_kitchen ? m_kitchen->GetTeachId() : -1;
    // A scripted tutorial seats its own first customers and starts the
    // schedule itself when it ends.
    if (const TutorialStart* start = FindTutorialStart(m_map, teachId)) {
        // These arrivals happen at once, without a timer, and go through the same waiting counter
        // as scheduled ones.
        for (int i = 0; i < start->arrivals; ++i)
            AddCreatePeopleNum();
        return;
    }
    RunPushTimePeople(0);
}

void SceneGame::GameCreatePoepleBoss()
{
    GamePeopleKind();
}

int SceneGame::GetBoolSceneTeach() const
{
    if (m_map == 7 || !m_kitchen)
        return 2;
    return TeachModeFor(m_map, m_kitchen->GetTeachId());
}

// All timers start together, so each table time counts from this call and isn't a gap after the
// previous customer: times 2, 5 and 9 bring arrivals at those seconds. Negative times become 0.
void SceneGame::RunPushTimePeople(int alreadyPlaced)
{
    // The cap keeps the index inside the arrival table even if the level record asks for more
    // customers.
    const int customers = std::min(LevelInfoRecord[kInfoCustomerCount], int(kCustomerMax));
    for (int i = 0; i < customers - alreadyPlaced; ++i) {
        const float wait = std::max(0.0f, float(LevelArrivalTable[size_t(i)].first));
        runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                           engine::CallFunc::create([this] { AddCreatePeopleNum(); })));
    }
}

// Returns an index into the object pool, not a seat number. Both a free seat and an idle, ready
// object are required; -1 means that the arrival has to wait.
int SceneGame::FindFreePeople() const
{
    if (!ReturnBoolPeoplePost())
        return -1;
    for (int i = 0; i < seatCount && i < kMaxSeats; ++i) {
        const GamePeople* people = m_people[size_t(i)];
        if (people && people->IsFree() && people->IsReady())
            return i;
    }
    return -1;
}

void SceneGame::AddCreatePeopleNum()
{
    // Counted as waiting until a seat or an object frees up.
    arrivalsWaiting += 1;
    AutoCreatePoeple();
}

// Places at most one waiting customer per call. With two waiting and one seat free, one is placed
// and the counter stays at 1 until the next call. Once the level is over nobody new is placed,
// whatever the counter says.
void SceneGame::AutoCreatePoeple()
{
    if (arrivalsWaiting < 1 || IsLevelOver())
        return;
    const int i = FindFreePeople();
    if (i < 0)
        return;
    arrivalsWaiting -= 1;
    m_people[size_t(i)]->CreatePeople(i, false);
}

// Money left on the table blocks a seat just as a customer does, so a seat is reused only after
// both flags are cleared.
bool SceneGame::IsSeatFree(int seat) const
{
    return seat >= 0 && seat < seatCount && seat < kMaxSeats && !m_seatTaken[size_t(seat)] &&
           !m_seatMoney[size_t(seat)];
}

bool SceneGame::ReturnBoolPeoplePost() const
{
    for (int seat = 0; seat < seatCount && seat < kMaxSeats; ++seat)
        if (IsSeatFree(seat))
            return true;
    return false;
}

// Draws a seat and reserves it in the same step; it stays taken until SetPeoplePost clears it.
// Returns -1 when every seat is blocked.
int SceneGame::ReturnPeoplePost()
{
    if (seatCount != 3 && seatCount != 4)
        return 0;
    // Drawing until a free seat comes up needs one to exist.
    if (!ReturnBoolPeoplePost()) {
        engine::Log("no free seat of %d", seatCount);
        return -1;
    }
    int seat = 0;
    if (seatCount == 3) {
        // With three seats the middle one, seat 1, is tried first. Only if it is blocked are
        // random seats drawn until a free one comes up.
        seat = 1;
        while (!IsSeatFree(seat))
            seat = engine::Services::rand() % 3;
    } else if (IsSeatFree(1) || IsSeatFree(2)) {
        do {
            // Gives 1 or 2, the middle pair of the four seats.
            seat = engine::Services::rand() % 2 + 1;
        } while (!IsSeatFree(seat));   // a free middle seat always wins
    } else {
        do {
            // Seats 1 and 2 are known to be blocked here, so the draw over 0 to 3 can only end on
            // seat 0 or 3.
            seat = engine::Services::rand() % 4;
        } while (!IsSeatFree(seat));
    }
    m_seatTaken[size_t(seat)] = true;
    return seat;
}

// Seats out of range are ignored, so the -1 of a failed draw can be passed in without touching the
// array.
void SceneGame::SetPeoplePost(int seat, bool taken)
{
    if (seat >= 0 && seat < kMaxSeats)
        m_seatTaken[size_t(seat)] = taken;
}

// Kept apart from the taken flag because money can outlast the customer who paid it.
void SceneGame::SetPeopleMoney(int seat, bool money)
{
    if (seat >= 0 && seat < kMaxSeats)
        m_seatMoney[size_t(seat)] = money;
}

bool SceneGame::GetPeopleMoney(int seat) const
{
    return seat >= 0 && seat < kMaxSeats && m_seatMoney[size_t(seat)];
}

bool SceneGame::GetPeoplePost(int seat) const
{
    return seat >= 0 && seat < kMaxSeats && m_seatTaken[size_t(seat)];
}

void SceneGame::SetPeopleZoder(int poolIndex, int z)
{
    if (GamePeople* people = GetPeople(poolIndex))
        people->setLocalZOrder(z);
}

// Takes a pool index. The bound is the array size, so an index past seatCount passes it and yields
// whatever that entry holds; callers must be ready for null.
GamePeople* SceneGame::GetPeople(int poolIndex) const
{
    return poolIndex >= 0 && poolIndex < kMaxSeats ? m_people[size_t(poolIndex)] : nullptr;
}

// Customers are numbered from 1, so row 0 is refused like any number past the table; a refused
// number is logged and gives three zeros.
std::array<int, 3> SceneGame::OrderOfCustomer(int customer) const
{
    if (customer < 1 || customer >= kCustomerMax) {
        engine::Log("customer %d has no order row", customer);
        return {0, 0, 0};
    }
    return LevelOrderTable[size_t(customer)];
}

// Falls back to kind 0 both for a customer number out of range and for a kind the figures don't
// have, so the result is always from 0 up to kFigureKinds - 1.
int SceneGame::KindOfCustomer(int customer) const
{
    if (customer < 1 || customer >= kCustomerMax) {
        engine::Log("customer %d has no kind, using 0", customer);
        return 0;
    }
    const int kind = LevelArrivalTable[size_t(customer)].second;
    if (kind < 0 || kind >= GamePeople::kFigureKinds) {
        engine::Log("customer %d is of unknown kind %d, using 0", customer, kind);
        return 0;
    }
    return kind;
}

// A missing status bar counts as over, which keeps AutoCreatePoeple from seating anyone without
// one.
bool SceneGame::IsLevelOver() const
{
    return !m_gameStatus || m_gameStatus->IsGameOver();
}

void SceneGame::StatisticsMonsterSum()
{
    if (bossLevel && m_boss)
        m_boss->AddMonsterSum();
}

void SceneGame::AllPeopleLeave()
{
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting())
            people->SetPoopleMoodFace(GamePeople::kFaceLeave);
    if (bossLevel && m_boss)
        m_boss->GameOverBossLeave();
}

// Ends an ordinary level when the last customer is gone. With 2 left the count drops to 1 and play
// goes on; with 1 left it drops to 0 and the level ends. Boss levels ignore the count and end
// through BossGameOver.
void SceneGame::PeopleNullGameOver()
{
    if (bossLevel)
        return;
    const int before = customersLeft;
    customersLeft -= 1;
    if (before > 1 || !m_gameStatus || m_gameStatus->IsGameOver())
        return;
    m_gameStatus->SetGameOver();
    IfTimeGameOver();
}

// Does nothing if the level has already ended, so a boss finishing after another ending can't
// start a second one.
void SceneGame::BossGameOver()
{
    if (!m_gameStatus || m_gameStatus->IsGameOver())
        return;
    m_gameStatus->SetGameOver();
    IfTimeGameOver();
}

void SceneGame::IfTimeGameOver()
{
    // Every end sets the flag first; this guard keeps a second caller from a
    // second collection and a second result screen.
    if (m_endScheduled)
        return;
    m_endScheduled = true;
    // The boss's pooled money has to be on the table before the collection one second later, or
    // that collection would find none of it.
    if (bossLevel && m_boss && bossMoneyPool != 0)
        m_boss->CreateMoneyTable();
    // Money is collected after 1 second and the result opens 2 seconds after that, so the earned
    // sum is read once the collection has been started.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { CollectAllTableMoney(); }),
                                       engine::DelayTime::create(2.0f),
                                       engine::CallFunc::create([this] { OpenResultLayer(); })));
}

// Idle pool objects are skipped; any customer still in use is asked for money, whether waiting or
// not.
void SceneGame::CollectAllTableMoney()
{
    if (bossLevel && m_boss)
        m_boss->AutoMoneyGet();
    for (GamePeople* people : m_people)
        if (people && !people->IsFree())
            people->AutoMoneyGet();
}

void SceneGame::OpenResultLayer()
{
    if (m_gameStatus)
        m_gameStatus->StopGameTime();
    ++m_resultOpened;
    if (engine::Node* result = CreateResultLayer(m_gameStatus ? m_gameStatus->GetEarnedMoney() : 0))
        addChild(result, kResultZ);
}

engine::Node* SceneGame::CreateResultLayer(int earnedMoney)
{
    return GameOver::create(this, earnedMoney);
}

engine::Node* SceneGame::CreatePauseLayer()
{
    return GamePauseLayer::create(this);
}

bool SceneGame::IfMoveFoodNowBool() const
{
    return m_map != 7 && m_kitchen && m_kitchen->IsMoveBusy();
}

// Each of maps 1 to 6 has its own price lookup, so the same food id can cost differently by map.
// Any other map gives 0.
int SceneGame::CountFoodPrice(int foodId)
{
    switch (m_map) {
    case 1: return HouseBreakMoney(foodId);
    case 2: return ForestBreakMoney(foodId);
    case 3: return OceanBreakMoney(foodId);
    case 4: return SnowfieldBreakMoney(foodId);
    case 5: return VortexBreakMoney(foodId);
    case 6: return CityBreakMoney(foodId);
    default: return 0;
    }
}

void SceneGame::ResumeNodeFunc()
{
    GamePauseLayer::ResumeNodeFunc();
}

// The guard makes repeated calls harmless: a second listener would handle every touch twice. A
// cancelled touch runs the same code as a lifted finger, so a held item isn't left hanging when
// the system interrupts the drag.
void SceneGame::touchDispatcher(float)
{
    if (m_touchListener)
        return;
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so other listeners, such as buttons, still receive them.
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return SceneIDTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { SceneIDTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { SceneIDTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { SceneIDTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                 this);
}

// Stops at the first customer whose money was hit, so one touch picks up at most one.
bool SceneGame::TablePickupMoney(engine::Vec2 point)
{
    for (int i = 0; i < seatCount && i < kMaxSeats; ++i)
        if (m_people[size_t(i)] && m_people[size_t(i)]->PickupMoney(point))
            return true;
    return false;
}

// Returning false drops this touch for the listener, so no move or end event follows it.
bool SceneGame::SceneIDTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (TablePickupMoney(touch->getLocation()))
        return false;   // money taken; no drag starts under the finger
    return m_kitchen && m_kitchen->KitchenTouchBegan(touch, event);
}

// The kitchen moves the held item first; the customers are then only tested for hovering. With
// drop false both functions return false and take nothing, so their results can be ignored.
void SceneGame::SceneIDTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (!m_kitchen)
        return;
    const engine::Vec2 p = touch->getLocation();
    m_kitchen->KitchenTouchMoved(touch, event);
    if (m_map == 7)
        return;   // nothing held on map 7 ever reaches a customer
    FoodWithPeopleTouch(p, false);
    FoodWithPeopleTouchBoss(p, false);
}

void SceneGame::SceneIDTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!m_kitchen)
        return;
    const engine::Vec2 p = touch->getLocation();
    // A serve may count tasks and pay at once: one commit for the drop.
    engine::SettingsStore::Batch batch;
    if (m_map != 7) {
        // One held item, one taker: once it is gone nobody else is offered it.
        bool taken = FoodWithPeopleTouch(p, true);
        if (!taken)
            taken = FoodWithPeopleTouchBoss(p, true);
        if (!taken)
            taken = AddPeopleCandMoon(p);
        if (!taken)
            AddPeopleCandMoonBoss(p);
    }
    // Last, so an item a customer took is gone before the trash and stations look.
    m_kitchen->KitchenTouchEnded(touch, event);
}

// Offers the held item to the customers in pool order; the first one who takes it on a drop ends
// the search. A hover never returns true.
bool SceneGame::FoodWithPeopleTouch(engine::Vec2 point, bool drop)
{
    point.y += M_Touch_AddSizeY;
    if (!m_kitchen || m_map == 7)
        return false;
    const int id = m_kitchen->GetMoveFoodID();
    if (id == -1)
        return false;
    // Thrown items need only a touch on the customer when dropped, while dishes have to match the
    // order.
    const bool thrown = id == FROZEN_ITEM_ID || id == FIREBALL_ITEM_ID || id == THUNDER_ITEM_ID;
    for (int i = 0; i < seatCount && i < kMaxSeats; ++i) {
        GamePeople* people = m_people[size_t(i)];
        if (!people || !people->IsWaiting())
            continue;
        if (thrown) {
            // Thrown items reach frozen customers too.
            if (!drop || !people->TouchPeople(point))
                continue;
            if (id == FROZEN_ITEM_ID) {
                McAudio::playEffect(37);
                people->FrozenPeople();
            } else if (id == THUNDER_ITEM_ID) {
                McAudio::playEffect(62);
                people->ThunderPeople();
            } else {
                McAudio::playEffect(32);
                people->FireballPeople();
            }
        } else {
            if (people->IsFrozen())
                continue;
            // Hovering goes on over everyone, so each order box can light up.
            if (!people->IfFoodNeed(drop, point, id) || !drop)
                continue;
        }
        const int value = TaskValueOfItem(m_map, id);
        if (value >= 0)
            GameControl::ControlCountTaskData(2, m_map, value, 1);
        // Reached only after a customer took the item; it clears the held item, which stops the
        // later steps of the same drop from using it again.
        m_kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
        return true;
    }
    return false;
}

// The boss takes part only while its order box is up and it is awake. Fireball and frozen items
// need no matching order: a touch on drop is enough to use them up. Dishes go through the order
// test, also while hovering.
bool SceneGame::FoodWithPeopleTouchBoss(engine::Vec2 point, bool drop)
{
    if (!bossLevel || !m_boss || !m_kitchen)
        return false;
    point.y += M_Touch_AddSizeY;
    const int id = m_kitchen->GetMoveFoodID();
    if (id == -1 || !m_boss->IsBoxUp() || m_boss->IsAsleep())
        return false;
    bool hit = false;
    if (id == FIREBALL_ITEM_ID || id == FROZEN_ITEM_ID) {
        if (m_boss->TouchPeople(point) && drop) {
            McAudio::playEffect(id == FIREBALL_ITEM_ID ? 32 : 37);
            hit = true;
        }
    } else {
        hit = m_boss->IfFoodNeed(drop, point, id);
    }
    if (!hit || !drop)
        return false;
    m_kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    return true;
}

// Candy is tested through its own held flag rather than by food id. It needs a customer who is
// waiting, not frozen and under the shifted touch point, and one candy serves one customer.
bool SceneGame::AddPeopleCandMoon(engine::Vec2 point)
{
    point.y += M_Touch_AddSizeY;
    if (!m_kitchen || m_map == 7 || !m_kitchen->IsCandyHeld())
        return false;
    for (int i = 0; i < seatCount && i < kMaxSeats; ++i) {
        GamePeople* people = m_people[size_t(i)];
        if (!people || !people->IsWaiting() || people->IsFrozen() || !people->TouchPeople(point))
            continue;
        people->SkillAddMoon(100);
        m_kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
        return true;
    }
    return false;
}

bool SceneGame::AddPeopleCandMoonBoss(engine::Vec2 point)
{
    // BossTakesSkills also proves that m_boss isn't null, so it has to stand before the touch
    // test.
    if (!m_kitchen || !m_kitchen->IsCandyHeld() || !BossTakesSkills() || !m_boss->TouchPeople(point))
        return false;
    m_boss->SkillAddMoon(100);
    m_kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    return true;
}

// Serves by seat number instead of touch point: it finds the waiting customer on that seat and
// offers the dish. A refusal returns false and leaves the plate on its table slot; the slot is
// cleared only after a success.
bool SceneGame::FoodWithPeopleTouchForest(int seat, int tableSlot, int foodId)
{
    if (foodId == -1)
        return false;
    for (int i = 0; i < seatCount && i < kMaxSeats; ++i) {
        GamePeople* people = m_people[size_t(i)];
        if (!people || !people->IsWaiting() || people->GetSeat() != seat)
            continue;
        if (!people->PeopleOrAddMoonLeave(true, foodId))
            return false;
        // Counts task value 1, which TaskValueOfItem gives for no item of map 2.
        if (m_map == 2)
            GameControl::ControlCountTaskData(2, 2, 1, 1);
        if (m_kitchen)
            m_kitchen->TablePlateServed(tableSlot);
        return true;
    }
    return false;
}

// Common loop of the mood skills: the callback picks who benefits, and customers not waiting or
// frozen are skipped before it is asked. A customer without a body still gets the mood but no
// effect.
void SceneGame::RaiseMoodOfWaiting(int percent, const std::function<bool(const GamePeople&)>& takes,
                                   bool yuRenLook)
{
    for (GamePeople* people : m_people) {
        if (!people || !people->IsWaiting() || people->IsFrozen() || !takes(*people))
            continue;
        people->SkillAddMoon(percent);
        engine::Node* body = people->GetBody();
        if (!body)
            continue;
        const engine::Vec2 at = body->getPosition() + engine::Vec2(20, 0);
        if (yuRenLook)
            CreateYuRenSkillMoodAct(at);
        else
            CreateSkillMoodAct(at);
    }
}

void SceneGame::SkillAllAddMoon(int seconds)
{
    RaiseMoodOfWaiting(seconds, [](const GamePeople&) { return true; }, false);
}

// Callers use m_boss without a check of their own after this returns true, so the null test must
// stay part of it.
bool SceneGame::BossTakesSkills() const
{
    return bossLevel && m_boss && m_boss->IsBoxUp() && !m_boss->IsAsleep() && !m_boss->IsRhythmOn();
}

void SceneGame::SkillAllAddMoonBoss(int seconds)
{
    if (!BossTakesSkills())
        return;
    m_boss->SkillAddMoon(seconds);
    CreateSkillMoodAct(m_boss->GetFigurePosition());
}

// The effect is placed 150 below the given point and removes itself after about 1.33 seconds, so
// nobody has to keep track of it.
void SceneGame::CreateSkillMoodAct(engine::Vec2 position)
{
    if (!m_customerLayer)
        return;
    constexpr const char* kFile = "GameAct/PeopleAct/AddHpAct.csb";
    engine::Node* effect = GameControl::ReturnStudioNode(kFile, engine::Vec2(position.x, position.y - 150));
    m_customerLayer->addChild(effect, 7);
    GameControl::StudioNodePlay(kFile, effect, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(1.3333334f), engine::RemoveSelf::create()));
}

// Sets the level-wide flag, then shows the bonus on customers who are waiting and not frozen at
// this moment. FreeMoneyBuff is the counterpart that clears both.
void SceneGame::CreateSkillMoneyBuff(int)
{
    moneyBuffOn = true;
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting() && !people->IsFrozen())
            people->SkillAddMoneyAct();
    if (BossTakesSkills())
        m_boss->SkillAddMoneyAct();
}

void SceneGame::FreeMoneyBuff()
{
    moneyBuffOn = false;
    // Every customer loses it, also one frozen or between two orders now, so
    // none keeps the bonus after the skill ended.
    for (GamePeople* people : m_people)
        if (people)
            people->SkillHideMoneyBuff();
    if (BossTakesSkills())
        m_boss->SkillHideMoneyBuff();
}

void SceneGame::TeachRecoverMood()
{
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting() && !people->IsFrozen())
            people->SetPeopleProBar();
}

void SceneGame::SkillAllAddMoonXxg(bool onlyKind11)
{
    // Comparing the two booleans makes one flag choose either side: true takes kind 11 alone,
    // false takes every kind except 11.
    RaiseMoodOfWaiting(100, [onlyKind11](const GamePeople& p) { return (p.GetKind() == 11) == onlyKind11; },
                       false);
}

// Helps kinds 8 and 9 only, and shows them the other mood effect.
void SceneGame::YuRenAllAddMoon(int seconds)
{
    RaiseMoodOfWaiting(seconds, [](const GamePeople& p) { return p.GetKind() == 8 || p.GetKind() == 9; }, true);
}

void SceneGame::CreateYuRenSkillMoodAct(engine::Vec2 position)
{
    if (!m_customerLayer)
        return;
    constexpr const char* kFile = "GameAct/Scene_5_Act/YurenAddHpNode.csb";
    engine::Node* effect = GameControl::ReturnStudioNode(kFile, engine::Vec2(position.x + 50, position.y - 130));
    m_customerLayer->addChild(effect, 7);
    GameControl::StudioNodePlay(kFile, effect, false);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::RemoveSelf::create()));
}

bool SceneGame::IfSQBuffExist() const
{
    return std::any_of(m_people.begin(), m_people.end(),
                       [](const GamePeople* people) { return people && people->IsKind10Present(); });
}

// Customers of kind 10, whose presence IfSQBuffExist looks for, are left out themselves.
void SceneGame::SQBuffShowPeople()
{
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting() && people->GetKind() != 10)
            people->SqshiBuffShowPeople();
}

// Gathers everyone who can be marked, then picks one at random. Kinds 7 and 11, frozen customers
// and those already marked don't qualify. False means that nobody did.
bool SceneGame::GetXxgBuffPeople()
{
    std::vector<GamePeople*> victims;
    for (GamePeople* people : m_people) {
        if (!people || !people->IsWaiting() || people->IsFrozen() || people->HasBiteMark())
            continue;
        if (people->GetKind() == 7 || people->GetKind() == 11)
            continue;
        victims.push_back(people);
    }
    if (victims.empty())
        return false;
    // With three candidates the remainder is 0, 1 or 2. The empty case has to return first,
    // because a remainder by zero is undefined.
    victims[size_t(engine::Services::rand() % int(victims.size()))]->XxgBuffShowPeople();
    return true;
}

// Frozen customers are included here although they can't be picked for a mark, so one frozen after
// being marked loses it too.
void SceneGame::ClearXxgBuff()
{
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting() && people->GetKind() != 11 && people->HasBiteMark())
            people->ClearXxgBuff();
}

// Sends away everyone who is waiting, frozen or not, except kind 7.
void SceneGame::CreateGuestAllOut()
{
    for (GamePeople* people : m_people)
        if (people && people->IsWaiting() && people->GetKind() != 7)
            people->ChaseAway();
}
