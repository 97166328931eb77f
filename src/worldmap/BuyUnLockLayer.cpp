/*
 * Shows the window that sells a locked map and carries out the purchase. init reads the three
 * requirements from the CSV file and then builds the window that prints them. A tap on the buy
 * button goes through BuyButton to IfUnlockCondition, which either shows a hint or lets Buy pay,
 * open the map and close the window. Balances are read from the settings store when tested, but
 * spent through the status bar.
 */
#include "worldmap/BuyUnLockLayer.h"

#include <string>

#include "common/ButtonPress.h"
#include "common/FrameSprite.h"
#include "common/GameControl.h"
#include "common/McAnimation.h"
#include "common/McAudio.h"
#include "data/CSVFile.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

constexpr const char* kFolder = "SelectLevel/UnLockLayer/";
constexpr int kShortSound = 6;
constexpr int kBuySound = 5;
constexpr float kCaptionY = 32;
constexpr float kCaptionPressedY = 31;
// The caption's font by language; English and German use the titling font.
constexpr const char* kCaptionFonts[DataGame::kLanguageCount] = {
    "GameFonts/fonts_en_t.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
    "GameFonts/fonts_jp.ttf",   "GameFonts/fonts_ko.ttf", "GameFonts/fonts_en_t.ttf",
};
// The shortage hint of each requirement, in the order they are tested.
constexpr int kHints[BuyUnLockLayer::kNeedCount] = {HomeStatusBar::kNeedLevel, HomeStatusBar::kNeedDiamond,
                                                    HomeStatusBar::kNeedMoney};

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

std::string Picture(const char* name)
{
    return std::string(kFolder) + name;
}

} // namespace

