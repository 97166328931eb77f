#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "platform/ScreenHooks.h"

namespace engine {
class Button;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}

// The strip across the top of the home map: the hero level with its
// experience bar, the coins and the diamonds. While the home map lives, every
// change of coins, diamonds, clothing fragments and hero experience goes
// through here and is saved in the same call. Pop-ups it opens and its hints
// go to the home map layer it was built for.
class HomeStatusBar : public engine::Layer, public DataReadGame, public HomeStatusHook
{
public:
    static constexpr const char* kCoinKey = "Game_Money_Save_Num";
    static constexpr const char* kDiamondKey = "Game_Gem_Save_Num";
    static constexpr const char* kClothKey = "Game_Clothing_Save_Num";
    static constexpr const char* kHeroLevelKey = "Data_Play_Level";
    static constexpr const char* kHeroExpKey = "Data_Play_Level_EXP";
    static constexpr const char* kNumberFont = "NumBer/Price_Status.png";

    // What a shortage hint names.
    enum { kNeedLevel = 0, kNeedDiamond = 1, kNeedMoney = 2, kNeedTime = 3 };
    // Gift kinds of the video award.
    enum { kGiftCoins = 0, kGiftCloth = 1, kGiftDiamonds = 2 };

    static constexpr int kDiamondSteps = 10;
    static constexpr float kDiamondStep = 0.05f;
    static constexpr float kBarTime = 0.5f;
    static constexpr float kVideoAwardDelay = 1.0f;
    static constexpr int kPopupZ = 200;
    static constexpr int kHintZ = 170;

    static HomeStatusBar* create(engine::Node* home);
    using engine::Layer::init;
    virtual bool init(engine::Node* home);
    void onExit() override;

    void SetLanguageLevelLogo() override;
    bool IfUpGoodsMoney(int price) const;
    // Reads the store: the shown diamonds lag behind while they count.
    bool IfUpGoodsDiamond(int price) const;
    void UpdataGameMoney(int delta);
    void UpdataGameDiamond(int delta) override;
    void UpdataGameCloth(int delta);
    // Every change of the fragments ends here, also where no bar lives (the
    // wardrobe): the saved count moved by delta, saturating; the new count.
    static int AddSavedCloth(int delta);
    // At most one level-up per call, with its reward and pop-up.
    void AddHeroUpLevelEep(int exp);
    // An award of an AwardItem kind (diamonds, experience, coins, fragments)
    // to where that kind is kept; another kind is logged and grants nothing.
    void GrantAward(int kind, int amount);
    void ShowNeedMoreCoinOrDiamond(int kind);
    // A shortage hint of "GameFonts/GameLevelInfo.xml" (keyPattern's "%d" is
    // the language) rising over parent at z 170 from at; parent may be null.
    static void ShowHintText(engine::Node* parent, const char* keyPattern, const engine::Vec2& at);
    // The shop has no entry: the plus buttons and the panels that cannot pay open nothing.
    void GoShopLayer(engine::Ref* sender, int kind);
    // A watched video's gift: its award pop-up opens a second later.
    void VungleSuccMsgHdlrStatus(int kind, int amount);
    // Re-reads coins, diamonds and the hero level without touching the labels.
    void InitData();
    // Shows the coins moved by delta (never below 0) without saving them.
    void ComputeMoney(int delta);

    int GetCoins() const { return m_coins; }
    int GetShownDiamonds() const { return m_diamonds; }
    int GetHeroLevel() const { return m_heroLevel; }
    engine::Sprite* GetBadge() const { return m_badge; }
    engine::Label* GetLevelLabel() const { return m_levelLabel; }
    engine::Label* GetCoinLabel() const { return m_coinLabel; }
    engine::Label* GetDiamondLabel() const { return m_diamondLabel; }
    engine::ProgressTimer* GetExpBar() const { return m_expBar; }
    engine::Button* GetCoinButton() const { return m_coinButton; }
    engine::Button* GetDiamondButton() const { return m_diamondButton; }

    // The bar's percentage for this experience toward a level that needs
    // need: a row that needs nothing is the top level and shows full.
    static float ExpPercent(long long exp, int need);
    // The saved hero level; below 1 (a damaged save) it reads as 1.
    static int SavedHeroLevel();

protected:
    HomeStatusBar() = default;
    ~HomeStatusBar() override;

private:
    void CreateHeroParts();
    engine::Sprite* CreateCurrency(const char* icon, float dx, engine::Label** label, engine::Button** plus,
                                   int shopKind);
    void RollCoinLabel(long long oldTotal, long long delta, long long total);

    engine::Size m_visibleSize;
    engine::Sprite* m_badge = nullptr;
    int m_coins = 0;
    int m_diamonds = 0;
    int m_heroLevel = 1;
    engine::Label* m_levelLabel = nullptr;
    engine::Label* m_coinLabel = nullptr;
    engine::Label* m_diamondLabel = nullptr;
    engine::ProgressTimer* m_expBar = nullptr;
    engine::Button* m_coinButton = nullptr;
    engine::Button* m_diamondButton = nullptr;
    engine::Node* m_home = nullptr;   // the home map layer that owns us
};
