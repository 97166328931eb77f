/*
 * Builds the home map of one area and opens the pop-ups that lead on from it. init works in a
 * fixed order: the status bar comes first because most pop-ups take it, then the area's art in
 * m_mapArt, which carries the map buttons, the area button, the lucky box and the hint. Stored
 * levels and tutorial flags decide which art, features and prompts appear. Buttons react to press,
 * cancel and release and hand over to a pop-up or a loading curtain. Two SaleCountdown objects,
 * ticked once a second by scheduled callbacks, feed the labels of the daily and the timed sale.
 */
#include "worldmap/SceneSelectLevel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/GameSigninLayer.h"
#include "home/HomeEarnings.h"
#include "home/HomeExitLayer.h"
#include "home/HomePayBag.h"
#include "home/HomeSettingLayer.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "home/HomeWatchTv.h"
#include "home/OtherButtonLayer.h"
#include "loading/ClothLoading.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeReleaseLoading.h"
#include "loading/SpriteSheet.h"
#include "worldmap/BuyUnLockLayer.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenUnlockLayer.h"
#include "worldmap/MapLuckLayer.h"

namespace {

constexpr const char* kAreaFolders[] = {"Map_Area", "Map_Area2"};
constexpr const char* kAreaStudio = "GameAct/SelectLevel_Act/FlightLevelNode.csb";
constexpr const char* kCandleStudio = "GameAct/SelectLevel_Act/LazhuAct.csb";
constexpr const char* kLuckyBoxStudio = "GameAct/MapBoxNode/MapBoxNode.csb";
constexpr const char* kFingerStudio = "GameAct/Communal/TeachShouzhiAct.csb";
constexpr const char* kTeachTexts = "GameFonts/GameTeachHome.xml";

// Map button, map picture and name of each slot, on the area's background.
struct SlotPlace { engine::Vec2 button; engine::Vec2 picture; engine::Vec2 name; };
// Indexed by the slot number that runs on across both areas, not by the place within an area.
const SlotPlace kSlotPlaces[SceneSelectLevel::kSlotCount] = {
    {{472, 505}, {472, 505}, {463, 467}}, {{378, 319}, {378, 319}, {363, 314}},
    {{592, 381}, {592, 381}, {580, 325}}, {{779, 389}, {779, 389}, {805, 380}},
    {{847, 553}, {847, 553}, {840, 510}}, {{403, 212}, {400, 240}, {388, 174}},
    {{679, 211}, {669, 213}, {681, 206}}, {{918, 300}, {917, 289}, {928, 283}},
    {{726, 413}, {729, 413}, {723, 408}}, {{446, 448}, {432, 445}, {440, 363}},
};
constexpr float kNameScale = 0.8f;

// A background picture of an area: parent is the background unless onScene.
struct AreaPicture { const char* file; int z; engine::Vec2 position; };
const AreaPicture kAreaOnePictures[] = {
    {"SelectLevel/Map_Area2/logo_left.png", 20, {220, 356}},   {"SelectLevel/Map_Area2/logo_right.png", 20, {1050, 354}},
    {"SelectLevel/Map_Area2/logo_down.png", 30, {640, 165}},   {"SelectLevel/Map_Area2/logo_deng.png", 30, {1117, 468}},
    {"SelectLevel/Map_Area2/logo_xiaomai.png", 11, {828, 588}}, {"SelectLevel/Map_Area2/logo_money.png", 11, {243, 491}},
    {"SelectLevel/Map_Area2/light_1.png", 12, {448, 589}},
};

// A glow that breathes forever: opacity steps (seconds, opacity) from a start.
struct Breath { float seconds; uint8_t opacity; };
// The last step comes back to 153, the value of kGlowStart, so each round starts where the first
// one did.
const Breath kAreaZeroGlow[] = {{1.0833f, 255}, {1.1f, 191}, {0.9f, 255}, {1.1667f, 153}};
// This glow ends its round at 133, so only the first rise starts from kGlowStart; later ones start
// from 133.
const Breath kAreaOneGlow[] = {{1.0833f, 230}, {1.3333f, 160}, {1.0833f, 230}, {1.6667f, 133}};
constexpr uint8_t kGlowStart = 153;

// The entrance of area 0's two side pictures after the start: x moves after 0.8 s.
struct Slide { float seconds; float dx; };
// The moves add up to -49, so a start at x 270 ends at 221, the place the picture has without the
// entrance. Change a step and the start together.
const Slide kLeftEntrance[] = {{0.25f, -59}, {0.15f, 24}, {0.15f, -19}, {0.1167f, 5}};
// Adds up to 48: from 997 to 1045, again the picture's own place.
const Slide kRightEntrance[] = {{0.25f, 71}, {0.2f, -28}, {0.1333f, 13}, {0.0833f, -8}};
constexpr float kEntranceDelay = 0.8f;

// The name of the last played map bobs forever.
const engine::Vec2 kBob[] = {{0, 12.11f}, {0, 0.89f}, {0, -12.4f}, {0, -0.6f}};
// One time for each move in kBob. Those moves add up to 0 (12.11 + 0.89 - 12.4 - 0.6); a remainder
// would let the name drift further with each round.
const float kBobTimes[] = {0.5833f, 0.1667f, 0.6667f, 0.1667f};

// Feature column: tutorial, level threshold and banner key of each feature.
struct Feature { int teach; int threshold; const char* bannerKey; };
// The row number is also the feature index and button tag, and entry kinds 5, 6 and 7 pick rows 0,
// 1 and 2, so the order must not change.
const Feature kFeatures[] = {
    {17, 12, "Save_Earnings_Teach_Show_Act"},
    {18, 17, "Save_Task_Teach_Show_Act"},
    {27, 10, "Save_Clothing_Teach_Show_Act"},
};
constexpr int kLuckyBoxLevel = 20;
constexpr int kPayBagTeach = 28;
constexpr int kPayBagLevel = 11;
constexpr int kPayBagIcon = 5;
constexpr const char* kTimedPackKey = "Save_Flash_Sale_Buy_True_Scene_Diamond";
constexpr int kRatePromptLevel = 6;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// A new day of the daily sale: each of its packs can be bought again.
void ReopenDailyPacks()
{
    for (int pack = 0; pack < SaleCountdown::kKinds; ++pack)
        Store().setBool(engine::StringFormat("Save_Flash_Sale_Buy_True_%d", pack), true);
}

bool IsTeachPending(int teach)
{
    // A flag that was never stored counts as pending; a tutorial is over once false is stored.
    return Store().getBool(engine::StringFormat(SceneSelectLevel::kTeachKey, teach), true);
}

// Forever: each step fades to its opacity.
engine::Action* BreathAction(const Breath* steps, size_t count)
{
    std::vector<engine::FiniteTimeAction*> fades;
    for (size_t i = 0; i < count; ++i)
        fades.push_back(engine::FadeTo::create(steps[i].seconds, steps[i].opacity));
    return engine::RepeatForever::create(engine::Sequence::create(fades));
}

// Scales forever to scale + 0.05 in 2 s and back.
engine::Action* PulseAction(float scale)
{
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(2.0f, scale + 0.05f), engine::ScaleTo::create(2.0f, scale)));
}

