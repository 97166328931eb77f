#pragma once

#include "common/ShadowLayer.h"
#include "data/DataReadGame.h"
#include "platform/ScreenHooks.h"

namespace engine {
class Event;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
class Touch;
class Widget;
}

class SceneGame;

// The pop-up that closes a level: win or loss, the stars kept at their best,
// the next open level, coins and hero experience, how the world map opens
// after "next", retry, and after a win the video that doubles the coins.
// Everything a run earns is written when the screen opens.
class GameOver : public ShadowLayer, public DataReadGame, public GameOverHook
{
public:
    static constexpr const char* kWinFile = "GameAct/GameOver/VictoryLayer.csb";
    static constexpr const char* kLossFile = "GameAct/GameOver/DefeatLayer.csb";
    static constexpr const char* kStarFile = "GameAct/GameOver/OverStar.csb";
    static constexpr const char* kTitleFile = "GameAct/GameOver/VictoryNode.csb";
    static constexpr const char* kDefeatFile = "GameAct/GameOver/DefeatNode.csb";
    static constexpr const char* kDoubleFile = "GameAct/GameOver/VideoDoubleNode.csb";
    static constexpr float kRetryFade = 1.5f;

    // Window children, all below the window's child kPartsTag.
    enum Tag {
        kPartsTag = 15, kRetryTag = 65, kNextTag = 66, kMoneyTag = 68, kLevelPictureTag = 69,
        kHeroLevelTag = 71, kDoubleTag = 72, kExpTag = 75, kStarTag = 77, kTitleTag = 91,
        kDefeatFigureTag = 92, kWinBarParentTag = 142, kLossBarParentTag = 108,
    };

    static GameOver* create(SceneGame* scene, int earned);
    using ShadowLayer::init;
    virtual bool init(SceneGame* scene, int earned);

    void CreateWinLayer(int stars);
    void CreateLostLayer();
    void OverAaginButton(engine::Ref* sender, int touchEvent, engine::Sprite* text);
    void OverNextButton(engine::Ref* sender, int touchEvent, engine::Sprite* text);
    void DoubleVideoButton(engine::Ref* sender, engine::Widget* button);
    // The double-money video was watched; pays once per result screen.
    void PlayVideoEnd() override;
    void UpHeroLevelShow(engine::Label* levelLabel);
    void UpHeroLevelExp(engine::ProgressTimer* bar, engine::Label* levelLabel, engine::Label* expLabel);
    void UpLevelGetGoods(engine::ProgressTimer* bar, engine::Label* levelLabel, engine::Label* expLabel, int gained);
    void touchDispatcher();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onExit() override;

    // Stars a win of this money earns: 1 to 3; 0 below the target.
    static int StarsFor(int earned, int target, int star2, int star3);

    bool IsWon() const { return m_won; }
    int GetStars() const { return m_stars; }
    int GetEntryKind() const { return m_entryKind; }
    bool IsVideoPaid() const { return m_videoPaid; }
    engine::Node* GetWindow() const { return m_window; }
    // A child of the window's part holder by tag.
    engine::Node* GetPart(int tag) const;
    engine::ProgressTimer* GetExpBar() const { return m_expBar; }

protected:
    GameOver() = default;
    ~GameOver() override;

    void AddTextPicture(int buttonTag, int textTag, const char* pattern);
    void AttachRetryAndNext(int retryText, int nextText);
    void CreateHeroParts(int barParentTag);
    void ReleaseHook();
    // Books the run's experience once: by the animation, or at once when a
    // button leaves the screen before the animation got there.
    void WriteHeroExperience(int gained);

private:
    SceneGame* m_scene = nullptr;          // borrowed: the level under us
    int m_map = 0;
    int m_level = 0;
    int m_earned = 0;
    bool m_won = false;
    int m_stars = 0;
    int m_entryKind = 0;
    bool m_videoPaid = false;
    bool m_expWritten = false;
    engine::Node* m_window = nullptr;       // our child
    engine::Widget* m_doubleButton = nullptr;
    engine::ProgressTimer* m_expBar = nullptr;
    engine::Label* m_levelLabel = nullptr;
    engine::Label* m_expLabel = nullptr;
};
