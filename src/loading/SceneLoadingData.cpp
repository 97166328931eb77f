/*
 * Carries a start of the game through a chain of stages on one layer, each stage queuing the next
 * as a delayed action: logo, cartoon, progress bar, start button, home map. A saved flag decides
 * whether the cartoon is played or skipped. Every sheet completion ends in one counter, which
 * drives the bar and, once it reaches the total, brings up the start button. The button only asks
 * for a login; the scene is left when GoBeginGameScene is called from outside with the result. The
 * XOR helpers at the end take no part in this chain.
 */
#include "loading/SceneLoadingData.h"

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "common/GameComData.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionProgress.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "loading/SpriteSheet.h"
#include "platform/AdAndAnalysis.h"
#include "worldmap/SceneSelectLevel.h"

using engine::Vec2;

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Pairs a device language with the id kept under Game_Language_String. Both Chinese variants share
// id 2.
struct DeviceLanguage { engine::Language device; int id; };
// Every other device language plays in English (0).
constexpr DeviceLanguage kDeviceLanguages[] = {
    {engine::Language::Chinese, 2},
    {engine::Language::TraditionalChinese, 2},
    {engine::Language::Japanese, 3},
    {engine::Language::Korean, 4},
    {engine::Language::German, 5},
};

int LanguageIdFor(engine::Language device)
{
    for (const DeviceLanguage& l : kDeviceLanguages)
        if (l.device == device)
            return l.id;
    return 0;
}

// The device table yields 2 for Chinese and never 1, so 1 can only come from a value stored
// elsewhere.
bool IsChinese(int languageId)
{
    return languageId == 1 || languageId == 2;
}

// In the bar's own coordinates, because the head is a child of the bar.
constexpr float kBarHeadY = 32;
constexpr float kBarHeadStep = 11.6f;   // the bar is 1160 wide: 1 % is 11.6
// Seconds. The float literal matters: 5 / 12 in integers would be 0.
constexpr float kBarOutTime = 5.0f / 12;
constexpr float kPulseTime = 2.0f;
// Tags inside the background file: node 105 holds the logo sprite, tag 16.
constexpr int kBackgroundLogoHolder = 105;
constexpr int kBackgroundLogo = 16;

} // namespace

// When the layer cannot be created the caller still gets a scene, only an empty one.
engine::Scene* SceneLoadingData::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (SceneLoadingData* layer = SceneLoadingData::create())
        scene->addChild(layer);
    return scene;
}

