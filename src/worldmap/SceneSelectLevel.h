#pragma once

#include <array>
#include <string>

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "engine/Widget.h"
#include "platform/ScreenHooks.h"
#include "worldmap/SaleCountdown.h"

namespace engine {
class Button;
class Event;
class Label;
class LayerColor;
class Node;
class Scene;
class Sprite;
}

class HomeStatusBar;
class HomeWatchTv;

// The home map: the themed maps as buttons over two areas, the status bar
// across the top, the feature column, the rate, settings and area buttons,
// the lucky box and the back key. Every home pop-up opens from here. A new
// one is built each time the player comes home; at most one lives.
class SceneSelectLevel : public engine::Layer, public DataReadGame, public HomeSceneHook
{
public:
    static constexpr int kNoCurtain = 5;
    static constexpr float kBlackFade = 0.6f;
    static constexpr int kBlackOpacity = 200;
    static constexpr int kSlotCount = 10;
    static constexpr int kSlotsPerArea = 5;
    // Slots 6 to 9 show their map but take no tap.
    static constexpr int kTappableSlots = 6;
    static constexpr int kFeatureCount = 4;
    static constexpr int kWatchTvDailyGifts = 5;

    // Feature buttons by tag.
    enum { kFeatureEarnings = 0, kFeatureTasks = 1, kFeatureWardrobe = 2, kFeatureWatchTv = 3 };
    // Local z on the home map layer.
    enum {
        kZMapArt = 0, kZFeature = 2, kZSettings = 99, kZPopup = 100, kZBanner = 149, kZStatusBar = 150,
        kZHomePopup = 151, kZTopPopup = 200, kZBlack = 998, kZCurtain = 999, kZOverlay = 1000,
    };

    static constexpr const char* kTopLevelKey = "Game_Scene_%d_Level";
    static constexpr const char* kTeachKey = "Save_Teach_Data_%d";
    static constexpr const char* kWaveKey = "Game_Scene_Select_Text_Wave";
    static constexpr const char* kSigninOnceKey = "SigninOneSet";
    static constexpr const char* kRatePromptKey = "Save_GoodGame_Show";
    static constexpr const char* kWatchTvCountKey = "Watch_Tv_Get_Award_Time_Cd_Id";
    static constexpr int kTapHereTeach = 29;

    // map 1 to 7; entryKind: what opens first; area 0 (maps 1 to 5) or 1; loadKind: the opening curtain.
    static engine::Scene* scene(int map, int entryKind, int area, int loadKind);
    static SceneSelectLevel* create(int map, int entryKind, int area, int loadKind);
    using engine::Layer::init;
    virtual bool init(int map, int entryKind, int area, int loadKind);
    void onExit() override;

    // The live home map, null while none is on screen.
    static SceneSelectLevel* Current();
    // A map's top open level ("Game_Scene_%d_Level", the given default).
    static int TopOpenLevel(int map, int defaultLevel = 0);

    void ShowBuyLayer(bool show) override;
    // The watch-video pop-up while it is on screen; null once it has left by any way.
    WatchTvHook* GetWatchTvLayer() override;
    // The pop-up leaves the tree (closed, or with the scene): the handle goes.
    void ForgetWatchTvLayer(const HomeWatchTv* popup);

    // Redraws a map slot as open or locked; bounce plays the release bounce.
    void ChangeLevelLogo(int slot, bool bounce);
    // Reloads the shown area's name pictures for the current language.
    void SetLevelNameSprite();
    // The watch-video red dot shows while fewer than five gifts were taken today.
    void SetShowHintRed();
    // The exit pop-up sets it when it opens and clears it when it answers no.
    void SetExitLayerShown(bool shown) { m_exitLayerShown = shown; }
    bool IsExitLayerShown() const { return m_exitLayerShown; }