engine::Node* AddStudio(engine::Node* parent, const char* file, int z, const engine::Vec2& position)
{
    engine::Node* node = GameControl::ReturnStudioNode(file, position);
    parent->addChild(node, z);
    GameControl::StudioNodePlay(file, node, true);
    return node;
}

} // namespace

engine::Scene* SceneSelectLevel::scene(int map, int entryKind, int area, int loadKind)
{
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be built the scene is still returned, only without it.
    if (SceneSelectLevel* layer = create(map, entryKind, area, loadKind))
        scene->addChild(layer);
    return scene;
}

SceneSelectLevel* SceneSelectLevel::create(int map, int entryKind, int area, int loadKind)
{
    auto* layer = new SceneSelectLevel();
    if (!layer->init(map, entryKind, area, loadKind)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SceneSelectLevel::~SceneSelectLevel()
{
    // The pointer may already name a newer home map, which must not be forgotten when this older
    // one is deleted.
    if (GAME_HOME_SCENE_THIS == this)
        GAME_HOME_SCENE_THIS = nullptr;
}

SceneSelectLevel* SceneSelectLevel::Current()
{
    // The cast also gives null when the pointer holds a scene of another type.
    return dynamic_cast<SceneSelectLevel*>(GAME_HOME_SCENE_THIS);
}

// Maps count from 1 here while slots count from 0, so callers that hold a slot pass slot + 1.
int SceneSelectLevel::TopOpenLevel(int map, int defaultLevel)
{
    return GameControl::GetIntDataInfoValue(kTopLevelKey, defaultLevel, map);
}

bool SceneSelectLevel::init(int map, int entryKind, int area, int loadKind)
{
    if (!engine::Layer::init())
        return false;
    m_visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Set before the children are built, so Current already answers with this layer while they are
    // created.
    GAME_HOME_SCENE_THIS = this;
    m_exitLayerShown = false;
    m_map = map;
    m_entryKind = entryKind;
    m_loadKind = loadKind;

    LoadingSceneActID(loadKind);
    m_statusBar = HomeStatusBar::create(this);
    if (m_statusBar)
        addChild(m_statusBar, kZStatusBar);
    // The area has to be set before the Create calls below, because the art folder, the slot range
    // and several positions depend on it.
    m_area = area;
    Store().setInt(SpriteSheet::kAreaKey, area);
    // The side pictures slide in only when no curtain hides the map.
    CreateAreaPictures(loadKind == kNoCurtain);
    CreateMapButtons();
    CreateAreaButton();
    CreateSettingsButton();
    OpenEntry(entryKind);
    CreateRateButton();
    ShowRatePromptOnce();
    GameControl::CreateBlackScreen(this);
    CreateLuckyBox();
    CreateFeatureColumn();
    CreateBuyLayer();
    CreateKeyListener();
    CreateTapHereHint();
    return true;
}

void SceneSelectLevel::onExit()
{
    // Cleared as soon as the layer leaves the stage, which can be earlier than its deletion. The
    // destructor repeats it for a layer that is deleted without leaving the stage first.
    if (GAME_HOME_SCENE_THIS == this)
        GAME_HOME_SCENE_THIS = nullptr;
    engine::Layer::onExit();
}

void SceneSelectLevel::LoadingSceneActID(int loadKind)
{
    // Only these four kinds bring the release curtain. The black layer comes with each kind except
    // kNoCurtain and fades to fully transparent.
    if (loadKind == 0 || loadKind == 1 || loadKind == 3 || loadKind == 4)
        addChild(SlimeReleaseLoading::create(loadKind), kZCurtain);
    if (loadKind != kNoCurtain) {
        engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBlackOpacity));
        black->runAction(engine::FadeTo::create(kBlackFade, 0));
        addChild(black, kZBlack);
    }
}

const char* SceneSelectLevel::AreaFolder() const
{
    // Null for an area other than 0 and 1; callers take that as the sign to build or change
    // nothing.
    return m_area == 0 || m_area == 1 ? kAreaFolders[m_area] : nullptr;
}