SceneLoadingData* SceneLoadingData::create()
{
    auto* layer = new SceneLoadingData();
    // A failed init is deleted here by hand, as the layer has not yet been handed to the
    // autorelease pool. The destructor then also takes back the global pointer, if init got as far
    // as setting it.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The comparison matters when a newer layer has registered itself before this one dies: its
// pointer must not be wiped. A layer that never entered a scene gets no onExit, so the destructor
// has to clear as well.
SceneLoadingData::~SceneLoadingData()
{
    if (GAME_SCENE_LOADING_THIS == this)
        GAME_SCENE_LOADING_THIS = nullptr;
}

bool SceneLoadingData::init()
{
    if (!ShadowLayer::init())
        return false;
    GAME_SCENE_LOADING_THIS = this;
    SpriteSheet::InstallDecodeHook();
    // Runs straight on into AuditSucceed, so when init returns the logo is already in the tree and
    // the first delayed step is queued.
    InitDataFunc();
    return true;
}

void SceneLoadingData::onExit()
{
    if (GAME_SCENE_LOADING_THIS == this)
        GAME_SCENE_LOADING_THIS = nullptr;
    ShadowLayer::onExit();
}

// The action belongs to this layer, so a step may capture this without testing m_life. Calling
// stopAllActions on the layer would drop the pending stage and break the chain.
void SceneLoadingData::After(float delay, std::function<void()> step)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

int SceneLoadingData::CurrentLanguage()
{
    return Store().getInt("Game_Language_String", 0);
}

void SceneLoadingData::InitDataFunc()
{
    // Stays open until the function returns and so spans the writes made inside AuditSucceed, but
    // not the steps AuditSucceed queues for later.
    engine::SettingsStore::Batch batch(Store());
    Store().setBool("Heron_Play_Level_Video_Time", true);
    // The device is asked once: a language picked in the settings later stays.
    if (!Store().getBool("Language_Save", false)) {
        Store().setBool("Language_Save", true);
        // A German device stores 5, a French one finds no row and stores 0.
        Store().setInt("Game_Language_String", LanguageIdFor(engine::Services::deviceLanguage()));
    }
    AuditSucceed();
}

void SceneLoadingData::AuditSucceed()
{
    GameApplication::enableBGM = true;
    GameApplication::enableSoundEffectt = true;
    McAudio::ApplySavedVolumes();

    // The count for this run starts again at 0, while the count for the day is read back.
    GameComData[kComAdClicksRun] = 0;
    GameComData[kComAdClicksDay] = GameControl::GetIntDataInfoValue("Ads_Insert_Day_Num", 0);

    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    m_logoNode = engine::Node::create();
    m_logoNode->setName(kLogoNodeName);
    addChild(m_logoNode);
    engine::Sprite* logo = engine::Sprite::create("SceneLoading/logo.png");
    logo->setPosition(w / 2, h / 2 + 30);
    logo->setOpacity(100);
    logo->runAction(engine::FadeTo::create(0.5f, 255));
    m_logoNode->addChild(logo, 2);
    engine::Sprite* glow = engine::Sprite::create("SceneLoading/logo_bg.png");
    glow->setPosition(w / 2, h / 2 + 30);
    glow->setScale(6);
    glow->setOpacity(200);
    // z 0 keeps the glow behind the logo at z 2, although it is added later.
    m_logoNode->addChild(glow, 0);

    SceneShadowInit();
    // The curtain and the step below share kLogoTime. With a shorter delay for the step the logo
    // would vanish in plain view.
    SceneReplaceTime(kLogoTime);
    // Swapped under full black.
    After(kLogoTime, [this] { PlayHomeScene(); });
}

// Removes the logo, then branches on the cartoon flag. A missing key reads as true, so a fresh
// install sees the cartoon; EndCartoon stores false.
void SceneLoadingData::PlayHomeScene()
{
    if (m_logoNode) {
        m_logoNode->removeFromParent();
        m_logoNode = nullptr;
    }
    if (Store().getBool(kCartoonKey, true))
        InitGameCG();
    else
        GoToLoadingFunc();
}

void SceneLoadingData::InitGameCG()
{
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    // Chooses both the skip picture and which of the two cartoon texts is hidden further down.
    const bool chinese = IsChinese(CurrentLanguage());
    m_cartoonNode = engine::Node::create();
    m_cartoonNode->setName(kCartoonNodeName);
    addChild(m_cartoonNode);
    m_cartoonEnded = false;

    m_skipButton = engine::Button::create(chinese ? "SceneLoading/skip_cn.png" : "SceneLoading/skip_en.png");
    m_skipButton->setName(kSkipButtonName);
    // 120 inside the right edge of the central 1280 on wide screens.
    const float x = w <= 1280 ? w - 120 : (w + 1280) / 2 - 120;
    // At width 1600 the central 1280 ends at 1440, so x is 1320; at width 1136 it is simply 1016.
    m_skipButton->setPosition(x, 50);
    m_skipButton->addClickEventListener([this](engine::Ref* sender) { SkipButtonFunc(sender); });
    // One pulse takes four seconds, two up to 1.1 and two back. It runs until the button goes with
    // the cartoon node.
    m_skipButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseTime, 1.1f), engine::ScaleTo::create(kPulseTime, 1.0f))));
    m_cartoonNode->addChild(m_skipButton, 2);

    engine::AudioEngine::playBackgroundMusic(kCartoonMusic, false);
    engine::Node* cartoon = GameControl::ReturnStudioNode(kCartoonFile, Vec2(w / 2, h / 2));
    m_cartoonNode->addChild(cartoon);
    GameControl::StudioNodePlay(kCartoonFile, cartoon, false);
    // Hides the text of the language not in use. A cartoon without that tag is played unchanged.
    if (engine::Node* text = cartoon->getChildByTag(chinese ? kCartoonTagEnglish : kCartoonTagChinese))
        text->setVisible(false);

    // Skipping does not cancel this timer. After a skip at 5 s it still fires at 32.5 s, and
    // m_cartoonEnded turns it away.
    After(kCartoonTime, [this] { EndCartoon(); });
    // Hung on the parent where there is one, so the black screen does not depend on the cartoon
    // node, which is removed later.
    engine::Node* scene = getParent() ? getParent() : this;
    GameControl::CreateBlackScreen(scene);
}

// Disabled first, since the button stays in the tree for the whole closing curtain.
void SceneLoadingData::SkipButtonFunc(engine::Ref* /*sender*/)
{
    if (m_skipButton)
        m_skipButton->setEnabled(false);
    EndCartoon();
}

