#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ShadowLayer.h"
#include "data/DataReadGame.h"
#include "engine/Widget.h"
#include "platform/ScreenHooks.h"

namespace engine {
class Button;
class Node;
class ProgressTimer;
class Ref;
class Scene;
class Sprite;
class Texture2D;
}

// The first scene of every start: logo, the intro cartoon until it has been
// seen once, the first-run defaults, the home map's sheets behind a progress
// bar, then the start button whose login leads to the home map.
class SceneLoadingData : public ShadowLayer, public DataReadGame, public LoadingSceneHook
{
public:
    static constexpr float kLogoTime = 2.0f;
    static constexpr float kCartoonTime = 32.5f;
    static constexpr float kCartoonCurtain = 1.0f;
    static constexpr float kIdleBarTime = 2.0f;
    static constexpr float kBarStepTime = 0.5f;
    static constexpr float kPreloadPercent = 80.0f;
    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kLeaveFade = 1.0f;
    static constexpr int kCartoonTagEnglish = 109;
    static constexpr int kCartoonTagChinese = 110;

    // Names of the stage nodes, for whoever inspects the tree.
    static constexpr const char* kLogoNodeName = "LogoNode";
    static constexpr const char* kCartoonNodeName = "CartoonNode";
    static constexpr const char* kSkipButtonName = "SkipButton";
    static constexpr const char* kStartButtonName = "StartButton";
    static constexpr const char* kProgressBarName = "LoadingBar";
    static constexpr const char* kBackgroundName = "LoadingBackground";
    static constexpr const char* kCartoonFile = "GameAct/GameBeginCgNode.csb";
    static constexpr const char* kBackgroundFile = "SceneLoading/HomeScene.csb";
    static constexpr const char* kCartoonMusic = "sfx/BGM/Bgm_CG.mp3";
    static constexpr const char* kCartoonKey = "Save_Game_Begin_Cg";

    static engine::Scene* scene();
    static SceneLoadingData* create();
    using ShadowLayer::init;
    bool init() override;
    void onExit() override;

    void InitDataFunc();
    void AuditSucceed();
    void InitGameCG();
    void SkipButtonFunc(engine::Ref* sender);
    void GoCgToLoadingFunc();
    void GoToLoadingFunc();
    // The loading stage of every start stamps the video cool-down; a start
    // straight into a level stamps it the same way.
    static void StampVideoWait();
    void CreateGameData();
    void AddLoadingMapFunc();

    void loadingCallBackPlistMapOne(engine::Texture2D* texture);
    void loadingCallBackPlistMapTwo(engine::Texture2D* texture);
    void loadingCallBackPlistCom(engine::Texture2D* texture);
    void loadingCallBackPlistBegin(engine::Texture2D* texture);

    void SetProBarFloat();
    void GoGameSceneFunc();
    void BtnGoGameScene(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The login succeeded. Runs the way to the home map once, however often
    // the host reports success.
    void GoBeginGameScene() override;
    void PlayHomeScene();

    // Unused by the game; kept for the tools that scramble files by hand.
    static void XorEncrypt(uint8_t key, uint8_t* data, int length);
    static void XorDecrypt(uint8_t key, uint8_t* data, int length);
    static void dofile(const std::string& source, const std::string& target);
    static void dofile2(const std::string& source, const std::string& target);

    int GetSheetTotal() const { return m_sheetTotal; }
    int GetLoadedCount() const { return m_loaded; }
    bool IsEffectsPreloaded() const { return m_effectsPreloaded; }
    bool IsCartoonEnded() const { return m_cartoonEnded; }
    bool IsLeaving() const { return m_leaving; }

protected:
    SceneLoadingData() = default;
    ~SceneLoadingData() override;

private:
    // Runs step after delay seconds on this layer; dies with it.
    void After(float delay, std::function<void()> step);
    void EndCartoon();
    void SheetDone();
    static int CurrentLanguage();

    bool m_cartoonEnded = false;
    engine::Node* m_logoNode = nullptr;      // our children: the tree owns them
    engine::Node* m_cartoonNode = nullptr;
    engine::Button* m_skipButton = nullptr;
    int m_loaded = 0;
    int m_sheetTotal = 0;
    bool m_effectsPreloaded = false;
    bool m_barFinished = false;
    bool m_buttonShown = false;
    bool m_leaving = false;
    engine::ProgressTimer* m_progressBar = nullptr;
    engine::Sprite* m_barHead = nullptr;
    // Completions of sheet loads still on their way test this before they touch us.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
