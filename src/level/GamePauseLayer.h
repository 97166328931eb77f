#pragma once

#include "common/ShadowLayer.h"
#include "data/DataGame.h"

namespace engine {
class Event;
class Node;
class Ref;
class Touch;
}

class SceneGame;

// The in-level pause pop-up: the whole level stands still under it; resume,
// restart, back to the world map, and the sound and music switches.
class GamePauseLayer : public ShadowLayer, public DataGame
{
public:
    static constexpr const char* kWindowFile = "GameScene/PauseLayer/GamePauseLayer.csb";
    static constexpr float kRestartFade = 1.5f;
    static constexpr float kBackStep = 0.41666666f;

    // The window's panels and buttons by tag, and what each button does.
    enum Action { kResume = 0, kRestart = 1, kHome = 2, kSound = 3, kMusic = 4 };
    struct ButtonTags { int panel; int button; int action; };
    static constexpr ButtonTags kButtons[5] = {{4, 9, kResume}, {5, 14, kRestart}, {7, 12, kHome},
                                               {6, 11, kSound}, {8, 13, kMusic}};
    static constexpr int kSoundPanel = 6;
    static constexpr int kSoundOffMark = 17;
    static constexpr int kMusicPanel = 8;
    static constexpr int kMusicOffMark = 18;

    static GamePauseLayer* create(SceneGame* scene);
    using ShadowLayer::init;
    virtual bool init(SceneGame* scene);

    void CreatePauseLayerUI();
    void StopAllActScene();
    void touchDispatcher();
    void PauseButtonFunc(engine::Ref* sender, int action);
    // Resumes every node of the running scene.
    static void ResumeNodeFunc();
    void BackActFunc();
    void SetSoundFunc();
    void SetMusicFunc();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Node* GetWindow() const { return m_window; }
    engine::Node* GetButton(int action) const;
    engine::Node* GetSoundOffMark() const;
    engine::Node* GetMusicOffMark() const;

protected:
    GamePauseLayer() = default;

private:
    SceneGame* m_scene = nullptr;     // borrowed: the level under us
    engine::Node* m_window = nullptr; // our child
};