void SceneLoadingData::EndCartoon()
{
    // The skip button and the timer both end here; only the first counts.
    if (m_cartoonEnded)
        return;
    m_cartoonEnded = true;
    // Written when the cartoon ends, not when it starts: a game closed halfway through plays it
    // again next time.
    Store().setBool(kCartoonKey, false);
    GoCgToLoadingFunc();
}

// Keeps the cartoon in the tree until its curtain time is over, then removes it and starts the
// loading stage in the same step.
void SceneLoadingData::GoCgToLoadingFunc()
{
    SceneReplaceTime(kCartoonCurtain);
    After(kCartoonCurtain, [this] {
        if (m_cartoonNode) {
            m_cartoonNode->removeFromParent();
            m_cartoonNode = nullptr;
            // The button was a child of the cartoon node and has gone with it, so its pointer must
            // not outlive this point.
            m_skipButton = nullptr;
        }
        GoToLoadingFunc();
    });
}

void SceneLoadingData::StampVideoWait()
{
    GameControl::TimeGetNowTimeDiffTimeSec(AdAndAnalysis::kVideoWaitKey);
}

// Builds the bar and background, fills in the first-run defaults and queues the sheet requests.
// The bar must exist before the first completion arrives, because SetProBarFloat returns early
// without it and that step would not be drawn.
void SceneLoadingData::GoToLoadingFunc()
{
    const float w = m_visibleSize.width;
    // The stamp and the first-run defaults reach the disk together.
    engine::SettingsStore::Batch batch(Store());
    StampVideoWait();
    McAudio::playBGM(McAudio::kMusicHome);

    m_progressBar = engine::ProgressTimer::create(engine::Sprite::create("SceneLoading/loading_bar.png"));
    m_progressBar->setName(kProgressBarName);
    m_progressBar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1 along x and 0 along y makes the bar grow from its left
    // end only.
    m_progressBar->setMidpoint(Vec2(0, 0));
    m_progressBar->setBarChangeRate(Vec2(1, 0));
    m_progressBar->setPosition(w / 2, 50);
    m_progressBar->setPercentage(0);
    addChild(m_progressBar, 3);
    m_barHead = engine::Sprite::create("SceneLoading/loading_head.png");
    m_barHead->setPosition(0, kBarHeadY);
    m_progressBar->addChild(m_barHead, 2);

    // Centres artwork 1280 wide: at width 1600 it starts at x 160.
    engine::Node* background = GameControl::ReturnStudioNode(kBackgroundFile, Vec2(w / 2 - 640, 0));
    background->setName(kBackgroundName);
    addChild(background, 0);
    GameControl::StudioNodePlay(kBackgroundFile, background, true);
    if (IsChinese(CurrentLanguage())) {
        engine::Node* holder = background->getChildByTag(kBackgroundLogoHolder);
        // A missing holder and a child of another type both end as null here, so one test below
        // covers both.
        auto* logo = dynamic_cast<engine::Sprite*>(holder ? holder->getChildByTag(kBackgroundLogo) : nullptr);
        if (logo)
            logo->setTexture("SceneLoading/HomeRes/logo_cn.png");
        else
            engine::Log("%s has no logo sprite %d/%d", kBackgroundFile, kBackgroundLogoHolder, kBackgroundLogo);
    }

    CreateGameData();
    m_effectsPreloaded = false;
    // The empty bar stands for two seconds before the first sheet is requested.
    After(kIdleBarTime, [this] { AddLoadingMapFunc(); });
}

// Two blocks, each behind its own flag and each run once per store. A store that has the first
// flag but lacks the second still receives the second block without having its money or level
// reset.
void SceneLoadingData::CreateGameData()
{
    engine::SettingsStore& store = Store();
    engine::SettingsStore::Batch batch(store);
    if (!store.getBool("Kitchen_Save_One", false)) {
        store.setBool("Kitchen_Save_One", true);
        store.setInt("Data_Play_Level", 1);
        store.setInt("Game_Money_Save_Num", 900);
        store.setInt("Game_Gem_Save_Num", 0);
        store.setInt("Game_Hero_Clear_Num", 0);
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", 1, 1);
        store.setFloat(McAudio::kSoundVolumeKey, McAudio::kDefaultSoundVolume);
        store.setFloat(McAudio::kMusicVolumeKey, McAudio::kDefaultMusicVolume);
    }
    if (!store.getBool("Kitchen_Save_B", false)) {
        store.setBool("Kitchen_Save_B", true);
        const std::tm now = engine::Services::localtime(engine::Services::time());
        for (const char* prefix : {"Watch_Tv_Get_Award_Time_Cd_", "Watch_Tv_Game_Scene_Time_Cd_"}) {
            const std::string p = prefix;
            // Raw tm values: the month counts from 0 and the year from 1900, so March is saved as
            // 2 and the year 2000 as 100. Whoever compares these keys has to use the same raw
            // form. Two prefixes with three parts give six keys.
            store.setInt(p + "Day", now.tm_mday);
            store.setInt(p + "Mon", now.tm_mon);
            store.setInt(p + "Year", now.tm_year);
        }
    }
}