void SceneSelectLevel::CreateAreaPictures(bool entrance)
{
    const engine::Vec2 centre(m_visibleSize.width / 2, m_visibleSize.height / 2);
    if (m_area == 0) {
        m_mapArt = FrameSprite::AddTo(this, "SelectLevel/Map_Area/zm.png", kZMapArt, centre);
        engine::Sprite* left = FrameSprite::AddTo(m_mapArt, "SelectLevel/Map_Area/z1.png", 10, {221, 419});
        engine::Sprite* right = FrameSprite::AddTo(m_mapArt, "SelectLevel/Map_Area/z2.png", 10, {1045, 420});
        if (entrance) {
            // Puts the picture at its start, waits kEntranceDelay and then plays the moves in
            // turn. The moves are relative, so the resting place follows from startX and the sum
            // of the steps.
            auto slide = [](engine::Sprite* picture, float startX, const auto& steps) {
                picture->setPositionX(startX);
                std::vector<engine::FiniteTimeAction*> moves{engine::DelayTime::create(kEntranceDelay)};
                for (const Slide& step : steps)
                    moves.push_back(engine::MoveBy::create(step.seconds, engine::Vec2(step.dx, 0)));
                picture->runAction(engine::Sequence::create(moves));
            };
            slide(left, 270, kLeftEntrance);
            slide(right, 997, kRightEntrance);
        }
        engine::Sprite* glow = FrameSprite::AddTo(m_mapArt, "SelectLevel/Map_Area/hg.png", 100, {632, 366});
        glow->setOpacity(kGlowStart);
        glow->runAction(BreathAction(kAreaZeroGlow, std::size(kAreaZeroGlow)));
        FrameSprite::AddTo(m_mapArt, "SelectLevel/Map_Area/tomato.png", 20, {802, 129});
        AddStudio(m_mapArt, kCandleStudio, 101, {158, 639});
    } else if (m_area == 1) {
        m_mapArt = FrameSprite::AddTo(this, "SelectLevel/Map_Area2/map2.png", kZMapArt, centre);
        for (const AreaPicture& p : kAreaOnePictures)
            FrameSprite::AddTo(m_mapArt, p.file, p.z, p.position);
        engine::Sprite* glow = FrameSprite::AddTo(m_mapArt, "SelectLevel/Map_Area2/light_0.png", 100, {640, 360});
        glow->setOpacity(kGlowStart);
        glow->runAction(BreathAction(kAreaOneGlow, std::size(kAreaOneGlow)));
        AddStudio(m_mapArt, kCandleStudio, 101, {972, 586})->setScale(1.3f);
    } else {
        // m_mapArt is not set on this path, and the steps of init that build on it then leave out
        // the map buttons, area button, lucky box and hint.
        engine::Log("home map area %d has no pictures", m_area);
    }
    if (m_mapArt)
        m_mapArt->setName("MapArt");
}

void SceneSelectLevel::CreateMapButtons()
{
    const char* folder = AreaFolder();
    if (!folder || !m_mapArt)
        return;
    const int wave = Store().getInt(kWaveKey, 0);
    const bool chinese = GameControl::UsesChineseArt();
    // Slot numbers run on from area to area, so area 1 starts at kSlotsPerArea. The same number
    // picks the place, the art file, the tag and the array entry.
    const int first = m_area * kSlotsPerArea;
    for (int i = first; i < first + kSlotsPerArea; ++i) {
        const SlotPlace& place = kSlotPlaces[i];
        const std::string button = engine::StringFormat("SelectLevel/%s/button_%d_level.png", folder, i);
        engine::Button* b = FrameSprite::CreateButton(button, button, button);
        b->setTag(i);
        b->setName(engine::StringFormat("MapButton%d", i));
        b->setPosition(place.button);
        m_mapArt->addChild(b, 2);
        m_mapButtons[size_t(i)] = b;

        engine::Sprite* picture = FrameSprite::Create(engine::StringFormat("SelectLevel/%s/level_%d.png", folder, i));
        picture->setPosition(place.picture);
        m_mapArt->addChild(picture, 2);
        m_levelSprites[size_t(i)] = picture;

        engine::Sprite* name = FrameSprite::Create(
            engine::StringFormat(chinese ? "SelectLevel/%s/text_cn_%d.png" : "SelectLevel/%s/text_%d.png",
                                 folder, i));
        // Hidden and without a place until the slot turns out to be tappable further down.
        name->setVisible(false);
        m_mapArt->addChild(name, 3);
        m_nameSprites[size_t(i)] = name;
        // After the name exists: a locked map's name is dimmed too.
        ChangeLevelLogo(i, false);
        // Slots from kTappableSlots on show their button art and picture, but keep the name hidden
        // and get no listener, so a tap on them opens nothing.
        if (i >= kTappableSlots)
            continue;
        name->setVisible(true);
        name->setScale(kNameScale);
        name->setPosition(place.name);
        b->addTouchEventListener([this, i](engine::Ref*, TouchType type) { SceneLevelButton(i, type); });
        // Only the name of the stored slot bobs. It moves relative to the place set just above, so
        // that position has to come first.
        if (i == wave) {
            std::vector<engine::FiniteTimeAction*> bob;
            for (size_t k = 0; k < std::size(kBob); ++k)
                bob.push_back(engine::MoveBy::create(kBobTimes[k], kBob[k]));
            name->runAction(engine::RepeatForever::create(engine::Sequence::create(bob)));
        }
    }
}

