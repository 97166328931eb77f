#pragma once

#include "data/DataReadGame.h"
#include "engine/Layer.h"
#include "platform/ScreenHooks.h"

namespace engine {
class Scene;
}

// The home map. For now only its entry: it keeps what it was opened with,
// stores the area and shows the opening curtain; the map, its status bar and
// its pop-ups come with the world map itself.
class SceneSelectLevel : public engine::Layer, public DataReadGame, public HomeSceneHook
{
public:
    static constexpr int kNoCurtain = 5;
    static constexpr float kBlackFade = 0.6f;
    static constexpr int kBlackOpacity = 200;

    // map 1 to 7; entryKind: what opens first; area 0 (maps 1 to 5) or 1; loadKind: the opening curtain.
    static engine::Scene* scene(int map, int entryKind, int area, int loadKind);
    static SceneSelectLevel* create(int map, int entryKind, int area, int loadKind);
    using engine::Layer::init;
    virtual bool init(int map, int entryKind, int area, int loadKind);
    void onExit() override;

    void ShowBuyLayer(bool show) override;
    WatchTvHook* GetWatchTvLayer() override { return nullptr; }

    int GetMap() const { return m_map; }
    int GetEntryKind() const { return m_entryKind; }
    int GetArea() const { return m_area; }
    int GetLoadKind() const { return m_loadKind; }

protected:
    SceneSelectLevel() = default;
    ~SceneSelectLevel() override;

private:
    int m_map = 1;
    int m_entryKind = 4;
    int m_area = 0;
    int m_loadKind = kNoCurtain;
};