// Fixes the total over three lists, then requests them. The way on to the start button leads only
// through SheetDone, so the count relies on one completion for each listed sheet.
void SceneLoadingData::AddLoadingMapFunc()
{
    const int area = SpriteSheet::SavedArea();
    const SpriteSheet::SheetList& areaList = SpriteSheet::AreaSheetList(area);
    m_loaded = 0;
    // Fixed before the first request, so no completion can see a smaller total.
    m_sheetTotal = int(SpriteSheet::HomeSheetList.size() + SpriteSheet::StartSheetList.size() + areaList.size());

    using Callback = void (SceneLoadingData::*)(engine::Texture2D*);
    // Binds a member callback to a list. m_life goes along so that a completion arriving after
    // this layer is gone can be told apart.
    const auto request = [this](const SpriteSheet::SheetList& list, Callback callback) {
        SpriteSheet::LoadList(list, m_life,
                              [this, callback](engine::Texture2D* texture) { (this->*callback)(texture); });
    };
    request(areaList, area == 0 ? &SceneLoadingData::loadingCallBackPlistMapOne
                                : &SceneLoadingData::loadingCallBackPlistMapTwo);
    request(SpriteSheet::HomeSheetList, &SceneLoadingData::loadingCallBackPlistCom);
    request(SpriteSheet::StartSheetList, &SceneLoadingData::loadingCallBackPlistBegin);
}