// Brings one slot in line with its stored unlock state: normal art and a full name, or gray art
// and a name at opacity 180. Both branches set both things, so it can be called again after an
// unlock. bounce has an effect only on an unlocked slot.
void SceneSelectLevel::ChangeLevelLogo(int slot, bool bounce)
{
    const char* folder = AreaFolder();
    if (!folder || slot < 0 || slot >= kSlotCount)
        return;
    engine::Sprite* picture = m_levelSprites[size_t(slot)];
    engine::Sprite* name = m_nameSprites[size_t(slot)];
    if (GetSceneUnlock(slot)) {
        if (name)
            name->setOpacity(255);
        FrameSprite::Change(picture, engine::StringFormat("SelectLevel/%s/level_%d.png", folder, slot));
        if (bounce && picture)
            picture->runAction(McAnimation::getBtnUpSeq());
    } else {
        if (name)
            name->setOpacity(180);
        FrameSprite::Change(picture, engine::StringFormat("SelectLevel/%s/level_%d_gray.png", folder, slot));
    }
}

// Swaps the name art to the language now in use without rebuilding the map. The two patterns must
// match those in CreateMapButtons.
void SceneSelectLevel::SetLevelNameSprite()
{
    const char* folder = AreaFolder();
    if (!folder)
        return;
    const char* pattern =
        GameControl::UsesChineseArt() ? "SelectLevel/%s/text_cn_%d.png" : "SelectLevel/%s/text_%d.png";
    for (int i = 0; i < kSlotCount; ++i)
        FrameSprite::Change(m_nameSprites[size_t(i)], engine::StringFormat(pattern, folder, i));
}

bool SceneSelectLevel::GetSceneUnlock(int slot) const
{
    // A top level of 0 means the map is locked, so slot 3 asks for the level of map 4. A slot out
    // of range counts as locked.
    return slot >= 0 && slot < kSlotCount && TopOpenLevel(slot + 1) != 0;
}

bool SceneSelectLevel::CountScneStarNum(int map) const
{
    int stars = 0;
    // The clamp keeps a damaged value from adding more than 3 stars or taking some away. Forty
    // levels allow 120 stars, and 90 are reached, for instance, by 30 levels with three stars
    // each.
    for (int level = 1; level <= 40; ++level)
        stars += std::clamp(GameControl::GetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 0, map, level), 0, 3);
    return stars >= 90;
}

void SceneSelectLevel::SceneLevelButton(int slot, TouchType type)
{
    // The slot is used as an index without a check, so pass only slots that CreateMapButtons has
    // built.
    engine::Sprite* picture = m_levelSprites[size_t(slot)];
    switch (type) {
    case TouchType::BEGAN:
        picture->runAction(McAnimation::getBtnDownSeq());
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        picture->runAction(McAnimation::getBtnUpSeq());
        return;
    case TouchType::ENDED:
        break;
    }
    picture->runAction(McAnimation::getBtnUpSeq());
    // A locked map offers its unlock and stops here, so neither the hint nor the tutorial flag is
    // touched.
    if (!GetSceneUnlock(slot)) {
        OpenPopup(BuyUnLockLayer::create(this, m_statusBar, slot), kZPopup, "map unlock");
        return;
    }
    // Entering the first map ends the tap-here tutorial. The flag is stored and the node removed,
    // so CreateTapHereHint does not build it again on a later visit.
    if (slot == 0 && m_tapHereNode && IsTeachPending(kTapHereTeach)) {
        Store().setBool(engine::StringFormat(kTeachKey, kTapHereTeach), false);
        m_tapHereNode->removeFromParent();
        m_tapHereNode = nullptr;
    }
    OpenPopup(ChooseLevelLayer::create(slot + 1, 0, false, m_statusBar), kZPopup, "level list");
}

void SceneSelectLevel::CreateAreaButton()
{
    if (!m_mapArt || (m_area != 0 && m_area != 1))
        return;
    const engine::Vec2 at = m_area == 0 ? engine::Vec2(600, 560) : engine::Vec2(620, 520);
    AddStudio(m_mapArt, kAreaStudio, 12, at);
    m_areaButton = FrameSprite::CreateButton("SelectLevel/OtherButton/FlightTouch.png");
    m_areaButton->setName("AreaButton");
    // The button lies under the animation, z 10 against 12, and is shifted from its point by 11 to
    // the left and 50 up: 589, 610 in area 0.
    m_areaButton->setPosition(at.x - 11, at.y + 50);
    m_areaButton->addTouchEventListener([this](engine::Ref*, TouchType type) { AreaButton(type); });
    m_mapArt->addChild(m_areaButton, 10);
}

void SceneSelectLevel::AreaButton(TouchType type)
{
    switch (type) {
    case TouchType::BEGAN:
        m_areaButton->runAction(McAnimation::getBtnDownSeq());
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        m_areaButton->runAction(McAnimation::getBtnUpSeq());
        return;
    case TouchType::ENDED:
        break;
    }
    McAudio::playEffect(1);
    m_areaButton->runAction(McAnimation::getBtnUpSeq());
    // The pause comes before the curtain is added, so the call cannot reach the curtain's own
    // actions.
    GameControl::PauseNodeFunc(this);
    addChild(SlimeLoading::create(3, 0, 0), kZCurtain);
}

void SceneSelectLevel::CreateSettingsButton()
{
    // A negative band counts as 0, so the button is not pushed closer than 80 to the right edge.
    // At a width of 1280 with no band it sits at x 1200.
    const float margin = std::max(0.0f, GameControl::SideBandWidth());
    m_settingsButton = FrameSprite::CreateButton("SceneHome/SettingLayer/button_setting.png");
    m_settingsButton->setName("SettingsButton");
    m_settingsButton->setPosition(m_visibleSize.width - 80 - margin, 665);
    m_settingsButton->addClickEventListener(
        [this](engine::Ref*) { OpenPopup(HomeSettingLayer::create(), kZHomePopup, "settings"); });
    addChild(m_settingsButton, kZSettings);
}