    void onKeyPressed(engine::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Whether the map of a slot (0 to 9) is open.
    bool GetSceneUnlock(int slot) const;
    // Whether the best stars of a map's 40 levels add up to 90 or more.
    bool CountScneStarNum(int map) const;

    // The opening curtain of loadKind and, for every kind but 5, the black
    // layer that fades away.
    void LoadingSceneActID(int loadKind);

    // The flash sales: built here, but no screen builds them, so the pay bag
    // opens only through entry kind 8. A pay-bag button with a daily sale of
    // three packs in turn, and a button of a timed diamond pack.
    void CreatePayBagLayer();
    void FlashSaleTimeKind();
    void FlashSaleAutoTime(float dt);
    void CreateTimeFalshSale();
    void CreateFlashSaleReset();
    void FlashSaleSceneTime();
    void FlashSaleSceneAutoTime(float dt);
    // The timed pack's button fades in while its pack can be bought, out once it is bought.
    void FlashButtonFade();
    // A daily stamp: true while today differs from the stamped day (or none was set).
    bool AutoTimeVideoCD() const;
    void SaveTimeVideoCD();
    // Shows or hides the box status mark; nothing sets the mark.
    void UpdateBoxStatus(bool shown);

    engine::Button* GetPayBagButton() const { return m_payBagButton; }
    engine::Button* GetTimedSaleButton() const { return m_timedSaleButton; }
    engine::Label* GetFlashSaleLabel(int index) const;

    int GetMap() const { return m_map; }
    int GetEntryKind() const { return m_entryKind; }
    int GetArea() const { return m_area; }
    int GetLoadKind() const { return m_loadKind; }
    HomeStatusBar* GetStatusBar() const { return m_statusBar; }
    engine::Sprite* GetMapArt() const { return m_mapArt; }
    engine::Button* GetMapButton(int slot) const;
    engine::Sprite* GetLevelSprite(int slot) const;
    engine::Sprite* GetNameSprite(int slot) const;
    engine::Button* GetFeatureButton(int index) const;
    engine::Button* GetRateButton() const { return m_rateButton; }
    engine::Button* GetSettingsButton() const { return m_settingsButton; }
    engine::Button* GetAreaButton() const { return m_areaButton; }
    engine::Button* GetLuckyBoxButton() const { return m_luckyBoxButton; }
    engine::LayerColor* GetBuyLayer() const { return m_buyShowLayer; }
    engine::Node* GetTapHereNode() const { return m_tapHereNode; }
    engine::Sprite* GetWatchTvHint() const { return m_watchTvHint; }

protected:
    SceneSelectLevel() = default;
    ~SceneSelectLevel() override;

private:
    using TouchType = engine::Widget::TouchEventType;

    const char* AreaFolder() const;
    float SideColumnX() const;
    engine::Button* CreateSideButton(int icon, const engine::Vec2& at);
    engine::Label* AddCountdownLabel(engine::Node* parent);
    void ShowSale(int index, const SaleCountdown& sale);
    void CreateAreaPictures(bool entrance);
    void CreateMapButtons();
    void CreateAreaButton();
    void CreateSettingsButton();
    void OpenEntry(int entryKind);
    void CreateRateButton();
    void ShowRatePromptOnce();
    void CreateLuckyBox();
    void CreateFeatureColumn();
    void CreateFeatureButton(int index);
    void CreateBuyLayer();
    void CreateKeyListener();
    void CreateTapHereHint();

    void SceneLevelButton(int slot, TouchType type);
    void AreaButton(TouchType type);
    void RateButton(engine::Button* button, TouchType type);
    void FeatureButton(engine::Button* button, TouchType type);
    void OpenWatchTv();
    // Adds a pop-up to this layer; a null one (it failed to build) is logged.
    void OpenPopup(engine::Node* popup, int z, const char* what);

    float m_sideButtonScale = 1.0f;
    engine::Size m_visibleSize;
    engine::Sprite* m_mapArt = nullptr;
    HomeStatusBar* m_statusBar = nullptr;
    int m_area = 0;
    engine::Button* m_rateButton = nullptr;
    std::array<engine::Button*, kFeatureCount> m_featureButtons{};
    std::array<engine::Button*, kSlotCount> m_mapButtons{};
    std::array<engine::Sprite*, kSlotCount> m_levelSprites{};
    std::array<engine::Sprite*, kSlotCount> m_nameSprites{};
    engine::LayerColor* m_buyShowLayer = nullptr;
    bool m_exitLayerShown = false;
    engine::Node* m_tapHereNode = nullptr;
    // Weak: the pop-up clears it whenever it leaves the tree, before it can be freed.
    HomeWatchTv* m_watchTvLayer = nullptr;
    engine::Sprite* m_watchTvHint = nullptr;
    engine::Button* m_settingsButton = nullptr;
    engine::Button* m_areaButton = nullptr;
    engine::Button* m_luckyBoxButton = nullptr;
    engine::Button* m_payBagButton = nullptr;
    engine::Button* m_timedSaleButton = nullptr;
    std::array<engine::Label*, 2> m_flashLabels{};   // the daily sale, the timed pack
    SaleCountdown m_flashSale{{"Save_Flash_Sale_Kind_Open_Time", "Save_Flash_Sale_Kind_Open_Then_Time",
                               "Save_Flash_Sale_Kind_Open_Id"}};
    SaleCountdown m_sceneSale{{"Save_Flash_Sale_Scene_Time_Open_Time", "Save_Flash_Sale_Scene_Open_Then_Time",
                               "Save_Flash_Sale_Scene_Time_Open_Id"}};
    engine::Node* m_boxStatus = nullptr;

    int m_map = 1;
    int m_entryKind = 4;
    int m_loadKind = kNoCurtain;
};
