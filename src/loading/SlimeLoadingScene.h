#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataGame.h"
#include "engine/Layer.h"

namespace engine {
class Event;
class Node;
class Scene;
class Sprite;
class Texture2D;
class Touch;
}

// The slime family's loading layer, the whole scene between two screens:
// under the closed slime it releases the sheets of the screen left, loads
// those of the next one, lets its picture grow opaque with the progress and,
// 0.5 s after the last sheet, starts the target scene with no transition.
class SlimeLoadingScene : public engine::Layer, public DataGame
{
public:
    static constexpr float kRequestDelay = 0.5f;   // between a release and the requests after it
    static constexpr float kStartDelay = 0.5f;     // after the last completion
    static constexpr int kClosedFrame = 40;
    static constexpr int kPictureHolderTag = 13;
    static constexpr const char* kSmallSlimeFile = "GameAct/ShilaimuAct/ShilaimuNode.csb";

    // Builds the level scene of (map, level, loadKind): SceneGame::scene
    // unless another is set (tests); an empty one brings SceneGame back.
    using LevelSceneFactory = std::function<engine::Scene*(int map, int level, int loadKind)>;
    static void SetLevelSceneFactory(LevelSceneFactory factory);

    static SlimeLoadingScene* create(int loadTarget, int a, int b);
    static engine::Scene* scene(int loadTarget, int a, int b);
    using engine::Layer::init;
    virtual bool init(int loadTarget, int a, int b);

    void CreateLoadingLogo(engine::Node* node, int loadTarget);

    // Releases: the home map (Home + the saved area), the saved area, a level (Level + the map's).
    void RemoveLoadHomeSceneFunc();
    void RemoveLoadMapFunc();
    void RemoveLoadGameFunc();
    // Requests: the home map (Home now, the saved area 0.5 s later), the other area, a level.
    void AddLoadingHomeSceneFunc();
    void AddLoadingMapFunc();
    void AddLoadingGameFunc(int map);

    void HomeCallBackPlistMapCom(engine::Texture2D* texture);
    void HomeCallBackPlistMapOne(engine::Texture2D* texture);
    void HomeCallBackPlistMapTwo(engine::Texture2D* texture);
    void TabCallBackPlistMapOne(engine::Texture2D* texture);
    void TabCallBackPlistMapTwo(engine::Texture2D* texture);
    void TabCallBackPlistGameScene(engine::Texture2D* texture);
    void TabCallBackPlistGameSceneLevel(engine::Texture2D* texture);

    bool IfProGoSceneHome() const;
    bool IfProGoSceneLevel() const;
    static int GetTabMapSceneID();

    // The left screen is gone by now: what only it showed leaves memory.
    void onEnter() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    int GetLoadTarget() const { return m_loadTarget; }
    int GetNextLoadKind() const { return m_nextLoadKind; }
    engine::Sprite* GetLoadingPicture() const { return m_loadingPicture; }
    // Every sheet this layer waits for (fixed at init) and those in so far.
    int GetSheetTotal() const { return m_total; }
    int GetLoadedCount() const { return m_loaded; }

protected:
    SlimeLoadingScene() = default;

private:
    using Callback = void (SlimeLoadingScene::*)(engine::Texture2D*);
    void Request(const std::vector<std::string>& list, Callback callback);
    void After(float delay, std::function<void()> step);
    void SheetDone();
    void GoTargetScene();
    int OtherArea() const { return m_savedArea == 0 ? 1 : 0; }

    int m_loadTarget = 0;
    int m_a = 0;
    int m_b = 0;
    int m_savedArea = 0;
    engine::Sprite* m_loadingPicture = nullptr;
    int m_nextLoadKind = 0;
    int m_loaded = 0;
    int m_total = 0;
    bool m_targetScheduled = false;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