// Opens what the map was entered for. Kinds without a case leave only a log line, and the map
// itself is built all the same.
void SceneSelectLevel::OpenEntry(int entryKind)
{
    switch (entryKind) {
    case 4:
        // The first entry of kind 4 just uses up the flag and shows nothing; the sign-in opens
        // from the second one on.
        if (Store().getBool(kSigninOnceKey, true)) {
            Store().setBool(kSigninOnceKey, false);
            return;
        }
        OpenPopup(GameSigninLayer::create(m_statusBar), kZTopPopup, "sign-in");
        return;
    case 5:
    case 6:
    case 7: {
        // Kinds 5, 6, 7 are the banners of earnings, tasks and wardrobe.
        Store().setBool(kFeatures[entryKind - 5].bannerKey, false);
        ControlGetCurrencyLayer* banner = ControlGetCurrencyLayer::create(m_statusBar);
        OpenPopup(banner, kZBanner, "feature banner");
        // OpenPopup logs a banner that did not build but still returns here, so the pointer is
        // checked again before it is used.
        if (banner)
            banner->TimeUnlockTaskTouch(entryKind);
        return;
    }
    case 8:
        OpenPopup(HomePayBag::create(m_statusBar, 0), kZHomePopup, "pay bag");
        return;
    case 0:
    case 1:
    case 2:
        // Only the level list needs a valid map, so the check belongs to these kinds and not to
        // the top of the method.
        if (!IsValidMap(m_map)) {
            engine::Log("no level list for map %d", m_map);
            return;
        }
        OpenPopup(ChooseLevelLayer::create(m_map, entryKind, true, m_statusBar), kZPopup, "level list");
        if (entryKind == 1) {
            // Kind 1 also clears the goods locks up to the map's top level. The pop-up for new
            // stations follows only when that count is above 0.
            const int count = ClearGoodsLock(m_map, TopOpenLevel(m_map), true);
            if (count > 0)
                OpenPopup(KitchenUnlockLayer::create(m_map, count), kZHomePopup, "new stations");
        }
        return;
    default:
        engine::Log("home map entry kind %d opens nothing", entryKind);
        return;
    }
}

void SceneSelectLevel::CreateRateButton()
{
    // On screens wider than 1280 the button moves inward by half the extra width: x is 1180 at
    // 1280 and 1500 - 160 = 1340 at 1600.
    const float x = m_visibleSize.width - 100 - std::max(0.0f, m_visibleSize.width / 2 - 640);
    m_rateButton = FrameSprite::CreateButton("SelectLevel/OtherButton/ButtonTouch.png");
    m_rateButton->setName("RateButton");
    // RateButton opens the prompt only for a button with tag 0.
    m_rateButton->setTag(0);
    m_rateButton->setScale(0.8f);
    m_rateButton->setPosition(x, 65);
    engine::Sprite* caption = FrameSprite::AddTo(m_rateButton, "SelectLevel/OtherButton/GoodGame.png", 2, {90, 57});
    caption->runAction(PulseAction(1.0f));
    m_rateButton->addTouchEventListener(
        [this](engine::Ref*, TouchType type) { RateButton(m_rateButton, type); });
    addChild(m_rateButton, kZFeature);
}

void SceneSelectLevel::RateButton(engine::Button* button, TouchType type)
{
    switch (type) {
    case TouchType::BEGAN:
        button->setScale(0.7f);
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        button->setScale(0.8f);
        return;
    case TouchType::ENDED:
        break;
    }
    button->setScale(0.8f);
    if (button->getTag() == 0)
        OpenPopup(OtherButtonLayer::create(OtherButtonLayer::kModeRate, m_statusBar, 0, 0), kZPopup, "rate prompt");
}

void SceneSelectLevel::ShowRatePromptOnce()
{
    // Shows only while the top level of map 1 is exactly 6. The flag is stored before the prompt
    // opens, so a later visit at the same level does not show it again.
    if (TopOpenLevel(1, 1) != kRatePromptLevel || !Store().getBool(kRatePromptKey, true))
        return;
    Store().setBool(kRatePromptKey, false);
    OpenPopup(OtherButtonLayer::create(OtherButtonLayer::kModeRate, m_statusBar, 0, 0), kZPopup, "rate prompt");
}

void SceneSelectLevel::CreateLuckyBox()
{
    // Needs area 0 with its art in place and level 20 reached on map 1; levels of other maps do
    // not count.
    if (m_area != 0 || !m_mapArt || TopOpenLevel(1, 1) < kLuckyBoxLevel)
        return;
    AddStudio(m_mapArt, kLuckyBoxStudio, 2, {683, 512});
    m_luckyBoxButton = FrameSprite::CreateButton("SelectLevel/OtherButton/MapTouch.png");
    m_luckyBoxButton->setName("LuckyBoxButton");
    m_luckyBoxButton->setPosition(689, 530);
    m_luckyBoxButton->addClickEventListener(
        [this](engine::Ref*) { OpenPopup(MapLuckLayer::create(m_statusBar), kZPopup, "lucky box"); });
    m_mapArt->addChild(m_luckyBoxButton, 3);
}

// Shows a feature when its tutorial is over or when one map has reached its threshold. The shown
// array is filled first and the buttons are built last, because the video button depends on
// another feature's result.
void SceneSelectLevel::CreateFeatureColumn()
{
    engine::SettingsStore::Batch batch(Store());
    bool shown[kFeatureCount] = {};
    for (int f = 0; f < int(std::size(kFeatures)); ++f) {
        if (!IsTeachPending(kFeatures[f].teach)) {
            // A finished tutorial keeps the feature in view whatever the stored levels say, and
            // its banner key is left alone.
            shown[f] = true;
            continue;
        }
        for (int map = 1; map <= kMapCount; ++map) {
            if (TopOpenLevel(map) >= kFeatures[f].threshold) {
                shown[f] = true;
                // The first map to reach the threshold settles it. The banner key is cleared as in
                // OpenEntry, and the remaining maps need no look.
                Store().setBool(kFeatures[f].bannerKey, false);
                break;
            }
        }
    }
    // The video button has no row in kFeatures; it comes and goes with the wardrobe.
    shown[kFeatureWatchTv] = shown[kFeatureWardrobe];
    if (shown[kFeatureTasks])
        HomeTask::create(m_statusBar, true);   // today's task data; not shown
    for (int i = 0; i < kFeatureCount; ++i)
        if (shown[i])
            CreateFeatureButton(i);
}