// This callback and the three after it ignore the texture and only count, so the order in which
// the lists finish does not matter.
void SceneLoadingData::loadingCallBackPlistMapOne(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SceneLoadingData::loadingCallBackPlistMapTwo(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SceneLoadingData::loadingCallBackPlistCom(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

void SceneLoadingData::loadingCallBackPlistBegin(engine::Texture2D* /*texture*/)
{
    SheetDone();
}

// The bar is moved before the total is tested, so the last sheet also sends it to 100.
// m_buttonShown keeps a further completion from adding a second button.
void SceneLoadingData::SheetDone()
{
    ++m_loaded;
    SetProBarFloat();
    if (!m_buttonShown && GetLoadedCount() >= m_sheetTotal)
        GoGameSceneFunc();
}

void SceneLoadingData::SetProBarFloat()
{
    if (!m_progressBar || m_sheetTotal <= 0)
        return;
    // Completions may come faster than one bar step. The old movement is dropped so that the new
    // one starts from where the bar stands instead of pulling against it.
    m_progressBar->stopAllActions();
    m_barHead->stopAllActions();
    // Converted before dividing, as integers would give 0 until the last sheet. With 3 of 12
    // sheets p is 25 and the head goes to x 290.
    const float p = float(GetLoadedCount()) / float(m_sheetTotal) * 100.0f;
    m_progressBar->runAction(engine::ProgressTo::create(kBarStepTime, p));
    m_barHead->runAction(engine::MoveTo::create(kBarStepTime, Vec2(p * kBarHeadStep, kBarHeadY)));
    // Done once, at the first completion that reaches the mark: with ten sheets that is the
    // eighth.
    if (!m_effectsPreloaded && p >= kPreloadPercent) {
        m_effectsPreloaded = true;
        for (int id = 0; id < McAudio::kEffectCount; ++id)
            engine::AudioEngine::preloadEffect(McAudio::EffectPath(id));
    }
    if (p >= 100.0f && !m_barFinished) {
        m_barFinished = true;
        // Waits one bar step so that the last movement reaches the end before the bar fades out
        // and grows.
        After(kBarStepTime, [this] {
            m_barHead->setVisible(false);
            m_progressBar->runAction(engine::Spawn::create(engine::FadeOut::create(kBarOutTime),
                                                           engine::ScaleTo::create(kBarOutTime, 1.2f)));
        });
    }
}

void SceneLoadingData::GoGameSceneFunc()
{
    m_buttonShown = true;
    // Arms the button; BtnGoGameScene asks for no login while this slot is 0.
    GameComData[kComStartArmed] = 1;
    const char* picture = "SceneHome/SettingLayer/button_true.png";
    engine::Button* button = engine::Button::create(picture, picture, picture);
    button->setName(kStartButtonName);
    button->setPosition(m_visibleSize.width / 2 + 20, 76);
    addChild(button, 5);

    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/PublicInfo.xml");
    const auto found = texts.find("Begin_Game_Info");
    // A missing text leaves the label empty, but the button still appears and works.
    engine::Label* label = engine::Label::createWithTTF(found == texts.end() ? "" : found->second,
                                                        "GameFonts/fonts_cn.ttf", 42);
    label->setPosition(133, 47);
    label->setTextColor(engine::Color4B(255, 252, 219, 255));
    label->enableShadow(engine::Color4B(34, 94, 0, 255), engine::Size(2, -2), 0);
    button->addChild(label, 2);

    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { BtnGoGameScene(sender, type); });
    McAnimation::CreateBtnShowSeq(button, 0.4f, 1.0f);
}

// Colours the button while it is held and asks for the login on release. It never changes the
// scene itself: that waits for GoBeginGameScene.
void SceneLoadingData::BtnGoGameScene(engine::Ref* sender, engine::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button)
        return;
    switch (type) {
    case engine::Widget::TouchEventType::BEGAN:
        GameControl::ButtonChangeColourTextPost(true, button);
        break;
    case engine::Widget::TouchEventType::MOVED:
        // The pressed colour follows the finger: it goes when the finger slides off the button and
        // returns when it slides back.
        GameControl::ButtonChangeColourTextPost(GameControl::IfRectTouch(button, button->getTouchMovePosition()),
                                                button);
        break;
    case engine::Widget::TouchEventType::CANCELED:
        GameControl::ButtonChangeColourTextPost(false, button);
        break;
    case engine::Widget::TouchEventType::ENDED: {
        GameControl::ButtonChangeColourTextPost(false, button);
        GameControl::BtnEndedSetParameter(button, true, true);
        if (GameComData[kComStartArmed] == 0)
            break;
        // The word Null stands for a missing id, so an absent key and a stored Null both take the
        // first-login path.
        const std::string id = Store().getString(AdAndAnalysis::kUserIdKey, "Null");
        if (id == "Null")
            AdAndAnalysis::ChanneLoginGame(kLoginFirst, "Null");
        else
            AdAndAnalysis::ChanneLoginGame(kLoginWithId, id);
        break;
    }
    }
}

void SceneLoadingData::GoBeginGameScene()
{
    // No login is asked before the button shows; a second success finds us leaving.
    if (m_leaving || !m_buttonShown) {
        engine::Log("login success while the start button is not waiting: ignored");
        return;
    }
    // Set before the delay, so a success reported again during that second is refused by the test
    // above.
    m_leaving = true;
    After(kLeaveDelay, [] {
        // Read anew at the moment of leaving. It has to be the area whose sheets AddLoadingMapFunc
        // requested, or the map opens without them loaded.
        const int area = SpriteSheet::SavedArea();
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kLeaveFade, SceneSelectLevel::scene(1, 4, area, 5)));
    });
}

// Works in place, and a second pass with the same key restores the data: 0x5A with key 0x0F
// becomes 0x55, then 0x5A again. Null data or a length of 0 or less changes nothing.
void SceneLoadingData::XorEncrypt(uint8_t key, uint8_t* data, int length)
{
    if (!data || length <= 0)
        return;
    for (int i = 0; i < length; ++i)
        data[i] ^= key;
}

void SceneLoadingData::XorDecrypt(uint8_t key, uint8_t* data, int length)
{
    XorEncrypt(key, data, length);
}

// Reads the whole source before opening the target, so an unreadable source leaves an existing
// target as it was.
void SceneLoadingData::dofile(const std::string& source, const std::string& target)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        engine::Log("cannot read %s", source.c_str());
        return;
    }
    // The extra parentheses around the first iterator are needed: without them this line would
    // declare a function.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log("cannot write %s", target.c_str());
        return;
    }
    XorEncrypt(SpriteSheet::kYpsXorKey, bytes.data(), int(bytes.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The same pass serves both directions, because XOR with a fixed key undoes itself.
void SceneLoadingData::dofile2(const std::string& source, const std::string& target)
{
    dofile(source, target);
}