BuyUnLockLayer* BuyUnLockLayer::create(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot)
{
    auto* layer = new BuyUnLockLayer();
    // A layer whose init failed was never handed to autorelease, so it is deleted here.
    if (!layer->init(homeScene, statusBar, slot)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BuyUnLockLayer::init(SceneSelectLevel* homeScene, HomeStatusBar* statusBar, int slot)
{
    if (!TouchParentLayer::init())
        return false;
    // The status bar is required because both the shortage hint and the payment go through it. The
    // home scene may be null: Buy tests it before redrawing the map.
    if (!statusBar) {
        engine::Log("map unlock without a status bar");
        return false;
    }
    m_slot = slot;
    m_statusBar = statusBar;
    m_homeScene = homeScene;
    // Must come before CreateWindow, which prints m_needs into the labels.
    ReadNeeds();
    CreateWindow();
    TouchDispatcher(true);
    return true;
}

int BuyUnLockLayer::GetNeed(int which) const
{
    return which >= 0 && which < kNeedCount ? m_needs[size_t(which)] : 0;
}

void BuyUnLockLayer::ReadNeeds()
{
    // Row 0 is skipped and column 0 is not read: slot 0 takes columns 1 to 3 of row 1 as hero
    // level, diamonds and coins, and slot 4 takes them from row 5.
    CSVFile csv;
    csv.openFile(kDataFile);
    const int row = m_slot + 1;
    // A missing row leaves the map free, as a missing cell leaves that requirement at 0.
    if (row < 1 || row >= csv.getRows())
        engine::Log("%s has no row for map %d: it unlocks for nothing", kDataFile, m_slot + 1);
    for (int i = 0; i < kNeedCount; ++i)
        m_needs[size_t(i)] = csv.getInt(row, 1 + i);
}

void BuyUnLockLayer::CreateWindow()
{
    CreateShadowLayer(this);
    m_window = FrameSprite::AddTo(this, Picture("unlock_bg_need.png"), 1,
                          engine::Vec2(m_visibleSize.width / 2, m_visibleSize.height / 2));
    m_window->setName("UnlockWindow");
    McAnimation::CreateOpenWin(m_window, true);
    FrameSprite::AddTo(m_window, engine::StringFormat("SceneHome/Earnings/logo_%d.png", m_slot), 2, {158, 194});

    const int language = GameControl::CurrentLanguageId();
    for (int i = 0; i < kNeedCount; ++i) {
        // The rows go down by 54: hero level at 250, diamonds at 196, coins at 142.
        const float y = 250.0f - 54.0f * float(i);
        // The hero level icon has a picture of its own for languages 1 and 2; the other two icons
        // are shared by all languages.
        const std::string icon = i == 0 && (language == 1 || language == 2)
                                     ? Picture("price_0_cn.png")
                                     : Picture(engine::StringFormat("price_%d.png", i).c_str());
        FrameSprite::AddTo(m_window, icon, 10, {320, y + 5});
        engine::Sprite* plate = FrameSprite::AddTo(m_window, Picture("price_bg.png"), 8, {386, y});
        engine::Label* need = engine::Label::createWithTTF(std::to_string(m_needs[size_t(i)]), "GameFonts/fonts_ct.ttf", 30);
        need->setName(engine::StringFormat("Need%d", i));
        need->setPosition(78, 22);
        plate->addChild(need);
    }

    m_buyButton = FrameSprite::CreateButton(Picture("button_Buy_0.png"), Picture("button_Buy_1.png"),
                                            Picture("button_Buy_0.png"));
    m_buyButton->setName("BuyButton");
    m_buyButton->setPosition(266, 65);
    // A touch listener and not a click listener, because the caption has to move with the press as
    // well as the purchase start at its end.
    m_buyButton->addTouchEventListener([this](engine::Ref*, TouchType type) { BuyButton(type); });
    m_window->addChild(m_buyButton, 2);
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    const auto it = texts.find(engine::StringFormat("Lang_%d_UnLock_Text", language));
    // A missing text gives an empty caption; the button still works.
    m_buyLabel = engine::Label::createWithTTF(it == texts.end() ? std::string() : it->second,
                                              kCaptionFonts[language], 32);
    m_buyLabel->setName("BuyCaption");
    GameControl::SetLablePostColorShadow(m_buyLabel, {93, kCaptionY}, engine::Color3B(255, 254, 195),
                                         engine::Color4B(229, 97, 7, 255), engine::Size(-1, 2));
    m_buyButton->addChild(m_buyLabel, 2);

    m_closeButton = FrameSprite::CreateButton(Picture("button_clear.png"));
    m_closeButton->setName("CloseButton");
    m_closeButton->setPosition(495, 324);
    m_closeButton->addClickEventListener([this](engine::Ref*) { Close(); });
    m_window->addChild(m_closeButton, 10);
}

void BuyUnLockLayer::BuyButton(TouchType type)
{
    // The caption is a separate label on the button, so it is moved down from 32 to 31 by hand
    // while the button is pressed.
    const auto sink = [this](bool pressed) { m_buyLabel->setPositionY(pressed ? kCaptionPressedY : kCaptionY); };
    if (!ButtonPress::Follow(m_buyButton, type, sink))
        return;
    if (!IfUnlockCondition()) {
        McAudio::playEffect(kShortSound);
        return;
    }
    Buy();
}

bool BuyUnLockLayer::IfUnlockCondition()
{
    // The order must match kHints and m_needs, since one index serves all three. With needs of 5,
    // 10 and 500 and holdings of 4, 0 and 900, the loop stops at the level hint and the missing
    // diamonds are not mentioned.
    const int have[kNeedCount] = {HomeStatusBar::SavedHeroLevel(), Store().getInt(HomeStatusBar::kDiamondKey, 0),
                                  Store().getInt(HomeStatusBar::kCoinKey, 0)};
    for (int i = 0; i < kNeedCount; ++i) {
        if (have[i] < m_needs[size_t(i)]) {
            m_statusBar->ShowNeedMoreCoinOrDiamond(kHints[i]);
            return false;
        }
    }
    return true;
}

// Spends without testing the balances, so IfUnlockCondition must have returned true just before.
// The hero level is a condition and is not spent.
void BuyUnLockLayer::ConsumptionPrice()
{
    m_statusBar->UpdataGameDiamond(-m_needs[kNeedDiamonds]);
    m_statusBar->UpdataGameMoney(-m_needs[kNeedCoins]);
}

void BuyUnLockLayer::Buy()
{
    McAudio::playEffect(kBuySound);
    // Once: a second tap during the closing must not pay again.
    m_buyButton->setEnabled(false);
    {
        engine::SettingsStore::Batch batch;
        ConsumptionPrice();
        // Level 1 as the top level is what marks the map as open. Slot 2 writes it for map 3. It
        // is written before the tasks are created, so that they can count the new map.
        GameControl::SetIntDataInfoValue(SceneSelectLevel::kTopLevelKey, 1, m_slot + 1);
        // One more open map gets today's tasks.
        HomeTask::create(m_statusBar, true);
    }
    // The redraw comes after the batch has closed, when payment and opened level are both written.
    if (m_homeScene)
        m_homeScene->ChangeLevelLogo(m_slot, false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}

void BuyUnLockLayer::Close()
{
    // Keeps a second tap from starting the closing animation again while the window is on its way
    // out.
    m_closeButton->setEnabled(false);
    McAnimation::CreateExitWin(m_window, this, true);
    DeleteShadowLayer();
}