void SceneSelectLevel::CreateFeatureButton(int index)
{
    const float e = SideColumnX();
    // Two places in the row at the bottom left and two on the right side. At a width of 1280 e is
    // 90, which gives x 90, 220 and twice 1185.
    const engine::Vec2 places[kFeatureCount] = {
        {e, 74}, {e + 130, 74}, {m_visibleSize.width - e - 5, 550}, {m_visibleSize.width - e - 5, 420}};
    engine::Button* button = CreateSideButton(index, places[index]);
    button->setName(engine::StringFormat("FeatureButton%d", index));
    // All the feature buttons share one handler, which reads this tag to choose what to open.
    button->setTag(index);
    button->addTouchEventListener([this, button](engine::Ref*, TouchType type) { FeatureButton(button, type); });
    m_featureButtons[size_t(index)] = button;
    if (index == kFeatureWatchTv) {
        m_watchTvHint = FrameSprite::AddTo(button, "SceneHome/WatchTv/logo_hint.png", 10, {99, 87});
        // Has to follow the creation of the hint, which would otherwise show whatever the count
        // says.
        SetShowHintRed();
    }
}

// The feature column's inset from the screen's edges: 90 in the 1280 layout.
float SceneSelectLevel::SideColumnX() const
{
    // Beyond 1280 half the extra width is added: at 1600 the inset is 90 + 160 = 250.
    return 90 + std::max(0.0f, m_visibleSize.width / 2 - 640);
}

// A button of the side columns: its icon pulses forever.
engine::Button* SceneSelectLevel::CreateSideButton(int icon, const engine::Vec2& at)
{
    engine::Button* button = FrameSprite::CreateButton("SceneHome/ButtonTouch.png");
    button->setScale(m_sideButtonScale);
    button->setPosition(at);
    // The pulse runs on the icon and not on the button, so it does not fight the press scaling in
    // FeatureButton or stop when FlashButtonFade ends the button's actions.
    FrameSprite::AddTo(button, engine::StringFormat("SceneHome/task_%d.png", icon), 2, {55, 56.5f})
        ->runAction(PulseAction(m_sideButtonScale));
    addChild(button, kZFeature);
    return button;
}

void SceneSelectLevel::FeatureButton(engine::Button* button, TouchType type)
{
    switch (type) {
    case TouchType::BEGAN:
        button->setScale(m_sideButtonScale - 0.1f);
        return;
    case TouchType::MOVED:
        return;
    case TouchType::CANCELED:
        button->setScale(m_sideButtonScale);
        return;
    case TouchType::ENDED:
        break;
    }
    // The scale is restored before anything opens, since a release ends the press whether or not a
    // pop-up builds.
    button->setScale(m_sideButtonScale);
    switch (button->getTag()) {
    case kFeatureEarnings:
        OpenPopup(HomeEarnings::create(m_statusBar), kZHomePopup, "earnings");
        break;
    case kFeatureTasks:
        OpenPopup(HomeTask::create(m_statusBar, false), kZHomePopup, "daily tasks");
        break;
    case kFeatureWardrobe:
        McAudio::playEffect(1);
        // The wardrobe leaves the map through a curtain instead of a pop-up, so the map is paused
        // first, as in AreaButton.
        GameControl::PauseNodeFunc(this);
        addChild(ClothLoading::create(1), kZCurtain);
        break;
    case kFeatureWatchTv:
        OpenWatchTv();
        break;
    default:
        break;
    }
}

// Does not go through OpenPopup because the pointer has to be kept for GetWatchTvLayer, and only
// for a pop-up that was built and added.
void SceneSelectLevel::OpenWatchTv()
{
    HomeWatchTv* popup = HomeWatchTv::create(m_statusBar);
    if (!popup) {
        engine::Log("the watch-video pop-up did not build");
        return;
    }
    addChild(popup, kZHomePopup);
    m_watchTvLayer = popup;
}

WatchTvHook* SceneSelectLevel::GetWatchTvLayer()
{
    return m_watchTvLayer;
}

// The comparison lets a pop-up clear only its own entry, so an older one that goes late does not
// drop a newer one.
void SceneSelectLevel::ForgetWatchTvLayer(const HomeWatchTv* popup)
{
    if (m_watchTvLayer == popup)
        m_watchTvLayer = nullptr;
}

void SceneSelectLevel::SetShowHintRed()
{
    // The hint shows while the stored count is below kWatchTvDailyGifts; a missing count reads as
    // 0 and shows it too. Without the video button there is no hint and the call does nothing.
    if (m_watchTvHint)
        m_watchTvHint->setVisible(Store().getInt(kWatchTvCountKey, 0) < kWatchTvDailyGifts);
}

void SceneSelectLevel::CreateBuyLayer()
{
    // Built once with the map and kept hidden, so ShowBuyLayer only has to switch its visibility.
    m_buyShowLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 122));
    m_buyShowLayer->setName("BuyLayer");
    // A touch area of the whole screen: nothing under the overlay takes a tap.
    engine::Widget* shield = engine::Widget::create();
    shield->setContentSize(m_visibleSize);
    shield->setTouchEnabled(true);
    m_buyShowLayer->addChild(shield);
    FrameSprite::AddTo(m_buyShowLayer,
               GameControl::UsesChineseArt() ? "Shop/processing_CN.png" : "Shop/processing_EN.png", 1,
               {m_visibleSize.width / 2, m_visibleSize.height / 2});
    m_buyShowLayer->setVisible(false);
    addChild(m_buyShowLayer, kZOverlay);
}

void SceneSelectLevel::ShowBuyLayer(bool show)
{
    if (m_buyShowLayer)
        m_buyShowLayer->setVisible(show);
}

void SceneSelectLevel::CreateKeyListener()
{
    auto* listener = engine::EventListenerKeyboard::create();
    // The listener goes with this layer, so capturing this is safe.
    listener->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void SceneSelectLevel::onKeyPressed(engine::KeyCode key, engine::Event* /*event*/)
{
    // Only the Back key acts, and the flag keeps a second press from stacking another question on
    // the first.
    if (key != engine::KeyCode::Back || m_exitLayerShown)
        return;
    // The pop-up raises m_exitLayerShown itself.
    OpenPopup(HomeExitLayer::create(), kZOverlay, "exit question");
}

void SceneSelectLevel::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void SceneSelectLevel::CreateTapHereHint()
{
    if (!m_mapArt || m_area != 0 || !IsTeachPending(kTapHereTeach))
        return;
    m_tapHereNode = engine::Node::create();
    m_tapHereNode->setName("TapHere");
    // z 200 puts the hint above the area's art and buttons, whose highest z is 101.
    m_mapArt->addChild(m_tapHereNode, 200);
    AddStudio(m_tapHereNode, kFingerStudio, 2, {350, 500});

    // The number picks the font, the size and the text entry, such as tap_here_to_enter_1. It must
    // be 0, 1 or 2, since it indexes both arrays.
    const int k = GameControl::TextLanguageId();
    constexpr const char* kFonts[] = {"GameFonts/fonts_en.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf"};
    constexpr float kSizes[] = {48, 28, 28};
    const std::string caption =
        GameControl::DictionaryText(kTeachTexts, engine::StringFormat("tap_here_to_enter_%d", k));
    engine::Label* text = engine::Label::createWithTTF(caption, kFonts[k], kSizes[k]);
    text->setName("TapHereText");
    GameControl::SetLablePostColorShadow(text, {470, 420}, engine::Color3B(255, 255, 255),
                                         engine::Color4B(65, 65, 65, 255), 2);
    m_tapHereNode->addChild(text, 1);
}

void SceneSelectLevel::CreatePayBagLayer()
{
    // A second call changes nothing, so the button, its label and its timer are set up once.
    if (m_payBagButton)
        return;
    bool shown = !IsTeachPending(kPayBagTeach);
    // Not entered when the tutorial is over, and left at the first map that has reached level 11;
    // only then is the stored flag cleared.
    for (int map = 1; !shown && map <= kMapCount; ++map) {
        if (TopOpenLevel(map) >= kPayBagLevel) {
            shown = true;
            Store().setBool("Save_PayBag_Teach_Show_Shouchong", false);
        }
    }
    if (!shown)
        return;
    const float e = SideColumnX();
    m_payBagButton = CreateSideButton(kPayBagIcon, {m_visibleSize.width - e - 5, 420});
    m_payBagButton->setName("PayBagButton");
    m_payBagButton->addClickEventListener([this](engine::Ref*) {
        // Read at the tap and not when the button is built, because a tick may change the pack in
        // between. Kind gives 0 when no pack has been stored yet.
        const int mode = m_flashSale.Kind() == 0 ? 0 : 1;
        OpenPopup(HomePayBag::create(m_statusBar, mode), kZHomePopup, "pay bag");
    });
    // Comes after the button exists, because the countdown label is hung on it.
    FlashSaleTimeKind();
}

// The label starts empty and gets its text from ShowSale. With a null parent it goes on this layer
// instead.
engine::Label* SceneSelectLevel::AddCountdownLabel(engine::Node* parent)
{
    engine::Label* label = engine::Label::createWithTTF("", "GameFonts/fonts_en.ttf", 22);
    GameControl::SetLablePostColorShadow(label, {55, 4}, engine::Color3B(255, 255, 255),
                                         engine::Color4B(101, 56, 3, 255), 2);
    (parent ? parent : this)->addChild(label, 3);
    return label;
}

void SceneSelectLevel::ShowSale(int index, const SaleCountdown& sale)
{
    if (m_flashLabels[size_t(index)])
        m_flashLabels[size_t(index)]->setString(sale.Text());
}

// Catches up with the stored time before the first text is shown, so a pack that changed while the
// game was closed is already open for purchase. The scheduled tick then goes on from that value
// once a second.
void SceneSelectLevel::FlashSaleTimeKind()
{
    engine::SettingsStore::Batch batch(Store());
    if (m_flashSale.Resume())
        ReopenDailyPacks();
    if (!m_flashLabels[0])
        m_flashLabels[0] = AddCountdownLabel(m_payBagButton);
    ShowSale(0, m_flashSale);
    schedule([this](float dt) { FlashSaleAutoTime(dt); }, 1.0f, "FlashSale");
}

void SceneSelectLevel::FlashSaleAutoTime(float /*dt*/)
{
    engine::SettingsStore::Batch batch(Store());
    // The tick comes before the text, so when a day ends the label goes from 00:00:01 to 24:00:00
    // and does not show zero.
    if (m_flashSale.Tick())
        ReopenDailyPacks();
    ShowSale(0, m_flashSale);
}

void SceneSelectLevel::CreateTimeFalshSale()
{
    if (m_timedSaleButton)
        return;
    const float e = SideColumnX();
    // The next place in the bottom row, 130 to the right of the second feature button.
    m_timedSaleButton = CreateSideButton(kPayBagIcon, {e + 260, 74});
    m_timedSaleButton->setName("TimedSaleButton");
    m_timedSaleButton->addClickEventListener(
        [this](engine::Ref*) { OpenPopup(HomePayBag::create(m_statusBar, 2), kZHomePopup, "timed pack"); });
    // Resuming the sale may make the pack buyable again, so it has to run before FlashButtonFade
    // reads that flag.
    FlashSaleSceneTime();
    FlashButtonFade();
}

// Stores the start of a fresh timed sale in one batch: the pack can be bought, the stamp is now, a
// full day is left and the id is 1.
void SceneSelectLevel::CreateFlashSaleReset()
{
    engine::SettingsStore::Batch batch(Store());
    Store().setBool(kTimedPackKey, true);
    Store().setInt("Save_Flash_Sale_Scene_Time_Open_Time", GameControl::GetNowTimeStamp());
    Store().setInt("Save_Flash_Sale_Scene_Open_Then_Time", SaleCountdown::kDay);
    Store().setInt("Save_Flash_Sale_Scene_Time_Open_Id", 1);
}

void SceneSelectLevel::FlashSaleSceneTime()
{
    engine::SettingsStore::Batch batch(Store());
    if (m_sceneSale.Resume())
        Store().setBool(kTimedPackKey, true);
    if (!m_flashLabels[1])
        m_flashLabels[1] = AddCountdownLabel(m_timedSaleButton);
    ShowSale(1, m_sceneSale);
    schedule([this](float dt) { FlashSaleSceneAutoTime(dt); }, 1.0f, "TimedSale");
}

void SceneSelectLevel::FlashSaleSceneAutoTime(float /*dt*/)
{
    engine::SettingsStore::Batch batch(Store());
    if (m_sceneSale.Tick()) {
        // A bought pack has its button faded out, so the flag is raised first and the fade then
        // brings the button back for the new day.
        Store().setBool(kTimedPackKey, true);
        FlashButtonFade();
    }
    ShowSale(1, m_sceneSale);
}

void SceneSelectLevel::FlashButtonFade()
{
    if (!m_timedSaleButton)
        return;
    const bool buyable = Store().getBool(kTimedPackKey, true);
    // Ends an earlier fade together with its callback, which would otherwise hide or show the
    // button later from an outdated flag.
    m_timedSaleButton->stopAllActions();
    m_timedSaleButton->setEnabled(buyable);
    // Made visible before the fade-in so that the fade can be seen. When fading out, the callback
    // hides the button only after the opacity has reached 0.
    if (buyable)
        m_timedSaleButton->setVisible(true);
    m_timedSaleButton->runAction(engine::Sequence::create(
        engine::FadeTo::create(0.5f, buyable ? 255 : 0),
        engine::CallFunc::create([this, buyable] { m_timedSaleButton->setVisible(buyable); })));
}

// True when no video day is stored or the stored day is not today. Calendar days are compared and
// not 24 hours, so a video saved at 23:59 no longer counts a minute later, and a clock set back
// also gives true.
bool SceneSelectLevel::AutoTimeVideoCD() const
{
    if (!Store().getBool("Heron_Time_Video_Save_One", false))
        return true;
    const std::tm today = engine::Services::localtime(engine::Services::time());
    return Store().getInt("Heron_Time_Video_Save_Time_Day", 0) != today.tm_mday ||
           Store().getInt("Heron_Time_Video_Save_Time_Mon", 0) != today.tm_mon ||
           Store().getInt("Heron_Time_Video_Save_Time_Year", 0) != today.tm_year;
}

// Stores the raw fields of the local date, with the month from 0 and the year from 1900.
// AutoTimeVideoCD compares the same raw fields, so a change of form has to be made in both.
void SceneSelectLevel::SaveTimeVideoCD()
{
    const std::tm today = engine::Services::localtime(engine::Services::time());
    engine::SettingsStore::Batch batch(Store());
    Store().setBool("Heron_Time_Video_Save_One", true);
    Store().setInt("Heron_Time_Video_Save_Time_Day", today.tm_mday);
    Store().setInt("Heron_Time_Video_Save_Time_Mon", today.tm_mon);
    Store().setInt("Heron_Time_Video_Save_Time_Year", today.tm_year);
}

// Does nothing while there is no status node to switch.
void SceneSelectLevel::UpdateBoxStatus(bool shown)
{
    if (m_boxStatus)
        m_boxStatus->setVisible(shown);
}

// Index 0 is the label of the daily sale and 1 that of the timed sale, as in ShowSale; other
// values give null.
engine::Label* SceneSelectLevel::GetFlashSaleLabel(int index) const
{
    return index >= 0 && index < 2 ? m_flashLabels[size_t(index)] : nullptr;
}

// Takes the result of a create call as it comes. A null is logged under the given name and nothing
// is added, so a pop-up that fails to build leaves the map as it was.
void SceneSelectLevel::OpenPopup(engine::Node* popup, int z, const char* what)
{
    if (!popup) {
        engine::Log("the %s did not build", what);
        return;
    }
    addChild(popup, z);
}

// Like the getters below, gives null for an index out of range instead of reading past the array.
engine::Button* SceneSelectLevel::GetMapButton(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_mapButtons[size_t(slot)] : nullptr;
}

engine::Sprite* SceneSelectLevel::GetLevelSprite(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_levelSprites[size_t(slot)] : nullptr;
}

engine::Sprite* SceneSelectLevel::GetNameSprite(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_nameSprites[size_t(slot)] : nullptr;
}

engine::Button* SceneSelectLevel::GetFeatureButton(int index) const
{
    return index >= 0 && index < kFeatureCount ? m_featureButtons[size_t(index)] : nullptr;
}
